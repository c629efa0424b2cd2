# Thin wrapper over CMake: `make run` and `make test` install what is
# missing, build what changed, then run the program or the test suite.
# `make package` builds the Debian package into the build folder.
# `make bench` measures a Release build against a plain GTK reference.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run test package bench build configure deps-build deps-package deps-test deps-bench clean

run: build
	$(BUILD_DIR)/zendrik

test: deps-test configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure

package: deps-package configure
	cmake --build $(BUILD_DIR) --target package -j $(JOBS)

# Its own build folder, always Release, whatever BUILD_TYPE says.
BENCH_DIR ?= build-bench
bench: deps-bench
	cmake -S . -B $(BENCH_DIR)/zendrik -DCMAKE_BUILD_TYPE=Release -DZENDRIK_BUILD_TESTS=OFF
	cmake --build $(BENCH_DIR)/zendrik --target zendrik -j $(JOBS)
	cmake -S bench -B $(BENCH_DIR)/tools -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BENCH_DIR)/tools -j $(JOBS)
	bench/run-bench $(BENCH_DIR)/zendrik/zendrik $(BENCH_DIR)/tools

build: deps-build configure
	cmake --build $(BUILD_DIR) --target zendrik -j $(JOBS)

configure:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_ARGS)

deps-build:
	scripts/install-deps build

deps-package:
	scripts/install-deps package

deps-test:
	scripts/install-deps test

deps-bench:
	scripts/install-deps bench

clean:
	rm -rf $(BUILD_DIR)
