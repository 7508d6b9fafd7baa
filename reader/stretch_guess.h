#pragma once
// A first guess cheaper than the word guess, for words as the speller writes them: the text is cut
// after the word of each step ("thousand", "millones", "万") and each stretch between the cuts is
// looked up whole in a table learnt from the speller, so that "three hundred forty-five thousand"
// is one lookup where the word guess makes five. The text is read where it lies: a copy would be
// read back before the stores that made it have settled, which costs more than the guess itself.
//
// Like the word guess, it is only a candidate: the reader spells the value again and compares.
// A language whose words it does not cut cleanly (a step's last letters also ending a count's
// word, say) is left to the word guess: learn() tries it on a sample of the speller's words and
// keeps it only where it reads nearly all of them.

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/session.h"
#include "reader/unit_hash.h"
#include "reader/wide_ends.h"
#include "reader/word_guess.h"

// The guess's small steps (a hash, a look-up, what is done at each end found) are made part of the
// loop that runs them: called, each pays for its call and keeps the running sum in memory.
#if defined(__GNUC__)
#define VQ_GUESS_INLINE __attribute__((always_inline))
#else
#define VQ_GUESS_INLINE
#endif

namespace vq::reader_detail {

class StretchGuess {
  public:
    // Learns the language's stretches from the speller in every gender. steps: the step values,
    // largest first, the last one 1; largestCounts: the largest count said before each.
    void learn(std::span<const Session> sessions, std::span<const std::int64_t> steps,
               std::span<const int> largestCounts, const WordGuess& words);

    // Whether the guess is worth trying in this language.
    bool usable() const { return usable_; }
    // Step words are looked for sixteen units at a time on processors with AVX2; for the tests,
    // the eight-unit way on any.
    void useWide(bool wide) {
        wideFinder_ = wide && wideEndsRun()
                          ? wideEndsFor({widePatternUnits_, widePatterns_, endUnits_, blankAfterStep_})
                          : nullptr;
    }

    // The value the stretches add up to, or false when a stretch is not known.
    bool guess(std::u16string_view text, std::int64_t& value) const;

  private:
    // A stretch in four bytes: a tag of 14 bits (13 bits of its hash, other than those that
    // choose its place, and the highest bit set, so that a taken place is never 0) over its
    // meaning in 18 (the count in 14 bits, the step's place in stepValues_ in 4, kZeroStep for the
    // word of zero). Each stretch lies within kWindow places of the one its hash chooses, and no
    // other with the same tag lies before it there: learn() doubles the table where a window is
    // crowded, and salts the hash where two stretches' tags meet (doubling it after eight salts).
    // So a look-up compares one window at once, with no loop whose length varies from one stretch
    // to the next; and the table of a few thousand stretches takes 32 or 64 KB.
    static constexpr std::size_t kWindow = 8;
    static constexpr unsigned kZeroStep = 15;
    // A step word ends at unit j: its last endUnits_ units, with blanks for what lies before the
    // text, packed into a key.
    std::uint64_t endKey(const char16_t* p, std::size_t j) const {
        if (j + 1 >= 4) {
            std::uint64_t four;
            std::memcpy(&four, p + j - 3, sizeof four);
            return endUnits_ == 4 ? four : four >> (16 * (4 - endUnits_));
        }
        std::uint64_t key = 0;
        for (std::size_t k = 0; k < endUnits_; ++k) {
            const std::size_t back = endUnits_ - 1 - k;  // units before j
            const char16_t c = back <= j ? p[j - back] : u' ';
            key |= static_cast<std::uint64_t>(c) << (16 * k);
        }
        return key;
    }
    bool gluedEnd(std::uint64_t key) const {
        for (const std::uint64_t k : gluedEnds_)
            if (k == key) return true;
        return false;
    }
    bool isEnd(std::uint64_t key) const {
        for (std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> endShift_;; i = (i + 1) & endMask_) {
            if (ends_[i] == key) return true;
            if (ends_[i] == 0) return false;
        }
    }
    // A hash of a stretch of n units read within it. Of one of 16 units or more, where the
    // language's stretches are told apart so (learn() checks), only its first 16 and last 16
    // units: eight loads, each pair multiplied into 128 bits and folded, with no loop whose length
    // varies. Else all its units (hashUnits).
    VQ_GUESS_INLINE std::uint64_t stretchHash(const char16_t* w, std::size_t n) const {
        std::uint64_t h = (n + 1) * 0x9E3779B97F4A7C15ull + salt_;
        if (n >= 16 && sampled_) {
            const auto fold = [](std::uint64_t x, std::uint64_t y) {
#if defined(__SIZEOF_INT128__)
                __extension__ using Wide = unsigned __int128;
                const Wide r = static_cast<Wide>(x) * y;
                return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
#else  // no 128-bit product: the high half mixed in by a rotate
                const std::uint64_t r = x * y;
                return r ^ (x << 32 | x >> 32) * 0x9E3779B97F4A7C15ull;
#endif
            };
            // One load a word: a copy of all four into an array goes through the stack.
            const auto at = [](const char16_t* from) {
                std::uint64_t x;
                std::memcpy(&x, from, sizeof x);
                return x;
            };
            const char16_t* end = w + n - 16;
            const std::uint64_t u[8] = {at(w),   at(w + 4),   at(w + 8),   at(w + 12),
                                        at(end), at(end + 4), at(end + 8), at(end + 12)};
            h ^= fold(u[0] ^ 0xA0761D6478BD642Full, u[1] ^ 0xE7037ED1A0B428DBull) ^
                 fold(u[2] ^ 0x8EBC6AF09C88C6E3ull, u[3] ^ 0x589965CC75374CC3ull) ^
                 fold(u[4] ^ 0x1D8E4E27C47D124Full, u[5] ^ 0xC2B2AE3D27D4EB4Full) ^
                 fold(u[6] ^ 0x165667B19E3779F9ull, u[7] ^ 0xD6E8FEB86659FD93ull);
            h *= 0x9E3779B97F4A7C15ull;
            return h ^ h >> 29;
        }
        return hashUnits(w, n, h);
    }
    // The 14 bits above the meaning's 18: 13 of the hash, the highest set.
    static std::uint32_t tagOf(std::uint64_t hash) {
        return static_cast<std::uint32_t>((hash * 0xD6E8FEB86659FD93ull) >> 51) << 18 | 1u << 31;
    }
    static constexpr std::uint32_t kTagBits = 0xFFFC0000u;
    // The place of the stretch of n units at w, its meaning below the tag, or 0 when it is not
    // known.
    VQ_GUESS_INLINE std::uint32_t find(const char16_t* w, std::size_t n) const {
        const std::uint64_t hash = stretchHash(w, n);
        const std::uint32_t tag = tagOf(hash);
        const std::uint32_t* window = table_.data() + (hash >> shift_);
#if defined(__SSE2__)
        // The tags of the eight places, compared at once.
        const __m128i bits = _mm_set1_epi32(static_cast<int>(kTagBits));
        const __m128i wanted = _mm_set1_epi32(static_cast<int>(tag));
        const auto four = [&](std::size_t i) {
            const __m128i places = _mm_loadu_si128(reinterpret_cast<const __m128i*>(window + i));
            return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(places, bits), wanted)));
        };
        const unsigned found = static_cast<unsigned>(four(0)) | static_cast<unsigned>(four(4)) << 4;
        return found != 0 ? window[__builtin_ctz(found)] : 0;
