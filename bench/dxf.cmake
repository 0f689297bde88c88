# The DXF benchmark compares our reader with Debian's dxflib.
find_path(DXFLIB_INCLUDE_DIR dxflib/dl_dxf.h REQUIRED)
find_library(DXFLIB_LIBRARY dxflib REQUIRED)
target_include_directories(bench_${n} PRIVATE "${DXFLIB_INCLUDE_DIR}")
target_link_libraries(bench_${n} PRIVATE "${DXFLIB_LIBRARY}")
