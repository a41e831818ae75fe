# SPDX-License-Identifier: MIT
# Writes index.html from the page's source in SOURCE_DIR and the markup,
# style sheet and numbers made from the engine's tables in FORMS_DIR: the
# markup goes in at its <!--#include--> marks, the style sheets and the
# scripts (start.js with the engine's code GAME_WASM_BASE64 in it, tables.js,
# scale.js with the engine's rule of whole scales SCALE_RULE_BASE64, page.css,
# forms.css, the engine's glue GAME_JS and the page's modules as one
# script, PAGE_MODULES from bundle_modules.mjs) inline, so the first frame
# waits for no request.
file(READ ${SOURCE_DIR}/index.html page)
foreach(part root.html title.html main.html about.html)
  file(READ ${FORMS_DIR}/${part} body)
  string(FIND "${page}" "<!--#include ${part}-->" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "index.html has no place for ${part}")
  endif()
  string(REPLACE "<!--#include ${part}-->" "${body}" page "${page}")
endforeach()
foreach(pair "${SOURCE_DIR}/start.js|<script src=\"start.js\"></script>|script"
             "${FORMS_DIR}/tables.js|<script src=\"tables.js\"></script>|script"
             "${SOURCE_DIR}/scale.js|<script src=\"scale.js\"></script>|script"
             "${SOURCE_DIR}/page.css|<link rel=\"stylesheet\" href=\"page.css\">|style"
             "${FORMS_DIR}/forms.css|<link rel=\"stylesheet\" href=\"forms.css\">|style"
             "${GAME_JS}|<script src=\"game.js\"></script>|script"
             "${PAGE_MODULES}|<script type=\"module\" src=\"startup.js\"></script>|script")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 file)
  list(GET pair 1 tag)
  list(GET pair 2 opening)
  string(REGEX REPLACE " .*" "" element "${opening}")
  file(READ ${file} body)
  string(FIND "${body}" "</${element}" closing)
  string(FIND "${page}" "${tag}" at)
  if(NOT closing EQUAL -1 OR at EQUAL -1)
    message(FATAL_ERROR "Cannot put ${file} inline into index.html")
  endif()
  string(REPLACE "${tag}" "<${opening}>\n${body}</${element}>" page "${page}")
endforeach()
foreach(name GAME_WASM_BASE64 SCALE_RULE_BASE64)
  file(READ ${${name}} code)
  string(FIND "${page}" "%${name}%" at)
  string(REGEX MATCH "[^A-Za-z0-9+/=]" stray "${code}")
  if(at EQUAL -1 OR code STREQUAL "" OR NOT stray STREQUAL "")
    message(FATAL_ERROR "Cannot put the engine's code ${name} into index.html")
  endif()
  string(REPLACE "%${name}%" "${code}" page "${page}")
endforeach()
file(WRITE ${OUT} "${page}")
