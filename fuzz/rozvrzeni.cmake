# The print layout reader needs the layout, its items and what they stand on. Its own corpus
# folder keeps what it found between runs.
set(FUZZ_LIBRARIES hortana_printing hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(rozvrzeni_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_rozvrzeni")
file(MAKE_DIRECTORY "${rozvrzeni_corpus}")
set(FUZZ_ARGS -max_len=16384 "${rozvrzeni_corpus}")
