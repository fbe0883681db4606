# Every outside library the project uses, found once here. Game code never links these directly.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(OpenGL REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)

# Recast/Detour: Debian ships the libraries without a pkg-config file; headers are under recastnavigation/.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${lib}_LIBRARY NAMES ${lib} REQUIRED)
endforeach()
add_library(recast_all INTERFACE)
target_include_directories(recast_all SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(recast_all INTERFACE
  ${RECAST_DetourTileCache_LIBRARY} ${RECAST_DetourCrowd_LIBRARY} ${RECAST_Detour_LIBRARY} ${RECAST_Recast_LIBRARY})

# stb: Debian compiles the stb libraries into libstb; include as <stb/stb_truetype.h>.
# Used for fonts, screenshots and the TGA and BMP content textures.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Decoders for bytes from outside: PNG and JPEG images, Ogg Vorbis clips.
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)

if(ENCIERRO_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(ENCIERRO_BENCH)
  find_package(benchmark REQUIRED)
endif()
