"""Runs the loaders' fuzz targets built with -DVANTOR_FUZZ=ON.

Usage:
  run.py smoke  --build DIR [--runs-scale X] [--parallel N] [--skip T ...]
  run.py long   --build DIR [--seconds S] [--parallel N] [--targets T ...]
  run.py triage --build DIR [--known] [FILE ...]

smoke   a few thousand inputs per target from the seed corpora, one fixed
        seed, stopping at the first finding; exits non-zero on any finding.
long    each target for S seconds in fork mode, going on past findings; the
        work corpora under DIR/fuzz-runs/work/ grow from run to run. Exits non-zero
        when the run left new findings.
triage  runs each finding once more and prints what it shows (default: every
        file under DIR/fuzz-runs/findings/; --known: the inputs of open findings kept
        in tests/fuzz/known/<target>/, to see which a change has fixed).

Everything written goes under DIR/fuzz-runs/: seeds/ (made by make_corpus.py),
work/, findings/<target>/ (libFuzzer's crash-, oom-, timeout-, leak- files)
and logs/. Small inputs of fixed findings stay in tests/fuzz/regressions/
<target>/, which the smoke run replays; inputs that still fail wait in
tests/fuzz/known/<target>/ until the fix lands (no run replays those).

A finding is anything but a clean return: a crash or sanitizer report, an
exception other than the loader's own failure type, a broken promise checked
by the target (FUZZ FINDING), an input that runs over 10 seconds, or a
process above 2048 MiB of memory or a single allocation above that.
"""

import argparse
import hashlib
import os
import re
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# corpus: seed subdirectory; runs: smoke inputs; max_len: largest input made.
TARGETS = {
    "fuzz_locale": {"corpus": "locale", "dict": "locale.dict", "max_len": 16384, "runs": 3000},
    "fuzz_bal_params": {"corpus": "bal_params", "dict": "bal_params.dict", "max_len": 8192, "runs": 8000},
    "fuzz_name_bank": {"corpus": "parquet", "dict": "parquet.dict", "max_len": 16384, "runs": 3000},
    "fuzz_parquet": {"corpus": "parquet", "dict": "parquet.dict", "max_len": 16384, "runs": 5000},
}
LIMITS = ["-rss_limit_mb=2048", "-malloc_limit_mb=2048"]
# UBSan prints no stack unless asked; the logs need one.
SANITIZER_ENV = {"UBSAN_OPTIONS": "print_stacktrace=1"}


def fuzz_dir(build):
    return os.path.join(build, "fuzz-runs")


def binary(build, target):
    path = os.path.join(build, "tests", "fuzz", target)
    if not os.access(path, os.X_OK):
        sys.exit("%s is missing: configure with -DVANTOR_FUZZ=ON and build the fuzz_targets target" % path)
    return path


def seeds(build):
    """The seed corpora, rewritten whenever make_corpus.py or a data file changes."""
    script = os.path.join(HERE, "make_corpus.py")
    digest = hashlib.sha256()
    with open(script, "rb") as f:
        digest.update(f.read())
    data = os.path.join(os.path.dirname(os.path.dirname(HERE)), "data")
    for name in ("locales.json", "recipes.json", "balanced_params.json", "first_names.parquet"):
        st = os.stat(os.path.join(data, name))
        digest.update(b"%s %d %d" % (name.encode(), st.st_size, st.st_mtime_ns))
    version = digest.hexdigest()[:16]
    out = os.path.join(fuzz_dir(build), "seeds")
    stamp = os.path.join(out, ".version")
    if os.path.exists(stamp) and open(stamp).read() == version:
        return out
    shutil.rmtree(out, ignore_errors=True)
    subprocess.run([sys.executable, script, out], check=True)
    with open(stamp, "w") as f:
        f.write(version)
    return out


def regressions(target):
    """The kept inputs of fixed findings: replayed one by one, not mutated
    (some take a second or two, which would slow every mutation of them)."""
    path = os.path.join(HERE, "regressions", target)
    return sorted(os.path.join(path, f) for f in os.listdir(path)) if os.path.isdir(path) else []


