"""Choose data/balanced_params.json by measuring the balanced same-sounding search.

    PYTHONPATH=<build>/python python3 tools/names/tune_balanced.py [--jobs 4]
    PYTHONPATH=<build>/python python3 tools/names/tune_balanced.py --check

The measure has two sides, both from groups.py and both split into a tuning half and a
held-out half:

- same-sounding pairs: every member of a group (the spelling groups built from the names file,
  at most GROUPS_PER_KIND per country, kind and half, and every written "sound" group) is a
  query, run with top 10 and include_self false; each other member of its group is a pair, and
  the pair is found when that member is among the results. Recall is the share of pairs found,
  each kind of group counting equally (so the many accent groups do not outweigh the others).
- different names: every name of a written "gender" or "close" pair is a query; the pair is
  offered when the other name is among the first DIFFERENT_TOP results. The rate is the share
  of such pairs offered.

The goal, on the held-out half: recall at least GOAL_RECALL with at most GOAL_DIFFERENT of the
different names offered. --check measures the parameters file as it is and exits non-zero
when the goal is missed (nothing is tuned or written).

The search reads its parameters once per process, so each candidate runs in a subprocess with
VANTOR_BALANCED_PARAMS pointing at a file whose "_default" row is the candidate. The objective
is recall less PENALTY times the rate above GOAL_DIFFERENT; the grid's best row on the tuning
half becomes "_default", and a country gets its own row when it has enough tuning queries and
its best row beats the default there by a clear margin. The figures of the built-in row, the
parameters file found at the start, the tuned default alone and the final file on both halves,
and of the other three methods on the held-out half, are printed and written to
tools/names/balanced_figures.json.
"""

from __future__ import annotations

import argparse
import collections
import concurrent.futures
import contextlib
import hashlib
import itertools
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
REPO = HERE.parents[1]
sys.path.insert(0, str(HERE))

import groups as G  # noqa: E402

BUILTIN = {"w_ipa": 0.3, "min": 0.55, "cap": 2}
W_GRID = [round(0.1 * i, 1) for i in range(11)]
MIN_GRID = [round(0.45 + 0.05 * i, 2) for i in range(12)]
CAP_GRID = [1, 2, 3, 4]
GROUPS_PER_KIND = 25        # spelling groups used per country, kind and half (first by hash)
TOP = 10
DIFFERENT_TOP = 5
GOAL_RECALL = 0.90
GOAL_DIFFERENT = 0.05
# The objective is recall less PENALTY times the rate of different names above the goal's.
# With PENALTY 1, while recall is short of its goal, that is the sum of the two shortfalls
# from the goal: a point of recall and a point of different names weigh the same. A larger
# penalty buys fewer different names only at a large cost in recall: the search scores a male
# and a female form that differ in a last letter or two (Giovanni, Giovanna) like two
# spellings of one name.
PENALTY = 1.0
SAME_KINDS = ("accent", "separator", "umlaut", "translit", "sound")
DIFFERENT_KINDS = ("gender", "close")
MIN_COUNTRY_QUERIES = 40   # tuning queries a country needs for a row of its own
MIN_GAIN = 0.05            # objective a country's own row must gain over the default on tuning


def queries(groups: list[dict], pairs: list[dict]) -> list[dict]:
    """One query per member of each group and per name of each pair. Spelling groups are
    limited to GROUPS_PER_KIND per country, kind and half, so that large countries and the
    plentiful accent groups do not dominate (and a grid run stays affordable)."""
    picked = collections.defaultdict(list)
    for gi, g in enumerate(groups):
        h = hashlib.sha256("|".join(g["names"]).encode()).hexdigest()
        picked[(g["country"], g["kind"], g["split"])].append((h, gi))
    keep = sorted(gi for (_, kind, _), lst in picked.items()
                  for _, gi in (sorted(lst) if kind == "sound" else sorted(lst)[:GROUPS_PER_KIND]))
    out = []
    for gi in keep:
        g = groups[gi]
        for q in g["names"]:
            out.append({"q": q, "country": g["country"], "expect": [n for n in g["names"] if n != q],
                        "kind": g["kind"], "split": g["split"], "top": TOP})
    for p in pairs:
        for a, b in (p["names"], p["names"][::-1]):
            out.append({"q": a, "country": p["country"], "expect": [b], "kind": p["kind"],
                        "split": p["split"], "top": DIFFERENT_TOP})
    return out


def worker(qfile: str, method: str) -> None:
    """Run every query of qfile with the parameters the environment names; print, per query,
    how many of its expected names came within its top and how many results there were."""
    import vantor._native as native

    qs = json.loads(Path(qfile).read_text(encoding="utf-8"))
    out = []
    for q in qs:
        res = native.homophones(q["q"], q["country"], method=method, top=q["top"],
                                include_self=False)
        names = {r[0].casefold() for r in res}
        expect = {e.casefold() for e in q["expect"]}
        out.append([len(names & expect), len(names)])
    json.dump(out, sys.stdout)


