#pragma once
// The speller's words for every value from -999 to 999, kept whole: a text that is one of them is
// found by one look-up and one compare, with no words to add up and no value to spell again. Most
// numbers people write are of this size, and their words are short, so that what reading costs
// beyond the spelling (the guess, the call to the speller) would be most of their cost.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/session.h"
#include "reader/unit_hash.h"

namespace vq::reader_detail {

class WholeWords {
  public:
    static constexpr std::int64_t kLargest = 999;

    // Learns the words of -kLargest...kLargest in the session's language and gender.
    void learn(const Session& session);

    // Whether the text is, unit for unit, the words of one of those values; the value if so.
    bool find(std::u16string_view text, std::int64_t& value) const {
        const std::size_t n = text.size();
        if (n - 1 >= longest_) return false;  // empty or longer than any of them
        // Longer than the words of any value not below 0, and not begun as those of the values below.
        if (n > longestNotNegative_ && text[0] != negativeStart_) return false;
        const std::uint64_t h = hash(text.data(), n);
        const std::uint32_t tag = static_cast<std::uint32_t>(h) & kTagMask;
        for (std::size_t i = static_cast<std::size_t>(h >> shift_);; i = (i + 1) & mask_) {
            const std::uint32_t place = places_[i];
            if (place == 0) return false;
            if ((place >> kIndexBits) != tag) continue;
            const Entry& e = entries_[(place & kIndexMask) - 1];
            if (e.length == n && std::memcmp(units_.data() + e.begin, text.data(), n * sizeof(char16_t)) == 0) {
                value = e.value;
                return true;
            }
        }
    }

    // The same words for the same values (the units alone could be cut into words otherwise).
    bool operator==(const WholeWords& other) const { return entries_ == other.entries_ && units_ == other.units_; }

  private:
    // A place of the table in four bytes, so that a text that is none of the words reads a few
    // of them in one cache line: the entry's index + 1 (0 for a free place) under 21 bits of its
    // words' hash (other than those that choose the place).
    static constexpr unsigned kIndexBits = 11;
    static constexpr std::uint32_t kIndexMask = (1u << kIndexBits) - 1;
    static constexpr std::uint32_t kTagMask = (1u << (32 - kIndexBits)) - 1;
    static_assert(2 * kLargest + 1 < kIndexMask);
    struct Entry {
        std::uint32_t begin = 0;  // the words, in units_
        std::uint16_t length = 0;
        std::int16_t value = 0;
        bool operator==(const Entry&) const = default;
    };
    static std::uint64_t hash(const char16_t* w, std::size_t n) {
        return hashUnits(w, n, (n + 1) * 0x9E3779B97F4A7C15ull);
    }

    std::vector<std::uint32_t> places_;
    std::vector<Entry> entries_;
    std::u16string units_;
    std::size_t longest_ = 0;
    // The longest words of a value from 0 up, and the unit that begins the words of every value
    // below 0 (the minus word's first); where those begin otherwise, longestNotNegative_ is
    // longest_, so that every text short enough is looked up.
    std::size_t longestNotNegative_ = 0;
    char16_t negativeStart_ = 0;
    std::size_t mask_ = 0;
    int shift_ = 64;
};

}  // namespace vq::reader_detail
