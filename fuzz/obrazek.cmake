# The attached picture goes through FreeImage, which the canvas library links; the picture
# seeds cover the common formats.
set(FUZZ_LIBRARIES hortana_canvas hortana_core)
set(FUZZ_ARGS -timeout=10 -max_len=65536 "${CMAKE_CURRENT_SOURCE_DIR}/seeds/obrazky")
