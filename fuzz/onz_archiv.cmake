# The wall-object archive file Onz1.dat.
set(FUZZ_LIBRARIES hortana_elements_structures hortana_elements_landscape hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(onz_archiv_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_onz_archiv")
file(MAKE_DIRECTORY "${onz_archiv_corpus}")
set(FUZZ_ARGS -max_len=8192 "${onz_archiv_corpus}")
