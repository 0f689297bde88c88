# The plant grade file ("Specifikace.dat") of the price catalogues.
set(FUZZ_LIBRARIES hortana_plantdb hortana_core)
set(FUZZ_TIME 10)
set(specifikace_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_specifikace")
file(MAKE_DIRECTORY "${specifikace_corpus}")
set(FUZZ_ARGS -max_len=4096 "${specifikace_corpus}")
