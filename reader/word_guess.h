#pragma once
// A first guess of the value of words as the speller writes them, from their words alone: the text
// is cut at its blanks (and hyphens, in the languages written in Latin letters; and between Chinese
// and Japanese characters, each of which is a word of its own), each word is looked up in a small
// table learnt from the speller, and the words are added up as counts, multipliers ("hundred") and
// steps ("thousand"). A word the table does not hold ends the guess.
//
// The guess is only ever a candidate: the reader spells it once and accepts it only when the words
// are the text's, unit for unit. It costs a pass over the text and a lookup per word, against the
// search's walk through every piece of the vocabulary. The reader tries the guess by stretches
// (reader/stretch_guess.h) first, which looks up a step's words whole; this one reads what that
// one does not, and gives that one the meaning of each stretch it learns.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/session.h"

namespace vq::reader_detail {

// Sums beyond this are no words the speller writes; the guesses stop before any product overflows.
inline constexpr std::int64_t kGuessLimit = 10'000'000'000'000'000;

// Adds a count of a step to the total of the steps said before it, as the words say it: steps in
// falling order are added, as nearly all words say them, with no division; a larger step after a
// smaller one counts what is said below it ("mil millones"). A count of 0 is the step's word
// alone: one of it, or (after a smaller step) the count said before it. False past kGuessLimit.
inline bool addStepCount(std::int64_t count, std::int64_t step, std::int64_t& total, std::int64_t& lastStep) {
    std::int64_t added = 0;
    if (lastStep == 0 || step < lastStep) {
        if (__builtin_mul_overflow(count == 0 ? 1 : count, step, &added) ||
            __builtin_add_overflow(total, added, &total))
            return false;
    } else {
        const std::int64_t counted = count == 0 && total % step == 0 ? 1 : count;
        if (__builtin_mul_overflow(total % step + counted, step, &added)) return false;
        total = total / step * step + added;
    }
    lastStep = step;
    return total <= kGuessLimit;
}

struct WordMeaning {
    enum class Kind : std::uint8_t { Add, Multiply, Step, Minus, Zero, Glue };
    Kind kind = Kind::Add;
    std::int64_t value = 0;
    std::int64_t count = 0;  // a step said with its count in one word (the romaji "hatchou"): that count
};

class WordGuess {
  public:
    // Learns the words of every count and step from the speller, in every gender.
    // groupLargest: the largest count said before a step (999; 9999 for myriads; 999 below a Hindi
    // thousand). steps: the step values, largest first, the last one 1.
    void learn(std::span<const Session> sessions, bool hyphenIsBlank, int groupLargest,
               std::span<const std::int64_t> steps);

    // The value the words add up to, or false when a word is not known or they add up to nothing.
    bool guess(std::u16string_view text, std::int64_t& value) const { return read<false>(text, value, nullptr); }

    // The value of the words at the start of the text that name a number, and in rest where the
    // first word that does not belong to them starts (the text's size when they all do); false
    // when the text does not start with a number's words. For the words of an amount, whose unit
    // and subunit words follow the number's.
    bool guessLeading(std::u16string_view text, std::int64_t& value, std::size_t& rest) const {
        return read<true>(text, value, &rest);
    }

    // Whether the speller writes this word to join others, meaning nothing by itself ("y", "and"),
    // as it stands or in the compared form (reader/text_key.h): for where reading stopped, to tell
    // a joining word from a word cut short ("cen") or in the wrong form ("miljoona").
    bool joins(std::u16string_view word) const;

    // Whether the word is one of a step's words ("millions", "mil"), as it stands or in the
    // compared form.
    bool isStep(std::u16string_view word) const;

