# The system libraries, all from packages.txt. Asio, GLM and stb are plain headers.

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET
    libavcodec libavformat libavutil libswresample libswscale)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(HttpLib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
# The engine links these by modules only.
pkg_check_modules(Mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(Picture REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)

# These pass on feature macros of their own dependencies, which clash with the precompiled header.
set_target_properties(PkgConfig::Mixer PkgConfig::Picture PkgConfig::Rsvg PkgConfig::SDL
    PROPERTIES INTERFACE_COMPILE_OPTIONS "")
