# The program finds its assets in ../share/quendral, so the two folders are not the packager's to choose.
set(QUENDRAL_SITE "https://studio.example/quendral" CACHE STRING
    "The game's page: software centres link to it, and find the pictures of docs/screenshots in its screenshots/")

install(TARGETS quendral DESTINATION bin)
install(DIRECTORY ${QUENDRAL_BAKED} DESTINATION share PATTERN ".*" EXCLUDE)
install(CODE "
  set(program \"$<TARGET_FILE:quendral>\")
  set(icons \"${QUENDRAL_BAKED}/icons\")
  set(entries \"${PROJECT_BINARY_DIR}/applications\")
  set(store_texts \"${PROJECT_SOURCE_DIR}/assets/store\")
  set(site \"${QUENDRAL_SITE}\")")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install_launchers.cmake)
