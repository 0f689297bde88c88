# The guide-line list lives with the project; the window record with the plan window's model side.
set(FUZZ_LIBRARIES hortana_planview hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
