# The databank readers need the databank library and what it stands on, nothing of the windows.
set(FUZZ_LIBRARIES hortana_plantdb)
