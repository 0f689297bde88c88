# The shapefile reader and its drawing need their own library and what it stands on.
set(FUZZ_LIBRARIES hortana_exchange_shapefile hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(FUZZ_TIME 60)
set(shapefile_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_shapefile")
file(MAKE_DIRECTORY "${shapefile_corpus}")
# libFuzzer writes what it finds into the first folder: a build folder, so the seeds (among them
# files that once ran the reader out of memory) stay as they are checked in.
set(FUZZ_ARGS -timeout=10 -max_len=65536 "${shapefile_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/shapefile")
