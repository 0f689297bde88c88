# The web map capabilities reader: arbitrary answers of a server, seeded with a small document.
set(FUZZ_LIBRARIES hortana_exchange_webcache hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(FUZZ_TIME 20)
set(wms_capabilities_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_wms_capabilities")
file(MAKE_DIRECTORY "${wms_capabilities_corpus}")
set(FUZZ_ARGS -timeout=10 -max_len=16384 "${wms_capabilities_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/wms_capabilities")
