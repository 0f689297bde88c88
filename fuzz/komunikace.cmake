# Paths, streams, junctions, areas, beds, trellises and boundaries in element lists.
set(FUZZ_LIBRARIES hortana_elements_structures hortana_elements_landscape hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(komunikace_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_komunikace")
file(MAKE_DIRECTORY "${komunikace_corpus}")
set(FUZZ_ARGS -max_len=16384 "${komunikace_corpus}")
