// Chinese and Japanese count in myriads: groups of four digits below 10^4, 10^8 and 10^12.
// Chinese writes the financial digit forms and a zero filler wherever places are skipped, as
// cheques require; Japanese never writes a zero inside a number.

#include <array>

#include "engine/speller_parts.h"

namespace vq::detail {

namespace {

// The words of 0-999 in the Feminine column, as they stand; below 100 straight from the group
// table, which holds them unchanged there (no hundreds word to tidy against).
class DigitWriter {
  public:
    explicit DigitWriter(const Session& s)
        : s_(s),
          table_(s.currentLanguage.groupWords.slot ? &s.currentLanguage.groupWords.slot->get(s.currentLanguage)
                                                   : nullptr) {}
    void put(std::int64_t d, WordBuffer& words) const {
        if (table_ != nullptr && d >= 0 && d < 100) {
            words.putPadded<GroupWords::kLongest>(table_->text(Gender::Feminine, static_cast<int>(d)));
            return;
        }
        const GroupCells cells = groupCells(s_, static_cast<int>(d), GroupGender::Feminine);
        words.put(*cells.hundreds);
        words.put(*cells.units);
    }

  private:
    const Session& s_;
    const GroupWords* table_;
};

// Turns the 零零 of a group with zero hundreds and tens into one 零 (the first equal pair of the
// words so far only), then drops the fillers left at the end. Pairs ending below pairFreeBelow
// were looked for before and are not there; the mark moves on with the words.
void cleanUpChinese(WordBuffer& words, std::size_t& pairFreeBelow, char16_t skippedPlace) {
    const char16_t* w = words.data();
    std::size_t i = pairFreeBelow > 1 ? pairFreeBelow : 1;
    for (; i < words.size(); ++i) {
        if (w[i] == w[i - 1]) {
            words.eraseAt(i - 1);
            break;
        }
    }
    // Up to the erased pair (or the end) the words hold no pair; the unit kept from the pair
    // starts the part still to look at.
    pairFreeBelow = i;
    while (!words.empty() && words.back() == skippedPlace) words.popBack();
    if (pairFreeBelow > words.size()) pairFreeBelow = words.size();
}

// Romaji joins 1, 8 and 10 with the 10^12 word into one: " iti" becomes " itchou" (the record's
// fusedWithLargest). Returns whether the words ended so and were changed.
bool fuseWithLargest(const Language& lang, WordBuffer& words) {
    const std::u16string_view written = words.view();
    for (const WordFusion& f : lang.fusedWithLargest) {
        if (f.ending.empty() || !written.ends_with(f.ending)) continue;
        words.truncate(words.size() - f.ending.size());
        for (char16_t c : f.fused) words.put(c);
        return true;
    }
    return false;
}

}  // namespace

void writeChineseJapanese(const Session& s, std::int64_t value, WordBuffer& words) {
    const Language& lang = s.currentLanguage;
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
    const DigitWriter digits(s);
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
            cleanUpChinese(words, pairFreeBelow, lang.skippedPlace);
        }
        if (i == 0 && fuseWithLargest(lang, words)) {
            // "itchou", "hatchou", "zyutchou" are written in place of the last word and " chou".
        } else if (i < 3) {
            words.put(lang.scalePlural[4 - i]);
        }
        earlierNonzero = true;
    }
    if (!words.empty() && words.data()[0] == u' ') {
        std::size_t b = 0;
        while (b < words.size() && words.data()[b] <= u' ') ++b;
        words.dropFront(b);
    }
}

}  // namespace vq::detail
