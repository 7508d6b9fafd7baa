// Chinese and Japanese count in myriads: groups of four digits below 10^4, 10^8 and 10^12.
// Chinese writes the financial digit forms and a zero filler wherever places are skipped, as
// cheques require; Japanese never writes a zero inside a number.

#include <array>

#include "engine/speller_parts.h"

namespace vq::detail {

namespace {

constexpr char16_t kZero = u'零';
constexpr char16_t kHundred = u'佰';
constexpr char16_t kTen = u'拾';

void putDigit(const Session& s, std::int64_t d, WordBuffer& words) {
    const GroupCells cells = groupCells(s, static_cast<int>(d), GroupGender::Feminine);
    words.put(*cells.hundreds);
    words.put(*cells.units);
}

// Turns the 零零 of a group with zero hundreds and tens into one 零 (the first equal pair of the
// words so far only), then drops the fillers left at the end.
void cleanUpChinese(WordBuffer& words) {
    const char16_t* w = words.data();
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (w[i] == w[i - 1]) {
            words.eraseAt(i - 1);
            break;
        }
    }
    while (!words.empty() && words.back() == kZero) words.popBack();
}

}  // namespace

void writeChineseJapanese(const Session& s, std::int64_t value, WordBuffer& words) {
    const Idioma& lang = s.currentLanguage;
    const bool chinese = lang.languageId == LanguageId::Chinese;
    std::int64_t v = value;
    if (v < 0) {
        words.put(lang.minusWord);
        v = -v;
    }
    const std::array<std::int64_t, 4> groups = {
        v / 1'000'000'000'000,
        (v % 1'000'000'000'000) / 100'000'000,
        (v % 100'000'000) / 10'000,
        v % 10'000,
    };
    bool earlierNonzero = false;
    for (int i = 0; i < 4; ++i) {
        const std::int64_t g = groups[i];
        if (g == 0) continue;
        const std::int64_t th = g / 1000, r = g % 1000;
        if (!chinese) {
            if (th >= 2) putDigit(s, th, words);
            if (th != 0) words.put(lang.scalePlural[1]);
            putDigit(s, r, words);
        } else {
            // A zero thousands digit after any nonzero group is a skipped place: 壹億零壹.
            if (th == 0 && earlierNonzero) {
                words.put(kZero);
            } else if (th != 0) {
                putDigit(s, th, words);
                words.put(lang.scalePlural[1]);
            }
            const std::int64_t h = r / 100, t = (g % 100) / 10, u = g % 10;
            if (h == 0 && th != 0) {
                words.put(kZero);
            } else if (h != 0) {
                putDigit(s, h, words);
                words.put(kHundred);
            }
            if (t == 0 && (th != 0 || h != 0)) {
                words.put(kZero);
            } else if (t != 0) {
                putDigit(s, t, words);
                words.put(kTen);
            }
            if (u != 0) putDigit(s, u, words);
            cleanUpChinese(words);
        }
        if (i < 3) words.put(lang.scalePlural[4 - i]);
        earlierNonzero = true;
    }
    if (!words.empty() && words.data()[0] == u' ') {
        std::size_t b = 0;
        while (b < words.size() && words.data()[b] <= u' ') ++b;
        words.dropFront(b);
    }
}

}  // namespace vq::detail
