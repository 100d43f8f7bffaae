"""Locale data: how long the store takes to build, and what a data-driven gen() costs.

1. Generates a locales.json of realistic shape (many locales, providers and
   fields of short strings, some of them non-ASCII) of at least --mb megabytes.
2. Times CPython's json.load of that file in this process, best of --runs.
3. Times the store build in fresh processes (the store is built once per
   process): the first vantor._native.locales() call, which reads both files
   and builds the store, best of --runs.
4. ns per Vantor.gen(locale, <FORMAT recipe>) next to a trivial C-level call
   (str.upper of a 12-character string), measured in one process.
5. With --compare DIR (once per data directory holding locales.json and
   recipes.json), the store build on each, the runs interleaved, with the
   ratio to the first: how much a rebuilt data file costs on first use.

Run against a build tree:

    PYTHONPATH=build/<dir>/python python3 bench/bench_locale.py
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
import textwrap
import time
import timeit

PROVIDERS = {
    "address": ["cities", "street_names", "street_suffixes", "states", "states_abbr", "postcode_formats",
                "building_number_formats", "countries", "city_formats", "street_address_formats"],
    "person": ["first_names_male", "first_names_female", "last_names", "prefixes", "suffixes", "formats"],
    "company": ["company_suffixes", "formats", "catch_phrase_words", "bs_words"],
    "internet": ["free_email_domains", "tlds", "user_name_formats"],
    "phone_number": ["formats", "msisdn_formats"],
    "job": ["jobs", "jobs_female", "jobs_male"],
    "lorem": ["words"],
    "automotive": ["license_formats"],
    "bank": ["bban_formats", "swift_location_codes"],
    "color": ["color_names"],
    "currency": ["currency_names"],
    "date_time": ["month_names", "day_names"],
}
LETTERS = "abcdefghijklmnopqrstuvwxyz"
ACCENTED = "éèêàâçôûüöäßñøåæœ"


def word(rng):
    n = rng.randint(3, 14)
    chars = [rng.choice(LETTERS) for _ in range(n)]
    if rng.random() < 0.15:
        chars[rng.randrange(n)] = rng.choice(ACCENTED)
    text = "".join(chars)
    return text.capitalize() if rng.random() < 0.5 else text


def generate(path, target_mb, seed=2024):
    rng = random.Random(seed)
    data = {}
    size = 0
    i = 0
    while size < target_mb * 1_000_000:
        code = f"{LETTERS[i // 26 % 26]}{LETTERS[i % 26]}_{LETTERS[(i * 7) % 26].upper()}{LETTERS[(i * 11) % 26].upper()}"
        if i // 676:
            code += str(i // 676)
        locale = {}
        for provider, fields in PROVIDERS.items():
            locale[provider] = {
                field: [" ".join(word(rng) for _ in range(rng.randint(1, 3))) for _ in range(rng.randint(10, 60))]
                for field in fields
            }
        locale["address"]["street_address_formats"] = ["{{building_number}} {{street_name}}"] * 3
        locale["address"]["postcode_formats"] = ["#####", "?## ###"]
        text = json.dumps(locale, ensure_ascii=False)
        size += len(text.encode()) + len(code) + 5
        data[code] = locale
        i += 1
    data["en"] = data.pop(next(iter(data)))
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
    return list(data)


RECIPES = {
    "address": [
        {"name": "street_address", "kind": "FORMAT", "field": "street_address_formats"},
        {"name": "building_number", "kind": "NUMERIFY", "field": "building_number_formats"},
        {"name": "street_name", "kind": "CHOICE", "field": "street_names"},
        {"name": "city", "kind": "CHOICE", "field": "cities"},
        {"name": "postcode", "kind": "ALGORITHMIC"},
    ],
}


def time_json_load(path, runs):
    best = float("inf")
    for _ in range(runs):
        t0 = time.perf_counter()
        with open(path, encoding="utf-8") as f:
            json.load(f)
        best = min(best, time.perf_counter() - t0)
    return best


def run_child(code, env):
    full = dict(os.environ)
    full.update(env)
    # Away from the source tree, whose vantor/ has no compiled module in it.
    out = subprocess.run([sys.executable, "-c", textwrap.dedent(code)], env=full, capture_output=True, text=True,
                         cwd=tempfile.gettempdir())
    if out.returncode != 0:
        sys.exit(f"benchmark child failed:\n{out.stderr}")
    return out.stdout


def time_store_build(env, runs):
    code = """
        import time
        from vantor import _native
        t0 = time.perf_counter()
        n = len(_native.locales())
        print(time.perf_counter() - t0, n)
    """
    best = float("inf")
    count = 0
    for _ in range(runs):
        seconds, count = run_child(code, env).split()
        best = min(best, float(seconds))
    return best, int(count)


def time_gen(env, locale, number):
    code = f"""
        import timeit
        from vantor._native import Vantor
        v = Vantor(1)
        assert v.gen({locale!r}, "street_address") is not None
        names = {{"g": v.gen, "loc": {locale!r}, "u": "abcdefghijkl".upper}}
        n = {number}

        def per_call(stmt):
            return min(timeit.repeat(stmt, number=n, repeat=5, globals=names)) / n * 1e9

        gen_ns = per_call("g(loc, 'street_address')")
        choice_ns = per_call("g(loc, 'city')")
        floor_ns = per_call("u()")
        print(gen_ns, choice_ns, floor_ns)
    """
    return [float(x) for x in run_child(code, env).split()]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--mb", type=float, default=24.0, help="size of the generated locales.json")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--calls", type=int, default=200_000)
    parser.add_argument("--compare", action="append", default=[], metavar="DIR",
                        help="a data directory whose store build is timed beside the others")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="vantor-bench-") as tmp:
        locales = os.path.join(tmp, "locales.json")
        recipes = os.path.join(tmp, "recipes.json")
        codes = generate(locales, args.mb)
        n_locales = len(codes)
        with open(recipes, "w", encoding="utf-8") as f:
            json.dump(RECIPES, f)
        mb = os.path.getsize(locales) / 1e6
        env = {"VANTOR_LOCALES_JSON": locales, "VANTOR_RECIPES_JSON": recipes}

        load = time_json_load(locales, args.runs)
        build, seen = time_store_build(env, args.runs)
        assert seen == n_locales, (seen, n_locales)
        gen_ns, choice_ns, floor_ns = time_gen(env, codes[0], args.calls)

    print(f"locales.json: {mb:.1f} MB, {n_locales} locales")
    print(f"  json.load            {load * 1e3:8.1f} ms")
    print(f"  store build          {build * 1e3:8.1f} ms   ({build / load:.2f} x json.load; goal <= 0.50)")
    print(f"gen() per call, locale {codes[0]!r}")
    print(f"  floor: str.upper     {floor_ns:8.1f} ns")
    print(f"  gen FORMAT recipe    {gen_ns:8.1f} ns   ({gen_ns / floor_ns:.1f} x floor)")
    print(f"  gen CHOICE recipe    {choice_ns:8.1f} ns   ({choice_ns / floor_ns:.1f} x floor)")
    if args.compare:
        compare_data_dirs(args.compare, args.runs)


def compare_data_dirs(dirs, runs):
    dirs = [os.path.abspath(d) for d in dirs]  # the children run away from here
    envs = [{"VANTOR_LOCALES_JSON": os.path.join(d, "locales.json"),
             "VANTOR_RECIPES_JSON": os.path.join(d, "recipes.json")} for d in dirs]
    best = [float("inf")] * len(dirs)
    # Interleaved, so that a slow moment of the machine hits every file alike.
    for _ in range(runs):
        for i, env in enumerate(envs):
            best[i] = min(best[i], time_store_build(env, 1)[0])
    print("store build of real data files")
    for d, b in zip(dirs, best):
        mb = os.path.getsize(os.path.join(d, "locales.json")) / 1e6
        print(f"  {b * 1e3:8.1f} ms   {b / best[0]:.2f} x   {mb:5.1f} MB  {d}")


if __name__ == "__main__":
    main()
