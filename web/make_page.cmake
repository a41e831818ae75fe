# SPDX-License-Identifier: MIT
# Writes index.html from the page's source in SOURCE_DIR: the style sheet
# and the scripts (start.js, scale.js, page.css, page.js and the engine's glue
# GAME_JS) are put inline, so the first frame waits for no request but the
# engine's code and the card strip.
file(READ ${SOURCE_DIR}/index.html page)
foreach(pair "${SOURCE_DIR}/start.js|<script src=\"start.js\"></script>|script"
             "${SOURCE_DIR}/scale.js|<script src=\"scale.js\"></script>|script"
             "${SOURCE_DIR}/page.css|<link rel=\"stylesheet\" href=\"page.css\">|style"
             "${GAME_JS}|<script src=\"game.js\" defer></script>|script"
             "${SOURCE_DIR}/page.js|<script src=\"page.js\" defer></script>|script")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 file)
  list(GET pair 1 tag)
  list(GET pair 2 element)
  file(READ ${file} body)
  string(FIND "${body}" "</${element}" closing)
  string(FIND "${page}" "${tag}" at)
  if(NOT closing EQUAL -1 OR at EQUAL -1)
    message(FATAL_ERROR "Cannot put ${file} inline into index.html")
  endif()
  string(REPLACE "${tag}" "<${element}>\n${body}</${element}>" page "${page}")
endforeach()
file(WRITE ${OUT} "${page}")
