#include "generate/series.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/number_reader.h"
#include "engine/speller.h"

namespace vq {

namespace {

constexpr std::uint64_t kLargestLimit = std::numeric_limits<std::int64_t>::max();
constexpr std::uint64_t kLargestStep = std::numeric_limits<std::int32_t>::max();

bool isBlank(char16_t c) { return c <= u' '; }

std::u16string_view skipBlanks(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    return text.substr(i);
}

std::u16string quoted(std::u16string_view text) {
    std::u16string q = u"\"";
    q += text;
    q += u'"';
    return q;
}

// A limit as its absolute value. Empty when it lies beyond the signed 64-bit range, either as
// typed or once made positive (|INT64_MIN| does not fit).
std::optional<std::int64_t> readLimit(std::u16string_view text) {
    const NumberReading reading = readNumber(skipBlanks(text));
    if (reading.outOfRange) return std::nullopt;
    const std::uint64_t magnitude =
        reading.value < 0 ? 0 - static_cast<std::uint64_t>(reading.value) : static_cast<std::uint64_t>(reading.value);
    if (magnitude > kLargestLimit) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

// The absolute value of the leading decimal integer (optional sign, digits); empty beyond the
// signed 32-bit range. Later digits cannot bring a value back, so reading stops once past it.
std::optional<std::int32_t> readStep(std::u16string_view text) {
    text = skipBlanks(text);
    std::size_t i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    std::uint64_t magnitude = 0;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - u'0');
        if (magnitude > kLargestStep) return std::nullopt;
    }
    return static_cast<std::int32_t>(magnitude);
}

std::u16string limitRefusal(std::u16string_view caption, std::u16string_view text) {
    return std::u16string(caption) + u' ' + quoted(text) +
           u" lies beyond the 64-bit range.\nThe limits must lie between -9223372036854775807 and "
           u"9223372036854775807.";
}

// Appends the decimal digits of k.
void appendDigits(std::u16string& out, std::int64_t k) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, k).ptr;
    for (const char* p = digits; p != end; ++p) out += static_cast<char16_t>(*p);
}

}  // namespace

GenerateFields readGenerateFields(std::u16string_view fromText, std::u16string_view toText,
                                  std::u16string_view stepOrCountText, GenerateMode mode) {
    const bool list = mode == GenerateMode::List;
    GenerateFields result;
    const std::optional<std::int64_t> from = readLimit(fromText);
    if (!from) {
        result.refusal = limitRefusal(list ? u"From:" : u"Lower limit:", fromText);
        return result;
    }
    const std::optional<std::int64_t> to = readLimit(toText);
    if (!to) {
        result.refusal = limitRefusal(list ? u"To:" : u"Upper limit:", toText);
        return result;
    }
    const std::optional<std::int32_t> step = readStep(stepOrCountText);
    if (!step) {
        result.refusal = std::u16string(list ? u"Increment: " : u"How many: ") + quoted(stepOrCountText) +
                         u" lies beyond the 32-bit range.\nIt must lie between -2147483647 and 2147483647.";
        return result;
    }
    if (list && *step == 0) {
        result.refusal = u"Increment: 0 would never reach the last number.\nType an increment other than 0.";
        return result;
    }
    result.params = {std::min(*from, *to), std::max(*from, *to), *step};
    result.n = list ? (static_cast<std::uint64_t>(result.params.to) - static_cast<std::uint64_t>(result.params.from)) /
                          static_cast<std::uint64_t>(*step)
                    : static_cast<std::uint64_t>(*step);
    return result;
}

std::uint64_t generatedCount(const GenerateParams& params, GenerateMode mode) {
    if (params.to < params.from || params.stepOrCount <= 0) return 0;
    if (mode == GenerateMode::Random) return static_cast<std::uint64_t>(params.stepOrCount);
    const std::uint64_t span = static_cast<std::uint64_t>(params.to) - static_cast<std::uint64_t>(params.from);
    const std::uint64_t n = span / static_cast<std::uint64_t>(params.stepOrCount);
    return n == std::numeric_limits<std::uint64_t>::max() ? n : n + 1;
}

