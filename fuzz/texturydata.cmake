# The user's texture definitions and the recently used materials; hand-built files are the seeds.
set(FUZZ_LIBRARIES hortana_canvas hortana_core)
set(FUZZ_ARGS -timeout=10 "${CMAKE_CURRENT_SOURCE_DIR}/seeds/texturydata")
