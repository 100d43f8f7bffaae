"""The fixed cost of Vantor.gen(locale, formatter) on the shipped data files.

Every case is timed next to a trivial C-level call (`str.upper` on a
12-character string) in one process, the cases interleaved over the repeats so
that a slow moment of the machine hits all of them alike; each figure is the
best of the repeats. The cases cover an algorithmic name owned by the first
and by the last provider module, a CHOICE and a FORMAT recipe, a nested
address, e-mail addresses from names in three scripts and a name nothing
knows (which returns None).

With --pythonpath given (once per build tree), each tree is measured in
--runs fresh processes, alternating between the trees, and the medians of the
ratios are printed side by side:

    python3 bench/bench_gen.py --pythonpath /tmp/old --pythonpath build/<dir>/python --runs 5

Without it, the importable vantor is measured once in this process.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import timeit

CASES = [
    ("ean13", "en_US", "ean13"),
    ("passport_number", "en_US", "passport_number"),
    ("date_time_this_century", "en_US", "date_time_this_century"),
    ("city", "en_US", "city"),
    ("name", "en_US", "name"),
    ("de_DE address", "de_DE", "address"),
    # E-mail addresses whose names are ASCII already, carry marks, or are in
    # another script (romanised before they are sanitised).
    ("en_US email", "en_US", "email"),
    ("de_DE email", "de_DE", "email"),
    ("ru_RU email", "ru_RU", "email"),
    ("zh_CN email", "zh_CN", "email"),
    ("no_such_formatter", "en_US", "no_such_formatter"),
]


def measure(calls, repeats):
    from vantor._native import Vantor

    v = Vantor(1)
    for _, locale, name in CASES:
        v.gen(locale, name)  # builds the store before anything is timed
    text = "abcdefghijkl"
    timers = [("floor", timeit.Timer("f()", globals={"f": text.upper}))]
    for label, locale, name in CASES:
        timers.append((label, timeit.Timer("g(l, n)", globals={"g": v.gen, "l": locale, "n": name})))
    best = {label: float("inf") for label, _ in timers}
    for _ in range(repeats):
        for label, timer in timers:
            best[label] = min(best[label], timer.timeit(calls) / calls * 1e9)
    return best


def child(calls, repeats):
    for label, ns in measure(calls, repeats).items():
        print(f"{label}\t{ns}")


def run_child(pythonpath, calls, repeats):
    env = dict(os.environ)
    env["PYTHONPATH"] = os.path.abspath(pythonpath)
    # Away from the source tree, whose vantor/ has no compiled module in it.
    out = subprocess.run([sys.executable, os.path.abspath(__file__), "--child", "--calls", str(calls),
                          "--repeats", str(repeats)], env=env, capture_output=True, text=True,
                         cwd=tempfile.gettempdir())
    if out.returncode != 0:
        sys.exit(f"benchmark child failed:\n{out.stderr}")
    return {label: float(ns) for label, ns in (line.split("\t") for line in out.stdout.splitlines())}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--calls", type=int, default=100_000)
    parser.add_argument("--repeats", type=int, default=7)
    parser.add_argument("--runs", type=int, default=5, help="processes per tree, with --pythonpath")
    parser.add_argument("--pythonpath", action="append", default=[], help="a build tree's python directory")
    parser.add_argument("--child", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.child:
        child(args.calls, args.repeats)
        return

    labels = ["floor"] + [label for label, _, _ in CASES]
    if not args.pythonpath:
        best = measure(args.calls, args.repeats)
        print(f"Python {sys.version.split()[0]}, {args.calls} calls, best of {args.repeats}")
        print(f"{'gen':24} {'ns/call':>9} {'x floor':>8}")
        for label in labels:
            print(f"{label:24} {best[label]:9.1f} {best[label] / best['floor']:8.2f}")
        return

    runs = {path: [] for path in args.pythonpath}
    for _ in range(args.runs):
        for path in args.pythonpath:
            runs[path].append(run_child(path, args.calls, args.repeats))
    print(f"Python {sys.version.split()[0]}, {args.calls} calls, best of {args.repeats}, "
          f"median of {args.runs} processes per tree")
    for i, path in enumerate(args.pythonpath):
        print(f"  [{i}] {path}")
    header = "".join(f" {f'[{i}] ns':>9} {f'[{i}] x':>7}" for i in range(len(args.pythonpath)))
    print(f"{'gen':24}{header}")
    for label in labels:
        row = ""
        for path in args.pythonpath:
            ns = statistics.median(r[label] for r in runs[path])
            ratio = statistics.median(r[label] / r["floor"] for r in runs[path])
            row += f" {ns:9.1f} {ratio:7.2f}"
        print(f"{label:24}{row}")


if __name__ == "__main__":
    main()
