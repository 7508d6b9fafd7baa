// spellInteger over a fixed, seeded mix of numbers, beside ICU's rule-based spell-out on the same
// numbers in the same run. One iteration spells one number, so the time per iteration is the time
// per number. Ends with a table of ns per number and the ratio ICU / Velquorant per language.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/engine.h"

#ifdef VELQUORANT_WITH_ICU
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif

namespace {

// 40% below 1,000, 30% below 1,000,000, 30% of 7 to 15 digits; about 5% negative.
const std::vector<std::int64_t>& numberMix() {
    static const std::vector<std::int64_t> mix = [] {
        std::mt19937_64 random(42);
        std::vector<std::int64_t> values;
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
            values.push_back(v);
        }
        return values;
    }();
    return mix;
}

const std::vector<std::u16string>& textMix() {
    static const std::vector<std::u16string> texts = [] {
        std::vector<std::u16string> t;
        for (std::int64_t v : numberMix()) {
            const std::string ascii = std::to_string(v);
            t.emplace_back(ascii.begin(), ascii.end());
        }
        return t;
    }();
    return texts;
}

struct MeasuredLanguage {
    const char* name;
    vq::LanguageId id;
    const char* icuLocale;
    const char* icuRuleSet;  // empty: the default spell-out
};

const MeasuredLanguage kLanguages[] = {
    {"EnglishUS", vq::LanguageId::EnglishUS, "en_US", ""},
    {"German", vq::LanguageId::German, "de", ""},
    {"Spanish", vq::LanguageId::Spanish, "es", ""},
    {"French", vq::LanguageId::French, "fr", ""},
    {"Italian", vq::LanguageId::Italian, "it", ""},
    {"Russian", vq::LanguageId::Russian, "ru", ""},
    {"Portuguese", vq::LanguageId::PortugueseBr, "pt", ""},
    {"Dutch", vq::LanguageId::Dutch, "nl", ""},
    {"Swedish", vq::LanguageId::Swedish, "sv", ""},
    {"Japanese", vq::LanguageId::JapaneseKanji, "ja", ""},
    {"Chinese", vq::LanguageId::Chinese, "zh_Hant", "%spellout-cardinal-financial"},
    {"Hindi", vq::LanguageId::Hindi, "hi", ""},
};

// Runs one spelling per iteration over the mix (texts or values), in a session of the language.
template <typename Mix, typename Spell>
void runOverMix(benchmark::State& state, vq::LanguageId id, const std::vector<Mix>& mix, Spell spell) {
    vq::Session s;
    s.currentLanguage = vq::buildLanguage(id);
    s.currentGender = vq::Gender::Neuter;
    std::size_t i = 0;
    for (auto _ : state) {
        spell(s, mix[i]);
        if (++i == mix.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// The text in, a new string of words out.
void spellVelquorant(benchmark::State& state, vq::LanguageId id) {
    std::u16string text;
    runOverMix(state, id, textMix(), [&](vq::Session& s, const std::u16string& number) {
        text = number;  // spellInteger cleans its text in place
        std::u16string words = vq::spellInteger(s, text);
        benchmark::DoNotOptimize(words);
    });
}

// The same, with the words appended to one reused text as the list translations do (and as the
// ICU benchmark formats into one reused string): no allocation per number.
void appendVelquorant(benchmark::State& state, vq::LanguageId id) {
    std::u16string text, words;
    words.reserve(1024);
    runOverMix(state, id, textMix(), [&](vq::Session& s, const std::u16string& number) {
        text = number;
        words.clear();
        vq::appendSpelledInteger(s, text, words);
        benchmark::DoNotOptimize(words.data());
    });
}

// The words of the values alone, without the reading of a text.
void valueVelquorant(benchmark::State& state, vq::LanguageId id) {
    std::u16string words;
    words.reserve(1024);
    runOverMix(state, id, numberMix(), [&](vq::Session& s, std::int64_t value) {
        words.clear();
        vq::appendSpelledValue(s, value, words);
        benchmark::DoNotOptimize(words.data());
    });
}

#ifdef VELQUORANT_WITH_ICU
void spellIcu(benchmark::State& state, const MeasuredLanguage& language) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(language.icuLocale), status);
    if (*language.icuRuleSet) format.setDefaultRuleSet(icu::UnicodeString(language.icuRuleSet), status);
    if (U_FAILURE(status)) {
        state.SkipWithError(u_errorName(status));
        return;
    }
    const auto& mix = numberMix();
    std::size_t i = 0;
    icu::UnicodeString words;
    for (auto _ : state) {
        words.remove();
        format.format(static_cast<int64_t>(mix[i]), words);
        if (++i == mix.size()) i = 0;
        benchmark::DoNotOptimize(words.getBuffer());
    }
    state.SetItemsProcessed(state.iterations());
}
#endif

// Keeps every result's time per iteration for the closing table.
class Collector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> nsPerNumber;
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions, the median stands for the benchmark (it comes after the single runs).
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") nsPerNumber[run.run_name.str()] = run.GetAdjustedCPUTime();
            } else if (run.iterations > 0) {
                nsPerNumber[run.run_name.str()] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    for (const MeasuredLanguage& l : kLanguages) {
        benchmark::RegisterBenchmark((std::string("spellInteger/") + l.name).c_str(), spellVelquorant, l.id);
        benchmark::RegisterBenchmark((std::string("appendSpelledInteger/") + l.name).c_str(), appendVelquorant, l.id);
        benchmark::RegisterBenchmark((std::string("appendSpelledValue/") + l.name).c_str(), valueVelquorant, l.id);
#ifdef VELQUORANT_WITH_ICU
        benchmark::RegisterBenchmark((std::string("icu/") + l.name).c_str(), spellIcu, l);
#endif
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // ICU formats into one reused string; appendSpelledInteger is the like-for-like figure, and
    // spellInteger (a new string per number) the one callers of the plain function see.
    // appendSpelledValue takes the value as ICU does, without reading a text.
    std::printf("\n%-12s %13s %9s %9s %9s %10s %13s %10s\n", "language", "spellInteger", "in place", "value", "ICU",
                "ICU/spell", "ICU/in place", "ICU/value");
    auto figure = [&](const std::string& name) {
        const auto f = collector.nsPerNumber.find(name);
        return f == collector.nsPerNumber.end() ? -1.0 : f->second;
    };
    for (const MeasuredLanguage& l : kLanguages) {
        const double spell = figure(std::string("spellInteger/") + l.name);
        const double inPlace = figure(std::string("appendSpelledInteger/") + l.name);
        const double value = figure(std::string("appendSpelledValue/") + l.name);
        const double icu = figure(std::string("icu/") + l.name);
        if (spell < 0 && inPlace < 0 && value < 0) continue;
        auto ratio = [&](double ours) { return icu > 0 && ours > 0 ? icu / ours : 0.0; };
        std::printf("%-12s %13.1f %9.1f %9.1f %9.1f %10.1f %13.1f %10.1f\n", l.name, spell, inPlace, value, icu,
                    ratio(spell), ratio(inPlace), ratio(value));
    }
    benchmark::Shutdown();
    return 0;
}
