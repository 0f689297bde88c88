# The label style reader needs the databank library and what it stands on, nothing of the windows.
set(FUZZ_LIBRARIES hortana_plantdb)
set(FUZZ_TIME 10)
