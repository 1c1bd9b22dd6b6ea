# The item randomness table "Text/ItemRandom": stand-in data in the table's layout (fixed values, the same
# on every machine), packed as the game's packed text.
add_executable(itemrandom ${CMAKE_SOURCE_DIR}/tools/itemrandom/main.cpp)
target_link_libraries(itemrandom PRIVATE platform)

set(ITEMRANDOM_OUTPUT ${GENERATED_ASSETS_DIR}/Text/ItemRandom.txt)
add_custom_command(
  OUTPUT ${ITEMRANDOM_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GENERATED_ASSETS_DIR}/Text
  COMMAND itemrandom --out ${ITEMRANDOM_OUTPUT}
  DEPENDS itemrandom
  COMMENT "Writing the item randomness table"
  VERBATIM)
list(APPEND GENERATED_ASSET_FILES ${ITEMRANDOM_OUTPUT})
set(GENERATED_ASSET_FILES ${GENERATED_ASSET_FILES})
