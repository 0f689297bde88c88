# The PDFs of the large-plan export benchmark are left in the build folder to be looked at.
target_compile_definitions(bench_${n} PRIVATE HORTANA_BENCH_DIR="${PROJECT_BINARY_DIR}")
