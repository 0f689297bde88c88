# The GML readers need the geodesy library and what it stands on.
set(FUZZ_LIBRARIES hortana_exchange_geodesy hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(FUZZ_TIME 60)
set(gml_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_gml")
file(MAKE_DIRECTORY "${gml_corpus}")
set(FUZZ_ARGS -timeout=10 -max_len=16384 "${gml_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/gml")
