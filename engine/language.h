#pragma once
// The language record: everything the spellers need to write numbers in one language.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/group_words.h"
#include "engine/types.h"

namespace vq {

namespace data {
struct LanguageSource;
}

using GenderRow = std::array<WordCell, kGenderCount>;

// A counting step of its own (Hindi lakh, crore, ...): its value and its word; value 0 is no step.
struct CountingStep {
    std::int64_t value = 0;
    WordCell word;
    friend bool operator==(const CountingStep&, const CountingStep&) = default;
};

// A word ending said as one with the next scale word (romaji " iti" + " chou" is " itchou").
struct WordFusion {
    WordCell ending;
    WordCell fused;
    friend bool operator==(const WordFusion&, const WordFusion&) = default;
};

// One character written between digits (Chinese 零, 佰, 拾); empty in the other languages.
using MarkCell = FixedText<3>;

struct Language {
    LanguageId languageId = LanguageId::EnglishUS;
    char16_t thousandSeparator = u',';
    char16_t decimalSeparator = u'.';
    FixedText<10> zeroWord;
    FixedText<10> minusWord;
    FixedText<10> andWord;
    bool thousandMillions = false;  // a 10^9 group before a millions group is said as thousands
    std::array<GenderRow, 100> units{};
    std::array<GenderRow, 10> hundreds{};
    std::array<GenderRow, 10> hundredsJoined{};
    std::array<GenderRow, 5> scaleSingular{};
    std::array<WordCell, 5> scalePlural{};
    // The words a few languages need beyond the tables (data::LanguageSource says which); empty
    // in the others.
    std::array<std::array<WordCell, 3>, 5> countedScales{};  // scales 1-4 by countedForm
    WordCell oneBeforeThousands;                             // Russian " одна́"
    WordCell lastGroupAnd;                                   // Portuguese " e"
    std::array<WordCell, 8> standApart{};                    // Italian words not joined
    std::array<CountingStep, 6> steps{};                     // Hindi, the largest first
    MarkCell skippedPlace;                                   // Chinese 零
    MarkCell hundredsMark;                                   // Chinese 佰
    MarkCell tensMark;                                       // Chinese 拾
    std::array<WordCell, 10> fusedThousands{};               // romaji " san zen", " hassen"
    std::array<WordFusion, 3> fusedWithLargest{};            // romaji " itchou", ...
    SharedGroupWords groupWords;  // made by expandLanguage; empty in a record built field by field

    friend bool operator==(const Language&, const Language&) = default;
};

// A new record for the language, built whole from the constant data. An id outside 0-21 gets the
// English (US) record, the program's default language.
Language buildLanguage(LanguageId id);

// The full record for one language's source: applies the decade rule, the listed whole rows and
// the hundredsJoined rule. buildLanguage copies the result.
Language expandLanguage(const data::LanguageSource& source);

// The gender column to read in one row of a gender table: the requested one if it has a word,
// else the one before it if that has a word, else Feminine (which may be empty too).
inline Gender pickGender(const GenderRow& row, Gender g) {
    const int i = static_cast<int>(g);
    if (!row[i].empty()) return g;
    if (i >= 1 && !row[i - 1].empty()) return static_cast<Gender>(i - 1);
    return Gender::Feminine;
}

inline const WordCell& pickCell(const GenderRow& row, Gender g) { return row[static_cast<int>(pickGender(row, g))]; }

bool isValidLanguage(std::int64_t id);

}  // namespace vq
