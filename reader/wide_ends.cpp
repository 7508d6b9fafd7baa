// Compiled for AVX2 (reader/CMakeLists.txt): nothing here may be called on a processor without it
// but wideEndsFor, and what it gives only where wideEndsRun() says so. No inline function of a shared header is
// used, so that no copy of one compiled for AVX2 can stand in for the others'.
#include "reader/wide_ends.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace vq::reader_detail {

#if defined(__AVX2__)
const bool kWideEndsBuilt = true;

namespace {

template <std::size_t kPatterns, bool kBlankAfter, std::size_t kUnits>
std::size_t endsIn(const char16_t* p, std::size_t n, const EndPatterns& set, EndBits* bits) {
    __m256i last[kPatterns], before[kPatterns], first[kPatterns], earliest[kPatterns];
    for (std::size_t k = 0; k < kPatterns; ++k) {  // past the patterns, the first again
        const EndPattern& pattern = set.patterns[k < set.count ? k : 0];
        const auto lanes = [](const char16_t* units) {
            return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(units)));
        };
        last[k] = lanes(pattern.last);
        before[k] = lanes(pattern.before);
        first[k] = lanes(pattern.first);
        earliest[k] = lanes(pattern.earliest);
    }
    constexpr bool kThree = kUnits >= 3;
    constexpr bool kFour = kUnits == 4;
    const __m256i space = _mm256_set1_epi16(u' ');
    // The ends in sixteen units, given the units one, two and three before each and the one after.
    const auto endsAt = [&](__m256i v, __m256i prev, __m256i prev2, __m256i prev3, __m256i next) {
        __m256i m = _mm256_setzero_si256();
        for (std::size_t k = 0; k < kPatterns; ++k) {
            __m256i one = _mm256_cmpeq_epi16(v, last[k]);
            if constexpr (kUnits >= 2) one = _mm256_and_si256(one, _mm256_cmpeq_epi16(prev, before[k]));
            if constexpr (kThree) one = _mm256_and_si256(one, _mm256_cmpeq_epi16(prev2, first[k]));
            if constexpr (kFour) one = _mm256_and_si256(one, _mm256_cmpeq_epi16(prev3, earliest[k]));
            m = _mm256_or_si256(m, one);
        }
        if constexpr (kBlankAfter) m = _mm256_and_si256(m, _mm256_cmpeq_epi16(next, space));
        // Packed within each half: units 0-7 in bytes 0-7, units 8-15 in bytes 16-23.
        const auto mask =
            static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_packs_epi16(m, _mm256_setzero_si256())));
        return static_cast<std::uint64_t>((mask & 0xFF) | (mask >> 8 & 0xFF00));
    };
    const auto load = [&](std::size_t j) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + j)); };
    // The ends are gathered in words of 64 units from the text's start: a text of 64 units or
    // fewer is one word, taken in one go.
    std::size_t filled = 0;
    std::size_t base = 0;
    std::uint64_t ends;
    {  // the first sixteen units, with blanks for what lies before the text
        const __m256i v = load(0);
        const __m256i low = _mm256_permute2x128_si256(v, v, 0x08);  // nothing, then the first eight units
        const __m256i prev = _mm256_or_si256(_mm256_alignr_epi8(v, low, 14),
                                             _mm256_setr_epi16(u' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        const __m256i prev2 = _mm256_or_si256(_mm256_alignr_epi8(v, low, 12),
                                              _mm256_setr_epi16(u' ', u' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        const __m256i prev3 = _mm256_or_si256(
            _mm256_alignr_epi8(v, low, 10), _mm256_setr_epi16(u' ', u' ', u' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
        ends = endsAt(v, prev, prev2, prev3, load(1));
    }
    // Sixteen units at a time while the next one lies in the text.
    std::size_t j = 16;
    for (; j + 17 <= n; j += 16) {
        if (j == base + 64) {
            bits[filled++] = {base, ends};
            base = j;
            ends = 0;
        }
        ends |= endsAt(load(j), load(j - 1), kThree ? load(j - 2) : space, kFour ? load(j - 3) : space, load(j + 1))
                << (j - base);
    }
    // The last sixteen units, read where they end with the text (the units before j done; the
    // three before them lie in it, the text being kWideShortest units at least); the end counts
    // as a blank. Into the last word where they lie within it.
    const std::size_t block = n - 16;
    const __m256i v = load(block);
    const __m256i high = _mm256_permute2x128_si256(v, v, 0x81);  // the last eight units, then nothing
    const __m256i next = _mm256_or_si256(_mm256_alignr_epi8(high, v, 2),
                                         _mm256_setr_epi16(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, u' '));
    const std::uint64_t lastEnds =
        endsAt(v, load(block - 1), kThree ? load(block - 2) : space, kFour ? load(block - 3) : space, next) &
        (~0ull << (j - block));
    if (n <= base + 64) {
        bits[filled++] = {base, ends | lastEnds << (block - base)};
    } else {
        bits[filled++] = {base, ends};
        bits[filled++] = {block, lastEnds};
    }
    return filled;
}

template <bool kBlankAfter, std::size_t kUnits>
WideEndsFinder byPatterns(const EndPatterns& set) {
    switch (set.count) {
        case 1: return endsIn<1, kBlankAfter, kUnits>;
        case 2: return endsIn<2, kBlankAfter, kUnits>;
        case 3: return endsIn<3, kBlankAfter, kUnits>;
        case 4: return endsIn<4, kBlankAfter, kUnits>;
        case 5: return endsIn<5, kBlankAfter, kUnits>;
        case 6: return endsIn<6, kBlankAfter, kUnits>;
        default: return endsIn<8, kBlankAfter, kUnits>;
    }
}

template <bool kBlankAfter>
WideEndsFinder byUnits(const EndPatterns& set) {
    switch (set.units) {
        case 1: return byPatterns<kBlankAfter, 1>(set);
        case 2: return byPatterns<kBlankAfter, 2>(set);
        case 3: return byPatterns<kBlankAfter, 3>(set);
        default: return byPatterns<kBlankAfter, 4>(set);
    }
}

}  // namespace

WideEndsFinder wideEndsFor(const EndPatterns& set) {
    if (set.count == 0 || set.count > 8 || set.units == 0 || set.units > 4) return nullptr;
    return set.blankAfter ? byUnits<true>(set) : byUnits<false>(set);
}

#else
const bool kWideEndsBuilt = false;

WideEndsFinder wideEndsFor(const EndPatterns&) { return nullptr; }
#endif

}  // namespace vq::reader_detail
