# SPDX-License-Identifier: MIT
# A thin front for CMake. `make run` installs what the game needs, builds
# the game alone and starts it; `make test` installs everything the tests
# need, builds every edition and runs every edition's tests.
BUILD     ?= build
SAN_BUILD ?= build-sanitize
WEB_BUILD ?= build-web
JOBS      ?= $(shell nproc 2>/dev/null || echo 2)
BLIND_RUNS ?= 3
CMAKE_ARGS ?=
WIN_BUILD ?= build-windows
# SPEECH_TESTS=off leaves out the tests played with Orca and real speech.
# They set their own Russian locale for Orca and the program, so a second
# run in another locale would only replay them.
SPEECH_TESTS ?= on
CTEST_SPEECH = $(if $(filter off,$(SPEECH_TESTS)),-E '^orca_')

.PHONY: all deps deps-run deps-package deps-desktop deps-bench deps-web deps-windows \
        configure build build-game run install package art docs format clean \
        test test-desktop test-web test-windows test-sanitize memcheck \
        bench bench-desktop bench-web bench-windows bench-blind \
        web serve windows package-windows package-desktop

all: build

deps-run:
	@bash scripts/install-deps.sh run

deps-package:
	@bash scripts/install-deps.sh package

deps-desktop:
	@bash scripts/install-deps.sh desktop

deps-bench:
	@bash scripts/install-deps.sh bench

deps:
	@bash scripts/install-deps.sh test

# The game alone: no tests, no test tools.
build-game: deps-run
	@cmake -S . -B $(BUILD) -DBUILD_TESTING=OFF $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tarlina

run: build-game
	@$(BUILD)/ui/tarlina

configure: deps-desktop
	@cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# README.md's and docs/*.md's keys, captions and pace written anew from
# the engine's tables (the docs_current test fails while they are stale).
docs: configure
	@cmake --build $(BUILD) -j $(JOBS) --target docs

# Every edition's tests.
test: test-desktop test-web test-windows

test-desktop: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_SPEECH)

# The engine's suites as WebAssembly under Node, then the page in Chromium,
# Firefox and WebKitGTK (the clients from tests/web/package-lock.json;
# WebKitGTK has no headless mode, so the page's tests run on a display of
# their own); the seed test compares the page with the desktop build's
# tarlina-deal, its table of addresses with tarlina-start-answer. Last, the
# page played with Orca in a real Chromium window (one Orca per user: it
# waits for another run to end; skipped without Orca). The desktop set is
# installed for the native build of tarlina-deal and Orca.
WEB_TEST_CLIENTS = tests/web/node_modules/.installed
$(WEB_TEST_CLIENTS): tests/web/package.json tests/web/package-lock.json
	@cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
	@touch $@

test-web: deps-desktop web $(WEB_TEST_CLIENTS)
	@cmake --build $(WEB_BUILD) -j $(JOBS) --target test-pages engine-suites
	@node $(WEB_BUILD)/engine-tests/engine_tests.js
	@node $(WEB_BUILD)/engine-tests/engine_about_tests.js
	@cmake -S . -B $(BUILD) -DBUILD_TESTING=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target tarlina-deal tarlina-start-answer tables-json
	@TARLINA_WEB_SITE=$(WEB_BUILD)/site TARLINA_DEAL=$(BUILD)/tools/tarlina-deal TARLINA_START_ANSWER=$(BUILD)/tools/tarlina-start-answer \
	  TARLINA_TABLES=$(BUILD)/tables.json \
	  scripts/on-xvfb.sh node --test tests/web/harness.test.mjs tests/web/game.test.mjs tests/web/a11y.test.mjs \
	  tests/web/engines.test.mjs tests/web/ratio.test.mjs tests/web/keys.test.mjs tests/web/after_actions.test.mjs \
	  tests/web/update.test.mjs
	@[ "$(SPEECH_TESTS)" = off ] || { TARLINA_TABLES=$(BUILD)/tables.json scripts/on-xvfb.sh /usr/bin/python3 tests/web/web_orca.test $(WEB_BUILD)/site; \
	  rc=$$?; [ $$rc -eq 0 ] || [ $$rc -eq 77 ]; }

# The Windows edition, cross-built with MinGW-w64, and its tests under
# Wine in a session of their own (a fresh prefix on a virtual display).
deps-windows:
	@bash scripts/install-deps.sh windows

windows: deps-windows
	@cmake -S . -B $(WIN_BUILD) -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64.cmake $(CMAKE_ARGS) >/dev/null
	@cmake --build $(WIN_BUILD) -j $(JOBS)

package-windows: windows
	@cmake --build $(WIN_BUILD) --target package-windows

test-windows: package-windows
	@bash tests/windows/wine-session.sh ctest --test-dir $(WIN_BUILD) --output-on-failure

bench-windows: windows
	@bash tests/windows/wine-session.sh python3 bench/windows/startup.py $(WIN_BUILD)

# The desktop and engine tests, built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
test-sanitize: deps-desktop
	@cmake -S . -B $(SAN_BUILD) -DBUILD_TESTING=ON -DTARLINA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug $(CMAKE_ARGS) >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	@cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) $(CTEST_SPEECH)

# Scripted spreads under valgrind: no memory errors, nothing definitely lost.
memcheck: build
	@bash scripts/memcheck.sh $(BUILD)

# Every edition's benchmarks.
bench: bench-desktop bench-web bench-windows bench-blind

bench-desktop: deps-bench
	@cmake -S . -B build-bench -DBUILD_TESTING=OFF -DTARLINA_BENCHMARKS=ON -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS) >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@bash bench/desktop/run.sh build-bench

# The web edition: the engine compiled with Emscripten and the page, as a
# folder of static files, $(WEB_BUILD)/site, that any web server can host.
deps-web:
	@bash scripts/install-deps.sh web

web: deps-web
	@NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_BUILD) $(WEB_CMAKE_ARGS) >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "The site is in $(WEB_BUILD)/site"

# Serves the site on 127.0.0.1 and a free port; the URL is printed.
serve: web
	@echo "Open the address below in a browser; Ctrl+C stops the server."
	@python3 -u -m http.server 0 --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The page's start-up against a bare page drawing the strip, and the site's size.
bench-web: web
	@node bench/web/web_startup.mjs $(WEB_BUILD)/site

# A step-by-step spread played blind with Orca and real speech, Space pressed
# as soon as the words stop, on the desktop and the web (several minutes).
bench-blind: build web
	@scripts/on-xvfb.sh /usr/bin/python3 bench/a11y/blind_spread.py --desktop $(BUILD)/ui/tarlina --web $(WEB_BUILD)/site --runs $(BLIND_RUNS)

# Redraws every picture in assets/ and the contact sheet docs/symbols.png;
# the drawing tool needs only what the game needs.
art: deps-run
	@cmake -S . -B build-art -DBUILD_TESTING=OFF $(CMAKE_ARGS) >/dev/null
	@QT_QPA_PLATFORM=offscreen cmake --build build-art -j $(JOBS) --target art

install: build-game
	@cmake --install $(BUILD)

# The packaging tools first: the build takes Debian's flags from dpkg-dev.
package-desktop: package

package: deps-package
	@$(MAKE) --no-print-directory build-game
	@cd $(BUILD) && cpack -G DEB

format:
	@clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	@rm -rf $(BUILD) $(SAN_BUILD) build-bench build-art $(WEB_BUILD) $(WIN_BUILD)
