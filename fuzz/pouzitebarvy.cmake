set(FUZZ_LIBRARIES hortana_core)
set(FUZZ_TIME 10)
