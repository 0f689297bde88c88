# The element-list reader needs the element base, the drawn elements and what they stand on. Its own corpus
# folder keeps what it found between runs; the seeds hold title blocks and inserted pictures with
# kept raster and metafile bytes, and terrain section lines with a section in a layout.
set(FUZZ_LIBRARIES hortana_elements_structures hortana_elements_landscape hortana_terrain3d hortana_plantdb hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(elementy_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_elementy")
file(MAKE_DIRECTORY "${elementy_corpus}")
set(FUZZ_ARGS -max_len=16384 "${elementy_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/elementy")
