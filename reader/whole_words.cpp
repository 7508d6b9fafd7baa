/*
 * Spells the values from -999 to 999 in turn and files their words in an open-addressed hash
 * table, which find probes with the same hash, shift and mask; each call rebuilds the table from
 * empty.
 */
#include "reader/whole_words.h"

#include "engine/speller.h"

namespace vq::reader_detail {

void WholeWords::learn(const Session& session) {
    const std::size_t count = 2 * kLargest + 1;
    std::size_t size = 1;
    while (size < 2 * count) size *= 2;  // at most half full
    places_.assign(size, 0);
    mask_ = size - 1;
    // For 1999 values size is 4096, so shift_ is 52 and the hash's top 12 bits choose the place.
    shift_ = 64 - __builtin_ctzll(size);
    entries_.clear();
    units_.clear();
    longest_ = 0;
    longestNotNegative_ = 0;
    bool negativesAlike = true;  // every value below 0 is written beginning with one unit
    std::u16string words;
    for (std::int64_t v = -kLargest; v <= kLargest; ++v) {
        words.clear();
        appendSpelledValue(session, v, words);
        if (words.empty() || words.size() > 0xFFFF) continue;
        if (v < 0) {
            if (v == -kLargest) negativeStart_ = words[0];
            negativesAlike = negativesAlike && words[0] == negativeStart_;
        } else if (words.size() > longestNotNegative_) {
            longestNotNegative_ = words.size();
        }
        const std::uint64_t h = hash(words.data(), words.size());
        std::size_t i = static_cast<std::size_t>(h >> shift_);
        bool known = false;  // the same words for two values: the first is kept
        // Ends at a free place, since at least half stay free.
        for (; places_[i] != 0; i = (i + 1) & mask_) {
            const Entry& e = entries_[(places_[i] & kIndexMask) - 1];
            known = known || std::u16string_view(units_).substr(e.begin, e.length) == words;
        }
        if (known) continue;
        entries_.push_back(Entry{static_cast<std::uint32_t>(units_.size()), static_cast<std::uint16_t>(words.size()),
                                 static_cast<std::int16_t>(v)});
        // Pushed first, the entry makes size() its index + 1, never the 0 of a free place.
        places_[i] =
            (static_cast<std::uint32_t>(h) & kTagMask) << kIndexBits | static_cast<std::uint32_t>(entries_.size());
        units_ += words;
        if (words.size() > longest_) longest_ = words.size();
    }
    // With mixed first units, find's test of text[0] would reject real words; this limit keeps it
    // from applying.
    if (!negativesAlike) longestNotNegative_ = longest_;
}

}  // namespace vq::reader_detail
