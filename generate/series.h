#pragma once
// The Generate command without its window: reading the dialog's three fields into a checked set of
// parameters, walking the arithmetic list or the random series they describe, and building the
// output area's text for it. Plain C++ so that the series can be tested, and reused, without Qt.
//
// The road of one Generate command: the dialog reads its fields with readGenerateFields (a
// refusal keeps it open), keeps the parameters, asks before long series and
// offers a number file above kGenerateFileAbove; the window then asks generateText for the whole
// text and shows it with one assignment. Every number, in the text and in the file, comes from
// forEachGeneratedNumber, so both agree on what a series holds.

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/session.h"

namespace vq {

enum class GenerateMode { List, Random };

// A checked set of parameters: from <= to, stepOrCount >= 0, and a step of at least 1 in list mode.
struct GenerateParams {
    std::int64_t from = 0;
    std::int64_t to = 0;
    std::int32_t stepOrCount = 0;  // the increment (list) or how many numbers (random)

    friend bool operator==(const GenerateParams&, const GenerateParams&) = default;
};

// Above this many numbers the user is asked to confirm; above the second, the series is only
// offered as a number file, never translated.
inline constexpr std::uint64_t kGenerateConfirmAbove = 10'000;
inline constexpr std::uint64_t kGenerateFileAbove = 95'000;

struct GenerateFields {
    GenerateParams params;
    std::uint64_t n = 0;     // list: (to - from) / step, one less than the numbers listed; random: the count
    std::u16string refusal;  // why the fields cannot be used, for a message box; empty when they can

    bool accepted() const { return refusal.empty(); }
};

// Reads the dialog's fields. The limits are decimal numbers (fraction and exponent allowed, read
// from the start of the text as far as it forms a number) truncated toward zero; the increment or
// count is the leading decimal integer. Leading blanks are skipped; a field that does not begin with
// a number reads as 0. Negative values count as their absolute values and reversed limits are
// exchanged. Refused: a limit beyond the signed 64-bit range, an increment or count beyond the
// signed 32-bit range, and an increment of 0 in list mode (the list would never end).
GenerateFields readGenerateFields(std::u16string_view fromText, std::u16string_view toText,
                                  std::u16string_view stepOrCountText, GenerateMode mode);

// How many numbers the series holds (saturated at the largest 64-bit count).
std::uint64_t generatedCount(const GenerateParams& params, GenerateMode mode);

// The number file's size in bytes: every number's digits, its minus sign and CR LF. Exact for a
// list; for a random series the size to expect (the draws decide). A double, because a series of
// 2^64 numbers takes more bytes than 64 bits can count.
double numberFileSize(const GenerateParams& params, GenerateMode mode);

// The random generator both the window and the number file use: seeded with the time in seconds.
std::uint64_t timeSeed();

// Calls callback(k) for every number of the series, in order. List mode: from, from + step, ...
// while k <= to, with no overflow near the 64-bit limits. Random mode: stepOrCount draws, uniform
// over the whole range [from, to], from a std::mt19937_64 seeded with `seed`; equal limits give
// the lower limit every time. The callback may return bool: false stops the series there.
template <typename Callback>
void forEachGeneratedNumber(const GenerateParams& params, GenerateMode mode, std::uint64_t seed, Callback&& callback) {
    // Every step is taken in unsigned 64-bit arithmetic: the span of the widest range does not fit
    // a signed integer, and the conversion back is exact modulo 2^64.
    const auto from = static_cast<std::uint64_t>(params.from);
    const std::uint64_t span = static_cast<std::uint64_t>(params.to) - from;
    auto give = [&callback](std::uint64_t k) {
        if constexpr (std::is_same_v<std::invoke_result_t<Callback&, std::int64_t>, bool>)
            return callback(static_cast<std::int64_t>(k));
        else {
            callback(static_cast<std::int64_t>(k));
            return true;
        }
    };
    if (params.to < params.from) return;
    if (mode == GenerateMode::List) {
        if (params.stepOrCount <= 0) return;
        const auto step = static_cast<std::uint64_t>(params.stepOrCount);
        const std::uint64_t last = span / step;  // i * step stays within the span
        for (std::uint64_t i = 0;; ++i) {
            if (!give(from + i * step) || i == last) return;
        }
    }
    std::mt19937_64 generator(seed);
    std::uniform_int_distribution<std::uint64_t> offset(0, span);
    for (std::int32_t i = 0; i < params.stepOrCount; ++i) {
        if (!give(from + offset(generator))) return;
    }
}

// The output area's text for the series: for each number its decimal digits (no separators), its
// words (spellInteger with the session's language, gender and separators) and an empty line,
// every line ended by CR LF.
std::u16string generateText(Session& session, const GenerateParams& params, GenerateMode mode, std::uint64_t seed);

}  // namespace vq