#else
        for (std::size_t i = 0; i < kWindow; ++i)
            if ((window[i] & kTagBits) == tag) return window[i];
        return 0;
#endif
    }
    // Calls cut(b, e) for each stretch [b, e) of the text from `from` on, the blank after a step
    // word left out; false as soon as cut does.
    template <typename Cut>
    bool stretches(const char16_t* p, std::size_t n, std::size_t from, Cut cut) const;
    // A text of more stretches than this is left to the word guess: the speller's words have one
    // a step at most, and a zero word between some.
    static constexpr std::size_t kMostStretches = 32;
    // Makes the table of the stretches learnt, each with its meaning (see kWindow); false if no
    // size and salt tried makes one.
    bool build(const std::vector<std::pair<std::u16string, std::uint32_t>>& learnt);
    void insertEnd(std::uint64_t key);
    // Leaves the guess unusable, its tables emptied.
    void forget();
    // How many of a step word's last units the eight-unit blocks compare (the first 0 where
    // fewer); the sixteen-unit ones compare all endUnits_.
    std::size_t patternLength() const { return endUnits_ < 3 ? endUnits_ : 3; }

    bool usable_ = false;
    bool blankAfterStep_ = true;  // a step's word is followed by a blank or the end, never glued on
    std::size_t endUnits_ = 2;
    std::u16string minus_;             // the minus words and their blank
    std::uint64_t lastUnits_[4] = {};  // a bit for each (unit & 255) a step word ends with
    // A step word's last one to three units (patternLength()), when there are eight such endings
    // at most (else none), each in every lane, to compare eight places at once.
    EndPattern patternUnits_[8] = {};
    std::size_t patterns_ = 0;
    // The same with all endUnits_ units, for the sixteen-unit blocks.
    EndPattern widePatternUnits_[8] = {};
    std::size_t widePatterns_ = 0;
    WideEndsFinder wideFinder_ = nullptr;  // the sixteen-unit search compiled for them, where it runs
    std::vector<std::uint64_t> ends_;
    std::vector<std::uint64_t> gluedEnds_;  // the ends of step words some words are glued onto
    std::vector<std::u16string> longer_;    // what makes such a step word a longer one ("ta")
    std::size_t endMask_ = 0;
    int endShift_ = 64;
    std::vector<std::uint32_t> table_;
    std::uint64_t salt_ = 0;
    bool sampled_ = true;                // stretches of 16 units or more hashed by their first and last 16
    std::uint64_t stepValues_[16] = {};  // the step values, largest first; 0 past them and for kZeroStep
    int shift_ = 64;
};

}  // namespace vq::reader_detail
