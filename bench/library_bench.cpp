// The library's batch call, as a program (or the Python module) makes it: one IntegerSpeller per
// language, the values of a file in, a Words per value out. bench/python_bench.py writes the numbers,
// runs this, and sets the per-number figure beside the Python module's on the same numbers.
//
//   velquorant_library_bench --numbers=FILE [Google Benchmark options]

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "velquorant/velquorant.h"

namespace {

std::vector<std::int64_t> gNumbers;

void spellBatch(benchmark::State& state, const char* language) {
    const velquorant::IntegerSpeller speller(language);
    for (auto _ : state) {
        std::vector<velquorant::Words> words = speller.spell(std::span<const std::int64_t>(gNumbers));
        benchmark::DoNotOptimize(words.data());
    }
    state.counters["ns_per_number"] =
        benchmark::Counter(static_cast<double>(gNumbers.size()) * 1e-9,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--numbers=", 10) == 0)
            file = argv[i] + 10;
        else
            rest.push_back(argv[i]);
    }
    std::ifstream in(file);
    for (std::int64_t v; in >> v;) gNumbers.push_back(v);
    if (gNumbers.empty()) {
        std::cerr << "velquorant_library_bench: give --numbers=FILE with one integer per line\n";
        return 2;
    }
    for (const char* language : {"en-US", "de", "es", "fr", "ru"})
        benchmark::RegisterBenchmark((std::string("library_batch/") + language).c_str(), spellBatch, language)
            ->Unit(benchmark::kMillisecond);
    int n = static_cast<int>(rest.size());
    benchmark::Initialize(&n, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
