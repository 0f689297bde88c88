# The price list file ("Ceniky.dat") of the price catalogues.
set(FUZZ_LIBRARIES hortana_plantdb hortana_core)
set(FUZZ_TIME 10)
set(ceniky_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_ceniky")
file(MAKE_DIRECTORY "${ceniky_corpus}")
set(FUZZ_ARGS -max_len=4096 "${ceniky_corpus}")
