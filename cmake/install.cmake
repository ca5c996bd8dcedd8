# The program finds its assets in ../share/quendral, so the two folders are not the packager's to choose.
install(TARGETS quendral DESTINATION bin)
install(DIRECTORY ${QUENDRAL_BAKED} DESTINATION share PATTERN ".*" EXCLUDE)
install(CODE "
  set(program \"$<TARGET_FILE:quendral>\")
  set(icons \"${QUENDRAL_BAKED}/icons\")
  set(entries \"${PROJECT_BINARY_DIR}/applications\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_launchers.cmake)
