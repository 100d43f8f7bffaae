# Two entry points: `make demo` and `make test`. Both set up what a fresh
# Debian machine lacks (system packages), make a virtual environment in
# $(VENV) from $(PYTHON) once, and build and install vantor into it; every
# Python step below runs with that environment's interpreter.
PYTHON ?= python3
VENV ?= .venv
VPY := $(abspath $(VENV))/bin/python
# The environment's pip, without its notice about newer releases.
VPIP = $(VPY) -m pip --disable-pip-version-check
BUILD ?= build/dev
# python3-venv and python3-dev serve Debian's own python3; other interpreters
# bring both with them.
APT_PACKAGES = build-essential ninja-build libicu-dev libabsl-dev libfmt-dev rapidjson-dev libzstd-dev libgtest-dev \
  python3-venv python3-dev
# cmake and ninja come with the environment (the installed cmake may be older
# than the build needs); pytest and the data libraries only for the tests.
BUILD_PACKAGES = "scikit-build-core>=0.10" "cmake>=3.26" ninja
TEST_PACKAGES = "pytest>=7" numpy "pyarrow>=14" duckdb polars rapidfuzz "python-stdnum>=1.20" "email-validator>=2"
CMAKE = $(abspath $(VENV))/bin/cmake
CTEST = $(abspath $(VENV))/bin/ctest
JOBS ?= $(shell nproc)
# The fuzz targets need clang's libFuzzer; clang 16 is the oldest with the
# C++20 library support the code uses.
FUZZ_BUILD ?= build/fuzz
FUZZ_APT_PACKAGES = clang-16 libclang-rt-16-dev
FUZZ_SECONDS ?= 600
FUZZ_PARALLEL ?= 2
# Targets the smoke run leaves out (space-separated), e.g. while a finding waits for its fix.
FUZZ_SKIP ?=

.PHONY: system venv setup test-setup install demo test test-cpp test-python test-asan bench clean fuzz-setup fuzz-build fuzz-smoke fuzz

system:
	@missing=$$(for p in $(APT_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing: $$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

# Made once and reused; made anew when it is missing, broken, or was made from
# another interpreter than $(PYTHON).
venv: system
	@want=$$($(PYTHON) -c 'import os, sys; sys.version_info >= (3, 9) or sys.exit("vantor needs CPython 3.9 or newer"); print(os.path.realpath(sys.executable))') || exit 1; \
	have=$$(cat "$(VENV)/made-from" 2>/dev/null); \
	if [ "$$want" != "$$have" ] || ! "$(VPY)" -c '' >/dev/null 2>&1; then \
	  echo "making the virtual environment $(VENV) from $$want"; \
	  rm -rf "$(VENV)" && $(PYTHON) -m venv "$(VENV)" && echo "$$want" > "$(VENV)/made-from"; \
	fi
	$(VPIP) install -q $(BUILD_PACKAGES)

setup: venv

test-setup: venv
	$(VPIP) install -q $(TEST_PACKAGES)

install: venv
	$(VPIP) install -q --no-build-isolation .

demo: install
	$(VPY) examples/demo.py

# The C++ tests write their Parquet fixtures with pyarrow, through the interpreter
# named by PYTHON: the environment's, which has it.
test-cpp: test-setup
	$(CMAKE) -S . -B $(BUILD) -G Ninja -DVANTOR_BUILD_PYTHON=OFF
	$(CMAKE) --build $(BUILD) -j $(JOBS)
	PYTHON=$(VPY) $(CTEST) --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Run from tests/ so that the source tree's vantor/ (which has no built module)
# does not shadow the installed package.
test-python: install test-setup
	cd tests && $(VPY) -m pytest -q -p no:cacheprovider python

test: test-python test-cpp test-asan fuzz-smoke

# The seed corpora are written with pyarrow, which the test set-up installs.
fuzz-setup: test-setup
	@missing=$$(for p in $(FUZZ_APT_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing: $$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

fuzz-build: fuzz-setup
	$(CMAKE) -S . -B $(FUZZ_BUILD) -G Ninja -DVANTOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16
	$(CMAKE) --build $(FUZZ_BUILD) -j $(JOBS)

# A few thousand inputs per loader; fails on any finding.
fuzz-smoke: fuzz-build
	$(VPY) tests/fuzz/run.py smoke --build $(FUZZ_BUILD) $(if $(strip $(FUZZ_SKIP)),--skip $(FUZZ_SKIP))

# FUZZ_SECONDS per target, FUZZ_PARALLEL targets at a time, going on past findings.
fuzz: fuzz-build
	$(VPY) tests/fuzz/run.py long --build $(FUZZ_BUILD) --seconds $(FUZZ_SECONDS) --parallel $(FUZZ_PARALLEL)

# The module built with AddressSanitizer and UBSan (VANTOR_SANITIZE), and the
# tests of the Python boundary run against it. The interpreter is not
# instrumented, so the sanitizer's runtime is preloaded, with the C++ runtime
# whose throw it intercepts; leaks are not looked for (the interpreter keeps
# much until it exits), and objects come from malloc rather than the
# interpreter's own pools, so that a freed object is seen as freed. GCC 12's
# runtime cannot start under more than 28 bits of address randomisation;
# there the tests run with randomisation off where the machine allows it.
ASAN_BUILD ?= build/asan
ASAN_CXX ?= g++
ASAN_TESTS ?= python/test_binding.py python/test_limits.py python/test_module.py python/test_threads.py

test-asan: test-setup
	$(CMAKE) -S . -B $(ASAN_BUILD) -G Ninja -DVANTOR_SANITIZE=ON -DVANTOR_BUILD_TESTS=OFF \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(ASAN_CXX) -DPython_EXECUTABLE=$(VPY)
	$(CMAKE) --build $(ASAN_BUILD) -j $(JOBS) --target _native
	@preload="$$($(ASAN_CXX) -print-file-name=libasan.so) $$($(ASAN_CXX) -print-file-name=libstdc++.so)"; \
	for lib in $$preload; do \
	  [ -f "$$lib" ] || { echo "test-asan: $(ASAN_CXX) knows no $$lib"; exit 1; }; \
	done; \
	run=""; \
	if [ "$$(cat /proc/sys/vm/mmap_rnd_bits 2>/dev/null || echo 28)" -gt 28 ]; then \
	  if setarch "$$(uname -m)" -R true 2>/dev/null; then run="setarch $$(uname -m) -R"; \
	  else echo "test-asan: vm.mmap_rnd_bits is above 28 and randomisation cannot be turned off here"; fi; \
	fi; \
	cd tests && LD_PRELOAD="$$preload" ASAN_OPTIONS=detect_leaks=0 PYTHONMALLOC=malloc \
	  PYTHONPATH=$(abspath $(ASAN_BUILD))/python $$run $(VPY) -m pytest -q -p no:cacheprovider $(ASAN_TESTS)

# bench/run.py builds the C++ benchmarks with the environment's cmake.
bench: install test-setup
	PATH="$(abspath $(VENV))/bin:$$PATH" $(VPY) bench/run.py

clean:
	rm -rf build
