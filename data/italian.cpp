// Word tables of Italian.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kItalianUnits[] = {
    {1, {u" una", u" uno", u" uno"}},
    {2, {u" due", u"", u""}},
    {3, {u" tre", u"", u""}},
    {4, {u" quattro", u"", u""}},
    {5, {u" cinque", u"", u""}},
    {6, {u" sei", u"", u""}},
    {7, {u" sette", u"", u""}},
    {8, {u" otto", u"", u""}},
    {9, {u" nove", u"", u""}},
    {10, {u" dieci", u"", u""}},
    {11, {u" undici", u"", u""}},
    {12, {u" dodici", u"", u""}},
    {13, {u" tredici", u"", u""}},
    {14, {u" quattordici", u"", u""}},
    {15, {u" quindici", u"", u""}},
    {16, {u" sedici", u"", u""}},
    {17, {u" diciassette", u"", u""}},
    {18, {u" diciotto", u"", u""}},
    {19, {u" diciannove", u"", u""}},
    {20, {u" venti", u"", u""}},
    {30, {u" trenta", u"", u""}},
    {40, {u" quaranta", u"", u""}},
    {50, {u" cinquanta", u"", u""}},
    {60, {u" sessanta", u"", u""}},
    {70, {u" settanta", u"", u""}},
    {80, {u" ottanta", u"", u""}},
    {90, {u" novanta", u"", u""}},
};
constexpr DecadeRule kItalianDecades[] = {
    {2, u" venti", u""},
    {3, u" trenta", u""},
    {4, u" quaranta", u""},
    {5, u" cinquanta", u""},
    {6, u" sessanta", u""},
    {7, u" settanta", u""},
    {8, u" ottanta", u""},
    {9, u" novanta", u""},
};
constexpr SourceRow kItalianUnitsWhole[] = {
    {21, {u" ventuna", u" ventun", u" ventuno"}},
    {28, {u" ventotto", u"", u""}},
    {31, {u" trentuna", u" trentun", u" trentuno"}},
    {38, {u" trentotto", u"", u""}},
    {41, {u" quarantuna", u" quarantun", u" quarantuno"}},
    {48, {u" quarantotto", u"", u""}},
    {51, {u" cinquantuna", u" cinquantun", u" cinquantuno"}},
    {58, {u" cinquantotto", u"", u""}},
    {61, {u" sessantuna", u" sessantun", u" sessantuno"}},
    {68, {u" sessantotto", u"", u""}},
    {71, {u" settantuna", u" settantun", u" settantuno"}},
    {78, {u" settantotto", u"", u""}},
    {81, {u" ottantuna", u" ottantun", u" ottantuno"}},
    {88, {u" ottantotto", u"", u""}},
    {91, {u" novantuna", u" novantun", u" novantuno"}},
    {98, {u" novantotto", u"", u""}},
};
constexpr SourceRow kItalianHundreds[] = {
    {1, {u" cento", u"", u""}},
    {2, {u" duecento", u"", u""}},
    {3, {u" trecento", u"", u""}},
    {4, {u" quattrocento", u"", u""}},
    {5, {u" cinquecento", u"", u""}},
    {6, {u" seicento", u"", u""}},
    {7, {u" settecento", u"", u""}},
    {8, {u" ottocento", u"", u""}},
    {9, {u" novecento", u"", u""}},
};
constexpr SourceRow kItalianScaleSingular[] = {
    {0, {u" una", u" un", u" uno"}},
    {1, {u" mille", u"", u""}},
    {2, {u" un milione", u"", u""}},
    {3, {u" un miliardo", u"", u""}},
    {4, {u" un bilione", u"", u""}},
};

// Italian writes a number as one word; these stand apart from their neighbours.
constexpr std::u16string_view kItalianStandApart[] = {
    u"meno", u"milione", u"milioni", u"miliardo", u"miliardi", u"bilione", u"bilioni",
};
}  // namespace

extern const LanguageSource kItalianSource = {
    .id = LanguageId::Italian,
    .name = u"Italian",
    .tags = {"it", {}, "it", "Latn"},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"zero",
    .minusWord = u"meno ",
    .andWord = u" e ",
    .thousandMillions = false,
    .units = kItalianUnits,
    .decades = kItalianDecades,
    .unitsWhole = kItalianUnitsWhole,
    .hundreds = kItalianHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kItalianScaleSingular,
    .scalePlural = {u"", u" mila", u" milioni", u" miliardi", u" bilioni"},
    .standApart = kItalianStandApart,
    .millionsJoin = u" di",
};

}  // namespace vq::data
// clang-format on
