# The DXF benchmark compares our reader with Debian's dxflib.
find_path(DXFLIB_INCLUDE_DIR dxflib/dl_dxf.h REQUIRED)
find_library(DXFLIB_LIBRARY dxflib REQUIRED)
target_include_directories(bench_${n} PRIVATE "${DXFLIB_INCLUDE_DIR}")
target_link_libraries(bench_${n} PRIVATE "${DXFLIB_LIBRARY}")
# The drawing written by another program comes from the generator kept beside the benchmark.
target_compile_definitions(bench_${n} PRIVATE HORTANA_BENCH_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
