# Helpers shared by the subsystem folders.

# One precompiled header of the Qt and standard headers that nearly every unit uses;
# every library and executable reuses it, so it is compiled once per build.
add_library(hortana_pch STATIC "${CMAKE_CURRENT_LIST_DIR}/pch_dummy.cpp")
target_link_libraries(hortana_pch PUBLIC Qt6::Core Qt6::Gui)
target_precompile_headers(hortana_pch PUBLIC
  <QString> <QByteArray> <QList> <QVector> <QHash> <QMap> <QFile> <QDir> <QColor>
  <QImage> <QPainter> <QPointF> <QRectF>
  <vector> <string> <memory> <algorithm> <cmath> <cstdint> <cstring> <stdexcept> <functional>)
set_target_properties(hortana_pch PROPERTIES AUTOMOC OFF)

set(HORTANA_ALL_LIBRARIES "" CACHE INTERNAL "")

# hortana_library(<name> [UI] SOURCES_DIR <dir> DEPENDS <libs...>)
# Builds every .cpp of the folder (not its subfolders) into a static library named <name>.
function(hortana_library name)
  cmake_parse_arguments(ARG "" "DIR" "DEPENDS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  target_precompile_headers(${name} REUSE_FROM hortana_pch)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  set(HORTANA_ALL_LIBRARIES ${HORTANA_ALL_LIBRARIES} ${name} CACHE INTERNAL "")
endfunction()

# Adds every immediate subfolder of the current folder that has a CMakeLists.txt
# (exchange/dxf, core/ui, ...), in alphabetical order.
function(hortana_add_subfolders)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
