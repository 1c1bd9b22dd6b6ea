# Shared by the tools' fragments: runs a generator at build time as `<tool> --out <file> [ARGS...]`, writing
# <file> under ${GENERATED_ASSETS_DIR}, and lists the file among the generated assets.
include_guard(GLOBAL)

function(add_generated_asset tool output comment)
  cmake_parse_arguments(ASSET "" "" "ARGS;DEPENDS" ${ARGN})
  set(asset_file ${GENERATED_ASSETS_DIR}/${output})
  get_filename_component(asset_folder ${asset_file} DIRECTORY)
  add_custom_command(
    OUTPUT ${asset_file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_folder}
    COMMAND ${tool} --out ${asset_file} ${ASSET_ARGS}
    DEPENDS ${tool} ${ASSET_DEPENDS}
    COMMENT "${comment}"
    VERBATIM)
  set(GENERATED_ASSET_FILES ${GENERATED_ASSET_FILES} ${asset_file} PARENT_SCOPE)
endfunction()
