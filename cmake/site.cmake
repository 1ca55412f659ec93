# Links the game for a browser, and lays out `site/`: a folder that any web server can serve as it is.
set(site ${PROJECT_BINARY_DIR}/site)
set(recast ${DUSTUP_WEB_CACHE}/node_modules/@recast-navigation)
file(GLOB page_files CONFIGURE_DEPENDS src/engine/platform/browser/site/* src/engine/navigation/browser/*.js)

set_target_properties(dustup PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${site}
  LINK_DEPENDS "${PROJECT_BINARY_DIR}/assets.stamp;${page_files}")
target_link_options(dustup PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=2MB
  -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_NAME=createDustup
  "SHELL:--preload-file ${PROJECT_BINARY_DIR}/assets@/assets")

add_custom_command(TARGET dustup POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${page_files} ${PROJECT_SOURCE_DIR}/assets/sprites/fist.svg ${site}
  COMMAND ${CMAKE_COMMAND} -E copy ${recast}/core/dist/index.mjs ${site}/recast/core.js
  COMMAND ${CMAKE_COMMAND} -E copy ${recast}/generators/dist/index.mjs ${site}/recast/generators.js
  COMMAND ${CMAKE_COMMAND} -E copy ${recast}/wasm/dist/recast-navigation.wasm.js
                                   ${recast}/wasm/dist/recast-navigation.wasm.wasm ${site}/recast
  # The progress bar's total. A server that compresses does not say how long a file really is.
  COMMAND sh -c "echo export default `cat dustup.wasm dustup.data | wc -c` >size.js"
  WORKING_DIRECTORY ${site}
  VERBATIM)
