# Thin wrapper over CMake: `make run` and `make test` install what is
# missing, build what changed, then run the program or the test suite.
# `make package` builds the Debian package into the build folder.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: run test package build configure deps-build deps-package deps-test clean

run: build
	$(BUILD_DIR)/zendrik

test: deps-test configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure

package: deps-package configure
	cmake --build $(BUILD_DIR) --target package -j $(JOBS)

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

clean:
	rm -rf $(BUILD_DIR)
