# The compact drawing format, seeded with the catalogue drawings the build makes.
set(FUZZ_LIBRARIES hortana_exchange_dxf)
set(FUZZ_TIME 60)
set(dxfints_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_dxfints")
file(MAKE_DIRECTORY "${dxfints_corpus}")
set(FUZZ_ARGS -timeout=10 -max_len=65536 "${dxfints_corpus}" "${PROJECT_SOURCE_DIR}/tests/fixtures/dxfints")
