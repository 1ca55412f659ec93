# Lays out `assets/` beside the programs: our own files, and the fonts and flags from their packages.
find_file(DISPLAY_FONT Mplus2-Black.otf PATHS /usr/share/fonts PATH_SUFFIXES opentype/mplus REQUIRED
  NO_CMAKE_FIND_ROOT_PATH)
find_file(FALLBACK_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts PATH_SUFFIXES truetype/dejavu REQUIRED
  NO_CMAKE_FIND_ROOT_PATH)
find_path(FLAG_FOLDER se.png PATHS /usr/share/iso-flags-png-320x240 REQUIRED
  NO_CMAKE_FIND_ROOT_PATH)

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS assets/data/flags.toml)
file(READ assets/data/flags.toml flag_table)
string(REGEX MATCHALL "\"[a-z][a-z]\"" flags "${flag_table}")
list(TRANSFORM flags REPLACE "\"(..)\"" "${FLAG_FOLDER}/\\1.png")

set(asset_folder ${PROJECT_BINARY_DIR}/assets)
file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS assets/*)

add_custom_command(
  OUTPUT assets.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${asset_folder}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/assets ${asset_folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${asset_folder}/flags
  COMMAND ${CMAKE_COMMAND} -E copy ${flags} ${asset_folder}/flags
  COMMAND ${CMAKE_COMMAND} -E copy ${DISPLAY_FONT} ${asset_folder}/fonts/display.otf
  COMMAND ${CMAKE_COMMAND} -E copy ${FALLBACK_FONT} ${asset_folder}/fonts/fallback.ttf
  COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
  DEPENDS ${asset_files}
  COMMENT "Copying assets")
add_custom_target(assets ALL DEPENDS assets.stamp)
