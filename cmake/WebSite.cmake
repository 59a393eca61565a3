# Puts the browser build's page together in SITE: the page's files from
# PAGE, the game's files from GAME and the icons from BUILD, build.json
# (every file's size, for the loading bar) and the service worker with this
# build's file list. DRIVER=ON makes the test build of the page: the same
# with the page's driver (page-driver.js), which a released page never has.
# Run as: cmake -DSITE=... -DGAME=... -DBUILD=... -DPAGE=... -DDRIVER=OFF -P WebSite.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${PAGE}/page.js ${PAGE}/manifest.webmanifest DESTINATION ${SITE})
file(READ ${PAGE}/index.html INDEX)
if(DRIVER)
  file(COPY ${PAGE}/page-driver.js DESTINATION ${SITE})
  string(REPLACE "<script src=\"page.js\">" "<script src=\"page-driver.js\"></script>\n  <script src=\"page.js\">"
         INDEX "${INDEX}")
endif()
file(WRITE ${SITE}/index.html "${INDEX}")
file(COPY ${GAME}/spinbolt.js ${GAME}/spinbolt.wasm ${GAME}/spinbolt.data DESTINATION ${SITE})
file(GLOB ICONS ${BUILD}/icons/*.png)
file(COPY ${ICONS} DESTINATION ${SITE})

file(GLOB FILES RELATIVE ${SITE} ${SITE}/*)
list(SORT FILES)
set(SIZES "")
set(HASHES "")
set(LIST "'./'")
foreach(name ${FILES})
  file(SIZE ${SITE}/${name} size)
  file(SHA256 ${SITE}/${name} hash)
  string(APPEND HASHES "${name}:${hash};")
  list(APPEND SIZES "\"${name}\": ${size}")
  string(APPEND LIST ", '${name}'")
endforeach()
string(JOIN ", " SIZES ${SIZES})
file(WRITE ${SITE}/build.json "{\"sizes\": {${SIZES}}}\n")
string(APPEND LIST ", 'build.json'")

string(SHA256 VERSION "${HASHES}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
file(READ ${PAGE}/service-worker.js WORKER)
string(REPLACE "@VERSION@" "${VERSION}" WORKER "${WORKER}")
string(REPLACE "/* the build's files */" "${LIST}" WORKER "${WORKER}")
file(WRITE ${SITE}/service-worker.js "${WORKER}")
message(STATUS "The page is in ${SITE} (build ${VERSION})")
