# SPDX-License-Identifier: MIT
# Writes sw.js from its template: the list of files to cache, and a cache
# name holding a hash of their contents.
set(hashes "")
set(quoted "\"./\"")
foreach(file IN LISTS FILES)
  file(SHA256 ${SITE_DIR}/${file} hash)
  string(APPEND hashes "${hash}")
  string(APPEND quoted ",\n  \"${file}\"")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 CACHE_VERSION)
set(CACHED_FILES "${quoted}")
configure_file(${TEMPLATE} ${SITE_DIR}/sw.js @ONLY)
