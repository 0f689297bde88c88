# The print layout reader needs the layout, its items (the plant legend among them, with the
# plant list it stands on) and what they stand on. Its own corpus folder keeps what it found
# between runs; the seeds hold legends at every version gate.
set(FUZZ_LIBRARIES hortana_printing_reports hortana_printing hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(rozvrzeni_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_rozvrzeni")
file(MAKE_DIRECTORY "${rozvrzeni_corpus}")
set(FUZZ_ARGS -max_len=16384 "${rozvrzeni_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/rozvrzeni")
