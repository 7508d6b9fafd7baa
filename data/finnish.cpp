// Word tables of Finnish.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kFinnishUnits[] = {
    {1, {u"yksi", u"", u""}},
    {2, {u"kaksi", u"", u""}},
    {3, {u"kolme", u"", u""}},
    {4, {u"neljä", u"", u""}},
    {5, {u"viisi", u"", u""}},
    {6, {u"kuusi", u"", u""}},
    {7, {u"seitsemän", u"", u""}},
    {8, {u"kahdeksan", u"", u""}},
    {9, {u"yhdeksän", u"", u""}},
    {10, {u"kymmenen", u"", u""}},
    {11, {u"yksitoista", u"", u""}},
    {12, {u"kaksitoista", u"", u""}},
    {13, {u"kolmetoista", u"", u""}},
    {14, {u"neljätoista", u"", u""}},
    {15, {u"viisitoista", u"", u""}},
    {16, {u"kuusitoista", u"", u""}},
    {17, {u"seitsemäntoista", u"", u""}},
    {18, {u"kahdeksantoista", u"", u""}},
    {19, {u"yhdeksäntoista", u"", u""}},
    {20, {u"kaksikymmentä", u"", u""}},
    {30, {u"kolmekymmentä", u"", u""}},
    {40, {u"neljäkymmentä", u"", u""}},
    {50, {u"viisikymmentä", u"", u""}},
    {60, {u"kuusikymmentä", u"", u""}},
    {70, {u"seitsemänkymmentä", u"", u""}},
    {80, {u"kahdeksankymmentä", u"", u""}},
    {90, {u"yhdeksänkymmentä", u"", u""}},
};
constexpr DecadeRule kFinnishDecades[] = {
    {2, u"kaksikymmentä", u""},
    {3, u"kolmekymmentä", u""},
    {4, u"neljäkymmentä", u""},
    {5, u"viisikymmentä", u""},
    {6, u"kuusikymmentä", u""},
    {7, u"seitsemänkymmentä", u""},
    {8, u"kahdeksankymmentä", u""},
    {9, u"yhdeksänkymmentä", u""},
};
constexpr SourceRow kFinnishUnitsWhole[] = {
    {28, {u"kaksikymmentäkahdeksan", u"", u""}},
    {38, {u"kolmekymmentäkahdeksan", u"", u""}},
    {48, {u"neljäkymmentäkahdeksan", u"", u""}},
    {58, {u"viisikymmentäkahdeksan", u"", u""}},
    {68, {u"kuusikymmentäkahdeksan", u"", u""}},
    {78, {u"seitsemänkymmentäkahdeksan", u"", u""}},
    {88, {u"kahdeksankymmentäkahdeksan", u"", u""}},
    {98, {u"yhdeksänkymmentäkahdeksan", u"", u""}},
};
constexpr SourceRow kFinnishHundreds[] = {
    {1, {u"sata", u"", u""}},
    {2, {u"kaksisataa", u"", u""}},
    {3, {u"kolmesataa", u"", u""}},
    {4, {u"neljäsataa", u"", u""}},
    {5, {u"viisisataa", u"", u""}},
    {6, {u"kuusisataa", u"", u""}},
    {7, {u"seitsemänsataa", u"", u""}},
    {8, {u"kahdeksansataa", u"", u""}},
    {9, {u"yhdeksänsataa", u"", u""}},
};
constexpr SourceRow kFinnishScaleSingular[] = {
    {0, {u"yksi", u"", u""}},
    {1, {u"tuhat", u"", u""}},
    {2, {u" miljoona ", u"", u""}},
    {3, {u" miljardi ", u"", u""}},
    {4, {u" biljoona ", u"", u""}},
};

}  // namespace

extern const LanguageSource kFinnishSource = {
    .id = LanguageId::Finnish,
    .name = u"Finnish",
    .tags = {"fi", {}, "fi", "Latn"},
    .thousandSeparator = u' ',
    .decimalSeparator = u',',
    .zeroWord = u"nolla",
    .minusWord = u"miinus ",
    .andWord = u", ",
    .thousandMillions = false,
    .units = kFinnishUnits,
    .decades = kFinnishDecades,
    .unitsWhole = kFinnishUnitsWhole,
    .hundreds = kFinnishHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kFinnishScaleSingular,
    .scalePlural = {u"", u"tuhatta", u" miljoonaa ", u" miljardia ", u" biljoonaa "},
};

}  // namespace vq::data
// clang-format on
