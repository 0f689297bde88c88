# The atlas window's test loads the real browser module the program loads, and reaches into the
# window's web view, so it links the engine itself.
find_package(Qt6 6.4 REQUIRED COMPONENTS WebEngineWidgets)
add_dependencies(test_plantdb_atlas hortana_atlas)
target_link_libraries(test_plantdb_atlas PRIVATE Qt6::WebEngineWidgets)
target_compile_definitions(test_plantdb_atlas PRIVATE HORTANA_MODUL_ATLASU_SOUBOR="$<TARGET_FILE:hortana_atlas>")

# A program that starts as Hortana does and links neither the engine nor the program's libraries:
# the module loaded long after the start must show a page there too.
add_executable(atlas_modul_pozde "${CMAKE_CURRENT_SOURCE_DIR}/plantdb/atlas/modul/ModulPozde.cpp"
  "${PROJECT_SOURCE_DIR}/plantdb/ui/ProhlizecHtmlZaklad.cpp")
target_include_directories(atlas_modul_pozde PRIVATE "${PROJECT_SOURCE_DIR}")
target_compile_definitions(atlas_modul_pozde PRIVATE
  HORTANA_MODUL_ATLASU="libhortana_atlas.so" HORTANA_SLOZKA_MODULU="../lib/hortana")
target_link_libraries(atlas_modul_pozde PRIVATE Qt6::Widgets Qt6::Test)
set_target_properties(atlas_modul_pozde PROPERTIES AUTOMOC OFF UNITY_BUILD OFF)
add_dependencies(test_plantdb_atlas atlas_modul_pozde)
target_compile_definitions(test_plantdb_atlas PRIVATE HORTANA_MODUL_POZDE="$<TARGET_FILE:atlas_modul_pozde>")
