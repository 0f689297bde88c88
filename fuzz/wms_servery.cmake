# The known web map servers' file needs only the web cache library and what it stands on.
set(FUZZ_LIBRARIES hortana_exchange_webcache hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(FUZZ_TIME 10)
set(wms_servery_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_wms_servery")
file(MAKE_DIRECTORY "${wms_servery_corpus}")
set(FUZZ_ARGS -timeout=10 -max_len=4096 "${wms_servery_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/wms_servery")
