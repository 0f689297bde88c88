# The paste needs the project, the drawn elements and what they stand on.
set(FUZZ_LIBRARIES hortana_elements_structures hortana_elements_landscape hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(FUZZ_ARGS -max_len=16384)
