# What the game is built with. Each is looked for quietly, beside the Debian package that provides it (packages.txt
# lists them all), so that a machine that lacks some is told all their packages at once.
set(QUENDRAL_MISSING_PACKAGES "")
file(REMOVE ${PROJECT_BINARY_DIR}/missing-packages)

# Looks for the CMake package `name` and notes `package` if it is not found. Further arguments go to find_package.
macro(quendral_find name package)
  find_package(${name} QUIET ${ARGN})
  if(NOT ${name}_FOUND)
    list(APPEND QUENDRAL_MISSING_PACKAGES ${package})
  endif()
endmacro()

# Makes PkgConfig::`prefix`, and sets `prefix`_INCLUDE_DIRS and the like, from the pkg-config modules that follow,
# each given with its package: MODULE PACKAGE ... A macro, so that those variables are the caller's.
macro(quendral_find_modules prefix)
  set(quendral_modules ${ARGN})
  set(quendral_missing "")
  set(quendral_found "")
  while(quendral_modules)
    list(POP_FRONT quendral_modules quendral_module quendral_package)
    pkg_check_modules(${prefix}_${quendral_module} QUIET ${quendral_module})
    if(NOT ${prefix}_${quendral_module}_FOUND)
      list(APPEND quendral_missing ${quendral_package})
    endif()
    list(APPEND quendral_found ${quendral_module})
  endwhile()
  if(quendral_missing)
    list(APPEND QUENDRAL_MISSING_PACKAGES ${quendral_missing})
  else()
    pkg_check_modules(${prefix} QUIET IMPORTED_TARGET GLOBAL ${quendral_found})
  endif()
endmacro()

# Looks for the program `name`, which the bake or a test runs, and notes `package` if it is not there.
function(quendral_find_tool name package)
  find_program(QUENDRAL_TOOL_${name} ${name})
  if(NOT QUENDRAL_TOOL_${name})
    set(QUENDRAL_MISSING_PACKAGES ${QUENDRAL_MISSING_PACKAGES} ${package} PARENT_SCOPE)
  endif()
endfunction()

# Looks for a file anywhere below `folder`, as the bake does, and notes `package` if it is not there.
function(quendral_find_data name folder package)
  file(GLOB_RECURSE found ${folder}/${name})
  if(NOT found)
    set(QUENDRAL_MISSING_PACKAGES ${QUENDRAL_MISSING_PACKAGES} ${package} PARENT_SCOPE)
  endif()
endfunction()

# Stops the configuration if anything was missing, naming `what` needs it. tools/build reads the packages from the file.
function(quendral_stop_if_missing what)
  if(QUENDRAL_MISSING_PACKAGES)
    list(REMOVE_DUPLICATES QUENDRAL_MISSING_PACKAGES)
    list(JOIN QUENDRAL_MISSING_PACKAGES " " names)
    file(WRITE ${PROJECT_BINARY_DIR}/missing-packages "${names}\n")
    message(FATAL_ERROR "Missing Debian packages for ${what}: ${names}")
  endif()
endfunction()

quendral_find(PkgConfig pkgconf)
if(PkgConfig_FOUND)
  quendral_find_modules(SDL sdl2 libsdl2-dev SDL2_image libsdl2-image-dev SDL2_ttf libsdl2-ttf-dev libpng libpng-dev)
  quendral_find_modules(SDL_MIXER SDL2_mixer libsdl2-mixer-dev)
  quendral_find_modules(BOX2D box2d libbox2d-dev)
endif()
quendral_find(CLI11 libcli11-dev)
quendral_find(CURL libcurl4-openssl-dev)
quendral_find(fmt libfmt-dev)
quendral_find(nlohmann_json nlohmann-json3-dev)
quendral_find(OpenSSL libssl-dev COMPONENTS Crypto)
quendral_find(pugixml libpugixml-dev)
quendral_find(Python3 python3 COMPONENTS Interpreter)
quendral_find(ZLIB zlib1g-dev)
find_package(Threads REQUIRED)

# The bake's programs, typefaces and soundfont.
quendral_find_tool(rsvg-convert librsvg2-bin)
quendral_find_tool(abc2midi abcmidi)
quendral_find_tool(fluidsynth fluidsynth)
quendral_find_tool(sox sox)
quendral_find_tool(lame lame)
quendral_find_data(MuseScore_General_Lite.sf3 /usr/share/sounds musescore-general-soundfont-small)
quendral_find_data(Quicksand-Bold.ttf /usr/share/fonts fonts-quicksand)
quendral_find_data(Dosis-ExtraBold.otf /usr/share/fonts fonts-dosis)
quendral_find_data(NotoSansCJK-Bold.ttc /usr/share/fonts fonts-noto-cjk)

quendral_stop_if_missing("the game")
