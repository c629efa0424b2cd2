# Thin wrapper over CMake: `make run` and `make test` install what is
# missing, build what changed, then run the program or the test suite.
# `make package` builds the Debian package into the build folder.
# `make bench` measures a Release build against a plain GTK reference, on
# X11 and on Wayland, and its wake-ups out of sight (with the Windows build's
# under Wine, once `make windows` has built it).
# `make arm64` cross-builds the program and its package for 64-bit ARM;
# `make test-arm64` runs its tests under emulation.
# `make test-smoke` builds the program and runs the smoke test alone, for a
# system on which the suite is not built (toolkit 3.0: Debian 11).
# `make windows` cross-builds the program and its packages for 64-bit
# Windows; `make test-windows` runs its tests under Wine; `make
# windows-sign` signs its packages with a maintainer's certificate; `make
# bench-windows` measures its start-up against a bare Win32 window.
# `make test-debian RELEASE=trixie` runs the suite in a root of another
# Debian release (trixie, sid, bookworm; bullseye its smoke test).
BUILD_DIR ?= build
# The same tests again on a build with AddressSanitizer and UBSan.
SANITIZE_BUILD_DIR ?= build-asan
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
# Tests at once: twice the builder's jobs, since most tests spend much of
# their time waiting, on a display server, a timer or a window to come.
TEST_JOBS ?= $(shell echo $$(( 2 * $(JOBS) )))
# Under Wine one test a core: on a machine that busy, Wine's loader now and
# then fails its own exit (ld.so's _dl_fini assertion) after the program
# under test has ended.
WINDOWS_TEST_JOBS ?= $(JOBS)
# Tests that test-plain and test-sanitize leave out, as a regular expression
# of their names (ctest -E; without a `$`, which make would expand); none
# unless given.
TEST_EXCLUDE ?=
CTEST_EXCLUDE = $(if $(TEST_EXCLUDE),-E '$(TEST_EXCLUDE)')
CMAKE_ARGS ?=

.PHONY: run test test-plain test-sanitize soak memcheck chaos package bench build configure configure-app deps-build deps-package deps-test deps-bench clean
.PHONY: arm64 test-arm64 deps-cross windows windows-sign bench-windows test-windows deps-windows test-debian

run: build
	$(BUILD_DIR)/zendrik

test: test-plain test-sanitize

test-plain: deps-test configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) -j $(TEST_JOBS) --output-on-failure $(CTEST_EXCLUDE)

# Optimised but with debug information, so that findings show source lines.
test-sanitize: deps-test
	cmake -S . -B $(SANITIZE_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDRIK_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(SANITIZE_BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD_DIR) -j $(TEST_JOBS) --output-on-failure $(CTEST_EXCLUDE)

# The program and tests/smoke/, in BUILD_DIR as it is (a new one leaves the
# suite out). ctest is run from inside the folder, since CMake 3.18's ignores
# --test-dir, and fails if it finds no smoke test to run.
.PHONY: test-smoke deps-smoke
test-smoke: deps-smoke
	@test -f $(BUILD_DIR)/CMakeCache.txt || \
	    cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZENDRIK_BUILD_TESTS=OFF $(CMAKE_ARGS)
	cmake -S . -B $(BUILD_DIR) -DZENDRIK_SMOKE_TESTS=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest -L '^smoke$$' --no-tests=error -j $(TEST_JOBS) --output-on-failure

# By hand: a longer soak (SOAK_SECONDS, default 180) and the memory checker
# on its own, both on the plain build and an X server of their own.
SOAK_SECONDS ?= 180
RELIABILITY_ENV = ZENDRIK=$(BUILD_DIR)/zendrik X_CLOSE_REQUEST=$(BUILD_DIR)/tests/support/x-close-request \
    X_KEYS=$(BUILD_DIR)/tests/support/x-keys \
    X_INK_TRACE=$(BUILD_DIR)/tests/support/x-ink-trace

soak: deps-test configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	env $(RELIABILITY_ENV) tests/support/xvfb-exec bash tests/reliability/soak.sh $(SOAK_SECONDS)

memcheck: deps-test configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	env $(RELIABILITY_ENV) tests/support/xvfb-exec bash tests/reliability/memcheck.sh

# By hand: a longer random-input storm (CHAOS_SECONDS, default 300);
# CHAOS_SEED=N replays the one that printed that seed.
CHAOS_SECONDS ?= 300
chaos: deps-test configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	env $(RELIABILITY_ENV) X_PING=$(BUILD_DIR)/tests/support/x-ping CHAOS_SECONDS=$(CHAOS_SECONDS) \
	    $(if $(CHAOS_SEED),CHAOS_SEED=$(CHAOS_SEED)) tests/support/xvfb-exec bash tests/reliability/input_storm.sh

# By hand, and briefly in CI: the catalogue fuzzer (tests/fuzz/), built with
# clang's libFuzzer and the sanitizers, run for FUZZ_SECONDS (default 300)
# from the shipped catalogues; its corpus grows in FUZZ_BUILD_DIR/corpus,
# and an input that fails it is kept in FUZZ_BUILD_DIR/findings.
FUZZ_BUILD_DIR ?= build-fuzz
FUZZ_SECONDS ?= 300
.PHONY: fuzz deps-fuzz
fuzz: deps-fuzz
	cmake -S tests/fuzz -B $(FUZZ_BUILD_DIR) -DCMAKE_CXX_COMPILER=clang++ $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD_DIR) -j $(JOBS)
	mkdir -p $(FUZZ_BUILD_DIR)/corpus $(FUZZ_BUILD_DIR)/findings
	$(FUZZ_BUILD_DIR)/catalogue-fuzzer -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD_DIR)/findings/ $(FUZZ_BUILD_DIR)/corpus $(FUZZ_BUILD_DIR)/seeds

