set(FUZZ_LIBRARIES hortana_exchange_webcache hortana_core)
set(FUZZ_TIME 10)
# Entries are small; the seeds are a data entry, a negative one and one of an older version.
set(http_polozka_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_http_polozka")
file(MAKE_DIRECTORY "${http_polozka_corpus}")
set(FUZZ_ARGS -max_len=4096 "${http_polozka_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/http_polozka")
