# The browser build of the game (included by CMakeLists.txt under emcmake): rps.js and rps.wasm,
# with the assets in rps.data, for the game's own page (scripts/build-web). The libraries are the
# static ones of the web prefix, linked in; the main loop is the browser's (no ASYNCIFY), there
# are no threads, requests go through the browser's fetch, and the data folder is kept in
# IndexedDB (src/engine/web/data-folder.js).
set_target_properties(rps PROPERTIES SUFFIX ".js")
# Each archive by its path: em++ takes -lSDL2_mixer for its own downloaded port.
foreach(module SDL2_IMAGE SDL2_TTF SDL2_MIXER SDL2)
  foreach(name ${${module}_STATIC_LIBRARIES})
    find_library(RPS_WEB_LIB_${name} NAMES lib${name}.a PATHS ${${module}_STATIC_LIBRARY_DIRS}
                 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(RPS_WEB_LIB_${name})
      target_link_libraries(rps PRIVATE ${RPS_WEB_LIB_${name}})
    endif()
  endforeach()
endforeach()
# The libraries the engine names (ICU, SDL2) are found in the prefix too.
target_link_directories(rps PRIVATE ${SDL2_STATIC_LIBRARY_DIRS} ${ICU_STATIC_LIBRARY_DIRS})
file(WRITE ${CMAKE_BINARY_DIR}/web-runtime-helpers.rsp
     "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
set(RPS_WEB_PRE_JS ${CMAKE_SOURCE_DIR}/src/engine/web/data-folder.js)
target_link_options(rps PRIVATE
  -sFETCH=1
  -lidbfs.js
  "SHELL:--pre-js ${RPS_WEB_PRE_JS}"
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  # SDL's sound resumes its audio context on the first touch or key with a helper of the
  # Emscripten runtime (browsers keep sound off until then). Its name starts with a dollar sign,
  # which no make and shell pass on as it is: a response file does.
  @${CMAKE_BINARY_DIR}/web-runtime-helpers.rsp
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\",\"_rps_page_hidden\",\"_rps_page_shown\",\"_rps_music_arrived\",\"_rps_find_object\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\"]"
  # The page says what went wrong (no WebGL, no storage) instead of Emscripten's own alerts.
  -sEXIT_RUNTIME=0
  # The art, fonts, sounds and the picture index; the recipes that make them stay behind.
  # A phone build reads them by relative name from its working folder: here the root.
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/"
  "SHELL:--exclude-file *.py"
  "SHELL:--exclude-file *cacert.pem"
  # The baked pictures are no faster to start from in a browser than their drawings, and larger.
  "SHELL:--exclude-file *.qoi"
  "SHELL:--exclude-file *baked.txt"
  "SHELL:--exclude-file *.md"
  # The music is a third of the download: the page fetches it after the first frame.
  "SHELL:--exclude-file *backgroundSound.ogg")
set_property(TARGET rps APPEND PROPERTY LINK_DEPENDS ${RPS_WEB_PRE_JS})
