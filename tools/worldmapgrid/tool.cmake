# The forest map's twelve grid texts, a walk grid and an object grid per screen (stand-in data: no map images).
add_executable(worldmapgrid ${CMAKE_SOURCE_DIR}/tools/worldmapgrid/main.cpp)
target_include_directories(worldmapgrid PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(worldmapgrid PRIVATE platform)

include(${CMAKE_CURRENT_LIST_DIR}/../GeneratedAsset.cmake)
foreach(screen RANGE 5)
  add_generated_asset(worldmapgrid WorldMap/map${screen}.txt "Writing the stand-in walk grid of forest screen ${screen}"
    ARGS --screen ${screen} --grid walk DEPENDS ${CMAKE_SOURCE_DIR}/src/worldmap/WorldMapTool.h)
  add_generated_asset(worldmapgrid WorldMapObject/mapobject${screen}.txt
    "Writing the stand-in object grid of forest screen ${screen}"
    ARGS --screen ${screen} --grid object DEPENDS ${CMAKE_SOURCE_DIR}/src/worldmap/WorldMapTool.h)
endforeach()
