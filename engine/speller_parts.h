#pragma once
// The spellers' shared pieces, for the speller's own files: word cells in place of texts, and
// writers that gather a number's words in a WordBuffer.
//
// The writers are templates over the language's record: the record itself (UTF-16 words) or its
// UTF-8 twin (utf8_language.h), which has the same fields. Both go through the same code, so the
// UTF-8 words are the UTF-16 words converted, rule for rule.

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/language.h"
#include "engine/speller.h"
#include "engine/utf8_language.h"
#include "engine/word_buffer.h"

namespace vq::detail {

template <typename Lang>
using CharOf = std::conditional_t<std::is_same_v<Lang, Utf8Language>, char, char16_t>;
template <typename Lang>
using CellOf = std::remove_cvref_t<decltype(std::declval<const Lang&>().scalePlural[0])>;

// The two cells of a group 1-999: its hundreds word (or an empty cell) and its last two digits'
// word (or an empty cell). Both are empty outside 1-999.
template <typename Lang>
struct GroupCellsOf {
    const CellOf<Lang>* hundreds;
    const CellOf<Lang>* units;
};
using GroupCells = GroupCellsOf<Language>;

template <typename Cell>
inline constexpr Cell kNoWordCell{};

// pickGender and pickCell for the rows of either record.
template <typename Row>
Gender pickGenderIn(const Row& row, Gender g) {
    const int i = static_cast<int>(g);
    if (!row[i].empty()) return g;
    if (i >= 1 && !row[i - 1].empty()) return static_cast<Gender>(i - 1);
    return Gender::Feminine;
}
template <typename Row>
const auto& pickCellIn(const Row& row, Gender g) {
    return row[static_cast<int>(pickGenderIn(row, g))];
}

template <typename Lang>
GroupCellsOf<Lang> groupCellsIn(const Lang& lang, int n, Gender g) {
    const auto* none = &kNoWordCell<CellOf<Lang>>;
    if (n <= 0 || n > 999) return {none, none};
    const int h = n / 100, r = n % 100;
    const CellOf<Lang>* hundreds = none;
    if (h != 0) hundreds = &pickCellIn(r != 0 ? lang.hundredsJoined[h] : lang.hundreds[h], g);
    // Russian 10 and 12-19 have one form for every gender, kept in the Feminine column.
    if (lang.languageId == LanguageId::Russian && (r == 10 || (r >= 12 && r <= 19)))
        return {hundreds, &lang.units[r][0]};
    return {hundreds, &pickCellIn(lang.units[r], g)};
}

template <typename Lang>
const CellOf<Lang>& singularScaleCellIn(const Lang& lang, Gender current, int k) {
    if (k < 0 || k > 4) return kNoWordCell<CellOf<Lang>>;
    // Russian millions and above are masculine whatever the number's gender ("оди́н миллио́н").
    const Gender g = lang.languageId == LanguageId::Russian && k >= 2 ? Gender::Masculine : current;
    return pickCellIn(lang.scaleSingular[k], g);
}

template <typename Lang>
const CellOf<Lang>& pluralScaleCellIn(const Lang& lang, int k, std::int32_t count) {
    // Russian and Serbian scale words change with the count; the others have one plural.
    if (!lang.countedScales[1][0].empty()) {
        if (k < 1 || k > 4) return kNoWordCell<CellOf<Lang>>;
        return lang.countedScales[k][countedForm(count)];
    }
    if (k < 0 || k > 4) return kNoWordCell<CellOf<Lang>>;
    return lang.scalePlural[k];
}

// The record's group table, or nothing for a record built field by field.
inline const GroupWords* groupTableOf(const Language& lang) {
    return lang.groupWords.slot ? &lang.groupWords.slot->get(lang) : nullptr;
}
inline const BasicGroupWords<char>* groupTableOf(const Utf8Language& lang) { return &lang.groupTable; }

GroupCells groupCells(const Language& lang, int n, Gender g);
GroupCells groupCells(const Session& s, int n, GroupGender gender);

const WordCell& singularScaleCell(const Session& s, int k);
const WordCell& pluralScaleCell(const Session& s, int k, std::int32_t count);

// The words of a nonzero value below 10^15 in magnitude, in the language and gender given.
template <typename Lang>
void writeValueIn(const Lang& lang, Gender gender, std::int64_t value, BasicWordBuffer<CharOf<Lang>>& words);
template <typename Lang>
void writeHindiIn(const Lang& lang, std::int64_t value, BasicWordBuffer<CharOf<Lang>>& words);
template <typename Lang>
void writeChineseJapaneseIn(const Lang& lang, std::int64_t value, BasicWordBuffer<CharOf<Lang>>& words);

// The same in the session's language and gender.
void writeValue(const Session& s, std::int64_t value, WordBuffer& words);
void writeHindi(const Session& s, std::int64_t value, WordBuffer& words);
void writeChineseJapanese(const Session& s, std::int64_t value, WordBuffer& words);

}  // namespace vq::detail
