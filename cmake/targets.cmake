# Sets `variable` to the sources below `folder`, without a program's main.cpp.
function(quendral_sources variable folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(source ${sources})
    cmake_path(GET source PARENT_PATH parent)
    cmake_path(GET parent FILENAME unit)
    set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${unit})
  endforeach()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Makes the library `name` from `folder`. The further arguments are what it builds on.
function(quendral_library name folder)
  quendral_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# Makes the program `name` from `main`. It comes with the baked assets.
function(quendral_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  add_dependencies(${name} bake)
endfunction()
