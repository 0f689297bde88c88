# The report preview once more on a 144 dpi screen that Qt does not scale (a forced font dpi):
# the page must still be as wide as the zoom says, not the dpi applied twice.
add_test(NAME printing_reports_144dpi COMMAND test_printing_reports --gtest_filter=NahledSestavy.Zoom*)
set_tests_properties(printing_reports_144dpi PROPERTIES
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/printing/reports/obrazovka144dpi.json;QT_ENABLE_HIGHDPI_SCALING=0;LC_ALL=C.UTF-8"
  LABELS printing_reports)
