#pragma once
// Characters that show nothing or move the text around them.

namespace vq {

// Whether a character shows nothing or moves the text around it: Unicode's default-ignorable
// characters (zero-width characters, joiners, the soft hyphen, the marks and overrides of
// direction, variation selectors, fillers, the byte order mark), and the line and paragraph
// separators. Inline: the companion asks it of every unit it writes, so the common letters leave
// at the first test.
inline constexpr bool isInvisibleCharacter(char16_t c) {
    if (c < 0x00AD) return false;
    if (c < 0x2000)
        return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
               (c >= 0x180B && c <= 0x180F);
    if (c <= 0x206F) return (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) || c >= 0x2060;
    if (c < 0x3164) return false;
    return c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8);
}

// The first unit of a surrogate pair that may be an invisible character beyond U+FFFF.
inline constexpr bool mayStartInvisiblePair(char16_t high) {
    return high == 0xD82F || high == 0xD834 || (high >= 0xDB40 && high <= 0xDB43);
}

// Whether a surrogate pair is an invisible character beyond U+FFFF: the tag characters and the
// variation selectors' supplement (U+E0000-U+E0FFF), the shorthand format controls
// (U+1BCA0-U+1BCA3), the format controls of musical symbols (U+1D173-U+1D17A).
inline constexpr bool isInvisiblePair(char16_t high, char16_t low) {
    if (low < 0xDC00 || low > 0xDFFF) return false;
    if (high >= 0xDB40 && high <= 0xDB43) return true;
    if (high == 0xD82F) return low >= 0xDCA0 && low <= 0xDCA3;
    if (high == 0xD834) return low >= 0xDD73 && low <= 0xDD7A;
    return false;
}

}  // namespace vq
