# The plant drawing readers live in the databank library with what it stands on.
set(FUZZ_LIBRARIES hortana_plantdb)
