# The tree model readers need the databank library and what it stands on.
set(FUZZ_LIBRARIES hortana_plantdb)
# A version 4 and a version 3 definition and a small grown individual are the seeds; libFuzzer
# writes what it finds into a build folder, so the seeds stay as they are checked in.
set(modely_stromu_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_modely_stromu")
file(MAKE_DIRECTORY "${modely_stromu_corpus}")
set(FUZZ_ARGS "${modely_stromu_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/modely_stromu")
