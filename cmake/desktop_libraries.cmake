find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(meshoptimizer REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(WRAPPED REQUIRED bullet freetype2 glesv2 openal sdl2 SDL2_image sqlite3 tomlplusplus)

# Recast and Detour come without CMake or pkg-config files.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

# What every floor may use.
add_library(everyday_libraries INTERFACE)
target_link_libraries(everyday_libraries INTERFACE fmt::fmt glm::glm)

# What only the engine sees. Their compiler flags are left out, so that one precompiled header fits all.
add_library(wrapped_libraries INTERFACE)
target_include_directories(wrapped_libraries SYSTEM INTERFACE ${WRAPPED_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(wrapped_libraries INTERFACE
  ${WRAPPED_LINK_LIBRARIES} meshoptimizer::meshoptimizer ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
