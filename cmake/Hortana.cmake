# Helpers shared by the subsystem folders.

# Debug information for every target of the build (see HORTANA_DEBUG_INFO); given after the
# build type's flags, so it overrides their -g.
if(HORTANA_DEBUG_INFO STREQUAL "none")
  add_compile_options(-g0)
elseif(HORTANA_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
elseif(NOT HORTANA_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "HORTANA_DEBUG_INFO is full, lines or none, not '${HORTANA_DEBUG_INFO}'")
endif()

# A faster linker where the compiler can use one: linking the test programs and benchmarks
# against every library is a large part of a build. The first that links a probe wins.
include(CheckLinkerFlag)
if(HORTANA_LINKER STREQUAL "auto")
  set(hortana_linkers mold lld)
elseif(HORTANA_LINKER STREQUAL "default")
  set(hortana_linkers "")
else()
  set(hortana_linkers ${HORTANA_LINKER})
endif()
foreach(ld IN LISTS hortana_linkers)
  check_linker_flag(CXX "-fuse-ld=${ld}" HORTANA_LINKER_${ld})
  if(HORTANA_LINKER_${ld})
    add_link_options("-fuse-ld=${ld}")
    message(STATUS "Linker: ${ld}")
    break()
  elseif(NOT HORTANA_LINKER STREQUAL "auto")
    message(FATAL_ERROR "The compiler cannot link with -fuse-ld=${ld}")
  endif()
endforeach()

# One precompiled header of the Qt and standard headers that nearly every unit uses;
# every library and executable reuses it, so it is compiled once per build.
add_library(hortana_pch STATIC "${CMAKE_CURRENT_LIST_DIR}/pch_dummy.cpp")
target_link_libraries(hortana_pch PUBLIC Qt6::Core Qt6::Gui)
set(HORTANA_PCH_HEADERS
  <QString> <QByteArray> <QList> <QVector> <QHash> <QMap> <QFile> <QDir> <QColor>
  <QImage> <QPainter> <QPointF> <QRectF>
  <vector> <string> <memory> <algorithm> <cmath> <cstdint> <cstring> <stdexcept> <functional>)
target_precompile_headers(hortana_pch PUBLIC ${HORTANA_PCH_HEADERS})
set_target_properties(hortana_pch PROPERTIES AUTOMOC OFF)

set(HORTANA_ALL_LIBRARIES "" CACHE INTERNAL "")

# Unity builds (-DCMAKE_UNITY_BUILD=ON, as the test command builds) compile several .cpp files
# of a target as one unit. The files named here are compiled alone: their file-local helpers
# share a name with another file's of the same target (a row helper, kPi, Hlavni(), ...).
# Names without folders, so a file keeps its place here when it moves; a file added beside
# them that clashes fails the unity build of the test command and belongs here too (or gets
# its helpers renamed).
set(HORTANA_UNITY_ALONE
  # libraries
  ABN.cpp
  OknaProjektu.cpp PosunPrvku.cpp SluzbyProjektu.cpp UpravyPrvku.cpp VodiciCary.cpp VyberProjektu.cpp Vykres.cpp
  Plochy.cpp Zahon.cpp
  DxfInsert.cpp DxfKresleniGL.cpp DxfList.cpp DxfMesh.cpp DxfPolylines.cpp DxfSimpleEntities.cpp DxfSpline.cpp
  DxfTexts.cpp DxfWriter.cpp
  PosunPrvkuForm.cpp RozvrzeniTiskuForm.cpp TiskPudorysuForm.cpp OblastTiskuForm.cpp ZpevnenaPlochaForm.cpp
  AnotaceForm.cpp TextForm.cpp NastaveniForm.cpp
  # tests
  MatrixSuppTest.cpp ObalkyTest.cpp VzorceTest.cpp PouziteBarvyTest.cpp TexturyCacheGlTest.cpp SrafovaniDatTest.cpp
  OblastTiskuFormTest.cpp RostlinaFormTest.cpp VysadbyFormTest.cpp VzorDialoguTest.cpp TransakceUpravyTest.cpp
  EsriKresleniTest.cpp VlozenyPodkladShpTest.cpp ZobrazeniFormMysTest.cpp ZobrazeniFormTest.cpp
  VystupStrankyTest.cpp SestavaTest.cpp CislovaniProjektuTest.cpp SouborProjektuTest.cpp TazeniTest.cpp
  CaraAVrstvyTest.cpp ZahonTest.cpp DxfEntityTest.cpp DxfKresleniTest.cpp DxfSlozeneEntityTest.cpp DxfZapisTest.cpp
  ZnackyKonceCaryTest.cpp VdfTvaryTest.cpp HlavniOknoSouboryTest.cpp
  VodiciCaryFormTest.cpp VrstvyFormTest.cpp KategorieFrmTest.cpp SchemaCarTest.cpp CislovaniRostlinFormTest.cpp
  FokusDialoguTest.cpp KlavesyVSeznamechTest.cpp)
set(HORTANA_UNITY_BATCH 8 CACHE STRING "Source files merged into one unit by a unity build")
function(hortana_unity_exclusions)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  foreach(src IN LISTS ARGN)
    get_filename_component(n "${src}" NAME)
    if(n IN_LIST HORTANA_UNITY_ALONE)
      set_source_files_properties("${src}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
set(CMAKE_UNITY_BUILD_BATCH_SIZE ${HORTANA_UNITY_BATCH})

# Libraries, test programs and benchmarks run moc only when one of their files declares a Qt
# meta-object: for the others moc finds nothing, yet its run and the empty unit it writes cost
# seconds per target. A new file makes CMake look again by itself; when an existing file of a
# target that had none gains a Q_OBJECT (the link then misses its vtable), touch
# CMakeLists.txt or configure again.
function(hortana_automoc_if_needed target)
  set(needed OFF)
  foreach(src IN LISTS ARGN)
    file(STRINGS "${src}" meta REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
    if(meta)
      set(needed ON)
      break()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES AUTOMOC ${needed})
endfunction()

# Extra compile flags for the test programs and benchmarks only. The test command gives -O0:
# the optimiser was more than half of compiling a test unit, while the tests spend their time
# in the libraries they test, which keep the build type's optimisation. A test file whose own
# code computes much (a reference implementation it compares with) is named in
# HORTANA_TEST_OPTIMISED and keeps -O1.
set(HORTANA_TEST_CXX_FLAGS "" CACHE STRING "Extra compile flags of the test programs and benchmarks")
set(HORTANA_TEST_OPTIMISED KostraCgalTest.cpp)
function(hortana_test_flags target)
  if(HORTANA_TEST_CXX_FLAGS)
    separate_arguments(flags UNIX_COMMAND "${HORTANA_TEST_CXX_FLAGS}")
    target_compile_options(${target} PRIVATE ${flags})
    if("-O0" IN_LIST flags)
      get_target_property(srcs ${target} SOURCES)
      foreach(src IN LISTS srcs)
        get_filename_component(n "${src}" NAME)
        if(n IN_LIST HORTANA_TEST_OPTIMISED)
          # Alone and without the precompiled header, which was made at -O0.
          set_source_files_properties("${src}" TARGET_DIRECTORY ${target} PROPERTIES
            COMPILE_OPTIONS "-O1" SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
      endforeach()
    endif()
  endif()
endfunction()

# Extra compile flags for the form libraries: their code builds dialogs and moves values
# between the fields and the model, so nothing in them computes much, while the optimiser was
# more than half of compiling them. The test command gives -O0, as for the test programs; the
# model libraries and the libraries that paint (plan, canvas, terrain and 3D windows, the main
# window) keep the build type's optimisation. A library named here with flags given takes a
# precompiled header made with the same flags (one made at -O2 does not serve an -O0 unit).
set(HORTANA_FORM_CXX_FLAGS "" CACHE STRING "Extra compile flags of the form libraries")
set(HORTANA_FORM_LIBRARIES
  hortana_core_ui hortana_zaklad_ui hortana_annotations_ui hortana_features_ui hortana_plantdb_ui
  hortana_printing_ui hortana_printing_reports_ui hortana_survey_ui hortana_zkouseni_ui
  hortana_exchange_geodesy_ui hortana_exchange_shapefile_ui)
function(hortana_form_pch)
  if(TARGET hortana_form_pch)
    return()
  endif()
  add_library(hortana_form_pch STATIC "${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp")
  target_link_libraries(hortana_form_pch PUBLIC Qt6::Core Qt6::Gui)
  target_precompile_headers(hortana_form_pch PUBLIC ${HORTANA_PCH_HEADERS})
  set_target_properties(hortana_form_pch PROPERTIES AUTOMOC OFF)
  separate_arguments(flags UNIX_COMMAND "${HORTANA_FORM_CXX_FLAGS}")
  target_compile_options(hortana_form_pch PRIVATE ${flags})
endfunction()

# The test programs and benchmarks share a precompiled header of their own: theirs is made
# with their flags (a header precompiled at -O2 cannot serve a unit compiled at -O0), and it
# holds what nearly every test unit includes besides.
function(hortana_test_pch)
  if(TARGET hortana_test_pch)
    return()
  endif()
  find_package(GTest REQUIRED)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Network OpenGL OpenGLWidgets Positioning PrintSupport Xml)
  add_library(hortana_test_pch STATIC "${PROJECT_SOURCE_DIR}/cmake/pch_dummy.cpp")
  # The Qt modules the libraries hand on to their users: g++ takes a precompiled header only
  # where the unit defines the same QT_*_LIB macros, which the test headers look at.
  # QtTest stays out: its definitions name each user's own build folder.
  target_link_libraries(hortana_test_pch PUBLIC Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network Qt6::OpenGL
    Qt6::OpenGLWidgets Qt6::Positioning Qt6::PrintSupport Qt6::Xml GTest::gtest)
  target_precompile_headers(hortana_test_pch PUBLIC ${HORTANA_PCH_HEADERS}
    <QApplication> <QWidget> <QTemporaryDir> <gtest/gtest.h>)
  set_target_properties(hortana_test_pch PROPERTIES AUTOMOC OFF)
  hortana_test_flags(hortana_test_pch)
endfunction()

# A test program or benchmark takes the shared header, and with it the include paths and
# definitions it was made with (a compiler that cannot use it reads the headers themselves).
function(hortana_use_test_pch target)
  target_link_libraries(${target} PRIVATE hortana_test_pch)
  target_precompile_headers(${target} REUSE_FROM hortana_test_pch)
endfunction()

# hortana_library(<name> [DIR <dir>] [PARTS <subfolders...>] DEPENDS <libs...>)
# Builds every .cpp of the folder into a static library named <name>. Its subfolders are
# libraries of their own, except those named under PARTS: their files belong to this library
# (and so to its unity batches and its moc run).
function(hortana_library name)
  cmake_parse_arguments(ARG "" "DIR" "PARTS;DEPENDS" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(globs "${ARG_DIR}/*.cpp" "${ARG_DIR}/*.h")
  foreach(part IN LISTS ARG_PARTS)
    list(APPEND globs "${ARG_DIR}/${part}/*.cpp" "${ARG_DIR}/${part}/*.h")
  endforeach()
  file(GLOB srcs CONFIGURE_DEPENDS ${globs})
  add_library(${name} STATIC ${srcs})
  hortana_unity_exclusions(${srcs})
  hortana_automoc_if_needed(${name} ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(HORTANA_FORM_CXX_FLAGS AND name IN_LIST HORTANA_FORM_LIBRARIES)
    separate_arguments(flags UNIX_COMMAND "${HORTANA_FORM_CXX_FLAGS}")
    target_compile_options(${name} PRIVATE ${flags})
    hortana_form_pch()
    target_precompile_headers(${name} REUSE_FROM hortana_form_pch)
  else()
    target_precompile_headers(${name} REUSE_FROM hortana_pch)
  endif()
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  set(HORTANA_ALL_LIBRARIES ${HORTANA_ALL_LIBRARIES} ${name} CACHE INTERNAL "")
  if(HORTANA_KONTROLA_HLAVICEK)
    hortana_kontrola_hlavicek(${name} ${srcs})
  endif()
endfunction()

# hortana_kontrola_hlavicek(<library> <sources...>): every header of the library compiles on
# its own, with nothing before it but the precompiled Qt and standard headers that every unit
# of the build gets. A header that leans on what another file included first builds in one
# unity batch and breaks in another, or without unity builds, or with another compiler. Each
# header becomes a unit of its own in the object library <library>_hlavicky, with the
# library's own flags and precompiled header (so it costs a parse of the header, not of Qt),
# and a failing one is named by the compiler's error. The compiler only parses these units.
function(hortana_kontrola_hlavicek lib)
  set(units "")
  foreach(src IN LISTS ARGN)
    if(src MATCHES "\\.h$")
      file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${src}")
      set(unit "${PROJECT_BINARY_DIR}/kontrola-hlavicek/${rel}.cpp")
      file(CONFIGURE OUTPUT "${unit}" CONTENT "#include \"${rel}\"\n")
      list(APPEND units "${unit}")
    endif()
  endforeach()
  if(NOT units)
    return()
  endif()
  set(check ${lib}_hlavicky)
  add_library(${check} OBJECT ${units})
  set_target_properties(${check} PROPERTIES UNITY_BUILD OFF AUTOMOC OFF)
  # Nothing links these objects: the compiler stops after the checks (cmake/jen-kontrola.sh).
  set_target_properties(${check} PROPERTIES CXX_COMPILER_LAUNCHER "sh;${PROJECT_SOURCE_DIR}/cmake/jen-kontrola.sh")
  # The library's include folders, definitions and those of everything it links.
  target_link_libraries(${check} PRIVATE ${lib})
  # Headers may include files the library's build generates first (moc output, tables).
  add_dependencies(${check} ${lib})
  get_target_property(options ${lib} COMPILE_OPTIONS)
  if(options)
    target_compile_options(${check} PRIVATE ${options})
  endif()
  get_target_property(pch ${lib} PRECOMPILE_HEADERS_REUSE_FROM)
  if(pch)
    target_precompile_headers(${check} REUSE_FROM ${pch})
  endif()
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
