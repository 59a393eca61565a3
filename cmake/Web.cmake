# The browser build: the engine's web backends, the page's entry, and the
# page put together in ${CMAKE_BINARY_DIR}/site, ready to be served.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/engine/web/*.cpp)
file(GLOB WEB_LIBRARIES CONFIGURE_DEPENDS src/engine/web/*.js)
add_library(spinbolt_web STATIC ${WEB_SOURCES})
target_link_libraries(spinbolt_web PUBLIC spinbolt_engine)
foreach(library ${WEB_LIBRARIES})
  target_link_options(spinbolt_web INTERFACE "SHELL:--js-library ${library}")
endforeach()

# The fonts, cut down to the letters of the game's four languages (and any
# in its texts), sit where the desktop finds the whole ones, in the page's
# own file system. A cut font keeps every metric, kerning pair and outline
# of the letters it keeps, so text is laid out alike on both targets.
set(FONT_DIR /usr/share/fonts/truetype/dejavu)
set(FONT_LETTERS "U+0020-007E,U+00A0-017F,U+0400-045F,U+0490-0491,U+2010-2027,U+2030-203A,U+20AC,U+2116,U+2122,U+2212,U+FFFD")
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(FONT_OPTIONS)
foreach(font DejaVuSans DejaVuSans-Bold)
  if(NOT EXISTS ${FONT_DIR}/${font}.ttf)
    message(FATAL_ERROR "${FONT_DIR}/${font}.ttf is missing: run scripts/install-deps.sh")
  endif()
  set(cut ${CMAKE_BINARY_DIR}/fonts/${font}.ttf)
  add_custom_command(OUTPUT ${cut}
    COMMAND ${PYFTSUBSET} ${FONT_DIR}/${font}.ttf --unicodes=${FONT_LETTERS}
            --text-file=${CMAKE_SOURCE_DIR}/assets/Lang.json
            --text-file=${CMAKE_SOURCE_DIR}/assets/catalogue.json
            --layout-features=* --legacy-kern --notdef-outline --name-IDs=* --drop-tables+=FFTM
            --output-file=${cut}
    DEPENDS ${FONT_DIR}/${font}.ttf ${CMAKE_SOURCE_DIR}/assets/Lang.json
            ${CMAKE_SOURCE_DIR}/assets/catalogue.json
    VERBATIM)
  list(APPEND FONT_FILES ${cut})
  list(APPEND FONT_OPTIONS "SHELL:--preload-file ${cut}@${FONT_DIR}/${font}.ttf")
endforeach()
add_custom_target(web_fonts DEPENDS ${FONT_FILES})

# The game's page files: spinbolt.js, .wasm and .data in DIR. The test
# build of the page (its driver) is another executable of the same sources.
function(add_web_game target dir)
  add_executable(${target} ${APP_WEB_SOURCES})
  target_link_libraries(${target} PRIVATE spinbolt_app spinbolt_web)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFETCH=1
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
    -sEXPORTED_RUNTIME_METHODS=ccall,FS
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets" ${FONT_OPTIONS})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME spinbolt RUNTIME_OUTPUT_DIRECTORY ${dir})
  add_dependencies(${target} web_fonts)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${WEB_LIBRARIES} ${ASSET_FILES}
               ${FONT_FILES})
endfunction()
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
add_web_game(spinbolt ${CMAKE_BINARY_DIR})
target_link_options(spinbolt PRIVATE -sEXPORTED_FUNCTIONS=_main)
if(SPINBOLT_PAGE_DRIVER)
  add_web_game(spinbolt_driven ${CMAKE_BINARY_DIR}/driven)
  target_compile_definitions(spinbolt_driven PRIVATE SPINBOLT_PAGE_DRIVER)
  target_link_options(spinbolt_driven PRIVATE -sEXPORTED_FUNCTIONS=_main,_spinbolt_run)
endif()

# The icons, drawn at build time by the game's art code run under node.
file(GLOB_RECURSE ART_SOURCES CONFIGURE_DEPENDS src/scene/art/*.cpp)
add_executable(web_icons tools/web_icons/WebIcons.cpp ${ART_SOURCES})
target_link_libraries(web_icons PRIVATE spinbolt_engine)
target_link_options(web_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1)
set(ICONS ${CMAKE_BINARY_DIR}/icons/icon-192.png ${CMAKE_BINARY_DIR}/icons/icon-512.png)
add_custom_command(OUTPUT ${ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
          node --no-experimental-fetch $<TARGET_FILE:web_icons> ${CMAKE_BINARY_DIR}/icons
  DEPENDS web_icons VERBATIM)
add_custom_target(web_icon_files DEPENDS ${ICONS})

# The page: the game's files, its shell, the web app manifest with icons
# drawn by the game's own art code, and the service worker that keeps it
# all for playing offline, put together at every build (it takes a moment,
# and nothing is left stale). With SPINBOLT_PAGE_DRIVER the test build of
# the page, with its driver, goes beside it in test-site.
function(add_web_site target site game_dir driver)
  add_custom_target(${target} ALL
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -DGAME=${game_dir} -DBUILD=${CMAKE_BINARY_DIR}
            -DPAGE=${CMAKE_SOURCE_DIR}/src/app/web -DDRIVER=${driver}
            -P ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
    VERBATIM)
endfunction()
add_web_site(web_site ${CMAKE_BINARY_DIR}/site ${CMAKE_BINARY_DIR} OFF)
add_dependencies(web_site spinbolt web_icon_files)
if(SPINBOLT_PAGE_DRIVER)
  add_web_site(web_test_site ${CMAKE_BINARY_DIR}/test-site ${CMAKE_BINARY_DIR}/driven ON)
  add_dependencies(web_test_site spinbolt_driven web_icon_files)
endif()

# The busy scene's benchmark for the browser, in ${CMAKE_BINARY_DIR}/bench
# (run by tests/web/bench.mjs, with the page's own figures).
if(SPINBOLT_BENCH)
  add_executable(busy_scene_web bench/web/BusySceneWeb.cpp)
  target_link_libraries(busy_scene_web PRIVATE busy_scene spinbolt_web)
  target_link_options(busy_scene_web PRIVATE -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1
                      -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1)
  set_target_properties(busy_scene_web PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  configure_file(bench/web/busy.html ${CMAKE_BINARY_DIR}/bench/busy.html COPYONLY)
endif()
