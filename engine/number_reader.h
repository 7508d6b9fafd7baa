#pragma once
// Reading a number text: the decimal forms only (sign, digits, fraction, exponent), without any
// locale or library conversion, exact for every length of text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vq {

struct NumberReading {
    std::size_t stop = 0;     // units that form the number; the text's size when all of it does
    std::int64_t value = 0;   // the number truncated toward zero
    bool outOfRange = false;  // the truncated number lies outside the signed 64-bit range
};

// Reads the longest prefix of the text that forms a decimal number: an optional sign, digits with
// an optional "." and fraction digits (at least one digit in all), an optional exponent. Nothing
// is read (stop 0) when no prefix forms a number. An empty text reads as 0.
NumberReading readNumber(std::u16string_view text);

// The text as an optional sign followed by decimal digits only, if its value fits 64 bits.
std::optional<std::int64_t> readPlainInteger(std::u16string_view text);

inline constexpr bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
// What cleaning a number's text removes at either end before reading it: every character up to
// U+0020, blanks and control characters alike.
inline constexpr bool isWhiteAroundNumber(char16_t c) { return c <= u' '; }

// A character the number reader takes as part of a number: a digit, a sign, the e of an
// exponent. As a separator it would be read both ways ("-" as a thousand separator eats the minus
// sign of "-123"), so the companion and the library refuse it.
inline constexpr bool partOfNumber(char16_t c) {
    return isAsciiDigit(c) || c == u'+' || c == u'-' || c == u'e' || c == u'E';
}

// Whether the text is an optional sign and one digit or more, nothing else: the form of an
// integer, whose value needs no fraction or exponent read.
inline constexpr bool isPlainIntegerForm(std::u16string_view text) {
    const std::size_t first = !text.empty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    if (first == text.size()) return false;
    for (std::size_t i = first; i < text.size(); ++i)
        if (!isAsciiDigit(text[i])) return false;
    return true;
}

// The three spaces that locales use to group digits: the ordinary space, the no-break space
// (ru_RU, sv_SE) and the narrow no-break space (fr_FR). They look alike or are invisible, so a
// number copied from elsewhere may hold any of them.
inline constexpr bool isSpaceSeparator(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

// Whether c is the user's thousand separator `thousand`. When that separator is one of the three
// spaces, the other two stand for it as well.
inline constexpr bool isThousandSeparator(char16_t thousand, char16_t c) {
    return c == thousand || (isSpaceSeparator(thousand) && isSpaceSeparator(c));
}

}  // namespace vq
