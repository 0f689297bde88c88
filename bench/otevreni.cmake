# The opening benchmark runs on the sample data the build writes.
target_compile_definitions(bench_${n} PRIVATE HORTANA_BINARY_DIR="${PROJECT_BINARY_DIR}")
