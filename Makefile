# The two set-up commands: `make run` and `make test`. Everything else is a helper for them.
BUILD      ?= build
GAME       ?= demo-game
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test build bootstrap demo format format-check layers sanitize fuzz bench clean

bootstrap:
	@scripts/bootstrap.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: bootstrap $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	@[ -d $(GAME) ] || $(BUILD)/make-demo-game $(GAME)

run: demo
	@if [ -n "$$DISPLAY" ]; then cd $(GAME) && ../$(BUILD)/sortie-maker; \
	else cd $(GAME) && xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" ../$(BUILD)/sortie-maker; fi

test: format-check layers build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every C++ file as .clang-format lays it out.
SOURCES = $(shell git ls-files '*.cpp' '*.h')
format: bootstrap
	clang-format -i $(SOURCES)

format-check: bootstrap
	@out=$$(clang-format --dry-run --Werror $(SOURCES) 2>&1) || { \
	  echo "$$out" | grep -o '^[^:]*:[0-9]*:[0-9]*: error' | cut -d: -f1 | sort -u; \
	  echo "format-check: the files above are not formatted; run 'make format' to format them"; exit 1; }

# Every include and library link against the table of allowed edges between the folders.
layers: bootstrap
	@python3 scripts/check-layers.py

# AddressSanitizer + UndefinedBehaviorSanitizer build of the whole test suite, with leak
# detection; scripts/leak-suppressions.txt lists the leaks of the libraries themselves.
sanitize: bootstrap
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSORTIE_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/leak-suppressions.txt:print_suppressions=0 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS)

# libFuzzer targets, each run for FUZZ_SECONDS on the seed corpus in fuzz/corpus.
FUZZ_SECONDS ?= 20
fuzz: bootstrap
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORTIE_FUZZ=ON -DSORTIE_WERROR=OFF
	cmake --build build-fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	scripts/run-benchmarks.sh $(BUILD)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
