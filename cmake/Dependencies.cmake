# The installed libraries (packages.txt lists their Debian packages), gathered in the target `dependencies`.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_library(CPUINFO_LIBRARY cpuinfo REQUIRED)
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl fmt glm freetype2 fontconfig harfbuzz icu-uc icu-i18n libwebp yaml-0.1 RapidJSON sqlite3 openssl
    zlib)
# Only its header: the engine opens the library when the first request starts (engine/io/Http.cpp).
pkg_check_modules(Curl REQUIRED libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

# Applied to every target alike, since targets can only share a precompiled header when their flags agree.
add_compile_options(${HttpServer_CFLAGS_OTHER})

add_library(dependencies INTERFACE)
target_include_directories(dependencies INTERFACE src cmake ${Curl_INCLUDE_DIRS})
target_link_libraries(dependencies INTERFACE PkgConfig::Libraries ${CPUINFO_LIBRARY} Threads::Threads ${CMAKE_DL_LIBS})
