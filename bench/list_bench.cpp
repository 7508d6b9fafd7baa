// The list translations over large texts: every number of a text (as the clipboard command and
// `velquorant-cli --find` do it) and long runs of money amounts. Two sizes show how the cost grows.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "clipboard/numbers.h"
#include "currency/amount.h"
#include "currency/countries.h"
#include "engine/engine.h"

namespace {

// About 10 bytes of text per number: words, punctuation and line breaks around numbers of mixed
// sizes, with and without thousand separators.
std::u16string textWithNumbers(int count) {
    std::mt19937_64 random(7);
    std::u16string text;
    text.reserve(static_cast<std::size_t>(count) * 11);
    for (int i = 0; i < count; ++i) {
        const int kind = static_cast<int>(random() % 10);
        std::uint64_t v = kind < 4 ? random() % 1000 : kind < 7 ? random() % 1'000'000 : random() % 1'000'000'000'000;
        std::string digits = std::to_string(v);
        if (kind % 2 == 1 && digits.size() > 3) {
            for (int p = static_cast<int>(digits.size()) - 3; p > 0; p -= 3)
                digits.insert(static_cast<std::size_t>(p), 1, ',');
        }
        text += i % 3 == 0 ? u"n=" : u"; ";
        text.append(digits.begin(), digits.end());
        if (i % 8 == 7) text += u"\r\n";
    }
    return text;
}

void findAndTranslateIntegers(benchmark::State& state) {
    const std::u16string text = textWithNumbers(static_cast<int>(state.range(0)));
    vq::Session s;
    s.currentLanguage = vq::buildLanguage(vq::LanguageId::EnglishUS);
    for (auto _ : state) {
        vq::ListTranslation r = vq::translateIntegerList(s, text);
        benchmark::DoNotOptimize(r.text.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
    state.counters["text_MB_utf16"] = static_cast<double>(text.size() * 2) / 1e6;
}
BENCHMARK(findAndTranslateIntegers)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The same text line by line, the entries streamed out in pieces, as `velquorant-cli --find` does.
void findAndTranslateIntegersStreamed(benchmark::State& state) {
    const std::u16string text = textWithNumbers(static_cast<int>(state.range(0)));
    vq::Session s;
    s.currentLanguage = vq::buildLanguage(vq::LanguageId::EnglishUS);
    std::u16string out;
    for (auto _ : state) {
        vq::forEachLine(text, [&](std::u16string_view line) {
            vq::findNumbersInLine(s, line, [&](std::u16string_view token) {
                vq::appendIntegerEntry(s, token, out);
                if (out.size() > 32768) {
                    benchmark::DoNotOptimize(out.data());
                    out.clear();
                }
            });
        });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(findAndTranslateIntegersStreamed)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Amounts of four countries in turn (Spain, United States, Russia, China), each typed with
// separators the amount speller reads.
void translateAmounts(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::mt19937_64 random(11);
    std::vector<std::u16string> amounts;
    amounts.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        std::string a = std::to_string(random() % 100'000'000) + "," + std::to_string(10 + random() % 90);
        amounts.emplace_back(a.begin(), a.end());
    }
    const int countries[] = {83, 95, 74, 20};
    vq::Session s;
    s.decimalSeparatorInNumber = true;
    s.userThousandSeparator = u'.';
    s.userDecimalSeparator = u',';
    std::u16string out;
    for (auto _ : state) {
        for (int c = 0; c < 4; ++c) {
            vq::applyCountry(s, countries[c]);
            out.clear();
            for (std::size_t i = static_cast<std::size_t>(c); i < amounts.size(); i += 4) {
                vq::appendAmountEntry(s, amounts[i], out);
                // Streamed as the command-line companion writes it: in pieces of about 64 KiB.
                if (out.size() > 32768) {
                    benchmark::DoNotOptimize(out.data());
                    out.clear();
                }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(translateAmounts)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
