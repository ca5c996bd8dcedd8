# Installs what the desktop shows of each app that `program` lists: a desktop entry, icons and the software centre's
# metainfo; and the program's manual page. It runs at install time, when the prefix is known. `icons` is the folder
# of the baked icons, `entries` one in which files may be written, `store_texts` the folder of the metainfo's texts,
# and `site` the game's page.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix bin quendral OUTPUT_VARIABLE installed_program)

# Each family's file holds the texts of its apps, by code: a summary, paragraphs, screenshots from docs/screenshots
# with their captions, and how cartoonish its violence is (in the terms of the open age ratings).
set(texts "{}")
file(GLOB family_texts ${store_texts}/*.json)
foreach(family_file ${family_texts})
  file(READ ${family_file} family)
  string(JSON count LENGTH "${family}")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    string(JSON code MEMBER "${family}" ${index})
    string(JSON app GET "${family}" ${code})
    string(JSON texts SET "${texts}" ${code} "${app}")
  endforeach()
endforeach()

# The metainfo's ids are the site's host turned round, as AppStream asks: studio.example gives example.studio.
string(REGEX REPLACE "^[a-z]+://([^/]+).*$" "\\1" host "${site}")
string(REPLACE "." ";" labels "${host}")
list(REVERSE labels)
list(JOIN labels "." reversed_host)

function(xml_text variable text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Sets `variable` to the XML of an app's "description" (paragraphs) or "screenshots" (file and caption), as `key` says.
function(xml_lines variable code key)
  string(JSON count LENGTH "${texts}" ${code} ${key})
  set(lines "")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last})
    if(key STREQUAL "description")
      string(JSON paragraph GET "${texts}" ${code} ${key} ${index})
      xml_text(paragraph "${paragraph}")
      string(APPEND lines "    <p>${paragraph}</p>\n")
    else()
      string(JSON picture GET "${texts}" ${code} ${key} ${index} 0)
      string(JSON caption GET "${texts}" ${code} ${key} ${index} 1)
      xml_text(caption "${caption}")
      set(kind "")
      if(index EQUAL 0)
        set(kind " type=\"default\"")
      endif()
      string(APPEND lines "    <screenshot${kind}>\n      <caption>${caption}</caption>\n"
             "      <image>${site}/screenshots/${picture}</image>\n    </screenshot>\n")
    endif()
  endforeach()
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

# Macros, because what a function installs is left out of the install manifest.
macro(install_icon file side name)
  file(INSTALL ${icons}/${file} DESTINATION "${prefix}/share/icons/hicolor/${side}x${side}/apps" RENAME ${name}.png)
endmacro()

macro(install_metainfo code)
  string(JSON summary ERROR_VARIABLE unwritten GET "${texts}" ${code} summary)
  if(unwritten)
    message(FATAL_ERROR "no file of ${store_texts} has texts for ${code}, which quendral --list names")
  endif()
  xml_text(summary "${summary}")
  xml_lines(paragraphs ${code} description)
  xml_lines(screenshots ${code} screenshots)
  string(JSON violence GET "${texts}" ${code} violence)
  set(component ${reversed_host}.quendral.${code})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/metainfo.xml.in ${entries}/${component}.metainfo.xml @ONLY)
  file(INSTALL ${entries}/${component}.metainfo.xml DESTINATION "${prefix}/share/metainfo")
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
  install_metainfo(${code})
endmacro()

execute_process(COMMAND ${program} --list OUTPUT_VARIABLE list COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" rows "${list}")
foreach(row ${rows})
  string(REGEX MATCH "^([^ ]+) +(.+)$" row "${row}")
  install_launcher(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()

# The manual page comes of the same table as --help.
execute_process(COMMAND ${program} --manual-page OUTPUT_FILE ${entries}/quendral.6 COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL ${entries}/quendral.6 DESTINATION "${prefix}/share/man/man6")
