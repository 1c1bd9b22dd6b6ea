# The localisation table: every Locale::Text("...") text of our sources, its Korean child holding the
# text and the other languages empty (stand-in data; translations would be merged into it). The same tool
# re-keys a table (--update-hash-code) and merges a translated language into it (--update-locale-data).
add_executable(localedata
  ${CMAKE_SOURCE_DIR}/tools/localedata/main.cpp
  ${CMAKE_SOURCE_DIR}/src/core/LocaleMaintenance.cpp
  ${CMAKE_SOURCE_DIR}/src/core/LocaleHash.cpp
  ${CMAKE_SOURCE_DIR}/src/core/UtilText.cpp
  ${CMAKE_SOURCE_DIR}/platform/codec/Enum.cpp
  ${CMAKE_SOURCE_DIR}/platform/codec/Xml.cpp)
target_include_directories(localedata PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/platform)
target_link_libraries(localedata PRIVATE nlohmann_json::nlohmann_json pugixml::pugixml)

file(GLOB_RECURSE LOCALEDATA_INPUTS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
include(${CMAKE_CURRENT_LIST_DIR}/../GeneratedAsset.cmake)
add_generated_asset(localedata Text/LocaleData.xml "Collecting the localisation table's source texts"
  ARGS ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/app
  DEPENDS ${LOCALEDATA_INPUTS})
