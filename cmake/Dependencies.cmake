find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_package(PostgreSQL REQUIRED)
# Boost.Beast and Boost.Asio (header-only) carry the server's HTTP.
find_package(Boost 1.74 REQUIRED)
# The tests' and benchmarks' HTTP client only; the server and the game do not use it.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(delvyn_deps INTERFACE)
target_link_libraries(delvyn_deps INTERFACE nlohmann_json::nlohmann_json CURL::libcurl SQLite::SQLite3
  PkgConfig::SODIUM Threads::Threads)

add_library(delvyn_server_deps INTERFACE)
target_link_libraries(delvyn_server_deps INTERFACE PostgreSQL::PostgreSQL)
target_link_libraries(delvyn_server_deps INTERFACE Boost::headers)
target_compile_definitions(delvyn_server_deps INTERFACE BOOST_ASIO_NO_DEPRECATED BOOST_BEAST_USE_STD_STRING_VIEW)

add_library(delvyn_http_client INTERFACE)
target_link_libraries(delvyn_http_client INTERFACE PkgConfig::HTTPLIB)

add_library(delvyn_sdl INTERFACE)
target_link_libraries(delvyn_sdl INTERFACE PkgConfig::SDL2)
