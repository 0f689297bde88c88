# The terrain benchmark compares the triangulation with CGAL's Delaunay triangulation on the
# same points (libcgal-dev, header-only with GMP).
find_package(CGAL REQUIRED)
target_link_libraries(bench_${n} PRIVATE CGAL::CGAL)
