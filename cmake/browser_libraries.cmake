# The libraries of the browser build. Emscripten brings WebGL and OpenAL; the rest is compiled here.
enable_language(C)
set(DUSTUP_WEB_CACHE "" CACHE PATH "Where scripts/web-sources has put the libraries' sources")
set(sources ${DUSTUP_WEB_CACHE}/sources)

add_compile_options(-fwasm-exceptions $<$<COMPILE_LANGUAGE:CXX>:-fcoroutines-ts> -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)

# Those that are all header come from this machine, without the rest of its /usr/include.
set(headers ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${headers})
foreach(library CLI fmt glm stb toml++)
  file(CREATE_LINK /usr/include/${library} ${headers}/${library} SYMBOLIC)
endforeach()

set(bullet ${sources}/bullet/src)
set(freetype ${sources}/freetype)
file(GLOB meshoptimizer ${sources}/meshoptimizer/src/*.cpp)

# FreeType with just what our two fonts and their distance fields need.
file(CONFIGURE OUTPUT ${headers}/freetype_modules.h CONTENT [[
FT_USE_MODULE(FT_Driver_ClassRec, tt_driver_class)
FT_USE_MODULE(FT_Driver_ClassRec, cff_driver_class)
FT_USE_MODULE(FT_Module_Class, psaux_module_class)
FT_USE_MODULE(FT_Module_Class, psnames_module_class)
FT_USE_MODULE(FT_Module_Class, sfnt_module_class)
FT_USE_MODULE(FT_Renderer_Class, ft_smooth_renderer_class)
FT_USE_MODULE(FT_Renderer_Class, ft_bitmap_sdf_renderer_class)
]])
file(READ ${freetype}/include/freetype/config/ftoption.h options)
string(REGEX REPLACE "#define FT_CONFIG_OPTION_(USE_[A-Z0-9]+|SVG|MAC_FONTS)\n" "" options "${options}")
file(WRITE ${headers}/freetype_options.txt "${options}")
configure_file(${headers}/freetype_options.txt ${headers}/freetype_options.h COPYONLY)
set(freetype_sources base/ftbase base/ftbitmap base/ftdebug base/ftinit base/ftmm base/ftsystem
                     cff/cff psaux/psaux psnames/psnames sdf/sdf sfnt/sfnt smooth/smooth truetype/truetype)
list(TRANSFORM freetype_sources REPLACE ".+" "${freetype}/src/\\0.c")

add_library(compiled_libraries STATIC
  ${bullet}/btLinearMathAll.cpp ${bullet}/btBulletCollisionAll.cpp ${bullet}/btBulletDynamicsAll.cpp
  ${freetype_sources} ${meshoptimizer})
target_compile_options(compiled_libraries PRIVATE -w)
target_compile_definitions(compiled_libraries PRIVATE
  FT2_BUILD_LIBRARY "FT_CONFIG_MODULES_H=<freetype_modules.h>" "FT_CONFIG_OPTIONS_H=<freetype_options.h>")
target_include_directories(compiled_libraries SYSTEM PUBLIC
  ${headers} ${bullet} ${freetype}/include ${sources}/meshoptimizer/src ${sources}/libsdl2-image)

add_library(everyday_libraries INTERFACE)
target_include_directories(everyday_libraries SYSTEM INTERFACE ${headers})
target_compile_definitions(everyday_libraries INTERFACE FMT_HEADER_ONLY)

add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE compiled_libraries -lopenal --bind)
