/*
 * Reads decimal number texts into signed 64-bit integers digit by digit. readNumber first finds
 * how far sign, digits, fraction and exponent reach, then builds the truncated value from the
 * mantissa digits with the point moved by the exponent. readPlainInteger is the strict reader and
 * gives nullopt for anything but a sign and digits that fit. Both gather an unsigned magnitude and
 * apply the sign last, so that INT64_MIN can be read too.
 */
#include "engine/number_reader.h"

#include <limits>

namespace vq {

namespace {

constexpr std::uint64_t kInt64MaxMagnitude = 9223372036854775808ull;  // |INT64_MIN|

}  // namespace

NumberReading readNumber(std::u16string_view text) {
    NumberReading r;
    const std::size_t n = text.size();
    std::size_t i = 0;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const std::size_t intBegin = i;
    while (i < n && isAsciiDigit(text[i])) ++i;
    const std::size_t intEnd = i;
    std::size_t fracBegin = i, fracEnd = i;
    if (i < n && text[i] == u'.') {
        fracBegin = fracEnd = i + 1;
        while (fracEnd < n && isAsciiDigit(text[fracEnd])) ++fracEnd;
        // The point needs a digit on at least one side: "5." and ".5" are read whole, a lone "."
        // is not taken.
        if (intEnd > intBegin || fracEnd > fracBegin)
            i = fracEnd;
        else
            fracBegin = fracEnd = i;
    }
    if (intEnd == intBegin && fracEnd == fracBegin) return r;  // no digit: nothing reads

    // An exponent counts only when it is complete.
    std::int64_t exponent = 0;
    // "12e+3" reads as 12000, but "12e" stops after the 2 and leaves the e unread.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            expNegative = text[j] == u'-';
            ++j;
        }
        if (j < n && isAsciiDigit(text[j])) {
            // Saturate far beyond any digit count a text can hold; the value is decided long before.
            constexpr std::int64_t kCap = std::int64_t{1} << 40;
            while (j < n && isAsciiDigit(text[j])) {
                // Past the cap the digits are still consumed, so that `stop` covers the whole
                // exponent.
                if (exponent < kCap) exponent = exponent * 10 + (text[j] - u'0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    // Set before the returns below, so zero and out-of-range numbers report their length too.
    r.stop = i;

    // The digits of the mantissa, integer and fraction part in a row, with the decimal point
    // after `point` of them once the exponent is applied.
    const std::size_t intCount = intEnd - intBegin;
    const std::size_t fracCount = fracEnd - fracBegin;
    const std::size_t total = intCount + fracCount;
    auto digitAt = [&](std::size_t k) -> int {
        if (k < intCount) return text[intBegin + k] - u'0';
        if (k < total) return text[fracBegin + (k - intCount)] - u'0';
        return 0;  // exponent-shifted past the written digits
    };
    std::size_t first = 0;
    while (first < total && digitAt(first) == 0) ++first;
    if (first == total) return r;  // zero, whatever the sign or exponent
    const std::int64_t point = static_cast<std::int64_t>(intCount) + exponent;
    // Digits before the shifted point, leading zeros not counted. "0.05e3" has the digits 005,
    // point 4 and first 2, which leaves two digits: the 5 and a 0 supplied by digitAt, so 50.
    const std::int64_t integerDigits = point - static_cast<std::int64_t>(first);
    if (integerDigits <= 0) return r;  // below one: truncates to 0
    // The limit has 19 digits, so a longer number cannot fit; this also keeps the loop short for a
    // huge exponent.
    if (integerDigits > 19) {
        r.outOfRange = true;
        return r;
    }
    std::uint64_t magnitude = 0;
    for (std::int64_t k = 0; k < integerDigits; ++k) {
        const int d = digitAt(first + static_cast<std::size_t>(k));
        if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10) {
            r.outOfRange = true;
            return r;
        }
        magnitude = magnitude * 10 + d;
    }
    if (magnitude > kInt64MaxMagnitude || (!negative && magnitude == kInt64MaxMagnitude)) {
        r.outOfRange = true;
        return r;
    }
    // The subtraction is unsigned because the magnitude of INT64_MIN has no positive signed
    // counterpart.
    r.value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return r;
}

std::optional<std::int64_t> readPlainInteger(std::u16string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i])) return std::nullopt;
        const int d = text[i] - u'0';
        // Tested before multiplying: after 922337203685477580 a last digit 8 passes and 9 is
        // refused. The 8 is then valid only with a minus sign.
        if (magnitude > (kInt64MaxMagnitude - d) / 10) return std::nullopt;
        magnitude = magnitude * 10 + d;
    }
    if (!negative && magnitude == kInt64MaxMagnitude) return std::nullopt;
    return negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace vq
