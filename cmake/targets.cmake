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

# Lets `target`, and all that build on it, name the headers of `folder` as "FOLDER/...". They are found through a
# folder of the target's own that holds only a link to `folder`, so that nothing else is seen through it.
function(quendral_headers target folder)
  cmake_path(ABSOLUTE_PATH folder NORMALIZE)
  cmake_path(GET folder FILENAME name)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# Makes the library `name` from `folder`. The further arguments are what it builds on; it sees their headers and its
# own, and no others, so that an include that points up the layers does not build.
function(quendral_library name folder)
  quendral_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD_MODE GROUP)
  quendral_headers(${name} ${folder})
endfunction()

# Makes the program `name` from `main`. It comes with the baked assets.
function(quendral_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  add_dependencies(${name} bake)
endfunction()

# Makes the library of a family's folder, as `quendral_library` does, and plugs it into the app: the folder's
# "NAME_families.hpp" declares `NAMEFamilies()`, which lists the code of its families.
function(quendral_family name folder)
  cmake_path(GET folder FILENAME folder_name)
  if(NOT folder_name STREQUAL name)
    message(FATAL_ERROR "the family library ${name} must be made from a folder of that name")
  endif()
  quendral_library(${name} ${folder} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY QUENDRAL_FAMILIES ${name})
endfunction()

# Gives what builds on `target` every family that `quendral_family` has made, and `pluggedFamilies()`, which lists
# their code. `target` itself sees none of them.
function(quendral_plug_in_families target)
  get_property(families GLOBAL PROPERTY QUENDRAL_FAMILIES)
  set(includes "")
  set(lists "")
  foreach(family ${families})
    string(APPEND includes "#include \"${family}/${family}_families.hpp\"\n")
    string(APPEND lists "        ${family}Families(),\n")
  endforeach()
  set(source ${PROJECT_BINARY_DIR}/generated/plugged_families.cpp)
  file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[// Written by the build from the families that it plugs in.
#include "services/family_code.hpp"
@includes@
#include <vector>

namespace qdl {

std::span<const FamilyCode> pluggedFamilies() {
    static const std::vector<FamilyCode> codes = [] {
        std::vector<FamilyCode> all;
        for (const std::span<const FamilyCode> family : {
@lists@             })
            all.insert(all.end(), family.begin(), family.end());
        return all;
    }();
    return codes;
}

} // namespace qdl
]])
  add_library(plugged-families STATIC ${source})
  target_link_libraries(plugged-families PUBLIC ${families})
  target_link_libraries(${target} INTERFACE plugged-families)
endfunction()
