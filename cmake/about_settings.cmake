# SPDX-License-Identifier: MIT
# The author's details the About window shows, set when the game is built;
# every edition reads them from here.
set(TARLINA_AUTHOR "Команда «Тарлины»" CACHE STRING "Author's name shown in the About window")
set(TARLINA_EMAIL "tarlina@example.org" CACHE STRING "E-mail address shown in the About window")
set(TARLINA_SITE "https://tarlina.example.org" CACHE STRING "Web site the About window links to")