  private:
    // Whether the word (as it stands or in the compared form) has a meaning of this kind.
    bool means(std::u16string_view word, WordMeaning::Kind kind) const;
    // A word's first and last four letters (fewer: all of them, and 0) and a hash of them: words of
    // up to eight letters compare in two loads, with no loop.
    struct Key {
        std::uint64_t head = 0, tail = 0;
        std::uint32_t hash = 0;
    };
    struct Slot {
        std::uint64_t head = 0, tail = 0;
        std::uint32_t begin = 0;   // in pool_
        std::uint16_t length = 0;  // 0: a free slot
        WordMeaning meaning;
    };
    // Chinese and Japanese numerals (ideographs, and 〇), each a word; kana runs stay whole words.
    static bool isCjk(char16_t c) {
        return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || c == 0x3007;
    }
    bool isBreak(char16_t c) const { return c == u' ' || (hyphenIsBlank_ && c == u'-'); }
    static std::uint64_t fourAt(const char16_t* w) {
        std::uint64_t four;
        std::memcpy(&four, w, sizeof four);
        return four;
    }
    // The key of a word with at least three readable units past its end (a padded text): every
    // load is made whatever the length, and what lies past a short word is masked off, so that the
    // key costs no branch on the length.
    static Key keyOfPadded(const char16_t* w, std::size_t n) {
        static constexpr std::uint64_t kHeadMask[5] = {0, 0xFFFF, 0xFFFF'FFFF, 0xFFFF'FFFF'FFFF, ~0ull};
        Key k;
        k.head = fourAt(w) & kHeadMask[n < 4 ? n : 4];
        const std::uint64_t tailWanted = n > 4 ? ~0ull : 0;
        k.tail = fourAt(w + (n > 4 ? n - 4 : 0)) & tailWanted;
        // Long compounds share their ends and often their starts: four letters of the middle too.
        const std::uint64_t middleWanted = n > 8 ? ~0ull : 0;
        const std::uint64_t middle = fourAt(w + (n > 8 ? (n - 4) / 2 : 0)) & middleWanted;
        // Each part multiplied in turn, so that a difference in any of them reaches every bit.
        std::uint64_t h = (k.head ^ n) * 0x9E3779B97F4A7C15ull;
        h = (h ^ h >> 32 ^ k.tail) * 0xC2B2AE3D27D4EB4Full;
        h = (h ^ h >> 32 ^ middle) * 0x165667B19E3779F9ull;
        k.hash = static_cast<std::uint32_t>(h >> 32);
        return k;
    }
    // The same for a word with nothing readable past it: a word of four letters or more is read
    // within itself, a shorter one from a padded copy.
    static Key keyOf(const char16_t* w, std::size_t n) {
        if (n >= 4) return keyOfPadded(w, n);
        char16_t padded[8] = {};
        for (std::size_t i = 0; i < n; ++i) padded[i] = w[i];
        return keyOfPadded(padded, n);
    }
    // The value that words of these meanings add up to.
    class Sum {
      public:
        inline bool add(const WordMeaning& m);
        bool result(std::int64_t& value) const;

      private:
        inline bool count(std::int64_t v, bool multiply);
        std::int64_t total_ = 0, small_ = 0, last_ = 0, lastStep_ = 0;
        bool negative_ = false, any_ = false;
    };
    template <bool kLeading>
    bool read(std::u16string_view text, std::int64_t& value, std::size_t* rest) const;
    // Learns what the one word of a count's words not known yet means: a glue word, or the count
    // that makes the words add up to the value.
    void learnUnknown(const std::vector<std::u16string_view>& words, std::int64_t value);
    // Learns the two words before a smaller step's word that make it this step ("milhares de
    // milhões", thousands of millions): a step and a joining word, where the words then add up.
    void learnStepPhrase(const std::vector<std::u16string_view>& words, std::int64_t step, std::int64_t value);
    // A word not known as a whole, cut at a step written inside it ("neununddreißigtausendvier"):
    // the words before and after it looked up and added to the sum.
    bool addGlued(const char16_t* w, std::size_t n, Sum& sum, int depth = 0) const;
    static std::size_t findGlued(const char16_t* w, std::size_t n, std::u16string_view step);
    // The meaning of a word whose key is known; the letters past the first and last four are
    // compared four at a time, within the word.
    const WordMeaning* findKey(const char16_t* w, std::size_t n, const Key& key) const {
        for (std::uint32_t i = key.hash & mask_;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.length == 0) return nullptr;
            if (s.length == n && s.head == key.head && s.tail == key.tail && (n <= 8 || sameMiddle(w, s)))
                return &s.meaning;
        }
    }
    bool sameMiddle(const char16_t* w, const Slot& s) const {
        const char16_t* known = pool_.data() + s.begin;
        const std::size_t n = s.length;
        std::size_t k = 4;
        for (; k + 8 < n; k += 4)
            if (fourAt(w + k) != fourAt(known + k)) return false;
        return fourAt(w + n - 8) == fourAt(known + n - 8);
    }
    const WordMeaning* find(const char16_t* w, std::size_t n) const {
        if (n == 0 || n > 0xFFFF || slots_.empty()) return nullptr;
        return findKey(w, n, keyOf(w, n));
    }
    // The same for a word of a padded text (see keyOfPadded).
    const WordMeaning* findPadded(const char16_t* w, std::size_t n) const {
        if (n == 0 || n > 0xFFFF) return nullptr;
        return findKey(w, n, keyOfPadded(w, n));
    }
    const WordMeaning* find(std::u16string_view w) const { return w.empty() ? nullptr : find(w.data(), w.size()); }
    WordMeaning* findMutable(std::u16string_view w) { return const_cast<WordMeaning*>(find(w)); }
    void add(std::u16string_view word, WordMeaning meaning);  // the first meaning learnt stays
    void words(std::u16string_view text, std::vector<std::u16string_view>& out) const;
    void rebuild(std::size_t size);

    bool hyphenIsBlank_ = false;
    std::vector<Slot> slots_;
    std::uint32_t mask_ = 0;
    std::size_t used_ = 0;
    std::u16string pool_;
    // The steps that the languages which write a number in one word ("tausend", "mila", "tuhatta")
    // put inside their words, as they end the words of a few counts of them.
    std::vector<std::pair<std::u16string, WordMeaning>> glued_;
};

}  // namespace vq::reader_detail
