# The sample archive of the welcome screen: the ZIP reader and the sample list.
set(FUZZ_LIBRARIES hortana_shell hortana_core)
set(ukazky_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_ukazky")
file(MAKE_DIRECTORY "${ukazky_corpus}")
set(FUZZ_ARGS -max_len=4096 "-dict=${CMAKE_CURRENT_SOURCE_DIR}/ukazky.dict" "${ukazky_corpus}")
