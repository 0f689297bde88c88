# The coordinate benchmark measures PROJ on the same points beside our own conversions.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PROJ IMPORTED_TARGET proj)
if(PROJ_FOUND)
  target_link_libraries(bench_${n} PRIVATE PkgConfig::PROJ)
  target_compile_definitions(bench_${n} PRIVATE HORTANA_S_PROJ=1)
endif()
