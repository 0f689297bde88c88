# The readers convert their lengths in the optimised element libraries: the two conversions
# timed beside them are compiled as those are, not at the test programs' -O0.
set_source_files_properties("${src}" TARGET_DIRECTORY bench_${n} PROPERTIES
  COMPILE_OPTIONS "-O2" SKIP_PRECOMPILE_HEADERS ON SKIP_UNITY_BUILD_INCLUSION ON)
