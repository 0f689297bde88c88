# The terrain reader needs the terrain model and what it stands on.
set(FUZZ_LIBRARIES hortana_terrain3d hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(teren_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_teren")
file(MAKE_DIRECTORY "${teren_corpus}")
set(FUZZ_ARGS -max_len=16384 "${teren_corpus}")
