# The baker is started when any source changes, and works out for itself what has to be baked again.
set(QUENDRAL_BAKED ${PROJECT_BINARY_DIR}/share/quendral)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
list(FILTER asset_sources EXCLUDE REGEX "/__pycache__/")

add_custom_command(
  OUTPUT ${PROJECT_BINARY_DIR}/baked.stamp
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/assets/bake.py --out ${QUENDRAL_BAKED}
  COMMAND ${CMAKE_COMMAND} -E touch ${PROJECT_BINARY_DIR}/baked.stamp
  DEPENDS ${asset_sources}
  COMMENT "Baking art, sound, levels and texts"
  USES_TERMINAL)
add_custom_target(bake ALL DEPENDS ${PROJECT_BINARY_DIR}/baked.stamp)
