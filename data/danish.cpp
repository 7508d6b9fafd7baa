// Word tables of Danish.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kDanishUnits[] = {
    {1, {u" en", u"", u""}},
    {2, {u" to", u"", u""}},
    {3, {u" tre", u"", u""}},
    {4, {u" fire", u"", u""}},
    {5, {u" fem", u"", u""}},
    {6, {u" seks", u"", u""}},
    {7, {u" syv", u"", u""}},
    {8, {u" otte", u"", u""}},
    {9, {u" ni", u"", u""}},
    {10, {u" ti", u"", u""}},
    {11, {u" elleve", u"", u""}},
    {12, {u" tolv", u"", u""}},
    {13, {u" tretten", u"", u""}},
    {14, {u" fjorten", u"", u""}},
    {15, {u" femten", u"", u""}},
    {16, {u" seksten", u"", u""}},
    {17, {u" sytten", u"", u""}},
    {18, {u" atten", u"", u""}},
    {19, {u" nitten", u"", u""}},
    {20, {u" tyve", u"", u""}},
    {30, {u" tredive", u"", u""}},
    {40, {u" fyrre", u"", u""}},
    {50, {u" halvtreds", u"", u""}},
    {60, {u" tres", u"", u""}},
    {70, {u" halvfjerds", u"", u""}},
    {80, {u" firs", u"", u""}},
    {90, {u" halvfems", u"", u""}},
};
constexpr DecadeRule kDanishDecades[] = {
    {2, u" ", u"ogtyve"},
    {3, u" ", u"ogtredive"},
    {4, u" ", u"ogfyrre"},
    {5, u" ", u"oghalvtreds"},
    {6, u" ", u"ogtres"},
    {7, u" ", u"oghalvfjerds"},
    {8, u" ", u"ogfirs"},
    {9, u" ", u"oghalvfems"},
};
constexpr SourceRow kDanishHundreds[] = {
    {1, {u" et hundrede", u"", u""}},
    {2, {u" to hundrede", u"", u""}},
    {3, {u" tre hundrede", u"", u""}},
    {4, {u" fire hundrede", u"", u""}},
    {5, {u" fem hundrede", u"", u""}},
    {6, {u" seks hundrede", u"", u""}},
    {7, {u" syv hundrede", u"", u""}},
    {8, {u" otte hundrede", u"", u""}},
    {9, {u" ni hundrede", u"", u""}},
};
constexpr SourceRow kDanishScaleSingular[] = {
    {0, {u" en", u"", u""}},
    {1, {u" tusind", u"", u""}},
    {2, {u" en million", u"", u""}},
    {3, {u" en milliard", u"", u""}},
    {4, {u" en billion", u"", u""}},
};

}  // namespace

extern const LanguageSource kDanishSource = {
    .id = LanguageId::Danish,
    .name = u"Danish",
    .tags = {"da", {}, "da", "Latn"},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"nul",
    .minusWord = u"minus",
    .andWord = u" og ",
    .thousandMillions = false,
    .units = kDanishUnits,
    .decades = kDanishDecades,
    .unitsWhole = {},
    .hundreds = kDanishHundreds,
    .joinedRule = JoinedRule::HundredsWithSuffix,
    .joinedSuffix = u" og",
    .joinedRows = {},
    .scaleSingular = kDanishScaleSingular,
    .scalePlural = {u"", u" tusind", u" millioner", u" milliarder", u" billioner"},
};

}  // namespace vq::data
// clang-format on
