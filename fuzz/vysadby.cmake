# Planted elements, networks, the plant table and the numbering settings.
set(FUZZ_LIBRARIES hortana_elements_structures hortana_elements_landscape hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(vysadby_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_vysadby")
file(MAKE_DIRECTORY "${vysadby_corpus}")
set(FUZZ_ARGS -max_len=16384 "${vysadby_corpus}")
