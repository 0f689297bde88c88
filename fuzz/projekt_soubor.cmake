# The project file needs the project object and what it stands on. The dictionary holds both
# headers and the record codes of the older format.
set(FUZZ_LIBRARIES hortana_elements_landscape hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(FUZZ_ARGS -timeout=10 -max_len=65536 -dict=${CMAKE_CURRENT_SOURCE_DIR}/projekt_soubor.dict)
