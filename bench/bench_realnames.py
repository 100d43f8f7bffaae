"""The real-name bank: build cost of the names file, and same-sounding-name queries.

1. Loading: the time the first query takes to build the bank and the resident
   memory the bank adds (from /proc/self/statm, read around the build), next to
   the file's size and the time pyarrow's single-threaded read_table needs for
   the same file (its first read in the process, and its best of three), all in
   one fresh interpreter. Goals: build at most 2x that read, at most 250 bytes
   of resident memory per row.
2. Queries: time per `homophones` call of each method on the country with the
   most names, and for "levenshtein" the same queries through
   `rapidfuzz.process.extract` with the same bound over the same names (their
   lower-cased ASCII forms, which is what the method compares), side by side.
   Goals: "ipa" at most 2x "levenshtein"; "levenshtein" at most 0.7x rapidfuzz
   on the generated country of 64k names.

The shipped data/first_names.parquet is measured when it exists; a generated
file (at least 300 000 rows, one country of 64k names) always is.

    PYTHONPATH=build/<dir>/python python3 bench/bench_realnames.py [--queries N] [--rows N]
"""

import argparse
import json
import os
import pathlib
import random
import subprocess
import sys
import tempfile
import textwrap

ROOT = pathlib.Path(__file__).resolve().parents[1]
SHIPPED = ROOT / "data" / "first_names.parquet"

LOAD = r"""
import json, os, sys, time
path = sys.argv[1]
page = os.sysconf("SC_PAGE_SIZE")

def resident():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * page

from vantor import _native as n
before = resident()
start = time.perf_counter()
countries = n.available_countries()
build = time.perf_counter() - start
added = resident() - before

import pyarrow.parquet as pq
reads = {}
for threads in (False, True):
    times = []
    for _ in range(3):
        start = time.perf_counter()
        table = pq.read_table(path, use_threads=threads)
        times.append(time.perf_counter() - start)
    reads[threads] = times
print(json.dumps({"build": build, "added": added, "countries": len(countries), "rows": table.num_rows,
                  "arrow_bytes": table.nbytes, "pyarrow_1_first": reads[False][0],
                  "pyarrow_1": min(reads[False]), "pyarrow_n": min(reads[True])}))
"""

QUERIES = r"""
import collections, json, sys, time
import pyarrow.parquet as pq
from rapidfuzz import process
from rapidfuzz.distance import Levenshtein
from vantor import _native as n

path, wanted = sys.argv[1], int(sys.argv[2])
first = {}
for r in pq.read_table(path).to_pylist():
    if r["gender"] in ("m", "f") and r["name"] is not None and r["country_code"] is not None:
        first.setdefault((r["country_code"], r["name"]), r)
by_country = collections.defaultdict(list)
for (country, name), r in first.items():
    by_country[country].append(r)
country = max(by_country, key=lambda c: len(by_country[c]))
rows = by_country[country]
step = max(1, len(rows) // wanted)
queries = [r["name"] for r in rows[::step]][:wanted]
choices = [(r["name_ascii"] if r["name_ascii"] is not None else r["name"]).lower() for r in rows]
choices = [c for c in choices if c]

def per_query(f, repeats=3):
    best = float("inf")
    for _ in range(repeats):
        start = time.perf_counter()
        for q in queries:
            f(q)
        best = min(best, (time.perf_counter() - start) / len(queries))
    return best * 1e6

n.available_countries()  # build the bank outside the timings
n.homophones(queries[0], country, "balanced")  # and the balanced parameters
out = {"country": country, "names": len(rows), "queries": len(queries), "methods": {}}
for method in ("metaphone", "ipa", "levenshtein", "balanced"):
    out["methods"][method] = per_query(lambda q: n.homophones(q, country, method, 10))
out["rapidfuzz"] = per_query(
    lambda q: process.extract(q.strip().lower(), choices, scorer=Levenshtein.distance, score_cutoff=2, limit=None))
# The same matches on both sides, as a check of the comparison.
sample = queries[: min(20, len(queries))]
ours = sum(len(n.homophones(q, country, "levenshtein", 10**9)) for q in sample)
theirs = sum(len(process.extract(q.strip().lower(), choices, scorer=Levenshtein.distance, score_cutoff=2,
                                 limit=None)) for q in sample)
out["matches"] = [ours, theirs]
print(json.dumps(out))
"""

SYLLABLES = ["ba", "be", "da", "di", "el", "fa", "ga", "ha", "in", "ja", "ka", "ke", "la", "li", "ma", "mi", "na",
             "ne", "no", "ol", "pa", "ra", "ri", "ro", "sa", "se", "so", "ta", "ti", "to", "va", "vi", "ya", "za"]