deps-fuzz:
	scripts/install-deps fuzz

# The package's time stamps are the changelog's top entry's
# (scripts/source-date-epoch), so that one commit always gives the same .deb,
# from a clone as from an archive.
package: deps-package configure-app
	SOURCE_DATE_EPOCH=$$(scripts/source-date-epoch) cmake --build $(BUILD_DIR) --target package -j $(JOBS)

# Its own build folder, always Release, whatever BUILD_TYPE says.
BENCH_DIR ?= build-bench
bench: deps-bench
	cmake -S . -B $(BENCH_DIR)/zendrik -DCMAKE_BUILD_TYPE=Release -DZENDRIK_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR)/zendrik --target zendrik -j $(JOBS)
	cmake -S bench -B $(BENCH_DIR)/tools -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR)/tools -j $(JOBS)
	bench/run-bench $(BENCH_DIR)/zendrik/zendrik $(BENCH_DIR)/tools
	bench/run-bench-wayland $(BENCH_DIR)/zendrik/zendrik $(BENCH_DIR)/tools
	bench/run-bench-asleep $(BENCH_DIR)/zendrik/zendrik $(BENCH_DIR)/tools $(wildcard $(WINDOWS_BUILD_DIR)/zendrik.exe)

# A cross build in a folder of its own, with Debian's cross toolchain and the
# target's libraries; CROSS_ARCH=armhf builds for 32-bit ARM instead.
CROSS_ARCH ?= arm64
CROSS_BUILD_DIR ?= build-$(CROSS_ARCH)
CROSS_CMAKE = cmake -S . -B $(CROSS_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake \
    -DZENDRIK_TARGET_ARCH=$(CROSS_ARCH) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

# The program and its package, in CROSS_BUILD_DIR, the package as reproducible
# as the native one; like configure-app, a new folder leaves the tests out.
arm64: deps-cross
	@test -f $(CROSS_BUILD_DIR)/CMakeCache.txt || $(CROSS_CMAKE) -DZENDRIK_BUILD_TESTS=OFF
	SOURCE_DATE_EPOCH=$$(scripts/source-date-epoch) cmake --build $(CROSS_BUILD_DIR) --target package -j $(JOBS)

# The in-process, end-to-end and package tests on the target's binaries,
# run by qemu on an X server of their own. A test that times out runs once
# more: on a busy machine qemu now and then leaves a process hanging at its
# exit after the test has passed; a hang of ours hangs again.
test-arm64: deps-cross
	$(CROSS_CMAKE) -DZENDRIK_BUILD_TESTS=ON
	cmake --build $(CROSS_BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(CROSS_BUILD_DIR) -j $(TEST_JOBS) --output-on-failure --repeat after-timeout:2

deps-cross:
	scripts/install-deps $(CROSS_ARCH)

# The toolkit for Windows is built once into the user's cache by
# scripts/build-wx-msw, which prints where; the rest in a folder of its own.
WINDOWS_BUILD_DIR ?= build-windows
WINDOWS_CMAKE = cmake -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
    -DZENDRIK_WX_MSW_PREFIX="$$(scripts/build-wx-msw)" -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

# A new folder leaves the tests out; an existing one keeps its choice and
# follows the toolkit's folder, which changes with its version or options.
windows: deps-windows
	@if test -f $(WINDOWS_BUILD_DIR)/CMakeCache.txt; then \
	    cmake -S . -B $(WINDOWS_BUILD_DIR) -DZENDRIK_WX_MSW_PREFIX="$$(scripts/build-wx-msw)"; \
	else $(WINDOWS_CMAKE) -DZENDRIK_BUILD_TESTS=OFF; fi
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

# The Windows packages signed with a maintainer's code-signing certificate,
# into WINDOWS_BUILD_DIR/signed (packaging/windows/sign.cmake):
#   make windows-sign PKCS12=zendrik.p12 [PASS_FILE=pass.txt] [TIMESTAMP_URL=URL]
#   make windows-sign CERT=chain.pem KEY=key.pem [TIMESTAMP_URL=URL]
# CA_FILE and TSA_CA_FILE name the roots that the verification trusts.
SIGN_SETTINGS = $(foreach v,PKCS12 CERT KEY PASS_FILE CA_FILE TSA_CA_FILE,$(if $($(v)),-D "$(v)=$(abspath $($(v)))")) \
    $(if $(TIMESTAMP_URL),-D "TIMESTAMP_URL=$(TIMESTAMP_URL)")
windows-sign: windows
	cmake -D SETTINGS=$(WINDOWS_BUILD_DIR)/packaging/windows/settings.cmake -D OUT_DIR=$(WINDOWS_BUILD_DIR)/signed \
	    $(SIGN_SETTINGS) -P packaging/windows/sign.cmake

# The Windows build's start-up under Wine against a bare Win32 window
# (bench/run-bench-windows): the window and the watcher built here, the
# program as `make windows` built it.
BENCH_WINDOWS_DIR ?= build-bench-windows
bench-windows: windows
	mkdir -p $(BENCH_WINDOWS_DIR)
	x86_64-w64-mingw32-gcc -O2 -Wall -Wextra -municode -mwindows -static -s \
	    -o $(BENCH_WINDOWS_DIR)/bare.exe bench/windows/bare.c
	cc -O2 -Wall -Wextra -o $(BENCH_WINDOWS_DIR)/map-time bench/windows/map-time.c -lX11
	bench/run-bench-windows $(WINDOWS_BUILD_DIR)/zendrik.exe $(BENCH_WINDOWS_DIR)/bare.exe \
	    $(BENCH_WINDOWS_DIR)/map-time $(WINDOWS_BUILD_DIR)/tests/wine-prefix

# The tests under Wine, each on an Xvfb with a window manager of its own.
test-windows: deps-windows
	$(WINDOWS_CMAKE) -DZENDRIK_BUILD_TESTS=ON
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(WINDOWS_BUILD_DIR) -j $(WINDOWS_TEST_JOBS) --output-on-failure

deps-windows:
	scripts/install-deps windows

# The release's root is made or refreshed by scripts/debian-root in the
# user's cache; scripts/test-debian runs the suite inside, or the target
# that DEBIAN_TARGET names (test-plain, test-sanitize).
RELEASE ?= trixie
DEBIAN_TARGET ?=
test-debian:
	JOBS=$(JOBS) TEST_EXCLUDE='$(TEST_EXCLUDE)' scripts/test-debian $(RELEASE) $(DEBIAN_TARGET)

build: deps-build configure-app
	cmake --build $(BUILD_DIR) --target zendrik -j $(JOBS)

configure:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZENDRIK_BUILD_TESTS=ON $(CMAKE_ARGS)

# Running or packaging needs no test tool: a new build folder leaves the
# tests out, and one that `make test` set up is used as it is.
configure-app:
	@test -f $(BUILD_DIR)/CMakeCache.txt || \
	    cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DZENDRIK_BUILD_TESTS=OFF $(CMAKE_ARGS)

deps-build:
	scripts/install-deps build

deps-package:
	scripts/install-deps package

deps-test:
	scripts/install-deps test

deps-smoke:
	scripts/install-deps smoke

deps-bench:
	scripts/install-deps bench

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_BUILD_DIR) $(BENCH_DIR) $(CROSS_BUILD_DIR) $(WINDOWS_BUILD_DIR) $(BENCH_WINDOWS_DIR)
