# The project file needs the project object and what it stands on.
set(FUZZ_LIBRARIES hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
