# Sets up, builds, runs, tests and installs Tintwell 17: `make run`, `make test`, `make bench`, `make install`.
PREFIX ?= /usr/local
CONFIGURE := cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Ninja and ctest already use every core; the steps here must run in order.
.NOTPARALLEL:
.PHONY: run test bench install clean build build-asan deps-run deps-test

run: deps-run build
	TINTWELL17_DATA_DIR=$(CURDIR)/build/data TINTWELL17_BINARY=$(CURDIR)/build/tintwell17 \
	  scripts/tintwell17-launcher.sh

test: deps-test build
	ctest --test-dir build --output-on-failure -j$$(nproc)
	$(MAKE) --no-print-directory build-asan
	$(SANITIZER_ENV) ctest --test-dir build-asan --output-on-failure -j$$(nproc)

bench: deps-test build
	@test -x build/tools/tw_bench || { echo "make bench: the build has no tw_bench (no benchmarks in tools/bench/ yet)" >&2; exit 1; }
	build/tools/tw_bench

install: deps-run
	$(CONFIGURE) -S . -B build -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	cmake --build build
	DESTDIR="$(DESTDIR)" cmake --install build

clean:
	rm -rf build build-asan

build:
	$(CONFIGURE) -S . -B build
	cmake --build build

build-asan:
	$(CONFIGURE) -S . -B build-asan -DTW_SANITIZE=ON
	cmake --build build-asan

deps-run:
	scripts/install-deps.sh run

deps-test:
	scripts/install-deps.sh test
