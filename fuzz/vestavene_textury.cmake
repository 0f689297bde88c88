set(FUZZ_LIBRARIES hortana_shell)
set(FUZZ_TIME 10)
