# The screen frame table: the content frames of the reference layout and their heights (stand-in data).
add_executable(frameinfo
  ${CMAKE_SOURCE_DIR}/tools/frameinfo/main.cpp
  ${CMAKE_SOURCE_DIR}/src/core/ExtensionMethodsZip.cpp)
target_include_directories(frameinfo PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(frameinfo PRIVATE platform)

include(${CMAKE_CURRENT_LIST_DIR}/../GeneratedAsset.cmake)
add_generated_asset(frameinfo Text/FrameInfo.txt "Writing the screen frame table"
  DEPENDS ${CMAKE_SOURCE_DIR}/src/ui/ScreenFrames.h)
