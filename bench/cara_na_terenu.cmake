# The former drawing kept here as the baseline is compiled as the element library that holds
# the program's drawing, not at the test programs' -O0.
set_source_files_properties("${src}" TARGET_DIRECTORY bench_${n} PROPERTIES
  COMPILE_OPTIONS "-O2" SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
