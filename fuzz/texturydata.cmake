# The user's texture definitions and the recently used materials; hand-built files are the seeds.
set(FUZZ_LIBRARIES hortana_canvas hortana_core)
# libFuzzer writes what it finds into the first folder: a build folder, so the seeds stay as
# they are checked in.
set(texturydata_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_texturydata")
file(MAKE_DIRECTORY "${texturydata_corpus}")
set(FUZZ_ARGS -timeout=10 "${texturydata_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/texturydata")
