// Word tables of Hungarian.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kHungarianUnits[] = {
    {1, {u"egy", u"", u""}},
    {2, {u"kettő", u"", u""}},
    {3, {u"három", u"", u""}},
    {4, {u"négy", u"", u""}},
    {5, {u"öt", u"", u""}},
    {6, {u"hat", u"", u""}},
    {7, {u"hét", u"", u""}},
    {8, {u"nyolc", u"", u""}},
    {9, {u"kilenc", u"", u""}},
    {10, {u"tíz", u"", u""}},
    {11, {u"tizenegy", u"", u""}},
    {12, {u"tizenkettő", u"", u""}},
    {13, {u"tizenhárom", u"", u""}},
    {14, {u"tizennégy", u"", u""}},
    {15, {u"tizenöt", u"", u""}},
    {16, {u"tizenhat", u"", u""}},
    {17, {u"tizenhét", u"", u""}},
    {18, {u"tizennyolc", u"", u""}},
    {19, {u"tizenkilenc", u"", u""}},
    {20, {u"húsz", u"", u""}},
    {30, {u"harminc", u"", u""}},
    {40, {u"negyven", u"", u""}},
    {50, {u"ötven", u"", u""}},
    {60, {u"hatvan", u"", u""}},
    {70, {u"hetven", u"", u""}},
    {80, {u"nyolcvan", u"", u""}},
    {90, {u"kilencven", u"", u""}},
};
constexpr DecadeRule kHungarianDecades[] = {
    {2, u"huszon", u""},
    {3, u"harminc", u""},
    {4, u"negyven", u""},
    {5, u"ötven", u""},
    {6, u"hatvan", u""},
    {7, u"hetven", u""},
    {8, u"nyolcvan", u""},
    {9, u"kilencven", u""},
};
constexpr SourceRow kHungarianUnitsWhole[] = {
    {39, {u"harminckilenc", u"", u""}},
};
constexpr SourceRow kHungarianHundreds[] = {
    {1, {u" száz", u"", u""}},
    {2, {u" kétszáz", u"", u""}},
    {3, {u" háromszáz", u"", u""}},
    {4, {u" négyszáz", u"", u""}},
    {5, {u" ötszáz", u"", u""}},
    {6, {u" hatszáz", u"", u""}},
    {7, {u" hétszáz", u"", u""}},
    {8, {u" nyolcszáz", u"", u""}},
    {9, {u" kilencszáz", u"", u""}},
};
constexpr SourceRow kHungarianHundredsJoined[] = {
    {2, {u" kettőszáz", u"", u""}},
};
constexpr SourceRow kHungarianScaleSingular[] = {
    {0, {u"egy", u"", u""}},
    {1, {u"ezer ", u"", u""}},
    {2, {u"egymillió ", u"", u""}},
    {3, {u"egymilliárd ", u"", u""}},
    {4, {u"egybillió ", u"", u""}},
};

}  // namespace

extern const LanguageSource kHungarianSource = {
    .id = LanguageId::Hungarian,
    .name = u"Hungarian",
    .tags = {"hu", {}, "hu", "Latn"},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"null",
    .minusWord = u"mínusz ",
    .andWord = u", ",
    .thousandMillions = false,
    .units = kHungarianUnits,
    .decades = kHungarianDecades,
    .unitsWhole = kHungarianUnitsWhole,
    .hundreds = kHungarianHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = kHungarianHundredsJoined,
    .scaleSingular = kHungarianScaleSingular,
    .scalePlural = {u"", u"ezer ", u"millió ", u"milliárd ", u"billió "},
};

}  // namespace vq::data
// clang-format on
