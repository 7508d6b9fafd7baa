#pragma once
// The record types of the language data, and the registry that finds a language's record. Each
// language keeps its record beside its word tables, in its own file (data/danish.cpp, ...), stored
// the way the tables read; the engine expands it into full records (expandLanguage in
// engine/language.h).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/codes.h"
#include "engine/types.h"

namespace vq::data {

// One row of a gender table: row number, then the Feminine, Masculine and Neuter cells. An empty
// text is an empty cell.
struct SourceRow {
    int n;
    std::array<std::u16string_view, 3> cells;
};

// Units 21-99 of decade t (other than the tens): before(t) + the unit's cell without its one
// leading space + after(t).
struct DecadeRule {
    int t;
    std::u16string_view before;
    std::u16string_view after;
};

// One of the Indian counting steps (lakh, crore, ...): the value it stands for and its word.
struct StepWord {
    std::int64_t value;
    std::u16string_view word;
};

// A word ending that joins with the next scale word into one sound: romaji " iti" + " chou" is
// " itchou".
struct Fusion {
    std::u16string_view ending;
    std::u16string_view fused;
};

enum class JoinedRule {
    SameAsHundreds,      // hundredsJoined = hundreds, then the listed rows
    HundredsWithSuffix,  // each non-empty hundreds cell + joinedSuffix, then the listed rows
    Listed,              // only the listed rows
};

struct LanguageSource {
    LanguageId id;
    std::u16string_view name{};  // as the language list shows it ("English (US)")
    LanguageTags tags{};         // its BCP 47 tags
    char16_t thousandSeparator;
    char16_t decimalSeparator;
    std::u16string_view zeroWord;
    std::u16string_view minusWord;
    std::u16string_view andWord;
    bool thousandMillions;
    std::span<const SourceRow> units;       // 1-20 and the tens (and any other single rows listed)
    std::span<const DecadeRule> decades;    // may be empty: then unitsWhole holds 21-99
    std::span<const SourceRow> unitsWhole;  // rows of 21-99 given whole, overriding the decade rule
    std::span<const SourceRow> hundreds;    // rows 1-9
    JoinedRule joinedRule;
    std::u16string_view joinedSuffix;
    std::span<const SourceRow> joinedRows;     // whole rows of hundredsJoined
    std::span<const SourceRow> scaleSingular;  // rows 0-4
    std::array<std::u16string_view, 5> scalePlural;

    // Words some languages need beyond the tables; empty in the others.
    // Scale words 1-4 by the count (countedForm: one, few, many), in place of scalePlural.
    std::array<std::array<std::u16string_view, 3>, 5> countedScales{};
    std::u16string_view oneBeforeThousands{};              // one said before a thousand with more groups after it
    std::u16string_view lastGroupAnd{};                    // before a last group below 100 or of whole hundreds
    std::span<const std::u16string_view> standApart{};     // words not joined to their neighbours
    std::span<const StepWord> steps{};                     // counting steps, the largest first
    char16_t skippedPlace = 0;                             // written where places are skipped (Chinese)
    char16_t hundredsMark = 0;                             // after a hundreds digit
    char16_t tensMark = 0;                                 // after a tens digit
    std::array<std::u16string_view, 10> fusedThousands{};  // a thousands digit and its word said as one
    std::span<const Fusion> fusedWithLargest{};            // endings joined with the 10^12 word
    // In amounts: the word between whole millions and the unit word, and its elided form before a
    // unit word that starts with one of the elision letters.
    std::u16string_view millionsJoin{};
    std::u16string_view millionsJoinElided{};
    std::u16string_view elisionLetters{};
};

// The data of a language; id must be one of the 22. The registry (data/languages.cpp) lists each
// language's record in one line.
const LanguageSource& languageSource(LanguageId id);

// The language's name as the language list shows it ("English (US)").
std::u16string_view languageName(LanguageId id);

}  // namespace vq::data