namespace {

// The numbers from lo to hi (lo <= hi) take the same number of characters: one band of lengths.
struct LengthBand {
    std::int64_t lo, hi;
    int length;  // digits, and the minus sign
};

// Calls onBand for each band that meets [from, to], cut to [from, to], in increasing order.
template <typename OnBand>
void forEachLengthBand(std::int64_t from, std::int64_t to, OnBand&& onBand) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // The negative bands, from the longest: -9223372036854775808 .. -1000000000000000000 has 20
    // characters, ..., -9 .. -1 has 2; then 0 .. 9 has 1, ..., 10^18 .. 2^63 - 1 has 19.
    std::int64_t bounds[19];  // 10^0 .. 10^18
    bounds[0] = 1;
    for (int i = 1; i < 19; ++i) bounds[i] = bounds[i - 1] * 10;
    auto visit = [&](std::int64_t lo, std::int64_t hi, int length) {
        const std::int64_t a = std::max(lo, from), b = std::min(hi, to);
        if (a <= b) onBand(LengthBand{a, b, length});
    };
    visit(kMin, -bounds[18], 20);
    for (int d = 18; d >= 1; --d) visit(-(bounds[d] - 1), -bounds[d - 1], d + 1);
    visit(0, 9, 1);
    for (int d = 1; d < 18; ++d) visit(bounds[d], bounds[d + 1] - 1, d + 1);
    visit(bounds[18], kMax, 19);
}

}  // namespace

double numberFileSize(const GenerateParams& params, GenerateMode mode) {
    if (params.to < params.from || params.stepOrCount <= 0) return 0;
    constexpr double kLineEnd = 2;  // CR LF
    const auto from = static_cast<std::uint64_t>(params.from);
    const std::uint64_t span = static_cast<std::uint64_t>(params.to) - from;
    long double bytes = 0;
    if (mode == GenerateMode::Random) {
        // Every value of the range is equally likely: each band's share of the range, times its length.
        const long double values = static_cast<long double>(span) + 1;
        long double perNumber = kLineEnd;
        forEachLengthBand(params.from, params.to, [&](const LengthBand& band) {
            const long double inBand =
                static_cast<long double>(static_cast<std::uint64_t>(band.hi) - static_cast<std::uint64_t>(band.lo)) + 1;
            perNumber += inBand / values * band.length;
        });
        return static_cast<double>(perNumber * params.stepOrCount);
    }
    // List: the terms from + i * step, i = 0 .. last, that fall into each band, counted exactly.
    const auto step = static_cast<std::uint64_t>(params.stepOrCount);
    const std::uint64_t last = span / step;
    forEachLengthBand(params.from, params.to, [&](const LengthBand& band) {
        const std::uint64_t lowOffset = static_cast<std::uint64_t>(band.lo) - from;
        const std::uint64_t highOffset = static_cast<std::uint64_t>(band.hi) - from;
        const std::uint64_t first = lowOffset / step + (lowOffset % step != 0 ? 1 : 0);
        const std::uint64_t end = std::min(highOffset / step, last);
        if (first <= end) bytes += (static_cast<long double>(end - first) + 1) * (band.length + kLineEnd);
    });
    return static_cast<double>(bytes);
}

std::uint64_t timeSeed() { return static_cast<std::uint64_t>(std::time(nullptr)); }

namespace {

std::uint64_t absoluteValue(std::int64_t v) {
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

}  // namespace

std::u16string generateText(Session& session, const GenerateParams& params, GenerateMode mode, std::uint64_t seed) {
    // Reserved by the longest number's digit count: words run to about 14 units a digit. Untouched
    // reserved memory costs nothing, while growing a long text copies it again and again. Only the
    // series a window can show is reserved in full.
    const std::uint64_t largest = std::max(absoluteValue(params.from), absoluteValue(params.to));
    std::uint64_t digits = 1;
    for (std::uint64_t v = largest; v >= 10; v /= 10) ++digits;
    const std::uint64_t unitsPerNumber = 24 + 14 * digits;
    constexpr std::uint64_t kReservedNumbers = kGenerateFileAbove + 1;
    std::u16string out;
    out.reserve(static_cast<std::size_t>(std::min(generatedCount(params, mode), kReservedNumbers) * unitsPerNumber));

    // A plain run of digits reads the same with any separators but a digit or a minus sign, so the
    // value can be spelled directly; otherwise the text goes through the whole reading.
    const auto harmless = [](char16_t c) { return !(c >= u'0' && c <= u'9') && c != u'-' && c != u'+'; };
    const bool direct = harmless(session.userThousandSeparator) && harmless(session.userDecimalSeparator);
    std::u16string number;  // reused: spellInteger cleans its text in place
    forEachGeneratedNumber(params, mode, seed, [&](std::int64_t k) {
        const std::size_t start = out.size();
        appendDigits(out, k);
        out += u"\r\n";
        if (direct) {
            appendSpelledValue(session, k, out);
        } else {
            number.assign(out, start, out.size() - start - 2);
            out += spellInteger(session, number);
        }
        out += u"\r\n\r\n";
    });
    return out;
}

}  // namespace vq
