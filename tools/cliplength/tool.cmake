# The clip-length table of the game's sound files (stand-in data: no recordings, made-up lengths).
add_executable(cliplength ${CMAKE_SOURCE_DIR}/tools/cliplength/main.cpp)
target_include_directories(cliplength PRIVATE ${CMAKE_SOURCE_DIR}/src)

include(${CMAKE_CURRENT_LIST_DIR}/../GeneratedAsset.cmake)
add_generated_asset(cliplength Sound/ClipLengths.txt "Writing the stand-in clip-length table"
  DEPENDS ${CMAKE_SOURCE_DIR}/src/core/SoundList.h)
