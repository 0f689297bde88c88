# The project's settings records need the element base and what it stands on.
set(FUZZ_LIBRARIES hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
