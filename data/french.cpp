// Word tables of French.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

// Supplies the French number words, with the feminine form in the first cell and the masculine in
// the second where "une" and "un" differ. The decade rule covers the regular compounds, whole rows
// replace it where French counts on from sixty or eighty or inserts "et", and a second list of
// hundreds covers the spelling before further digits. The closing record ties these tables
// together and adds the linking words used after millions.
constexpr SourceRow kFrenchUnits[] = {
    {1, {u" une", u" un", u""}},
    {2, {u" deux", u"", u""}},
    {3, {u" trois", u"", u""}},
    {4, {u" quatre", u"", u""}},
    {5, {u" cinq", u"", u""}},
    {6, {u" six", u"", u""}},
    {7, {u" sept", u"", u""}},
    {8, {u" huit", u"", u""}},
    {9, {u" neuf", u"", u""}},
    {10, {u" dix", u"", u""}},
    {11, {u" onze", u"", u""}},
    {12, {u" douze", u"", u""}},
    {13, {u" treize", u"", u""}},
    {14, {u" quatorze", u"", u""}},
    {15, {u" quinze", u"", u""}},
    {16, {u" seize", u"", u""}},
    {17, {u" dix-sept", u"", u""}},
    {18, {u" dix-huit", u"", u""}},
    {19, {u" dix-neuf", u"", u""}},
    {20, {u" vingt", u"", u""}},
    {30, {u" trente", u"", u""}},
    {40, {u" quarante", u"", u""}},
    {50, {u" cinquante", u"", u""}},
    {60, {u" soixante", u"", u""}},
    {70, {u" soixante-dix", u"", u""}},
    {80, {u" quatre-vingts", u"", u""}},
    {90, {u" quatre-vingt-dix", u"", u""}},
};
// The hyphen belongs to the text before. 80 alone is "quatre-vingts", but the s drops before a
// unit, so row 8 differs from the round ten in kFrenchUnits.
constexpr DecadeRule kFrenchDecades[] = {
    {2, u" vingt-", u""},
    {3, u" trente-", u""},
    {4, u" quarante-", u""},
    {5, u" cinquante-", u""},
    {6, u" soixante-", u""},
    {7, u" soixante-dix-", u""},
    {8, u" quatre-vingt-", u""},
    {9, u" quatre-vingt-dix-", u""},
};
// 71 to 76 and 91 to 96 add 11 to 16 to the lower ten, so 72 is "soixante-douze". 77 to 79 need no
// row: "soixante-dix-" with "sept" is already right. "et" stands in 21 to 71 but not in 91.
constexpr SourceRow kFrenchUnitsWhole[] = {
    {21, {u" vingt et une", u" vingt et un", u""}},
    {31, {u" trente et une", u" trente et un", u""}},
    {41, {u" quarante et une", u" quarante et un", u""}},
    {51, {u" cinquante et une", u" cinquante et un", u""}},
    {61, {u" soixante et une", u" soixante et un", u""}},
    {71, {u" soixante et onze", u"", u""}},
    {72, {u" soixante-douze", u"", u""}},
    {73, {u" soixante-treize", u"", u""}},
    {74, {u" soixante-quatorze", u"", u""}},
    {75, {u" soixante-quinze", u"", u""}},
    {76, {u" soixante-seize", u"", u""}},
    {91, {u" quatre-vingt-onze", u"", u""}},
    {92, {u" quatre-vingt-douze", u"", u""}},
    {93, {u" quatre-vingt-treize", u"", u""}},
    {94, {u" quatre-vingt-quatorze", u"", u""}},
    {95, {u" quatre-vingt-quinze", u"", u""}},
    {96, {u" quatre-vingt-seize", u"", u""}},
};
// Round hundreds from 200 take the plural s, which is correct only when no number follows within
// the group.
constexpr SourceRow kFrenchHundreds[] = {
    {1, {u" cent", u"", u""}},
    {2, {u" deux cents", u"", u""}},
    {3, {u" trois cents", u"", u""}},
    {4, {u" quatre cents", u"", u""}},
    {5, {u" cinq cents", u"", u""}},
    {6, {u" six cents", u"", u""}},
    {7, {u" sept cents", u"", u""}},
    {8, {u" huit cents", u"", u""}},
    {9, {u" neuf cents", u"", u""}},
};
// The same hundreds before tens or units, without the s: 200 is "deux cents", 203 "deux cent
// trois".
constexpr SourceRow kFrenchHundredsJoined[] = {
    {1, {u" cent", u"", u""}},
    {2, {u" deux cent", u"", u""}},
    {3, {u" trois cent", u"", u""}},
    {4, {u" quatre cent", u"", u""}},
    {5, {u" cinq cent", u"", u""}},
    {6, {u" six cent", u"", u""}},
    {7, {u" sept cent", u"", u""}},
    {8, {u" huit cent", u"", u""}},
    {9, {u" neuf cent", u"", u""}},
};
// "mille" takes no "un", while "million" and the larger words are masculine nouns and do.
constexpr SourceRow kFrenchScaleSingular[] = {
    {0, {u" une", u" un", u""}},
    {1, {u" mille", u"", u""}},
    {2, {u" un million", u"", u""}},
    {3, {u" un milliard", u"", u""}},
    {4, {u" un billion", u"", u""}},
};

}  // namespace

// Listed goes with the full set of joined rows. A noun after "million" needs "de", shortened
// before a vowel: "un million de dollars", but "un million d'euros". elisionLetters holds accented
// letters and both cases, and counts h as a vowel.
extern const LanguageSource kFrenchSource = {
    .id = LanguageId::French,
    .name = u"French",
    .tags = {"fr", {}, "fr", "Latn"},
    .thousandSeparator = u' ',
    .decimalSeparator = u',',
    .zeroWord = u"zéro",
    .minusWord = u"moins",
    .andWord = u" et ",
    .thousandMillions = false,
    .units = kFrenchUnits,
    .decades = kFrenchDecades,
    .unitsWhole = kFrenchUnitsWhole,
    .hundreds = kFrenchHundreds,
    .joinedRule = JoinedRule::Listed,
    .joinedSuffix = u"",
    .joinedRows = kFrenchHundredsJoined,
    .scaleSingular = kFrenchScaleSingular,
    .scalePlural = {u"", u" mille", u" millions", u" milliards", u" billions"},
    .millionsJoin = u" de",
    .millionsJoinElided = u" d'",
    .elisionLetters = u"aeiouhàáâäèéêëìíîïòóôöùúûüAEIOUHÀÁÂÄÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜ",
};

}  // namespace vq::data
// clang-format on
