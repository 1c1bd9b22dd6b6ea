# The sprite clip timing table of the battle units and sprite projectiles (stand-in data: no sprite sheets).
add_executable(cliptimings ${CMAKE_SOURCE_DIR}/tools/cliptimings/main.cpp)
target_include_directories(cliptimings PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(cliptimings PRIVATE platform)

include(${CMAKE_CURRENT_LIST_DIR}/../GeneratedAsset.cmake)
add_generated_asset(cliptimings Animation/ClipTimings.txt "Writing the stand-in sprite clip timing table"
  DEPENDS ${CMAKE_SOURCE_DIR}/src/combat/eUnitID.h)
