#pragma once
// The hash the reader's tables of whole texts share (the stretches of the stretch guess, the words
// of the numbers below a thousand): eight units at a time, each half multiplied apart from the
// running hash so that the chain from one block to the next is a rotate and an exclusive or; the
// last units overlap the ones before where n is not a multiple of four; fewer than four a unit at
// a time.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vq::reader_detail {

// Made part of the loops that call it: called, it pays for the call on every text read.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline std::uint64_t
hashUnits(const char16_t* w, std::size_t n, std::uint64_t h) {
    if (n < 4) {
        for (std::size_t i = 0; i < n; ++i) h = (h ^ w[i]) * 0xC2B2AE3D27D4EB4Full;
        return h ^ h >> 29;
    }
    std::uint64_t a, b;
    std::size_t i = 0;
    for (; i + 8 < n; i += 8) {
        std::memcpy(&a, w + i, sizeof a);
        std::memcpy(&b, w + i + 4, sizeof b);
        h = (h << 23 | h >> 41) ^ (a * 0xC2B2AE3D27D4EB4Full) ^ (b * 0x165667B19E3779F9ull);
    }
    if (i + 4 < n) {
        std::memcpy(&a, w + i, sizeof a);
        h = (h << 23 | h >> 41) ^ (a * 0xD6E8FEB86659FD93ull);
    }
    std::memcpy(&b, w + n - 4, sizeof b);
    h = ((h << 23 | h >> 41) ^ (b * 0xFF51AFD7ED558CCDull)) * 0x9E3779B97F4A7C15ull;
    return h ^ h >> 29;
}

}  // namespace vq::reader_detail
