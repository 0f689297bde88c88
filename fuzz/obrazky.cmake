# The picture loaders need the canvas library only; small pictures of each format are the seeds.
set(FUZZ_LIBRARIES hortana_canvas hortana_core)
set(FUZZ_ARGS -timeout=10 -max_len=65536 "${CMAKE_CURRENT_SOURCE_DIR}/seeds/obrazky")
