#!/usr/bin/env python3
"""velquorant-cli --words against ICU's spell-out, each run as a whole process on the same
200,000-number mix, per language; then the companion alone on 1,000,000 numbers.

Each figure is the best of several runs (wall time, with the CPU time and peak memory of that
run), output to /dev/null. Usage: whole_process.py BIN_DIR [RUNS]
"""
import os
import random
import subprocess
import sys
import tempfile
import time

LANGUAGES = [  # name, velquorant-cli --language, ICU locale, ICU rule set
    ("EnglishUS", "en-US", "en_US", None),
    ("German", "de", "de", None),
    ("Spanish", "es", "es", None),
    ("French", "fr", "fr", None),
    ("Italian", "it", "it", None),
    ("Russian", "ru", "ru", None),
    ("Portuguese", "pt-BR", "pt", None),
    ("Dutch", "nl", "nl", None),
    ("Swedish", "sv", "sv", None),
    ("Japanese", "ja", "ja", None),
    ("Chinese", "zh", "zh_Hant", "%spellout-cardinal-financial"),
    ("Hindi", "hi", "hi", None),
]


def number(rng):
    # 40% below 1,000, 30% below 1,000,000, 30% of 7 to 15 digits; about 5% negative.
    k = rng.random()
    if k < 0.4:
        v = rng.randrange(1000)
    elif k < 0.7:
        v = rng.randrange(10**6)
    else:
        d = rng.randrange(7, 16)
        v = rng.randrange(10**(d - 1), 10**d)
    return -v if rng.random() < 0.05 else v


def run(argv, path, runs):
    """Best wall time of the runs with that run's peak KB, and the best CPU seconds of the runs (on
    a shared machine the two bests may come from different runs)."""
    best = None
    best_cpu = None
    for _ in range(runs):
        with open(path, "rb") as stdin, open(os.devnull, "wb") as stdout:
            start = time.perf_counter()
            # posix_spawn (vfork): the child starts without a copy of this interpreter's memory.
            pid = os.posix_spawn(argv[0], argv, os.environ,
                                 file_actions=[(os.POSIX_SPAWN_DUP2, stdin.fileno(), 0),
                                               (os.POSIX_SPAWN_DUP2, stdout.fileno(), 1)])
            _, status, usage = os.wait4(pid, 0)
            wall = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) not in (0, 1):
            sys.exit(f"{' '.join(argv)} failed with {status}")
        figure = (wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss)
        if best is None or figure[0] < best[0]:
            best = figure
        best_cpu = figure[1] if best_cpu is None else min(best_cpu, figure[1])
    return (best[0], best_cpu, best[2])


def main():
    bin_dir = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    cli = os.path.join(bin_dir, "velquorant-cli")
    icu = os.path.join(bin_dir, "icu_spellout")
    rng = random.Random(42)
    with tempfile.TemporaryDirectory() as work:
        mix = os.path.join(work, "mix-200k.txt")
        million = os.path.join(work, "numbers-1M.txt")
        numbers = [str(number(rng)) for _ in range(1_000_000)]
        with open(million, "w") as f:
            f.write("\n".join(numbers) + "\n")
        with open(mix, "w") as f:
            f.write("\n".join(numbers[:200_000]) + "\n")
        del numbers

        print("200,000 numbers, whole process, best of %d (ms wall / ms CPU; ns per number from the wall time;"
              " the ratios of the best wall and of the best CPU times)" % runs)
        print("| language | velquorant-cli --words | ICU spell-out | ns/number ours | ns/number ICU | ICU / ours (wall)"
              " | ICU / ours (CPU) |")
        print("|---|---:|---:|---:|---:|---:|---:|")
        for name, tag, locale, rule_set in LANGUAGES:
            ours = run([cli, "--language", tag, "--words", "--thousand", ",", "--decimal", ".", "--quiet"], mix, runs)
            theirs = None
            if os.path.exists(icu):
                theirs = run([icu, locale] + ([rule_set] if rule_set else []), mix, runs)
            ratio = f"{theirs[0] / ours[0]:.1f} | {theirs[1] / ours[1]:.1f}" if theirs else "- | -"
            icu_ms = f"{theirs[0] * 1e3:.1f} / {theirs[1] * 1e3:.0f}" if theirs else "-"
            icu_ns = f"{theirs[0] / 200_000 * 1e9:.0f}" if theirs else "-"
            print(f"| {name} | {ours[0] * 1e3:.1f} / {ours[1] * 1e3:.0f} | {icu_ms} | "
                  f"{ours[0] / 200_000 * 1e9:.0f} | {icu_ns} | {ratio} |")

        print()
        print("1,000,000 numbers, velquorant-cli alone, whole process, best of %d" % runs)
        for label, args in (("--words", ["--words"]), ("default layout", []), ("--format csv", ["--format", "csv"])):
            argv = [cli, "--language", "en-US", "--thousand", ",", "--decimal", ".", "--quiet"] + args
            wall, cpu, _ = run(argv, million, runs)
            # The peak from /usr/bin/time: a spawned child's own figure can include its parent's.
            with open(million, "rb") as stdin:
                timed = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, stdin=stdin,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            peak = timed.stderr.strip().splitlines()[-1] if timed.stderr.strip() else "?"
            print(f"- {label}: {wall:.3f} s wall, {cpu:.3f} s CPU, peak {peak} KB")


if __name__ == "__main__":
    main()
