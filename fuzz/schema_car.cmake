# The line scheme reader needs the line styles of the element base and what they stand on;
# the seeds are files at every version gate of the format.
set(FUZZ_LIBRARIES hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
set(schema_car_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_schema_car")
file(MAKE_DIRECTORY "${schema_car_corpus}")
set(FUZZ_ARGS -max_len=4096 "${schema_car_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/schema_car")
