# The shapefile benchmark compares our reader with shapelib's.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SHAPELIB REQUIRED IMPORTED_TARGET shapelib)
target_link_libraries(bench_${n} PRIVATE PkgConfig::SHAPELIB)
