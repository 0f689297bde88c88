set(FUZZ_LIBRARIES hortana_canvas hortana_core)
