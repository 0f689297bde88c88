# The user symbol library "Znacky.dat"; a small library with one symbol of each kind and an
# older one are the seeds.
set(FUZZ_LIBRARIES hortana_elements_structures hortana_elements_landscape hortana_project hortana_canvas hortana_core)
set(znacky_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_znacky")
file(MAKE_DIRECTORY "${znacky_corpus}")
set(FUZZ_ARGS -timeout=10 -max_len=4096 "${znacky_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/znacky")