def run(params_doc: dict | None, qfile: str, env: dict, method: str = "balanced") -> list[list[int]]:
    """Hits of every query; params_doc None runs with the parameters file env already names."""
    path = None
    if params_doc is not None:
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            json.dump(params_doc, f)
            path = f.name
        env = dict(env, VANTOR_BALANCED_PARAMS=path)
    try:
        res = subprocess.run([sys.executable, __file__, "--worker", qfile, "--method", method],
                             env=env, check=True, capture_output=True, text=True)
        return json.loads(res.stdout)
    finally:
        if path:
            os.unlink(path)


def score(qs, hits, picked) -> dict:
    """Figures over the queries whose indices are in picked: pair recall within TOP (each kind weighted
    equally, and pooled), the rate of different names within DIFFERENT_TOP, the share of top
    results outside the query's group (an upper bound on wrong answers: the groups do not list
    every same-sounding name), and the objective."""
    found, total = collections.Counter(), collections.Counter()
    offered, pairs = collections.Counter(), collections.Counter()
    results = outside = 0
    for i in picked:
        q = qs[i]
        tp, nres = hits[i]
        if q["kind"] in DIFFERENT_KINDS:
            offered[q["kind"]] += tp
            pairs[q["kind"]] += 1
        else:
            found[q["kind"]] += tp
            total[q["kind"]] += len(q["expect"])
            results += nres
            outside += nres - tp
    recall_by_kind = {k: found[k] / total[k] for k in SAME_KINDS if total[k]}
    different_by_kind = {k: offered[k] / pairs[k] for k in DIFFERENT_KINDS if pairs[k]}
    recall = sum(recall_by_kind.values()) / len(recall_by_kind) if recall_by_kind else 0.0
    n_pairs = sum(pairs.values())
    different = sum(offered.values()) / n_pairs if n_pairs else 0.0
    return {
        "objective": recall - PENALTY * max(0.0, different - GOAL_DIFFERENT),
        "recall": recall,
        "recall_pooled": sum(found.values()) / sum(total.values()) if total else 0.0,
        "recall_by_kind": {k: round(v, 4) for k, v in recall_by_kind.items()},
        "same_pairs": sum(total.values()),
        "different": different,
        "different_by_kind": {k: round(v, 4) for k, v in different_by_kind.items()},
        "different_pairs": n_pairs,
        "outside_group": outside / results if results else 0.0,
        "queries": len(picked),
    }


def goal_met(s: dict) -> bool:
    return s["recall"] >= GOAL_RECALL and s["different"] <= GOAL_DIFFERENT


def best_row(grid: list[dict], objective: dict, near: dict) -> int:
    """The grid row of the highest objective; ties go to the row nearest `near`, then to the
    smaller cap (cheaper)."""
    return max(range(len(grid)), key=lambda i: (
        round(objective[i], 6),
        -abs(grid[i]["w_ipa"] - near["w_ipa"]) - abs(grid[i]["min"] - near["min"]),
        -grid[i]["cap"]))


def row_doc(row: dict, countries: dict | None = None) -> dict:
    doc = {"_default": row}
    if countries:
        doc["countries"] = countries
    return doc


def line(name: str, s: dict) -> str:
    kinds = " ".join(f"{k} {v:.3f}" for k, v in s["recall_by_kind"].items())
    diff = " ".join(f"{k} {v:.3f}" for k, v in s["different_by_kind"].items())
    return (f"{name:28s} recall {s['recall']:.3f} ({kinds}); pooled {s['recall_pooled']:.3f}; "
            f"different in top {DIFFERENT_TOP} {s['different']:.3f} ({diff}); "
            f"outside group {s['outside_group']:.3f}")


def load(names: str) -> tuple[list[dict], list[dict], list[dict]]:
    import pyarrow.parquet as pq

    rows = pq.read_table(names, columns=["name", "country_code"]).to_pylist()
    groups = G.build(rows)
    sound, pairs = G.written(rows)
    groups = groups + sound
    return groups, pairs, queries(groups, pairs)


@contextlib.contextmanager
def query_file(qs: list[dict]):
    """The queries written to a temporary file for the workers; its path."""
    with tempfile.TemporaryDirectory() as tmp:
        qfile = str(Path(tmp) / "queries.json")
        Path(qfile).write_text(json.dumps(qs, ensure_ascii=False), encoding="utf-8")
        yield qfile


def check(args, env: dict) -> int:
    if not Path(args.out).is_file():
        print(f"{args.out}: no such file", file=sys.stderr)
        return 2
    groups, pairs, qs = load(args.names)
    with query_file(qs) as qfile:
        hits = run(None, qfile, dict(env, VANTOR_BALANCED_PARAMS=str(Path(args.out).resolve())))
    held = score(qs, hits, [i for i, q in enumerate(qs) if q["split"] == "test"])
    print(line(f"held-out, {Path(args.out).name}", held))
    ok = goal_met(held)
    print(f"goal (recall >= {GOAL_RECALL}, different <= {GOAL_DIFFERENT}): "
          f"{'met' if ok else 'MISSED'}")
    return 0 if ok else 1


