# Two entry points: `make demo` and `make test`. Both set up what a fresh
# Debian machine lacks (system packages, PyPI packages), build and install.
PYTHON ?= python3
BUILD ?= build/dev
APT_PACKAGES = build-essential ninja-build libicu-dev libabsl-dev libfmt-dev rapidjson-dev libzstd-dev libgtest-dev
JOBS ?= $(shell nproc)
# The fuzz targets need clang's libFuzzer; clang 16 is the oldest with the
# C++20 library support the code uses.
FUZZ_BUILD ?= build/fuzz
FUZZ_APT_PACKAGES = clang-16 libclang-rt-16-dev
FUZZ_SECONDS ?= 600
FUZZ_PARALLEL ?= 2
# Targets the smoke run leaves out (space-separated), e.g. while a finding waits for its fix.
FUZZ_SKIP ?=

.PHONY: setup install demo test test-cpp test-python bench clean fuzz-setup fuzz-build fuzz-smoke fuzz

setup:
	@missing=$$(for p in $(APT_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing: $$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi
	$(PYTHON) -m pip install -q --upgrade "scikit-build-core>=0.10" "cmake>=3.26" ninja
	$(PYTHON) -m pip install -q "pytest>=7" numpy "pyarrow>=14" duckdb polars rapidfuzz

install: setup
	$(PYTHON) -m pip install -q --no-build-isolation .

demo: install
	$(PYTHON) examples/demo.py

test-cpp: setup
	cmake -S . -B $(BUILD) -G Ninja -DVANTOR_BUILD_PYTHON=OFF
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Run from tests/ so that the source tree's vantor/ (which has no built module)
# does not shadow the installed package.
test-python: install
	cd tests && $(PYTHON) -m pytest -q -p no:cacheprovider python

test: test-python test-cpp fuzz-smoke

# The seed corpora are written with pyarrow, which setup installs.
fuzz-setup: setup
	@missing=$$(for p in $(FUZZ_APT_PACKAGES); do dpkg -s $$p >/dev/null 2>&1 || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "installing: $$missing"; \
	  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	fi

fuzz-build: fuzz-setup
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DVANTOR_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

# A few thousand inputs per loader; fails on any finding.
fuzz-smoke: fuzz-build
	$(PYTHON) tests/fuzz/run.py smoke --build $(FUZZ_BUILD) $(if $(strip $(FUZZ_SKIP)),--skip $(FUZZ_SKIP))

# FUZZ_SECONDS per target, FUZZ_PARALLEL targets at a time, going on past findings.
fuzz: fuzz-build
	$(PYTHON) tests/fuzz/run.py long --build $(FUZZ_BUILD) --seconds $(FUZZ_SECONDS) --parallel $(FUZZ_PARALLEL)

bench: install
	$(PYTHON) bench/run.py

clean:
	rm -rf build
