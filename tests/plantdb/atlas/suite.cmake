# The atlas window's test links the web engine library, which the common test library leaves out.
target_link_libraries(test_plantdb_atlas PRIVATE hortana_plantdb_atlas_ui)
