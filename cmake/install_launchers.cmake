# Installs a desktop entry and icons for each app that `program` lists. It runs at install time, when the prefix is
# known. `icons` is the folder of the baked icons, and `entries` one in which the entries may be written.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix bin quendral OUTPUT_VARIABLE installed_program)

# Macros, because what a function installs is left out of the install manifest.
macro(install_icon file side name)
  file(INSTALL ${icons}/${file} DESTINATION "${prefix}/share/icons/hicolor/${side}x${side}/apps" RENAME ${name}.png)
endmacro()

macro(install_launcher code name)
  set(app ${code})
  set(title "${name}")
  set(id quendral-${code})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/launcher.desktop.in ${entries}/${id}.desktop @ONLY)
  file(INSTALL ${entries}/${id}.desktop DESTINATION "${prefix}/share/applications")
  install_icon(${code}.png 128 ${id})
  install_icon(${code}@2x.png 256 ${id})
  install_icon(${code}@4x.png 512 ${id})
endmacro()

execute_process(COMMAND ${program} --list OUTPUT_VARIABLE list COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" rows "${list}")
foreach(row ${rows})
  string(REGEX MATCH "^([^ ]+) +(.+)$" row "${row}")
  install_launcher(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
