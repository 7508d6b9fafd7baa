#pragma once
// Characters that show nothing or move the text around them.

namespace vq {

// Whether a character shows nothing or moves the text around it: zero-width characters, line and
// paragraph separators, the marks and overrides of direction, the byte order mark. Inline: the
// companion asks it of every unit it writes.
inline constexpr bool isInvisibleCharacter(char16_t c) {
    if (c < 0x200B) return false;
    if (c <= 0x2069) return c <= 0x200F || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || c >= 0x2066;
    return c == 0xFEFF;
}

}  // namespace vq
