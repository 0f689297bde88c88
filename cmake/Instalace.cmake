# cmake --install: the program in bin/; the data folder the build writes and the texture
# folder in share/hortana/, where the installed program looks for them (../share/hortana beside
# its bin/); the desktop entry, the MIME type of project files and the icon where desktops
# look for them.
include(GNUInstallDirs)
install(TARGETS hortana RUNTIME DESTINATION bin)
install(DIRECTORY "${PROJECT_BINARY_DIR}/sample-data/" DESTINATION share/hortana/Data)
install(DIRECTORY "${PROJECT_BINARY_DIR}/Textury/" DESTINATION share/hortana/Textury)
install(FILES "${PROJECT_BINARY_DIR}/Novinky.txt" DESTINATION share/hortana)
install(FILES "${PROJECT_SOURCE_DIR}/resources/linux/hortana.desktop" DESTINATION share/applications)
install(FILES "${PROJECT_SOURCE_DIR}/resources/linux/hortana.xml" DESTINATION share/mime/packages)
install(FILES "${PROJECT_SOURCE_DIR}/resources/linux/hortana.svg" DESTINATION share/icons/hicolor/scalable/apps)
