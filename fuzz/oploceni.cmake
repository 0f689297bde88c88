# Fences, palisades, walls, fences on a wall base, plant arches, the walled structures with
# their windows and doors, and the garden features and the makers' catalogue items in element lists.
set(FUZZ_LIBRARIES hortana_exchange_dxf hortana_elements_structures hortana_elements_landscape hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(oploceni_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_oploceni")
file(MAKE_DIRECTORY "${oploceni_corpus}")
set(FUZZ_ARGS -max_len=16384 "${oploceni_corpus}")
