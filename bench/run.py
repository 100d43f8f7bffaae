"""Runs every benchmark in turn: `make bench`.

The Python benchmarks use the installed package; the two C++ programs (the
Parquet reader and the phonetic similarity) are built into build/bench first.
Each benchmark prints its own figures, measured side by side in one run.
"""

import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.path.join(ROOT, "build", "bench")


def run(argv):
    print(f"\n=== {' '.join(os.path.relpath(a, ROOT) if a.startswith(ROOT) else a for a in argv)}", flush=True)
    # From bench/, so the source tree's vantor/ does not shadow the installed package.
    subprocess.run(argv, cwd=os.path.join(ROOT, "bench"), check=True)


def main():
    subprocess.run(["cmake", "-S", ROOT, "-B", BUILD, "-G", "Ninja", "-DVANTOR_BUILD_TESTS=OFF",
                    "-DVANTOR_BUILD_PYTHON=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", BUILD, "--target", "parquet_read_bench", "kalvo_bench"], check=True)
    py = sys.executable
    run([py, os.path.join(ROOT, "bench", "bench_builtin.py")])
    run([py, os.path.join(ROOT, "bench", "bench_locale.py")])
    run([py, os.path.join(ROOT, "bench", "bench_gen.py")])
    run([py, os.path.join(ROOT, "bench", "parquet_read.py"), "--exe", os.path.join(BUILD, "src", "parquet", "parquet_read_bench")])
    run([py, os.path.join(ROOT, "bench", "bench_realnames.py")])
    run([os.path.join(BUILD, "kalvo", "kalvo_bench")])


if __name__ == "__main__":
    main()
