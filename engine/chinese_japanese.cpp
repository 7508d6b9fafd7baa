// Chinese and Japanese count in myriads: groups of four digits below 10^4, 10^8 and 10^12.
// Chinese writes the financial digit forms and a zero filler wherever places are skipped, as
// cheques require; Japanese never writes a zero inside a number.

#include <array>
#include <string_view>

#include "engine/speller_parts.h"

namespace vq::detail {

namespace {

// The words of 0-999 in the Feminine column, as they stand; below 100 straight from the group
// table, which holds them unchanged there (no hundreds word to tidy against).
template <typename Lang>
class DigitWriter {
  public:
    explicit DigitWriter(const Lang& lang) : lang_(lang), table_(groupTableOf(lang)) {}
    void put(std::int64_t d, BasicWordBuffer<CharOf<Lang>>& words) const {
        if (table_ != nullptr && d >= 0 && d < 100) {
            words.template putPadded<BasicGroupWords<CharOf<Lang>>::kLongest>(
                table_->text(Gender::Feminine, static_cast<int>(d)));
            return;
        }
        const GroupCellsOf<Lang> cells = groupCellsIn(lang_, static_cast<int>(d), Gender::Feminine);
        words.put(*cells.hundreds);
        words.put(*cells.units);
    }

  private:
    const Lang& lang_;
    const BasicGroupWords<CharOf<Lang>>* table_;
};

// Where the character before the one at i starts (UTF-8 continuation bytes are 10xxxxxx).
template <typename Char>
std::size_t previousCharacter(const Char* w, std::size_t i) {
    --i;
    if constexpr (sizeof(Char) == 1)
        while (i > 0 && (static_cast<unsigned char>(w[i]) & 0xC0) == 0x80) --i;
    return i;
}

// Where the character at i ends.
template <typename Char>
std::size_t nextCharacter(const Char* w, std::size_t i, std::size_t size) {
    ++i;
    if constexpr (sizeof(Char) == 1)
        while (i < size && (static_cast<unsigned char>(w[i]) & 0xC0) == 0x80) ++i;
    return i;
}

// Whether two characters of a few units each are the same, compared in line (a call to memcmp
// per character would cost more than the comparison).
template <typename Char>
bool sameCharacter(const Char* a, std::size_t aLength, const Char* b, std::size_t bLength) {
    if (aLength != bLength) return false;
    for (std::size_t k = 0; k < aLength; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

// Turns the 零零 of a group with zero hundreds and tens into one 零 (the first equal pair of the
// words so far only), then drops the fillers left at the end. Pairs ending below pairFreeBelow
// were looked for before and are not there; the mark moves on with the words.
template <typename Char>
void cleanUpChinese(BasicWordBuffer<Char>& words, std::size_t& pairFreeBelow, std::basic_string_view<Char> zero) {
    const Char* w = words.data();
    const std::size_t first = words.empty() ? 1 : nextCharacter(w, 0, words.size());
    std::size_t i = pairFreeBelow > first ? pairFreeBelow : first;
    while (i < words.size()) {
        const std::size_t before = previousCharacter(w, i);
        const std::size_t after = nextCharacter(w, i, words.size());
        if (sameCharacter(w + before, i - before, w + i, after - i)) {
            words.erase(before, i - before);
            break;
        }
        i = after;
    }
    // Up to the erased pair (or the end) the words hold no pair; the character kept from the
    // pair starts the part still to look at.
    pairFreeBelow = i;
    while (words.view().ends_with(zero)) words.truncate(words.size() - zero.size());
    if (pairFreeBelow > words.size()) pairFreeBelow = words.size();
}

// Joins a last word with the 10^12 word into one where the record says so: romaji " iti" becomes
// " itchou". Returns whether the words ended so and were changed.
template <typename Lang>
bool fuseWithLargest(const Lang& lang, BasicWordBuffer<CharOf<Lang>>& words) {
    for (const auto& f : lang.fusedWithLargest) {
        if (f.ending.empty()) break;
        if (!words.view().ends_with(f.ending.view())) continue;
        words.truncate(words.size() - f.ending.view().size());
        for (const auto c : f.fused.view()) words.put(c);
        return true;
    }
    return false;
}

}  // namespace

template <typename Lang>
void writeChineseJapaneseIn(const Lang& lang, std::int64_t value, BasicWordBuffer<CharOf<Lang>>& words) {
    using Char = CharOf<Lang>;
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
    const DigitWriter<Lang> digits(lang);
    std::size_t pairFreeBelow = 1;
    bool earlierNonzero = false;
    for (int i = 0; i < 4; ++i) {
        const std::int64_t g = groups[i];
        if (g == 0) continue;
        const std::int64_t th = g / 1000, r = g % 1000;
        if (!chinese) {
            if (th != 0 && !lang.fusedThousands[th].empty()) {
                words.put(lang.fusedThousands[th]);  // the sound changes: " san zen", " hassen"
            } else {
                if (th >= 2) digits.put(th, words);
                if (th != 0) words.put(lang.scalePlural[1]);
            }
            digits.put(r, words);
        } else {
            // A zero thousands digit after any nonzero group is a skipped place: 壹億零壹.
            if (th == 0 && earlierNonzero) {
                words.put(lang.skippedPlace);
            } else if (th != 0) {
                digits.put(th, words);
                words.put(lang.scalePlural[1]);
            }
            const std::int64_t h = r / 100, t = (g % 100) / 10, u = g % 10;
            if (h == 0 && th != 0) {
                words.put(lang.skippedPlace);
            } else if (h != 0) {
                digits.put(h, words);
                words.put(lang.hundredsMark);
            }
            if (t == 0 && (th != 0 || h != 0)) {
                words.put(lang.skippedPlace);
            } else if (t != 0) {
                digits.put(t, words);
                words.put(lang.tensMark);
            }
            if (u != 0) digits.put(u, words);
            cleanUpChinese(words, pairFreeBelow, lang.skippedPlace.view());
        }
        if (i == 0 && fuseWithLargest(lang, words)) {
            // "itchou", "hatchou", "zyutchou" are written in place of the last word and " chou".
        } else if (i < 3) {
            words.put(lang.scalePlural[4 - i]);
        }
        earlierNonzero = true;
    }
    if (!words.empty() && words.data()[0] == Char(' ')) {
        std::size_t b = 0;
        while (b < words.size() && isBlankUnit(words.data()[b])) ++b;
        words.dropFront(b);
    }
}

template void writeChineseJapaneseIn(const Language&, std::int64_t, WordBuffer&);
template void writeChineseJapaneseIn(const Utf8Language&, std::int64_t, Utf8WordBuffer&);

void writeChineseJapanese(const Session& s, std::int64_t value, WordBuffer& words) {
    writeChineseJapaneseIn(s.currentLanguage, value, words);
}

}  // namespace vq::detail
