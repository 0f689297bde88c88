# The atlas window's test loads the real browser module the program loads, and reaches into the
# window's web view, so it links the engine itself.
find_package(Qt6 6.4 REQUIRED COMPONENTS WebEngineWidgets)
add_dependencies(test_plantdb_atlas hortana_atlas)
target_link_libraries(test_plantdb_atlas PRIVATE Qt6::WebEngineWidgets)
target_compile_definitions(test_plantdb_atlas PRIVATE HORTANA_MODUL_ATLASU_SOUBOR="$<TARGET_FILE:hortana_atlas>")
