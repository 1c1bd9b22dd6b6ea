# The localisation table: every Locale::Text("...") text of our sources, its Korean child holding the
# text and the other languages empty (stand-in data; translations would be merged into it).
add_executable(localedata
  ${CMAKE_SOURCE_DIR}/tools/localedata/main.cpp
  ${CMAKE_SOURCE_DIR}/src/core/LocaleMaintenance.cpp
  ${CMAKE_SOURCE_DIR}/src/core/LocaleHash.cpp
  ${CMAKE_SOURCE_DIR}/src/core/UtilText.cpp)
target_include_directories(localedata PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/platform)
target_link_libraries(localedata PRIVATE nlohmann_json::nlohmann_json)

file(GLOB_RECURSE LOCALEDATA_INPUTS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h)
set(LOCALEDATA_OUTPUT ${GENERATED_ASSETS_DIR}/Text/LocaleData.xml)
add_custom_command(
  OUTPUT ${LOCALEDATA_OUTPUT}
  COMMAND localedata --out ${LOCALEDATA_OUTPUT} ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/app
  DEPENDS localedata ${LOCALEDATA_INPUTS}
  COMMENT "Collecting the localisation table's source texts"
  VERBATIM)
list(APPEND GENERATED_ASSET_FILES ${LOCALEDATA_OUTPUT})
set(GENERATED_ASSET_FILES ${GENERATED_ASSET_FILES})
