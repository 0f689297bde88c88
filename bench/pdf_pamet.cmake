# The PDF of the memory benchmark is written into the build folder.
target_compile_definitions(bench_${n} PRIVATE HORTANA_BENCH_DIR="${PROJECT_BINARY_DIR}")
