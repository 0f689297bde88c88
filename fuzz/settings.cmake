# The settings and ini readers live in the core library.
set(FUZZ_LIBRARIES hortana_core)