def main() -> None:
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--worker")
    ap.add_argument("--method", default="balanced")
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 2))
    ap.add_argument("--names", default=str(REPO / "data" / "first_names.parquet"))
    ap.add_argument("--out", default=str(REPO / "data" / "balanced_params.json"))
    ap.add_argument("--figures", default=str(HERE / "balanced_figures.json"))
    ap.add_argument("--check", action="store_true",
                    help="measure the parameters file on the held-out half; exit 1 if the goal is missed")
    args = ap.parse_args()
    if args.worker:
        worker(args.worker, args.method)
        return
    env = dict(os.environ, VANTOR_NAMES_PARQUET=str(Path(args.names).resolve()))
    if args.check:
        sys.exit(check(args, env))

    started = time.monotonic()
    groups, pairs, qs = load(args.names)
    print(f"{len(groups)} groups, {len(pairs)} pairs, {len(qs)} queries "
          f"({dict(collections.Counter(g['kind'] for g in groups))}, "
          f"{dict(collections.Counter(p['kind'] for p in pairs))})", file=sys.stderr)
    with query_file(qs) as qfile:
        grid = [{"w_ipa": w, "min": m, "cap": c}
                for w, m, c in itertools.product(W_GRID, MIN_GRID, CAP_GRID)]
        results = {}
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as ex:
            before = Path(args.out).resolve()
            before_fut = (ex.submit(run, None, qfile, dict(env, VANTOR_BALANCED_PARAMS=str(before)))
                          if before.is_file() else None)
            futs = {ex.submit(run, row_doc(r), qfile, env): i for i, r in enumerate(grid)}
            for n, fut in enumerate(concurrent.futures.as_completed(futs), 1):
                results[futs[fut]] = fut.result()
                if n % 48 == 0:
                    print(f"  {n}/{len(grid)} candidates", file=sys.stderr)
            before_hits = before_fut.result() if before_fut else None

        def key(r):
            return (r["w_ipa"], r["min"], r["cap"])

        tuning = [i for i, q in enumerate(qs) if q["split"] == "tune"]
        tune = {i: score(qs, results[i], tuning) for i in range(len(grid))}
        best = best_row(grid, {i: t["objective"] for i, t in tune.items()}, BUILTIN)
        default_row = grid[best]

        countries = {}
        per_country = collections.defaultdict(list)
        for i in tuning:
            per_country[qs[i]["country"]].append(i)
        for c in sorted(per_country):
            if len(per_country[c]) < MIN_COUNTRY_QUERIES:
                continue
            scores = {i: score(qs, results[i], per_country[c])["objective"] for i in range(len(grid))}
            top = best_row(grid, scores, default_row)
            if scores[top] >= scores[best] + MIN_GAIN:
                countries[c] = dict(grid[top])

        final_doc = row_doc(default_row, countries)
        builtin_idx = next(i for i, r in enumerate(grid) if key(r) == key(BUILTIN))
        final_hits = run(final_doc, qfile, env)
        other = {m: run(final_doc, qfile, env, m) for m in ("metaphone", "ipa", "levenshtein")}

    held_out = [i for i, q in enumerate(qs) if q["split"] == "test"]

    def held(hits):
        return score(qs, hits, held_out)

    rows = {"builtin_row": results[builtin_idx], "file_before": before_hits,
            "tuned_default": results[best], "final": final_hits}
    rows = {k: h for k, h in rows.items() if h is not None}
    figures = {
        "groups": len(groups), "pairs": len(pairs), "queries": len(qs),
        "groups_by_kind": dict(collections.Counter(g["kind"] for g in groups)),
        "pairs_by_kind": dict(collections.Counter(p["kind"] for p in pairs)),
        "grid": {"w_ipa": W_GRID, "min": MIN_GRID, "cap": CAP_GRID},
        "objective": (f"pair recall within top {TOP} (kinds weighted equally) less {PENALTY} x "
                      f"the rate of different names within top {DIFFERENT_TOP} above "
                      f"{GOAL_DIFFERENT}"),
        "goal": {"recall": GOAL_RECALL, "different": GOAL_DIFFERENT},
        "tuning_half": {k: score(qs, h, tuning) for k, h in rows.items()},
        "held_out_half": {
            **{k: held(h) for k, h in rows.items()},
            **{f"method_{m}": held(h) for m, h in other.items()},
        },
        "default_row": default_row,
        "country_rows": len(countries),
    }
    figures["goal_met_held_out"] = goal_met(figures["held_out_half"]["final"])
    Path(args.out).write_text(json.dumps(final_doc, indent=1, sort_keys=True) + "\n",
                              encoding="utf-8")
    Path(args.figures).write_text(json.dumps(figures, indent=1, sort_keys=True) + "\n",
                                  encoding="utf-8")
    for half in ("tuning_half", "held_out_half"):
        print(half, file=sys.stderr)
        for k, s in figures[half].items():
            print("  " + line(k, s), file=sys.stderr)
    print(f"default row {default_row}; {len(countries)} country rows; wrote {args.out}; "
          f"held-out goal {'met' if figures['goal_met_held_out'] else 'MISSED'}; "
          f"{time.monotonic() - started:.0f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
