# The game's data folder, staged in the build folder exactly as it is installed: share/delvyn/
# holds the content, the art manifest, only the icons the manifest uses, the built sounds and
# music, the fonts and the online and server settings. The programs find it from their own place
# (ShippedData), so any build folder works and nothing is read from the source tree at run time.
# Included at the end of the top-level CMakeLists.txt, once every program's target exists.

set(DELVYN_DATA_DIR ${CMAKE_BINARY_DIR}/share/delvyn)

# Without the icon package every picture is a placeholder: say so now, not at the first start.
set(DELVYN_ICON_PACKAGE ${CMAKE_SOURCE_DIR}/node_modules/@iconify-json/game-icons/icons.json)
if(NOT EXISTS ${DELVYN_ICON_PACKAGE})
  message(FATAL_ERROR
    "The icon package @iconify-json/game-icons is not installed (${DELVYN_ICON_PACKAGE} is missing), "
    "so the game would have no pictures. Run `npm ci` in ${CMAKE_SOURCE_DIR} "
    "(or bash scripts/install-deps.sh), then configure again.")
endif()

# The fonts come from Debian's DejaVu packages and travel with the game.
set(DELVYN_FONT_FILES DejaVuSansCondensed-Bold.ttf DejaVuSans-Bold.ttf)
set(DELVYN_FONT_SOURCES "")
foreach(font ${DELVYN_FONT_FILES})
  string(MAKE_C_IDENTIFIER "DELVYN_FONT_${font}" var)
  find_file(${var} ${font} PATHS /usr/share/fonts/truetype/dejavu PATH_SUFFIXES truetype/dejavu
    DOC "The font file ${font} copied into the data folder")
  if(NOT ${var})
    message(FATAL_ERROR "The font ${font} was not found. Install the packages fonts-dejavu-core and "
      "fonts-dejavu-extra (bash scripts/install-deps.sh), or set ${var} to the file.")
  endif()
  list(APPEND DELVYN_FONT_SOURCES ${${var}})
endforeach()
set(DELVYN_FONT_LICENSE /usr/share/doc/fonts-dejavu-core/copyright)

# Files copied as they are: source, then place in the data folder.
set(DELVYN_DATA_COPIES
  ${CMAKE_SOURCE_DIR}/assets/content/content.json content/content.json
  ${CMAKE_SOURCE_DIR}/assets/content/armory.json content/armory.json
  ${CMAKE_SOURCE_DIR}/assets/content/bestiary.json content/bestiary.json
  ${CMAKE_SOURCE_DIR}/assets/content/endless.json content/endless.json
  ${CMAKE_SOURCE_DIR}/assets/art/manifest.json art/manifest.json
  ${CMAKE_SOURCE_DIR}/assets/art/CREDITS.txt art/CREDITS.txt
  ${CMAKE_SOURCE_DIR}/assets/online/settings.json online/settings.json
  ${CMAKE_SOURCE_DIR}/assets/server/settings.json server/settings.json)
foreach(font ${DELVYN_FONT_SOURCES})
  get_filename_component(name ${font} NAME)
  list(APPEND DELVYN_DATA_COPIES ${font} fonts/${name})
endforeach()
if(EXISTS ${DELVYN_FONT_LICENSE})
  list(APPEND DELVYN_DATA_COPIES ${DELVYN_FONT_LICENSE} fonts/LICENSE)
endif()

set(DELVYN_DATA_OUTPUTS "")
list(LENGTH DELVYN_DATA_COPIES count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET DELVYN_DATA_COPIES ${i} from)
  list(GET DELVYN_DATA_COPIES ${j} to)
  add_custom_command(OUTPUT ${DELVYN_DATA_DIR}/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${DELVYN_DATA_DIR}/${to}
    DEPENDS ${from}
    COMMENT "Data folder: ${to}"
    VERBATIM)
  list(APPEND DELVYN_DATA_OUTPUTS ${DELVYN_DATA_DIR}/${to})
endforeach()

# Only the icons the manifest names, out of the 6 MB package.
add_custom_command(OUTPUT ${DELVYN_DATA_DIR}/art/icons.json
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DELVYN_DATA_DIR}/art
  COMMAND delvyn-art icons ${DELVYN_DATA_DIR}/art/icons.json
    --manifest ${CMAKE_SOURCE_DIR}/assets/art/manifest.json --icons ${DELVYN_ICON_PACKAGE}
  DEPENDS delvyn-art ${CMAKE_SOURCE_DIR}/assets/art/manifest.json ${DELVYN_ICON_PACKAGE}
  COMMENT "Data folder: art/icons.json (the icons the manifest uses)"
  VERBATIM)
list(APPEND DELVYN_DATA_OUTPUTS ${DELVYN_DATA_DIR}/art/icons.json)

# The desktop icon, drawn from the game's own art.
set(DELVYN_DESKTOP_ICON ${CMAKE_BINARY_DIR}/share/icons/hicolor/256x256/apps/delvyn.png)
add_custom_command(OUTPUT ${DELVYN_DESKTOP_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/icons/hicolor/256x256/apps
  COMMAND delvyn-art picture portal_enemy ${DELVYN_DESKTOP_ICON} --size 256
    --manifest ${DELVYN_DATA_DIR}/art/manifest.json --icons ${DELVYN_DATA_DIR}/art/icons.json
  DEPENDS delvyn-art ${DELVYN_DATA_DIR}/art/manifest.json ${DELVYN_DATA_DIR}/art/icons.json
  COMMENT "Desktop icon"
  VERBATIM)

# The marker by which the programs know a data folder, with the version it was made for.
file(CONFIGURE OUTPUT ${DELVYN_DATA_DIR}/data-version.txt CONTENT "${DELVYN_APP_VERSION}\n")

add_custom_target(delvyn_data ALL DEPENDS ${DELVYN_DATA_OUTPUTS} ${DELVYN_DESKTOP_ICON})
if(TARGET audio_assets)
  add_dependencies(delvyn_data audio_assets)  # writes the data folder's audio/
endif()
foreach(program delvyn delvyn-server delvyn-sim delvyn_tests delvyn_server_tests delvyn_thread_tests delvyn_bench
    fuzz_console_line)
  if(TARGET ${program})
    add_dependencies(${program} delvyn_data)
  endif()
endforeach()

# Only what works on the repository itself may know where the source tree is: the tests and
# benchmarks (fixtures, the shipped files as written) and the audio tool (its recipes).
foreach(program delvyn_tests delvyn_server_tests delvyn_bench delvyn-audio)
  if(TARGET ${program})
    target_compile_definitions(${program} PRIVATE DELVYN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endif()
endforeach()
