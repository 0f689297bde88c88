# The responsiveness benchmark drives the real dialogs with QTest's keys and clicks.
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(bench_${n} PRIVATE Qt6::Test)
