# The clip-length table of the game's sound files (stand-in data: no recordings, made-up lengths).
add_executable(cliplength ${CMAKE_SOURCE_DIR}/tools/cliplength/main.cpp)
target_include_directories(cliplength PRIVATE ${CMAKE_SOURCE_DIR}/src)

set(CLIPLENGTH_OUTPUT ${GENERATED_ASSETS_DIR}/Sound/ClipLengths.txt)
add_custom_command(
  OUTPUT ${CLIPLENGTH_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GENERATED_ASSETS_DIR}/Sound
  COMMAND cliplength --out ${CLIPLENGTH_OUTPUT}
  DEPENDS cliplength ${CMAKE_SOURCE_DIR}/src/core/SoundList.h
  COMMENT "Writing the stand-in clip-length table"
  VERBATIM)
list(APPEND GENERATED_ASSET_FILES ${CLIPLENGTH_OUTPUT})
set(GENERATED_ASSET_FILES ${GENERATED_ASSET_FILES})
