# The straight skeleton is compared with CGAL's (header-only; its exact fallbacks need GMP
# and MPFR).
find_package(CGAL REQUIRED)
target_link_libraries(test_canvas PRIVATE CGAL::CGAL)
