# SPDX-License-Identifier: GPL-3.0-or-later
# The two set-up commands: `make run` and `make test`. Everything else is a helper for them.
# GAME and BUILD may be absolute or relative to this folder; GAME may hold spaces (a Wine
# prefix's "Program Files"). GAME must exist, but for the demo game, which `make run` makes in
# the default folder demo-game/, or in GAME when DEMO=1 asks for it.
BUILD      ?= build
GAME       ?= demo-game
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
BUILD_DIR  := $(abspath $(BUILD))
GAME_DIR   := $(abspath $(GAME))
BOOTSTRAP  := scripts/bootstrap.sh
# The distribution's hardening flags for every build configured here, where dpkg-buildflags is
# there (Debian); CMake adds its own set in any case (SORTIE_HARDENING).
DEB_FLAGS  := DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
CMAKE_ENV  := $(if $(shell command -v dpkg-buildflags),CXXFLAGS="$(shell $(DEB_FLAGS) CPPFLAGS) $(shell $(DEB_FLAGS) CXXFLAGS)" LDFLAGS="$(shell $(DEB_FLAGS) LDFLAGS)")

.PHONY: configure run start program test build demo game-folder format format-check layers translations sanitize fuzz bench clean \
  package package-check package-root-test

# Configures the build folder once, and again whenever GoogleTest appeared since (make test).
configure:
	@[ -f $(BUILD_DIR)/build.ninja ] || $(CMAKE_ENV) cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_ARGS)

# Only the program and the demo game generator: what `make run` needs.
program:
	@$(BOOTSTRAP) run
	@$(MAKE) --no-print-directory configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target sortie-maker make-demo-game

# Everything: the program, the tests, the benchmarks.
build:
	@$(BOOTSTRAP) test
	$(CMAKE_ENV) cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_ARGS) >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)

game-folder:
	@if [ ! -d "$(GAME)" ] && [ "$(GAME)" != demo-game ] && [ -z "$(DEMO)" ]; then \
	  echo "make run: there is no folder $(GAME)."; \
	  echo "  Name your game folder, the one that holds eaw.exe: make run GAME=/path/to/game"; \
	  echo "  or make a demo game there: make run GAME=\"$(GAME)\" DEMO=1"; \
	  exit 1; fi

demo: game-folder program
	@[ -d "$(GAME)" ] || "$(BUILD_DIR)/make-demo-game" "$(GAME)"

run: demo
	@$(MAKE) --no-print-directory start

# Starts the built program in the game folder, on the display there is; never on a hidden one.
start:
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "make run: no display to show the window on (DISPLAY and WAYLAND_DISPLAY are empty)."; \
	  echo "  Run it in a desktop session, or log in with 'ssh -X' (or -Y) so the window shows"; \
	  echo "  on your screen; on a machine without a screen, watch a virtual one:"; \
	  echo "    Xvfb :7 & x11vnc -display :7 &   then   DISPLAY=:7 make run"; \
	  echo "  The command line needs no display: $(BUILD_DIR)/sortie-maker --help"; \
	  exit 1; fi
	cd "$(GAME)" && "$(BUILD_DIR)/sortie-maker"

test: format-check layers build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j $(JOBS)

# Every C++ file, from git when this is a clone, else (an unpacked archive) from the folders.
ifneq ($(wildcard .git),)
SOURCES = $(shell git ls-files '*.cpp' '*.h')
else
SOURCES = $(shell find . \( -path './.*' -o -path './build*' -o -path '$(BUILD_DIR)' \
  -o -path './$(GAME)' -o -path '$(GAME_DIR)' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print)
endif
format:
	@$(BOOTSTRAP) test
	clang-format -i $(SOURCES) </dev/null

format-check:
	@$(BOOTSTRAP) test
	@[ -n "$(strip $(SOURCES))" ] || { echo "format-check: no C++ files found"; exit 1; }
	@out=$$(clang-format --dry-run --Werror $(SOURCES) 2>&1 </dev/null) || { \
	  echo "$$out" | grep -o '^[^:]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u; \
	  echo "format-check: the files above are not formatted; run 'make format' to format them"; exit 1; }

# Every include and library link against the table of allowed edges between the folders.
layers:
	@$(BOOTSTRAP) test
	@python3 scripts/check-layers.py </dev/null

# The catalogues of translations/ brought in step with the code (new texts added unfinished,
# texts gone removed); then lists what is left to translate.
translations:
	@$(BOOTSTRAP) test
	@python3 scripts/check-translations.py update </dev/null

# AddressSanitizer + UndefinedBehaviorSanitizer build of the whole test suite, with leak
# detection; scripts/leak-suppressions.txt lists the leaks of the libraries themselves.
# intercept_tls_get_addr=0: this compiler's LeakSanitizer guesses the bounds of a library's
# dynamic thread-local block from a header that glibc 2.19 put before it; with today's glibc,
# whenever such a block happens to start 16 bytes past a page boundary, it reads two unrelated
# words as bounds ("DTLS 10 at 0x...ae7-0x...800001be9" with LSAN_OPTIONS=verbosity=1:
# log_threads=1) and its tracer dies scanning them ("Tracer caught signal 11" in
# ScanRangeForPointers), now and then, at the exit of a window whose plugins loaded such a library.
# Without that interception those blocks are still found, as heap memory reached from each
# thread's own thread-local area, so no leak goes unseen and no false one appears.
sanitize:
	@$(BOOTSTRAP) test
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSORTIE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/leak-suppressions.txt:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --no-tests=error -j $(JOBS)

# libFuzzer targets, each run for FUZZ_SECONDS on the seed corpus in fuzz/corpus.
FUZZ_SECONDS ?= 20
fuzz:
	@$(BOOTSTRAP) fuzz
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORTIE_FUZZ=ON -DSORTIE_WERROR=OFF
	cmake --build build-fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

# The Debian package, $(BUILD)/sortie-maker_VERSION_ARCH.deb (CPack), from the program and what
# is installed beside it.
package:
	@$(BOOTSTRAP) package
	@$(MAKE) --no-print-directory configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target sortie-maker desktop_files make-demo-game
	cd $(BUILD_DIR) && cpack -G DEB

# The package's checks: lintian without errors, the menu entry and the metainfo valid.
package-check: package
	scripts/check-package.sh $(BUILD_DIR)

# The package installed into a fresh Debian 12 root (needs root privileges and Debian's mirror).
package-root-test: package
	scripts/package-root-test.sh $(BUILD_DIR)

bench: build
	scripts/run-benchmarks.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) build-asan build-fuzz