def fixed_layout():
    """A prefix that runs a command without address-space randomisation, when
    the machine allows it. Hash tables seed themselves from an address, and the
    coverage a run sees follows their layout: only with fixed addresses does
    one seed give one sequence of inputs, so that a smoke run of a given build
    passes or fails every time."""
    command = ["setarch", os.uname().machine, "-R"]
    try:
        ok = subprocess.run(command + ["true"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0
    except OSError:
        ok = False
    return command if ok else []


def env():
    e = dict(os.environ)
    for key, value in SANITIZER_ENV.items():
        e.setdefault(key, value)
    return e


def findings_dir(build, target):
    path = os.path.join(fuzz_dir(build), "findings", target)
    os.makedirs(path, exist_ok=True)
    return path


def finding_files(build, target):
    path = findings_dir(build, target)
    return sorted(os.path.join(path, f) for f in os.listdir(path) if re.match(r"(crash|oom|timeout|leak|slow-unit)-", f))


class Job:
    def __init__(self, target, command, log):
        self.target = target
        self.command = command
        self.log = log
        self.started = None
        self.process = None
        self.status = None
        self.max_rss_mb = 0.0
        self.seconds = 0.0

    def start(self):
        os.makedirs(os.path.dirname(self.log), exist_ok=True)
        out = open(self.log, "wb")
        out.write((" ".join(self.command) + "\n").encode())
        out.flush()
        self.started = time.monotonic()
        self.process = subprocess.Popen(self.command, stdout=out, stderr=subprocess.STDOUT, env=env())
        out.close()


def run_jobs(jobs, parallel):
    """Runs the jobs, at most `parallel` at a time; each job's peak RSS is that
    of its largest process (fork mode's children included)."""
    waiting = list(jobs)
    running = {}
    while waiting or running:
        while waiting and len(running) < parallel:
            job = waiting.pop(0)
            job.start()
            running[job.process.pid] = job
        pid, status, usage = os.wait4(-1, 0)
        job = running.pop(pid, None)
        if job is None:
            continue
        job.process.returncode = os.waitstatus_to_exitcode(status)
        job.status = job.process.returncode
        job.seconds = time.monotonic() - job.started
        job.max_rss_mb = usage.ru_maxrss / 1024.0
        yield job


def last_int(pattern, text, flags=0):
    found = re.findall(pattern, text, flags)
    return int(found[-1]) if found else None


def report_lines(text, limit=40):
    """The part of a log that tells what went wrong."""
    lines = text.splitlines()
    for i, line in enumerate(lines):
        if re.search(r"ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|FUZZ FINDING|"
                     r"terminate called|==\d+== ?ERROR|ALARM: working on the last Unit", line):
            return lines[i:i + limit]
    return lines[-limit:]


def libfuzzer_flags(spec, build, target):
    return [
        "-max_len=%d" % spec["max_len"],
        "-timeout=10",
        "-dict=" + os.path.join(HERE, spec["dict"]),
        "-print_final_stats=1",
        "-artifact_prefix=" + findings_dir(build, target) + "/",
    ] + LIMITS


def smoke(args):
    seed_dir = seeds(args.build)
    prefix = fixed_layout()
    if not prefix:
        print("address-space randomisation stays on: runs may differ from one to the next")
    jobs = []
    for target, spec in TARGETS.items():
        if target in args.skip:
            print("%s: skipped" % target)
            continue
        work = os.path.join(fuzz_dir(args.build), "smoke", target)
        shutil.rmtree(work, ignore_errors=True)
        os.makedirs(work)
        runs = max(1, int(spec["runs"] * args.runs_scale))
        command = prefix + [binary(args.build, target), work, os.path.join(seed_dir, spec["corpus"])]
        command += libfuzzer_flags(spec, args.build, target) + ["-runs=%d" % runs, "-seed=1"]
        jobs.append(Job(target, command, os.path.join(fuzz_dir(args.build), "logs", target + ".smoke.log")))
        kept = regressions(target)
        if kept:
            command = [binary(args.build, target), "-timeout=10"] + LIMITS + kept
            jobs.append(Job(target + " kept", command,
                            os.path.join(fuzz_dir(args.build), "logs", target + ".regressions.log")))
    failed = []
    print("%-21s %8s %9s %8s  %s" % ("target", "inputs", "peak RSS", "seconds", "result"))
    for job in run_jobs(jobs, args.parallel):
        text = open(job.log, errors="replace").read()
        inputs = (last_int(r"stat::number_of_executed_units:\s+(\d+)", text) or last_int(r"^#(\d+)", text, re.M)
                  or len(re.findall(r"^Executed ", text, re.M)))
        peak = last_int(r"stat::peak_rss_mb:\s+(\d+)", text)
        peak_mb = peak if peak is not None else job.max_rss_mb
        result = "ok" if job.status == 0 else "FINDING (exit %d)" % job.status
        print("%-21s %8d %6.0f MB %8.1f  %s" % (job.target, inputs, peak_mb, job.seconds, result), flush=True)
        if job.status != 0:
            failed.append((job, text))
    for job, text in failed:
        print("\n---- %s: %s" % (job.target, job.log))
        print("\n".join(report_lines(text)))
    if failed:
        print("\nfuzz smoke: %d of %d runs found something; inputs under %s" %
              (len(failed), len(jobs), os.path.join(fuzz_dir(args.build), "findings")))
        return 1
    print("fuzz smoke: %d runs, no findings" % len(jobs))
    return 0


def long_run(args):
    seed_dir = seeds(args.build)
    targets = args.targets or list(TARGETS)
    before = {t: set(finding_files(args.build, t)) for t in targets}
    jobs = []
    for target in targets:
        spec = TARGETS[target]
        work = os.path.join(fuzz_dir(args.build), "work", target)
        os.makedirs(work, exist_ok=True)
        command = [binary(args.build, target), work, os.path.join(seed_dir, spec["corpus"])]
        command += libfuzzer_flags(spec, args.build, target)
        command += ["-max_total_time=%d" % args.seconds, "-fork=%d" % args.workers,
                    "-ignore_crashes=1", "-ignore_ooms=1", "-ignore_timeouts=1"]
        jobs.append(Job(target, command, os.path.join(fuzz_dir(args.build), "logs", target + ".long.log")))
    print("%-16s %10s %9s %8s %8s %8s %8s" % ("target", "inputs", "peak RSS", "seconds", "crashes", "ooms", "timeouts"))
    new = []
    for job in run_jobs(jobs, args.parallel):
        text = open(job.log, errors="replace").read()
        stats = re.findall(r"^#(\d+): cov: .*?oom/timeout/crash: (\d+)/(\d+)/(\d+)", text, re.M)
        inputs, ooms, timeouts, crashes = (int(x) for x in stats[-1]) if stats else (0, 0, 0, 0)
        print("%-16s %10d %6.0f MB %8.0f %8d %8d %8d" % (job.target, inputs, job.max_rss_mb, job.seconds,
                                                        crashes, ooms, timeouts), flush=True)
        new += sorted(set(finding_files(args.build, job.target)) - before[job.target])
    if new:
        print("\n%d new findings:" % len(new))
        triage_files(args.build, new)
        return 1
    print("no new findings")
    return 0


def target_of(path):
    for target in TARGETS:
        if os.sep + target + os.sep in path:
            return target
    return None


def replay(build, target, path):
    """(fails, what it shows, the engine's own frames) of one run of the input."""
    command = [binary(build, target), "-timeout=10", "-runs=1"] + LIMITS + [path]
    try:
        done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env(), timeout=120)
        text = done.stdout.decode(errors="replace")
        fails = done.returncode != 0
    except subprocess.TimeoutExpired as e:
        text = (e.stdout or b"").decode(errors="replace") + "\n(still running after 120 s)"
        fails = True
    lines = text.splitlines()
    shown = [l for l in lines if re.search(r"runtime error:|FUZZ FINDING|ERROR: (AddressSanitizer|LeakSanitizer|"
                                           r"libFuzzer)|out-of-memory|timeout after|terminate called|still running", l)]
    ours = [l.strip() for l in lines
            if re.match(r"\s+#\d+ ", l) and ("/src/" in l or "/kalvo/" in l) and "/usr/" not in l][:4]
    return fails, shown[:2] or lines[-3:], ours


def triage_files(build, files):
    """Replays the inputs and prints them grouped by what they show, smallest first."""
    groups = {}
    for path in files:
        target = target_of(os.path.abspath(path))
        if target is None:
            print("%s: cannot tell the target from the path" % path)
            continue
        fails, shown, ours = replay(build, target, path)
        if not fails:
            print("%s (%s): passes now" % (path, target))
            continue
        # Addresses and sizes differ between inputs that show one fault.
        key = (target, re.sub(r"0x[0-9a-f]+|\b\d+\b", "N", shown[0] if shown else ""),
               re.sub(r"0x[0-9a-f]+ in ", "", ours[0]) if ours else "")
        groups.setdefault(key, []).append((os.path.getsize(path), path, shown, ours))
    for (target, _, _), found in sorted(groups.items()):
        found.sort()
        size, path, shown, ours = found[0]
        print("\n%s: %d input(s); smallest %s (%d bytes)" % (target, len(found), path, size))
        for line in shown + ours:
            print("   " + line.strip())


def triage(args):
    files = list(args.files)
    if args.known:
        known = os.path.join(HERE, "known")
        for target in TARGETS:
            path = os.path.join(known, target)
            if os.path.isdir(path):
                files += sorted(os.path.join(path, f) for f in os.listdir(path))
    elif not files:
        for target in TARGETS:
            files += finding_files(args.build, target)
    if not files:
        print("no findings to triage")
        return 0
    triage_files(args.build, files)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="mode", required=True)
    p = sub.add_parser("smoke")
    p.add_argument("--build", required=True)
    p.add_argument("--runs-scale", type=float, default=1.0)
    p.add_argument("--parallel", type=int, default=2)
    p.add_argument("--skip", nargs="*", default=[], choices=list(TARGETS),
                   help="targets left out while a finding of theirs waits for its fix")
    p.set_defaults(run=smoke)
    p = sub.add_parser("long")
    p.add_argument("--build", required=True)
    p.add_argument("--seconds", type=int, default=600)
    p.add_argument("--parallel", type=int, default=2, help="targets at once")
    p.add_argument("--workers", type=int, default=1, help="fork-mode workers per target")
    p.add_argument("--targets", nargs="*", choices=list(TARGETS))
    p.set_defaults(run=long_run)
    p = sub.add_parser("triage")
    p.add_argument("--build", required=True)
    p.add_argument("--known", action="store_true")
    p.add_argument("files", nargs="*")
    p.set_defaults(run=triage)
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    sys.exit(args.run(args))


if __name__ == "__main__":
    main()
