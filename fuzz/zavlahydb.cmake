# The sprinkler catalogue file. Its own corpus folder keeps what it found between runs.
set(FUZZ_LIBRARIES hortana_survey hortana_core)
set(zavlahydb_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_zavlahydb")
file(MAKE_DIRECTORY "${zavlahydb_corpus}")
set(FUZZ_ARGS -max_len=4096 "${zavlahydb_corpus}")
