#!/usr/bin/python3
"""The Python module's cost per number above the C++ call, beside num2words and ICU (PyICU).

    bench/python_bench.py BUILD_DIR        (script/bench passes build-bench)

The numbers are the speller benchmark's mix (Python's generator seeded 42: 40% below 1,000, 30% below
1,000,000, 30% of 7 to 15 digits, about 5% negative), 200,000 of them (20,000 for num2words, which is
much slower). Each figure is CPU ns per number, the best of five runs (three for the slow ones). The C++ figure is
IntegerSpeller::spell over the same list (velquorant_library_bench); "above C++" is the batch call's
figure less that one: what calling from Python costs.
"""

import json
import os
import random
import subprocess
import sys
import tempfile
import time

build = sys.argv[1]
sys.path.insert(0, os.path.join(build, "python"))
import velquorant  # noqa: E402

try:
    from num2words import num2words
except ImportError:
    num2words = None
try:
    import icu
except ImportError:
    icu = None

random.seed(42)


def number():
    k = random.random()
    if k < 0.4:
        v = random.randrange(1000)
    elif k < 0.7:
        v = random.randrange(10**6)
    else:
        d = random.randrange(7, 16)
        v = random.randrange(10 ** (d - 1), 10**d)
    return -v if random.random() < 0.05 else v


numbers = [number() for _ in range(200_000)]
few = numbers[:20_000]
languages = [("en-US", "en", "en_US"), ("de", "de", "de"), ("es", "es", "es"), ("fr", "fr", "fr"), ("ru", "ru", "ru")]


def best(fn, values, runs=5):
    t = min(timed(fn, values) for _ in range(runs))
    return t / len(values) * 1e9


# CPU time, as Google Benchmark gives the C++ figure: on a shared machine the wall clock also counts
# the time other processes had the core.
def timed(fn, values):
    start = time.process_time()
    fn(values)
    return time.process_time() - start


with tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False) as f:
    f.write("\n".join(map(str, numbers)) + "\n")
    path = f.name
try:
    out = subprocess.run(
        [os.path.join(build, "bin", "velquorant_library_bench"), f"--numbers={path}", "--benchmark_format=json",
         "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=false"],
        check=True, capture_output=True, text=True).stdout
finally:
    os.unlink(path)
cpp = {}
for b in json.loads(out)["benchmarks"]:
    if b.get("run_type") == "iteration":
        lang = b["name"].split("/")[1]
        cpp[lang] = min(cpp.get(lang, float("inf")), b["ns_per_number"])  # already ns per number

print("CPU ns per number, best of five; velquorant batch = velquorant.spell_many(list), single = velquorant.spell(v) each")
print("| language | C++ batch | Python batch | above C++ | Python single | num2words | PyICU spellout |")
print("|---|---:|---:|---:|---:|---:|---:|")
for ours, n2w, icu_locale in languages:
    batch = best(lambda vs: velquorant.spell_many(vs, language=ours), numbers)
    speller = velquorant.IntegerSpeller(ours)
    single = best(lambda vs: [velquorant.spell(v, language=ours) for v in vs], numbers[:50_000], runs=3)
    peer = best(lambda vs: [num2words(v, lang=n2w) for v in vs], few, runs=3) if num2words else None
    if icu:
        rbnf = icu.RuleBasedNumberFormat(icu.URBNFRuleSetTag.SPELLOUT, icu.Locale(icu_locale))
        icu_ns = best(lambda vs: [rbnf.format(v) for v in vs], numbers, runs=3)
    else:
        icu_ns = None
    fmt = lambda x: "-" if x is None else f"{x:,.0f}"
    print(f"| {ours} | {cpp[ours]:,.0f} | {batch:,.0f} | {batch - cpp[ours]:,.0f} | {single:,.0f} | {fmt(peer)} | "
          f"{fmt(icu_ns)} |")
    del speller
