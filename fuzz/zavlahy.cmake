# Element lists holding sprinklers, couplings and pipes. Its own corpus folder keeps what it
# found between runs.
set(FUZZ_LIBRARIES hortana_elements_structures hortana_elements_landscape hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(zavlahy_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_zavlahy")
file(MAKE_DIRECTORY "${zavlahy_corpus}")
set(FUZZ_ARGS -max_len=8192 "${zavlahy_corpus}")
