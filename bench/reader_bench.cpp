// readWords over the words of a fixed, seeded mix of numbers, beside the cost of spelling the same
// numbers and beside ICU's rule-based parse (lenient) of its own spell-out of the same numbers, in
// the same run; and readAmountWords over amounts of a few countries beside the cost of writing
// their words. One iteration reads one number or amount. Ends with tables of ns per item and the
// ratios. Before them it times what the first use of each language (and country) costs: the
// reader learns its words from the speller then.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "currency/countries.h"
#include "engine/engine.h"
#include "reader/amount_reader.h"
#include "reader/word_reader.h"

#ifdef VELQUORANT_WITH_ICU
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>
#endif

namespace {

// The speller benchmark's mix: 40% below 1,000, 30% below 1,000,000, 30% of 7 to 15 digits;
// about 5% negative.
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

struct Language {
    const char* name;
    vq::LanguageId id;
    const char* icuLocale;
    const char* icuRuleSet;  // empty: the default spell-out
};

// Every language; icuLocale empty where ICU has no spell-out of the same words (romaji).
const Language kLanguages[] = {
    {"EnglishUS", vq::LanguageId::EnglishUS, "en_US", ""},
    {"EnglishGB", vq::LanguageId::EnglishGB, "en_GB", ""},
    {"German", vq::LanguageId::German, "de", ""},
    {"Spanish", vq::LanguageId::Spanish, "es", ""},
    {"French", vq::LanguageId::French, "fr", ""},
    {"Italian", vq::LanguageId::Italian, "it", ""},
    {"Russian", vq::LanguageId::Russian, "ru", ""},
    {"PortugueseBr", vq::LanguageId::PortugueseBr, "pt", ""},
    {"PortuguesePt", vq::LanguageId::PortuguesePt, "pt_PT", ""},
    {"Dutch", vq::LanguageId::Dutch, "nl", ""},
    {"Swedish", vq::LanguageId::Swedish, "sv", ""},
    {"Danish", vq::LanguageId::Danish, "da", ""},
    {"Norwegian", vq::LanguageId::Norwegian, "nb", ""},
    {"Finnish", vq::LanguageId::Finnish, "fi", ""},
    {"Hungarian", vq::LanguageId::Hungarian, "hu", ""},
    {"Catalan", vq::LanguageId::Catalan, "ca", ""},
    {"Esperanto", vq::LanguageId::Esperanto, "eo", ""},
    {"Serbian", vq::LanguageId::Serbian, "sr", ""},
    {"JapaneseKanji", vq::LanguageId::JapaneseKanji, "ja", ""},
    {"JapaneseRomaji", vq::LanguageId::JapaneseRomaji, "", ""},
    {"Chinese", vq::LanguageId::Chinese, "zh_Hant", "%spellout-cardinal-financial"},
    {"Hindi", vq::LanguageId::Hindi, "hi", ""},
};

vq::Session sessionFor(vq::LanguageId id) {
    vq::Session s;
    s.currentLanguage = vq::buildLanguage(id);
    s.currentGender = vq::Gender::Neuter;
    return s;
}

// The words of the mix as the speller writes them.
std::vector<std::u16string> wordsOf(vq::LanguageId id) {
    const vq::Session s = sessionFor(id);
    std::vector<std::u16string> words;
    for (std::int64_t v : numberMix()) words.push_back(vq::spellValue(s, v));
    return words;
}

void readVelquorant(benchmark::State& state, vq::LanguageId id) {
    const std::vector<std::u16string> words = wordsOf(id);
    vq::readWords(words[0], id, vq::Gender::Neuter);  // learns the language outside the timing
    std::size_t i = 0;
    for (auto _ : state) {
        const vq::WordReading r = vq::readWords(words[i], id, vq::Gender::Neuter);
        if (!r.ok || r.value != numberMix()[i]) {
            state.SkipWithError("words read back wrong");
            return;
        }
        benchmark::DoNotOptimize(r.value);
        if (++i == words.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// The cost of spelling the same numbers: the value in, the words appended to a reused string.
void spellVelquorant(benchmark::State& state, vq::LanguageId id) {
    const vq::Session s = sessionFor(id);
    std::u16string words;
    words.reserve(1024);
    std::size_t i = 0;
    for (auto _ : state) {
        words.clear();
        vq::appendSpelledValue(s, numberMix()[i], words);
        benchmark::DoNotOptimize(words.data());
        if (++i == numberMix().size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// Amounts of a few countries: the mix's values as whole units (an amount of no units is never
// negative: the speller writes it as plain zero), with subunits the value chooses.
struct Country {
    const char* name;
    int index;
};

const Country kCountries[] = {{"UnitedStates", 95}, {"Germany", 37}, {"Spain", 83},     {"Russia", 74},
                              {"India", 46},        {"China", 20},   {"JapanKanji", 52}};

struct Amount {
    bool negative;
    std::int64_t units;
    std::int32_t subunits;
};

std::vector<Amount> amountMix(int country) {
    const std::int32_t perUnit = vq::buildCountry(country).subunitsPerUnit;
    std::vector<Amount> amounts;
    for (std::int64_t v : numberMix()) {
        const std::int64_t units = v < 0 ? -v : v;
        amounts.push_back({v < 0 && units != 0, units, static_cast<std::int32_t>((units * 7 + 3) % perUnit)});
    }
    return amounts;
}

void readAmount(benchmark::State& state, int country) {
    const std::vector<Amount> amounts = amountMix(country);
    std::vector<std::u16string> words;
    for (const Amount& a : amounts) words.push_back(vq::amountWords(country, a.negative, a.units, a.subunits));
    vq::readAmountWords(words[0], country);  // learns the language and the country outside the timing
    std::size_t i = 0;
    for (auto _ : state) {
        const vq::AmountReading r = vq::readAmountWords(words[i], country);
        const Amount& a = amounts[i];
        if (!r.ok || r.negative != a.negative || r.units != a.units || r.subunits != a.subunits) {
            state.SkipWithError("amount words read back wrong");
            return;
        }
        benchmark::DoNotOptimize(r.units);
        if (++i == words.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// The cost of writing the same amounts' words.
void spellAmount(benchmark::State& state, int country) {
    const std::vector<Amount> amounts = amountMix(country);
    std::size_t i = 0;
    for (auto _ : state) {
        const Amount& a = amounts[i];
        const std::u16string words = vq::amountWords(country, a.negative, a.units, a.subunits);
        benchmark::DoNotOptimize(words.data());
        if (++i == amounts.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

#ifdef VELQUORANT_WITH_ICU
void parseIcu(benchmark::State& state, const Language& language) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(language.icuLocale), status);
    if (*language.icuRuleSet) format.setDefaultRuleSet(icu::UnicodeString(language.icuRuleSet), status);
    format.setLenient(true);
    if (U_FAILURE(status)) {
        state.SkipWithError(u_errorName(status));
        return;
    }
    std::vector<icu::UnicodeString> words;
    for (std::int64_t v : numberMix()) {
        icu::UnicodeString w;
        format.format(static_cast<int64_t>(v), w);
        words.push_back(w);
    }
    std::size_t i = 0;
    std::size_t wrong = 0;
    for (auto _ : state) {
        icu::Formattable result;
        UErrorCode parseStatus = U_ZERO_ERROR;
        format.parse(words[i], result, parseStatus);
        if (U_FAILURE(parseStatus) || result.getInt64(parseStatus) != numberMix()[i]) ++wrong;
        benchmark::DoNotOptimize(result);
        if (++i == words.size()) i = 0;
    }
    state.counters["wrong"] = static_cast<double>(wrong) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}
#endif

class Collector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> nsPerNumber;
    void ReportRuns(const std::vector<Run>& runs) override {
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

// Reading over spelling measured in pairs: passes over the whole mix, spelling then reading,
// taken in turns, and each one's fastest pass. Two benchmarks run one after the other can each
// fall in another of the machine's changes of speed (bench/README.md); passes in turns cannot
// both miss its fast spells. Only the numbers of the mix whose magnitude lies in [low, high).
double pairedRatio(vq::LanguageId id, std::int64_t low = 0, std::int64_t high = INT64_MAX) {
    const vq::Session s = sessionFor(id);
    const std::vector<std::u16string> all = wordsOf(id);
    std::vector<std::int64_t> values;
    std::vector<std::u16string> words;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::int64_t v = numberMix()[i];
        const std::int64_t magnitude = v < 0 ? -v : v;
        if (magnitude < low || magnitude >= high) continue;
        values.push_back(v);
        words.push_back(all[i]);
    }
    std::u16string spelled;
    spelled.reserve(1024);
    double fastestSpell = 1e300, fastestRead = 1e300;
    std::int64_t sum = 0;
    for (int round = 0; round < 7; ++round) {
        auto start = std::chrono::steady_clock::now();
        for (int pass = 0; pass < 4; ++pass)
            for (const std::int64_t v : values) {
                spelled.clear();
                vq::appendSpelledValue(s, v, spelled);
                benchmark::DoNotOptimize(spelled.data());
            }
        const auto spelledAt = std::chrono::steady_clock::now();
        for (int pass = 0; pass < 4; ++pass)
            for (const std::u16string& w : words) sum += vq::readWords(w, id, vq::Gender::Neuter).value;
        const auto readAt = std::chrono::steady_clock::now();
        fastestSpell = std::min(fastestSpell, std::chrono::duration<double>(spelledAt - start).count());
        fastestRead = std::min(fastestRead, std::chrono::duration<double>(readAt - spelledAt).count());
    }
    benchmark::DoNotOptimize(sum);
    return fastestRead / fastestSpell;
}

// CPU milliseconds of the first reading in a language or country: nearly all of it the learning.
double firstUseMs(auto&& read) {
    const std::clock_t start = std::clock();
    read();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

int main(int argc, char** argv) {
    // The learning, before anything else has learnt a language: every language once, then the
    // countries (whose languages are learnt by then: what remains is the country's own words).
    std::map<std::string, double> learnt;
    double allLanguages = 0;
    for (int l = 0; l < vq::kLanguageCount; ++l) {
        const auto id = static_cast<vq::LanguageId>(l);
        const double ms = firstUseMs([id] { vq::readWords(u"x", id, vq::Gender::Neuter); });
        allLanguages += ms;
        for (const Language& language : kLanguages)
            if (language.id == id) learnt[language.name] = ms;
    }
    for (const Country& c : kCountries) learnt[c.name] = firstUseMs([&c] { vq::readAmountWords(u"x", c.index); });
    for (const Language& l : kLanguages) {
        benchmark::RegisterBenchmark((std::string("readWords/") + l.name).c_str(), readVelquorant, l.id);
        benchmark::RegisterBenchmark((std::string("appendSpelledValue/") + l.name).c_str(), spellVelquorant, l.id);
#ifdef VELQUORANT_WITH_ICU
        if (*l.icuLocale) benchmark::RegisterBenchmark((std::string("icuParse/") + l.name).c_str(), parseIcu, l);
#endif
    }
    for (const Country& c : kCountries) {
        benchmark::RegisterBenchmark((std::string("readAmountWords/") + c.name).c_str(), readAmount, c.index);
        benchmark::RegisterBenchmark((std::string("amountWords/") + c.name).c_str(), spellAmount, c.index);
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    // paired, and then paired over the numbers of the mix below 1,000, of 1,000 to 999,999 and of
    // a million or more (40, 30 and 30 % of it).
    std::printf("\n%-14s %10s %10s %12s %12s %11s %8s %8s %8s %8s %10s\n", "language", "read", "spell", "ICU parse",
                "ICU / read", "read/spell", "paired", "<1e3", "<1e6", ">=1e6", "learn ms");
    auto figure = [&](const std::string& name) {
        const auto f = collector.nsPerNumber.find(name);
        return f == collector.nsPerNumber.end() ? -1.0 : f->second;
    };
    for (const Language& l : kLanguages) {
        const double read = figure(std::string("readWords/") + l.name);
        const double spell = figure(std::string("appendSpelledValue/") + l.name);
        const double icu = figure(std::string("icuParse/") + l.name);
        if (read < 0) continue;
        std::printf("%-14s %10.1f %10.1f %12.1f %12.1f %11.2f %8.2f %8.2f %8.2f %8.2f %10.1f\n", l.name, read, spell,
                    icu, icu > 0 ? icu / read : 0.0, spell > 0 ? read / spell : 0.0, pairedRatio(l.id),
                    pairedRatio(l.id, 0, 1000), pairedRatio(l.id, 1000, 1'000'000), pairedRatio(l.id, 1'000'000),
                    learnt[l.name]);
    }
    std::printf("learning all %d languages: %.0f ms\n", vq::kLanguageCount, allLanguages);
    std::printf("\n%-14s %10s %10s %11s %10s\n", "country", "read", "spell", "read/spell", "learn ms");
    for (const Country& c : kCountries) {
        const double read = figure(std::string("readAmountWords/") + c.name);
        const double spell = figure(std::string("amountWords/") + c.name);
        if (read < 0) continue;
        std::printf("%-14s %10.1f %10.1f %11.2f %10.1f\n", c.name, read, spell, spell > 0 ? read / spell : 0.0,
                    learnt[c.name]);
    }
    benchmark::Shutdown();
    return 0;
}
