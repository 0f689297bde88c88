# The attached picture goes through FreeImage, which the canvas library links; the picture
# seeds cover the common formats.
set(FUZZ_LIBRARIES hortana_canvas hortana_core)
# libFuzzer writes what it finds into the first folder: a build folder, so the seeds stay as
# they are checked in.
set(obrazek_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_obrazek")
file(MAKE_DIRECTORY "${obrazek_corpus}")
set(FUZZ_ARGS -timeout=10 -max_len=65536 "${obrazek_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/obrazky")
