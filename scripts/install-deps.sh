#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages a task needs. Only missing packages are
# installed, and the package lists are updated only when something is
# missing, so running it again costs a dpkg query.
#   install-deps.sh run      building and running the desktop game
#   install-deps.sh package  that, and making the .deb
#   install-deps.sh desktop  the desktop edition's and the engine's tests
#   install-deps.sh bench    the desktop edition's benchmarks
#   install-deps.sh web      building the web edition and running its tests
#   install-deps.sh windows  building the Windows edition and running its tests
#   install-deps.sh test     everything every edition's build and tests need
set -euo pipefail
what=${1:-test}

# Building and running the desktop game.
run_packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  fonts-liberation2 fonts-dejavu-core
)

# Making the .deb: dpkg-shlibdeps for its dependencies, and Debian's build
# flags (dpkg-buildflags), which the build then takes.
package_packages=(dpkg-dev file)

# Hearing a program as a blind player does (tests/a11y/orca_session.py):
# the screen reader Orca, speech-dispatcher with espeak-ng speaking in real
# time into a PulseAudio null sink (so every phrase takes as long as it
# does aloud), gsettings with the dconf backend for the private home's
# settings, the locales' sources to build ru_RU.UTF-8 privately, and pgrep
# to see another Orca.
orca_packages=(
  orca speech-dispatcher speech-dispatcher-audio-plugins
  speech-dispatcher-espeak-ng espeak-ng pulseaudio pulseaudio-utils
  libglib2.0-bin dconf-gsettings-backend gsettings-desktop-schemas
  locales procps
)

# The desktop edition's tests: real windows on Xvfb, screenshots, the
# installed files, the package, benchmarks and memcheck; Qt's private
# headers to switch accessibility on offscreen, and a session bus with the
# accessibility bus to read the game as a screen reader does.
desktop_test_packages=(
  googletest stress-ng
  xvfb xdotool x11-utils imagemagick openbox
  appstream desktop-file-utils lintian
  valgrind
  qt6-base-private-dev
  dbus at-spi2-core python3-pyatspi
  "${orca_packages[@]}"
)

# The desktop edition's benchmarks: Google Benchmark and a virtual display.
bench_packages=(libbenchmark-dev xvfb)

# The web edition: Emscripten, and the three browser engines Debian has
# with Node for its tests: Chromium, Firefox (driven over WebDriver BiDi)
# and WebKitGTK (Safari's engine, through WebKitWebDriver); npm fetches the
# tests' drivers' clients. The build puts the page's modules together with
# node-acorn's parser (web/bundle_modules.mjs).
web_packages=(cmake make emscripten node-acorn chromium firefox-esr webkit2gtk-driver nodejs python3)

# The Windows edition: the MinGW-w64 cross compiler, Wine and NSIS.
windows_packages=(
  g++-mingw-w64-x86-64-posix
  wine wine64
  nsis googletest
  xvfb xdotool imagemagick x11-utils python3
)

case "$what" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  desktop) packages=("${run_packages[@]}" "${package_packages[@]}" "${desktop_test_packages[@]}") ;;
  bench) packages=("${run_packages[@]}" "${bench_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  windows) packages=("${run_packages[@]}" "${windows_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${desktop_test_packages[@]}" "${bench_packages[@]}"
                 "${web_packages[@]}" "${windows_packages[@]}") ;;
  *) echo "usage: $0 run|package|desktop|bench|web|windows|test" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done

# Debian's Node.js comes without npm, which is a package of its own; a
# Node.js from elsewhere brings its own npm and conflicts with Debian's.
case "$what" in
  web|test) command -v npm >/dev/null 2>&1 || missing+=(npm) ;;
esac

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
