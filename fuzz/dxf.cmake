# The DXF reader, its drawing and its writer. A minute of input, each one allowed ten seconds
# (longer counts as a hang); the test drawings are the seeds. Its own corpus folder keeps
# what it found between runs; undefined behaviour stops the run like a crash.
set(FUZZ_LIBRARIES hortana_exchange_dxf)
set(FUZZ_TIME 60)
set(dxf_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_dxf")
file(MAKE_DIRECTORY "${dxf_corpus}")
set(FUZZ_ARGS -timeout=10 -max_len=65536 -dict=${CMAKE_CURRENT_SOURCE_DIR}/dxf.dict
    "${dxf_corpus}" "${PROJECT_SOURCE_DIR}/tests/fixtures/dxf" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/dxf")
