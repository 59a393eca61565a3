# The browser build: the engine's web backends, the page's entry, and the
# page put together in ${CMAKE_BINARY_DIR}/site, ready to be served.
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS src/engine/web/*.cpp)
file(GLOB WEB_LIBRARIES CONFIGURE_DEPENDS src/engine/web/*.js)
add_library(spinbolt_web STATIC ${WEB_SOURCES})
target_link_libraries(spinbolt_web PUBLIC spinbolt_engine)
foreach(library ${WEB_LIBRARIES})
  target_link_options(spinbolt_web INTERFACE "SHELL:--js-library ${library}")
endforeach()

# The fonts sit where the desktop finds them, in the page's own file system.
set(FONT_DIR /usr/share/fonts/truetype/dejavu)
set(WEB_FILES ${CMAKE_SOURCE_DIR}/assets)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(NOT EXISTS ${FONT_DIR}/${font})
    message(FATAL_ERROR "${FONT_DIR}/${font} is missing: run scripts/install-deps.sh")
  endif()
  list(APPEND WEB_FILES ${FONT_DIR}/${font})
endforeach()

add_executable(spinbolt ${APP_WEB_SOURCES})
target_link_libraries(spinbolt PRIVATE spinbolt_app spinbolt_web)
target_link_options(spinbolt PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sFETCH=1
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sEXPORTED_FUNCTIONS=_main,_spinbolt_run
  -sEXPORTED_RUNTIME_METHODS=ccall,FS
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans.ttf@${FONT_DIR}/DejaVuSans.ttf"
  "SHELL:--preload-file ${FONT_DIR}/DejaVuSans-Bold.ttf@${FONT_DIR}/DejaVuSans-Bold.ttf")
set_property(TARGET spinbolt APPEND PROPERTY LINK_DEPENDS ${WEB_LIBRARIES})
file(GLOB_RECURSE ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET spinbolt APPEND PROPERTY LINK_DEPENDS ${ASSET_FILES})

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
# and nothing is left stale).
add_custom_target(web_site ALL
  COMMAND ${CMAKE_COMMAND} -DSITE=${CMAKE_BINARY_DIR}/site -DBUILD=${CMAKE_BINARY_DIR}
          -DPAGE=${CMAKE_SOURCE_DIR}/src/app/web -P ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
  VERBATIM)
add_dependencies(web_site spinbolt web_icon_files)
