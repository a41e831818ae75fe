# SPDX-License-Identifier: MIT
# The author's details the About window shows, set when the game is built;
# every edition reads them from here.
set(TARLINA_AUTHOR "Команда «Тарлины»" CACHE STRING "Author's name shown in the About window")
set(TARLINA_EMAIL "tarlina@example.org" CACHE STRING "E-mail address shown in the About window")
set(TARLINA_SITE "https://tarlina.example.org" CACHE STRING "Web site the About window links to")

# `out` becomes `text` as the inside of a C string literal: backslashes,
# quotes and line breaks escaped, so any name builds and shows as written.
function(tarlina_c_literal out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "?" "\\?" text "${text}") # no trigraphs
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
