#pragma once
// The constant language data of the 22 languages, stored the way the word tables read. The engine
// expands it into full records (expandLanguage in engine/language.h); nothing else reads it.

#include <array>
#include <span>
#include <string_view>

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

enum class JoinedRule {
    SameAsHundreds,      // hundredsJoined = hundreds, then the listed rows
    HundredsWithSuffix,  // each non-empty hundreds cell + joinedSuffix, then the listed rows
    Listed,              // only the listed rows
};

struct LanguageSource {
    LanguageId id;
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
};

// The data of a language; id must be one of the 22.
const LanguageSource& languageSource(LanguageId id);

// The language's name as the language list shows it ("English (US)").
std::u16string_view languageName(LanguageId id);

}  // namespace vq::data
