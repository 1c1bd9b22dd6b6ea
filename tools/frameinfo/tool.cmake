# The screen frame table: the content frames of the reference layout and their heights (stand-in data).
add_executable(frameinfo
  ${CMAKE_SOURCE_DIR}/tools/frameinfo/main.cpp
  ${CMAKE_SOURCE_DIR}/src/core/ExtensionMethodsZip.cpp)
target_include_directories(frameinfo PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(frameinfo PRIVATE platform)

set(FRAMEINFO_OUTPUT ${GENERATED_ASSETS_DIR}/Text/FrameInfo.txt)
add_custom_command(
  OUTPUT ${FRAMEINFO_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GENERATED_ASSETS_DIR}/Text
  COMMAND frameinfo --out ${FRAMEINFO_OUTPUT}
  DEPENDS frameinfo ${CMAKE_SOURCE_DIR}/src/ui/ScreenFrames.h
  COMMENT "Writing the screen frame table"
  VERBATIM)
list(APPEND GENERATED_ASSET_FILES ${FRAMEINFO_OUTPUT})
set(GENERATED_ASSET_FILES ${GENERATED_ASSET_FILES})
