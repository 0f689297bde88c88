# The project file needs the project object and what it stands on, the web map backgrounds and
# attached maps that older projects hold, and the plan window's model side for the window
# records. The dictionary holds both headers and the record codes of the older format; the
# seeds are projects with backgrounds and an attached map, and the sample garden the build
# writes (every kind of element, a terrain, a layout, underlays and its windows).
set(FUZZ_LIBRARIES hortana_exchange_webcache hortana_planview hortana_elements_structures hortana_elements_landscape hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
# What a run finds goes to its own corpus folder in the build tree, never among the seeds.
set(projekt_soubor_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_projekt_soubor")
file(MAKE_DIRECTORY "${projekt_soubor_corpus}")
set(FUZZ_ARGS -timeout=10 -max_len=65536 -dict=${CMAKE_CURRENT_SOURCE_DIR}/projekt_soubor.dict
    "${projekt_soubor_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/projekt_soubor")
