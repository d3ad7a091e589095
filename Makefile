# Shortcuts for developers; ./setup.sh does the work (and needs no make): `make run`, `make test`, `make package`,
# `make bench`, `make install`, `make uninstall`.
PREFIX ?= /usr/local
CONFIGURE := cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Ninja and ctest already use every core; the steps here must run in order.
.NOTPARALLEL:
.PHONY: run test package bench install uninstall clean

run:
	./setup.sh run

test:
	./setup.sh test

package:
	./setup.sh package

bench:
	scripts/install-deps.sh test
	$(CONFIGURE) -S . -B build -DTW_BUILD_TESTS=ON
	cmake --build build
	@test -x build/tools/tw_bench || { echo "make bench: the build has no tw_bench (no benchmarks in tools/bench/ yet)" >&2; exit 1; }
	build/tools/tw_bench

install:
	DESTDIR="$(DESTDIR)" ./setup.sh install $(PREFIX)

uninstall:
	DESTDIR="$(DESTDIR)" cmake --build build --target uninstall

clean:
	rm -rf build build-asan dist
