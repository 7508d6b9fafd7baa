#pragma once
// Where a step's word may end in a text, found sixteen units at a time on processors with AVX2:
// the same test as the stretch guess's eight-unit blocks (reader/stretch_guess.cpp), in a file of
// its own that alone is compiled for AVX2, so that nothing the rest of the program shares is.

#include <cstddef>
#include <cstdint>

namespace vq::reader_detail {

// A step word's last units, at most eight endings, each unit in all eight lanes: its last unit,
// and where more are compared the one before, the one before that and (sixteen units at a time
// only) the one before that.
struct alignas(16) EndPattern {
    char16_t first[8], before[8], last[8], earliest[8];
};

struct EndPatterns {
    const EndPattern* patterns = nullptr;
    std::size_t count = 0;    // 1 to 8
    std::size_t units = 2;    // how many of the last units are compared: 1 to 4
    bool blankAfter = false;  // an end only before a blank or the end of the text
};

// The places where an ending stands, in order: bit k of ends is the unit at base + k.
struct EndBits {
    std::size_t base;
    std::uint64_t ends;
};

// The longest text the search reads, and room for the EndBits it makes of one: a word of 64
// units at a time, and the last block apart.
inline constexpr std::size_t kWideLongest = 512;
inline constexpr std::size_t kMostEndBits = kWideLongest / 64 + 1;

// Whether the search was compiled for AVX2 (a constant, read safely on any processor), and whether
// it was and this processor runs it.
extern const bool kWideEndsBuilt;
bool wideEndsRun();

// The fewest units of a text the sixteen-unit search reads: its last block and the three units
// before that lie in it.
inline constexpr std::size_t kWideShortest = 19;

// A function that fills bits with where the endings stand in a text of n units (from
// kWideShortest to kWideLongest), units read only within it; the units before the text count as
// blanks, and so does the end. It returns how many it filled. Each is compiled for one set of
// patterns' count, units and blanks, chosen once here and called with that set; null where there
// is none (more than eight patterns or four units, or a build without AVX2).
using WideEndsFinder = std::size_t (*)(const char16_t* p, std::size_t n, const EndPatterns& patterns, EndBits* bits);
WideEndsFinder wideEndsFor(const EndPatterns& patterns);

}  // namespace vq::reader_detail
