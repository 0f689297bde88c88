# The photo album files and the plant list record of the project file.
set(FUZZ_LIBRARIES hortana_printing_reports hortana_elements_structures hortana_elements_landscape hortana_plantdb hortana_project
    hortana_canvas_patterns hortana_canvas hortana_core)
set(fotoalba_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_fotoalba")
file(MAKE_DIRECTORY "${fotoalba_corpus}")
set(FUZZ_ARGS -max_len=8192 "${fotoalba_corpus}")
