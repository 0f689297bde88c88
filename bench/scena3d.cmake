# The turning benchmark waits for the X server (XSync) so that its times cover the screen.
find_package(X11 REQUIRED)
target_link_libraries(bench_${n} PRIVATE X11::X11)
