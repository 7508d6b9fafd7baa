#pragma once
// A language record's words in UTF-8, for the companion, which writes UTF-8: the same spellers
// fill a buffer of bytes from these cells instead of one of UTF-16 units from the record's, so no
// line's words are converted. The cells are made from the record's own cells when a run first
// needs them (never written twice by hand), and the UTF-8 group table from its UTF-16 one.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/group_words.h"
#include "engine/language.h"
#include "engine/types.h"

namespace vq::detail {

// A text of at most N-1 bytes in a fixed field, like FixedText; its bytes after the text are
// zero, so a whole-cell copy is harmless.
template <std::size_t N>
struct Utf8Cell {
    std::array<char, N> units{};
    std::uint8_t length = 0;

    constexpr std::string_view view() const { return {units.data(), length}; }
    constexpr bool empty() const { return length == 0; }
};

// The most bytes the text of a FixedText<N> takes in UTF-8: three for each of its N-1 units (a
// surrogate pair's four bytes are two units' worth).
constexpr std::size_t utf8CellSize(std::size_t utf16Size) { return 3 * (utf16Size - 1) + 1; }

// Writes the UTF-16 text at `to` in UTF-8 (a lone surrogate as U+FFFD) and returns the end; `to`
// has 3 bytes for each unit.
constexpr char* encodeUtf8(std::u16string_view text, char* to) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
                c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
            else
                c = 0xFFFD;
        }
        if (c < 0x80) {
            *to++ = static_cast<char>(c);
        } else if (c < 0x800) {
            *to++ = static_cast<char>(0xC0 | (c >> 6));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *to++ = static_cast<char>(0xE0 | (c >> 12));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            *to++ = static_cast<char>(0xF0 | (c >> 18));
            *to++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *to++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *to++ = static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return to;
}

template <std::size_t N>
constexpr Utf8Cell<utf8CellSize(N)> toUtf8Cell(const FixedText<N>& cell) {
    Utf8Cell<utf8CellSize(N)> r;
    char* end = encodeUtf8(cell.view(), r.units.data());
    r.length = static_cast<std::uint8_t>(end - r.units.data());
    return r;
}

// The cell as the writers of Char need it: itself for UTF-16, its UTF-8 form for UTF-8.
template <typename Char, std::size_t N>
constexpr auto cellIn(const FixedText<N>& cell) {
    if constexpr (sizeof(Char) == 1)
        return toUtf8Cell(cell);
    else
        return cell;
}

using Utf8WordCell = Utf8Cell<utf8CellSize(WordCell::capacity + 1)>;
using Utf8GenderRow = std::array<Utf8WordCell, kGenderCount>;

struct Utf8CountingStep {
    std::int64_t value = 0;
    Utf8WordCell word;
};

struct Utf8WordFusion {
    Utf8WordCell ending;
    Utf8WordCell fused;
};

// The fields of Language that the spellers read, with the same names, in UTF-8.
struct Utf8Language {
    using Char = char;
    LanguageId languageId = LanguageId::EnglishUS;
    bool thousandMillions = false;
    Utf8Cell<utf8CellSize(10)> zeroWord;
    Utf8Cell<utf8CellSize(10)> minusWord;
    std::array<Utf8GenderRow, 100> units{};
    std::array<Utf8GenderRow, 10> hundreds{};
    std::array<Utf8GenderRow, 10> hundredsJoined{};
    std::array<Utf8GenderRow, 5> scaleSingular{};
    std::array<Utf8WordCell, 5> scalePlural{};
    std::array<std::array<Utf8WordCell, 3>, 5> countedScales{};
    Utf8WordCell oneBeforeThousands;
    Utf8WordCell lastGroupAnd;
    std::array<Utf8WordCell, 8> standApart{};
    std::array<Utf8CountingStep, 6> steps{};
    Utf8Cell<utf8CellSize(MarkCell::capacity + 1)> skippedPlace;
    Utf8Cell<utf8CellSize(MarkCell::capacity + 1)> hundredsMark;
    Utf8Cell<utf8CellSize(MarkCell::capacity + 1)> tensMark;
    std::array<Utf8WordCell, 10> fusedThousands{};
    std::array<Utf8WordFusion, 3> fusedWithLargest{};
    BasicGroupWords<char> groupTable;
};

}  // namespace vq::detail
