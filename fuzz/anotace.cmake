# Free texts, north arrows, scale bars and dimensions in element lists and the old format.
set(FUZZ_LIBRARIES hortana_elements_structures hortana_elements_landscape hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(anotace_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_anotace")
file(MAKE_DIRECTORY "${anotace_corpus}")
set(FUZZ_ARGS -max_len=8192 "${anotace_corpus}")
