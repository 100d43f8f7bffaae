"""Read throughput of vantor's Parquet reader against pyarrow, same file, same run.

Writes a names-like file (the columns of first_names.parquet; zstd, dictionary
pages) in three layouts, then times pyarrow.parquet.read_table(path,
use_threads=False) and the C++ program bench/parquet_read.cpp (all batches,
all columns) on each, their passes interleaved so both see the same machine
load. Three measures:

  warm        repeated reads in one process; pyarrow's memory pool and
              vantor's reused batch keep their memory, so no page faults
  cold        each read in a fresh process, as the name bank reads its file
              once
  one thread  pyarrow.parquet.ParquetFile(path).read(use_threads=False) and
              vantor with set_threads(1), warm: read_table(use_threads=False)
              still decodes row groups on several threads when a file has
              more than one

Best times and the ratios pyarrow / vantor (above 1: vantor is faster).

With --forged it also reads files whose one row group claims 10^7, 10^8 and
the most rows a 1 MiB file may claim (tests/cpp/parquet/forge.py: every
column one run of nulls, or of one dictionary value), each in a fresh
process, and prints vantor's time and peak RSS: memory follows the batch
size, not the claim.

    ninja -C build/dev parquet_read_bench
    python3 bench/parquet_read.py [--rows N] [--passes K] [--exe PATH] [--forged]
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

import numpy as np
import pyarrow as pa
import pyarrow.parquet as pq

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

ONSETS = ["", "b", "br", "ch", "d", "f", "g", "h", "j", "k", "kl", "l", "m", "n", "p", "r", "s", "sh",
          "st", "t", "th", "v", "w", "y", "z", "á", "é", "ø", "ž", "ł"]
VOWELS = ["a", "e", "i", "o", "u", "ai", "ia", "io", "ei", "ou", "y", "ä", "ö", "ü", "å"]
CODAS = ["", "", "n", "l", "r", "s", "th", "m", "x", "nd", "ck"]
IPA = {"a": "a", "e": "ɛ", "i": "i", "o": "ɔ", "u": "u", "y": "j", "ä": "æ", "ö": "ø", "ü": "y", "å": "oː",
       "ch": "tʃ", "sh": "ʃ", "th": "θ", "j": "dʒ", "ž": "ʒ", "ł": "w", "ø": "ø", "á": "aː", "é": "eː",
       "r": "ʁ", "x": "ks", "ck": "k"}


def make_names(count, rng):
    names = set()
    while len(names) < count:
        syllables = rng.integers(1, 4)
        parts = []
        for _ in range(syllables):
            parts.append(ONSETS[rng.integers(len(ONSETS))] + VOWELS[rng.integers(len(VOWELS))]
                         + CODAS[rng.integers(len(CODAS))])
        names.add("".join(parts).capitalize())
    return sorted(names)


def ipa_of(name):
    out, i, low = [], 0, name.lower()
    while i < len(low):
        two = low[i:i + 2]
        if two in IPA:
            out.append(IPA[two])
            i += 2
        else:
            out.append(IPA.get(low[i], low[i]))
            i += 1
    return "".join(out)


def ascii_of(name):
    table = str.maketrans("áéøžłäöüå", "aeozlaoua")
    return name.translate(table)


def metaphone_like(name):
    # A consonant skeleton: enough to give the column realistic cardinality.
    keep = [c for c in ascii_of(name).upper() if c not in "AEIOUY"]
    return "".join(keep)[:6] or name[:1].upper()


def names_like_table(rows, seed=1):
    rng = np.random.default_rng(seed)
    vocab = make_names(60_000, rng)
    countries = sorted({"".join(chr(65 + c) for c in rng.integers(0, 26, 2)) for _ in range(400)})[:120]
    # Zipf-like popularity, so a few names dominate as in real statistics.
    weights = 1.0 / np.arange(1, len(vocab) + 1) ** 0.8
    idx = rng.choice(len(vocab), size=rows, p=weights / weights.sum())
    country = np.sort(rng.integers(0, len(countries), size=rows))

    def from_vocab(indices, values, null_mask=None):
        arr = pa.DictionaryArray.from_arrays(pa.array(indices, pa.int32(), mask=null_mask), pa.array(values))
        return arr.cast(pa.string())

    ascii_values = [ascii_of(v) for v in vocab]
    ascii_same = np.array([a == v for a, v in zip(ascii_values, vocab)])
    return pa.table({
        "name": from_vocab(idx, vocab),
        # null where the name is already ASCII, as the shipped file does
        "name_ascii": from_vocab(idx, ascii_values, null_mask=ascii_same[idx]),
        "country_code": from_vocab(country, countries),
        "gender": from_vocab(rng.integers(0, 2, size=rows), ["f", "m"]),
        "frequency": pa.array(rng.random(rows, dtype=np.float32) * 1000, pa.float32()),
        "country_share": pa.array(rng.random(rows, dtype=np.float32) / 1000, pa.float32()),
        "phonetic": from_vocab(idx, [metaphone_like(v) for v in vocab], null_mask=rng.random(rows) < 0.02),
        "kalvo_ipa": from_vocab(idx, [ipa_of(v) for v in vocab], null_mask=rng.random(rows) < 0.05),
    })


def find_exe(given):
    if given:
        return given
    if os.environ.get("VANTOR_PARQUET_BENCH"):
        return os.environ["VANTOR_PARQUET_BENCH"]
    found = glob.glob(os.path.join(ROOT, "build", "*", "src", "parquet", "parquet_read_bench"))
    if not found:
        sys.exit("parquet_read_bench not built: run `ninja -C build/dev parquet_read_bench` (or pass --exe)")
    return max(found, key=os.path.getmtime)


class VantorReader:
    """The C++ program, kept running, doing one pass per request."""

    def __init__(self, exe, path, env=None):
        self.proc = subprocess.Popen([exe, path, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                                     env=env)

    def run(self):
        self.proc.stdin.write("run\n")
        self.proc.stdin.flush()
        wall, cpu, rows = self.proc.stdout.readline().split()
        return float(wall), float(cpu), int(rows)

    def close(self):
        self.proc.stdin.close()
        if self.proc.wait() != 0:
            sys.exit("parquet_read_bench failed")


def timed(fn):
    c0, t0 = time.process_time(), time.perf_counter()
    rows = fn().num_rows
    return (time.perf_counter() - t0) * 1000, (time.process_time() - c0) * 1000, rows


def warm(exe, path, passes, pyarrow_read, env=None):
    """Best wall and CPU times of each reader, their passes interleaved."""
    ours = VantorReader(exe, path, env)
    try:
        timed(pyarrow_read)  # warm the page cache and both readers
        ours.run()
        pa_runs, v_runs = [], []
        for _ in range(passes):
            pa_runs.append(timed(pyarrow_read))
            v_runs.append(ours.run())
    finally:
        ours.close()
    rows = {r[2] for r in pa_runs + v_runs}
    assert len(rows) == 1, rows
    return (min(r[0] for r in pa_runs), min(r[1] for r in pa_runs),
            min(r[0] for r in v_runs), min(r[1] for r in v_runs))


COLD_PYARROW = """
import sys, time
import pyarrow.parquet as pq
t0 = time.perf_counter()
table = pq.read_table(sys.argv[1], use_threads=False)
print((time.perf_counter() - t0) * 1000, table.num_rows)
"""


def cold(exe, path, passes):
    """Best wall times of one read in a fresh process, alternating readers."""
    pa_ms, v_ms = [], []
    for _ in range(passes):
        out = subprocess.run([sys.executable, "-c", COLD_PYARROW, path], check=True, capture_output=True,
                             text=True).stdout.split()
        pa_ms.append(float(out[0]))
        out = subprocess.run([exe, path, "1"], check=True, capture_output=True, text=True).stdout
        v_ms.append(float(dict(item.split("=") for item in out.split())["best_ms"]))
    return min(pa_ms), min(v_ms)


def forged(exe, workdir):
    """Time and peak RSS of one read of each forged file, in a fresh process."""
    sys.path.insert(0, os.path.join(ROOT, "tests", "cpp", "parquet"))
    import forge
    print("forged claims (one row group, 8 columns), vantor in a fresh process per file:")
    print(f"{'claim':<20}{'rows':>15}  {'kind':<11}{'size':>12}{'time':>10}{'peak RSS':>13}")
    path = os.path.join(workdir, "forged.parquet")
    for label, rows, pad in [("10^7 rows", 10**7, 0), ("10^8 rows", 10**8, 0),
                             ("largest for 1 MiB", forge.max_claim(1 << 20), 1 << 20)]:
        for kind in ("nulls", "one-value"):
            data, _ = forge.forge([rows], kind, pad)
            with open(path, "wb") as f:
                f.write(data)
            out = subprocess.run([exe, path, "1"], check=True, capture_output=True, text=True).stdout
            fields = dict(item.split("=") for item in out.split())
            print(f"{label:<20}{rows:>15,}  {kind:<11}{len(data):>10,} B{float(fields['best_ms']) / 1000:>8.2f} s"
                  f"{int(fields['peak_rss_kib']) / 1024:>9.1f} MiB")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--rows", type=int, default=1_000_000)
    ap.add_argument("--passes", type=int, default=15)
    ap.add_argument("--exe")
    ap.add_argument("--file", help="also time an existing file as it is (e.g. data/first_names.parquet)")
    ap.add_argument("--forged", action="store_true", help="also read forged files claiming huge row counts")
    args = ap.parse_args()
    exe = find_exe(args.exe)

    table = names_like_table(args.rows)
    workdir = tempfile.mkdtemp(prefix="vantor-parquet-bench-")
    one_thread = dict(os.environ, VANTOR_PARQUET_BENCH_THREADS="1")
    try:
        print(f"names-like table: {args.rows:,} rows, {table.num_columns} columns as in first_names.parquet "
              f"(zstd, dictionary pages); {os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")
        print(f"{'':<33}|{'warm':^27}|{'cold':^27}|{'one thread each, warm':^27}")
        print(f"{'layout':<24}{'size':>9}" + f"|{'pyarrow':>9}{'vantor':>10}{'ratio':>8}" * 3)
        layouts = [
            ("1 row group", dict(compression="zstd")),
            ("100k-row groups", dict(compression="zstd", row_group_size=100_000)),
            ("1 row group, page v2", dict(compression="zstd", data_page_version="2.0")),
        ]
        if args.file:
            layouts.append((os.path.basename(args.file), None))
        cpu_notes = []
        for label, options in layouts:
            path = os.path.join(workdir, "names.parquet")
            if options is None:
                path = args.file
            else:
                pq.write_table(table, path, use_dictionary=True, **options)
            size = os.path.getsize(path)
            pa_w, pa_wc, v_w, v_wc = warm(exe, path, args.passes, lambda: pq.read_table(path, use_threads=False))
            pa_c, v_c = cold(exe, path, max(3, args.passes // 3))
            pa_1, _, v_1, _ = warm(exe, path, max(3, args.passes // 2),
                                   lambda: pq.ParquetFile(path).read(use_threads=False), one_thread)
            cells = "".join(f"|{a:>6.1f} ms{b:>7.1f} ms{a / b:>8.2f}" for a, b in
                            [(pa_w, v_w), (pa_c, v_c), (pa_1, v_1)])
            print(f"{label:<24}{size / 1e6:>7.1f}MB" + cells)
            cpu_notes.append(f"  {label}: pyarrow {pa_wc:.1f} ms, vantor {v_wc:.1f} ms, ratio {pa_wc / v_wc:.2f}")
        print("warm CPU time (all threads):")
        print("\n".join(cpu_notes))
        print("best of interleaved passes; ratio = pyarrow / vantor, above 1: vantor reads faster")
        if args.forged:
            forged(exe, workdir)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
