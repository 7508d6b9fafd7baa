// Chinese and Japanese count in myriads: groups of four digits below 10^4, 10^8 and 10^12.
// Chinese writes the financial digit forms and a zero filler wherever places are skipped, as
// cheques require; Japanese never writes a zero inside a number.

#include <array>

#include "engine/speller.h"

namespace vq {

namespace {

constexpr char16_t kZero = u'零';
constexpr std::u16string_view kHundred = u"佰";
constexpr std::u16string_view kTen = u"拾";

void appendDigit(const Session& s, std::int64_t d, std::u16string& out) {
    appendGroup(s, static_cast<int>(d), GroupGender::Feminine, out);
}

// Turns the 零零 of a group with zero hundreds and tens into one 零 (the first equal pair only),
// then drops the fillers left at the end.
void cleanUpChinese(std::u16string& out) {
    for (std::size_t i = 1; i < out.size(); ++i) {
        if (out[i] == out[i - 1]) {
            out.erase(i - 1, 1);
            break;
        }
    }
    while (!out.empty() && out.back() == kZero) out.pop_back();
}

}  // namespace

std::u16string spellChineseJapanese(const Session& s, std::int64_t value) {
    const Idioma& lang = s.currentLanguage;
    const bool chinese = lang.languageId == LanguageId::Chinese;
    std::u16string out;
    std::int64_t v = value;
    if (v < 0) {
        out += lang.minusWord.view();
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
            if (th >= 2) appendDigit(s, th, out);
            if (th != 0) out += lang.scalePlural[1].view();
            appendGroup(s, static_cast<int>(r), GroupGender::Feminine, out);
        } else {
            // A zero thousands digit after any nonzero group is a skipped place: 壹億零壹.
            if (th == 0 && earlierNonzero) {
                out += kZero;
            } else if (th != 0) {
                appendDigit(s, th, out);
                out += lang.scalePlural[1].view();
            }
            const std::int64_t h = r / 100, t = (g % 100) / 10, u = g % 10;
            if (h == 0 && th != 0) {
                out += kZero;
            } else if (h != 0) {
                appendDigit(s, h, out);
                out += kHundred;
            }
            if (t == 0 && (th != 0 || h != 0)) {
                out += kZero;
            } else if (t != 0) {
                appendDigit(s, t, out);
                out += kTen;
            }
            if (u != 0) appendDigit(s, u, out);
            cleanUpChinese(out);
        }
        if (i < 3) out += lang.scalePlural[4 - i].view();
        earlierNonzero = true;
    }
    if (!out.empty() && out.front() == u' ') {
        std::size_t b = 0;
        while (b < out.size() && out[b] <= u' ') ++b;
        out.erase(0, b);
    }
    return out;
}

}  // namespace vq