def generate(path, rows, big_country_names, seed=1):
    """A names-like file: random syllable names, one country much larger than the rest."""
    import pyarrow as pa
    import pyarrow.parquet as pq

    rng = random.Random(seed)

    def name():
        return "".join(rng.choice(SYLLABLES) for _ in range(rng.randint(2, 4))).capitalize()

    columns = {c: [] for c in ("name", "name_ascii", "country_code", "gender", "frequency", "country_share",
                               "phonetic", "kalvo_ipa")}

    def add(country, count):
        seen = set()
        while len(seen) < count:
            nm = name()
            if nm in seen:
                continue
            seen.add(nm)
            for gender in ("f", "m") if rng.random() < 0.1 else (rng.choice("fm"),):
                columns["name"].append(nm)
                columns["name_ascii"].append(nm)
                columns["country_code"].append(country)
                columns["gender"].append(gender)
                columns["frequency"].append(rng.lognormvariate(3, 2))
                columns["country_share"].append(rng.random() / count)
                low = nm.lower()
                columns["phonetic"].append("".join(ch for ch in low.upper() if ch not in "AEIOUY")[:4] or "A")
                columns["kalvo_ipa"].append(low.replace("y", "j").replace("j", "ʒ", 1))

    add("ZZ", big_country_names)
    country = 0
    while len(columns["name"]) < rows:
        add("C%03d" % country, 3000)
        country += 1
    dict_string = pa.dictionary(pa.int32(), pa.string())
    table = pa.table({
        "name": pa.array(columns["name"], pa.string()),
        "name_ascii": pa.array(columns["name_ascii"], pa.string()),
        "country_code": pa.array(columns["country_code"], pa.string()).dictionary_encode().cast(dict_string),
        "gender": pa.array(columns["gender"], pa.string()).dictionary_encode().cast(dict_string),
        "frequency": pa.array(columns["frequency"], pa.float32()),
        "country_share": pa.array(columns["country_share"], pa.float32()),
        "phonetic": pa.array(columns["phonetic"], pa.string()),
        "kalvo_ipa": pa.array(columns["kalvo_ipa"], pa.string()),
    })
    pq.write_table(table, path, compression="zstd", row_group_size=64 * 1024)


def fresh(script, *args, names):
    env = dict(os.environ, VANTOR_NAMES_PARQUET=str(names))
    env.pop("VANTOR_BALANCED_PARAMS", None)
    # Away from the source tree, whose vantor/ (without the built module) would
    # shadow the one on PYTHONPATH.
    done = subprocess.run([sys.executable, "-c", script, *map(str, args)], env=env, capture_output=True, text=True,
                          cwd=tempfile.gettempdir())
    if done.returncode != 0:
        sys.exit(done.stderr)
    return json.loads(done.stdout)


def report(label, path, queries):
    load = fresh(LOAD, path, names=path)
    size = path.stat().st_size
    print(f"\n== {label}: {path.name}, {size / 1e6:.1f} MB, {load['rows']} rows, {load['countries']} countries")
    print(f"bank build (first query)     {load['build'] * 1e3:8.1f} ms")
    print(f"resident memory it adds      {load['added'] / 1e6:8.1f} MB  ({load['added'] / load['rows']:.0f} B/row)")
    print(f"pyarrow read_table, 1 thread {load['pyarrow_1_first'] * 1e3:8.1f} ms first, "
          f"{load['pyarrow_1'] * 1e3:.1f} ms best  (build / read = {load['build'] / load['pyarrow_1_first']:.2f} "
          f"first, {load['build'] / load['pyarrow_1']:.2f} best; goal: at most 2.0)")
    print(f"pyarrow read_table, threads  {load['pyarrow_n'] * 1e3:8.1f} ms  (its table: {load['arrow_bytes'] / 1e6:.1f} MB)")
    q = fresh(QUERIES, path, queries, names=path)
    print(f"homophones in {q['country']} ({q['names']} names), {q['queries']} queries, best of 3:")
    for method, us in q["methods"].items():
        print(f"  {method:28} {us:9.1f} us/query")
    ratio = q["methods"]["levenshtein"] / q["rapidfuzz"]
    print(f"  {'rapidfuzz.process.extract':28} {q['rapidfuzz']:9.1f} us/query  (same bound 2, same names)")
    print(f"  ipa / levenshtein = {q['methods']['ipa'] / q['methods']['levenshtein']:.2f} (goal: at most 2.0)")
    print(f"  levenshtein / rapidfuzz = {ratio:.2f} (goal: at most 0.70 on the generated country); "
          f"matches on 20 queries: {q['matches'][0]} vs {q['matches'][1]}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--queries", type=int, default=300)
    parser.add_argument("--rows", type=int, default=300_000)
    parser.add_argument("--big-country", type=int, default=64 * 1024)
    args = parser.parse_args()
    print(f"Python {sys.version.split()[0]}")
    if SHIPPED.exists():
        report("shipped", SHIPPED, args.queries)
    with tempfile.TemporaryDirectory() as tmp:
        path = pathlib.Path(tmp) / "generated_names.parquet"
        generate(path, args.rows, args.big_country)
        report("generated", path, args.queries)


if __name__ == "__main__":
    main()
