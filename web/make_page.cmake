# Writes the site's index.html from the page's source: the style sheet and
# the two scripts are put inline, so the first frame waits for no request
# but the engine's code and the card strip.
file(READ ${SOURCE} page)
foreach(pair "scale.js|<script src=\"scale.js\"></script>|script"
             "page.css|<link rel=\"stylesheet\" href=\"page.css\">|style"
             "game.js|<script src=\"game.js\" defer></script>|script"
             "page.js|<script src=\"page.js\" defer></script>|script")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 file)
  list(GET pair 1 tag)
  list(GET pair 2 element)
  file(READ ${SITE_DIR}/${file} body)
  string(FIND "${body}" "</${element}" closing)
  string(FIND "${page}" "${tag}" at)
  if(NOT closing EQUAL -1 OR at EQUAL -1)
    message(FATAL_ERROR "Cannot put ${file} inline into ${SOURCE}")
  endif()
  string(REPLACE "${tag}" "<${element}>\n${body}</${element}>" page "${page}")
endforeach()
file(WRITE ${SITE_DIR}/index.html "${page}")
