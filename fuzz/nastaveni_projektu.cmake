# The project's settings records need the element base and what it stands on.
set(FUZZ_LIBRARIES hortana_project hortana_canvas_patterns hortana_canvas hortana_core)
# A "Projekt.dat" as the project settings dialog saves it ("Uložit jako výchozí") is the seed.
set(nastaveni_projektu_corpus "${CMAKE_CURRENT_BINARY_DIR}/corpus_nastaveni_projektu")
file(MAKE_DIRECTORY "${nastaveni_projektu_corpus}")
set(FUZZ_ARGS "${nastaveni_projektu_corpus}" "${CMAKE_CURRENT_SOURCE_DIR}/seeds/nastaveni_projektu")
