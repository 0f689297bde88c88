# The layout list on two monitors of different densities (96 and 144 dpi), moved from one to
# the other: only the monitor it stands on sizes its columns.
add_test(NAME printing_ui_dva_monitory COMMAND test_printing_ui --gtest_filter=SeznamRozvrzeni.OnlyTheMonitor*)
set_tests_properties(printing_ui_dva_monitory PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/printing/ui/dva_monitory.json;QT_ENABLE_HIGHDPI_SCALING=0;LC_ALL=C.UTF-8"
  LABELS printing_ui)
