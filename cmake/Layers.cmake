# The game is built as one static library per folder of src/, stacked in layers. A library links
# only the layers below it, and it sees only their headers: each library's include root holds
# links to its own folders alone, so an include that runs upward does not compile, and a call that
# runs upward does not link.
#
#   delvyn_layer(NAME FOLDERS folder... [NO_HEADERS] [EXCLUDE regex...] [DEPENDS target...])
#
# FOLDERS are compiled into the library (sources under src/<folder>/), and their headers are
# published as "<folder>/X.h"; NO_HEADERS when a parent folder's library publishes them already.
# EXCLUDE drops sources.
function(delvyn_layer name)
  cmake_parse_arguments(LAYER "NO_HEADERS" "" "FOLDERS;EXCLUDE;DEPENDS" ${ARGN})
  set(sources)
  foreach(folder ${LAYER_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  foreach(pattern ${LAYER_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "${pattern}")
  endforeach()
  add_library(${name} STATIC ${sources})

  if(NOT LAYER_NO_HEADERS)
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    foreach(folder ${LAYER_FOLDERS})
      if(NOT EXISTS ${root}/${folder})
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
      endif()
    endforeach()
    target_include_directories(${name} PUBLIC ${root})
  endif()
  target_link_libraries(${name} PUBLIC ${LAYER_DEPENDS})
  delvyn_warnings(${name})
endfunction()

# Bottom layer: the engine, scene, storage and clocks, with the small helpers everything uses.
delvyn_layer(delvyn_platform FOLDERS platform common EXCLUDE "/src/platform/devservices/" DEPENDS delvyn_deps)
target_compile_definitions(delvyn_platform PUBLIC
  DELVYN_APP_VERSION="${DELVYN_APP_VERSION}")

# The built-in pictures and sounds, synthesised from recipes.
delvyn_layer(delvyn_assets FOLDERS assets DEPENDS delvyn_platform)

# The reference backend, also embedded in the game as its default backend. It stands on the
# platform's clock and dates only.
file(GLOB_RECURSE SERVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/server/*.cpp)
list(FILTER SERVER_SOURCES EXCLUDE REGEX "/server/main\\.cpp$")
add_library(delvyn_server_lib STATIC ${SERVER_SOURCES})
target_include_directories(delvyn_server_lib PUBLIC ${CMAKE_SOURCE_DIR}/server)
target_link_libraries(delvyn_server_lib PUBLIC delvyn_platform delvyn_server_deps)
delvyn_warnings(delvyn_server_lib)

# The development sign-in stand-ins issue the reference backend's tokens, so they sit above it.
delvyn_layer(delvyn_devservices FOLDERS platform/devservices NO_HEADERS DEPENDS delvyn_platform delvyn_server_lib)

# The game's layers, lowest first.
delvyn_layer(delvyn_content FOLDERS content DEPENDS delvyn_platform)
delvyn_layer(delvyn_profile FOLDERS profile DEPENDS delvyn_content)
delvyn_layer(delvyn_audio FOLDERS audio DEPENDS delvyn_content)
delvyn_layer(delvyn_ui FOLDERS ui DEPENDS delvyn_content)
delvyn_layer(delvyn_shell FOLDERS shell DEPENDS delvyn_ui delvyn_audio delvyn_profile delvyn_assets)
delvyn_layer(delvyn_run FOLDERS run DEPENDS delvyn_shell)
delvyn_layer(delvyn_ads FOLDERS ads DEPENDS delvyn_shell)
delvyn_layer(delvyn_online FOLDERS online DEPENDS delvyn_shell delvyn_devservices delvyn_server_lib)
# The endless dungeon: its records, built-in content and check, and the attempt itself, which
# plays on the run's table and asks the backend for its leaderboard.
delvyn_layer(delvyn_endless FOLDERS endless DEPENDS delvyn_run delvyn_online)
delvyn_layer(delvyn_town FOLDERS town DEPENDS delvyn_run delvyn_online delvyn_ads delvyn_endless)
# The shopkeepers' voices and the help page sit on the town and hear it through its events, so the
# town's shops never wait on them.
delvyn_layer(delvyn_tutorial FOLDERS tutorial DEPENDS delvyn_town)
delvyn_layer(delvyn_app FOLDERS app EXCLUDE "/src/app/main\.cpp$" DEPENDS delvyn_tutorial)

# Everything the game is made of except the desktop front end and main(): what the tests, tools
# and benchmarks link.
add_library(delvyn_core INTERFACE)
target_link_libraries(delvyn_core INTERFACE delvyn_app)

# The desktop front end (SDL2 window, renderer, audio device) on top.
delvyn_layer(delvyn_frontend FOLDERS frontend DEPENDS delvyn_app delvyn_assets delvyn_sdl)
