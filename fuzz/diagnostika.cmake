# The computer information document, the diagnostics schedule and the news live in the shell.
set(FUZZ_LIBRARIES hortana_shell hortana_core)
set(FUZZ_TIME 10)
set(diagnostika_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_diagnostika")
file(MAKE_DIRECTORY "${diagnostika_corpus}")
set(FUZZ_ARGS -max_len=4096 "${diagnostika_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/diagnostika")
