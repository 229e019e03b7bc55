# The installed game finds its assets in ../share/quillmore, seen from the executable.
install(TARGETS quillmore DESTINATION bin)
install(DIRECTORY assets DESTINATION share/quillmore)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME quillmore.svg)
install(FILES cmake/quillmore.desktop DESTINATION share/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillmore)
set(CPACK_PACKAGE_CONTACT "The Quillmore authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Puzzle of snakes that slide off a board")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Tap a snake and it slides off, unless something is in its way.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries are read from the executable. The typeface and OpenGL are looked for only at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-quicksand, libgl1")
include(CPack)
