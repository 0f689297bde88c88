# The picture loaders need the canvas library only; small pictures of each format are the seeds.
set(FUZZ_LIBRARIES hortana_canvas hortana_core)
# libFuzzer writes what it finds into the first folder: a build folder, so the seeds stay as
# they are checked in.
set(obrazky_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_obrazky")
file(MAKE_DIRECTORY "${obrazky_corpus}")
set(FUZZ_ARGS -timeout=10 -max_len=65536 "${obrazky_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/obrazky")
