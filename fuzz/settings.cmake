# The settings and ini readers live in the core library.
set(FUZZ_LIBRARIES hortana_core)
# A "Config.dat" as the settings dialog writes it is the seed; libFuzzer writes what it finds
# into a build folder, so the seed stays as it is checked in.
set(settings_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_settings")
file(MAKE_DIRECTORY "${settings_corpus}")
set(FUZZ_ARGS "${settings_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/settings")
