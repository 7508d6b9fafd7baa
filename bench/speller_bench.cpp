// spellInteger over a fixed, seeded mix of number texts; one iteration spells one number, so the
// time per iteration is the time per number.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace {

// 40% below 1,000, 30% below 1,000,000, 30% of 7 to 15 digits; about 5% negative.
const std::vector<std::u16string>& numberMix() {
    static const std::vector<std::u16string> mix = [] {
        std::mt19937_64 random(42);
        std::vector<std::u16string> texts;
        for (int i = 0; i < 4096; ++i) {
            const int kind = static_cast<int>(random() % 10);
            std::int64_t v;
            if (kind < 4) {
                v = static_cast<std::int64_t>(random() % 1000);
            } else if (kind < 7) {
                v = static_cast<std::int64_t>(random() % 1'000'000);
            } else {
                const int digits = 7 + static_cast<int>(random() % 9);
                std::int64_t low = 1;
                for (int d = 1; d < digits; ++d) low *= 10;
                v = low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(low * 9));
            }
            if (random() % 20 == 0) v = -v;
            const std::string ascii = std::to_string(v);
            texts.emplace_back(ascii.begin(), ascii.end());
        }
        return texts;
    }();
    return mix;
}

void spellMix(benchmark::State& state, vq::LanguageId id) {
    vq::Session s;
    s.currentLanguage = vq::buildIdioma(id);
    s.currentGender = vq::Gender::Neuter;
    const auto& mix = numberMix();
    std::size_t i = 0;
    std::u16string text;
    for (auto _ : state) {
        text = mix[i];
        if (++i == mix.size()) i = 0;
        std::u16string words = vq::spellInteger(s, text);
        benchmark::DoNotOptimize(words);
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(spellMix, EnglishUS, vq::LanguageId::EnglishUS);
BENCHMARK_CAPTURE(spellMix, German, vq::LanguageId::German);
BENCHMARK_CAPTURE(spellMix, Spanish, vq::LanguageId::Spanish);
BENCHMARK_CAPTURE(spellMix, Russian, vq::LanguageId::Russian);
BENCHMARK_CAPTURE(spellMix, Hindi, vq::LanguageId::Hindi);
BENCHMARK_CAPTURE(spellMix, Chinese, vq::LanguageId::Chinese);

}  // namespace
