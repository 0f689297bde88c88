# The roof builder is measured beside CGAL's straight skeleton on the same outlines.
find_package(CGAL QUIET)
if(CGAL_FOUND)
  target_link_libraries(bench_${n} PRIVATE CGAL::CGAL)
  target_compile_definitions(bench_${n} PRIVATE HORTANA_S_CGAL=1)
endif()
