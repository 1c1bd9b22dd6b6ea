# The item randomness table "Text/ItemRandom": stand-in data in the table's layout (fixed values, the same
# on every machine), packed as the game's packed text.
add_executable(itemrandom ${CMAKE_SOURCE_DIR}/tools/itemrandom/main.cpp)
target_link_libraries(itemrandom PRIVATE platform)

include(${CMAKE_CURRENT_LIST_DIR}/../GeneratedAsset.cmake)
add_generated_asset(itemrandom Text/ItemRandom.txt "Writing the item randomness table")
