# The paste needs the project and what it stands on.
set(FUZZ_LIBRARIES hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(FUZZ_ARGS -max_len=16384)
