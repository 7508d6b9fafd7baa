// Word tables of Dutch.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

// Supplies the Dutch number words and hands them over through one LanguageSource record, which
// ties the private tables to separators and joining words. The spacing is part of the cells: units
// and tens have no outer spaces, so compounds close up, while hundreds begin with a space and the
// scale words of a thousand and above end with one. A changed space in one table therefore shows
// at its seam with the others.
constexpr SourceRow kDutchUnits[] = {
    {1, {u"een", u"een", u""}},
    {2, {u"twee", u"", u""}},
    {3, {u"drie", u"", u""}},
    {4, {u"vier", u"", u""}},
    {5, {u"vijf", u"", u""}},
    {6, {u"zes", u"", u""}},
    {7, {u"zeven", u"", u""}},
    {8, {u"acht", u"", u""}},
    {9, {u"negen", u"", u""}},
    {10, {u"tien", u"", u""}},
    {11, {u"elf", u"", u""}},
    {12, {u"twaalf", u"", u""}},
    {13, {u"dertien", u"", u""}},
    {14, {u"veertien", u"", u""}},
    {15, {u"vijftien", u"", u""}},
    {16, {u"zestien", u"", u""}},
    {17, {u"zeventien", u"", u""}},
    {18, {u"achttien", u"", u""}},
    {19, {u"negentien", u"", u""}},
    {20, {u"twintig", u"", u""}},
    {30, {u"dertig", u"", u""}},
    {40, {u"veertig", u"", u""}},
    {50, {u"vijftig", u"", u""}},
    {60, {u"zestig", u"", u""}},
    {70, {u"zeventig", u"", u""}},
    {80, {u"tachtig", u"", u""}},
    {90, {u"negentig", u"", u""}},
};
// Dutch says the unit before the ten, so the text before is empty and the text after carries "en"
// plus the ten: 24 is "vier" + "entwintig" = "vierentwintig".
constexpr DecadeRule kDutchDecades[] = {
    {2, u"", u"entwintig"},
    {3, u"", u"endertig"},
    {4, u"", u"enveertig"},
    {5, u"", u"envijftig"},
    {6, u"", u"enzestig"},
    {7, u"", u"enzeventig"},
    {8, u"", u"entachtig"},
    {9, u"", u"ennegentig"},
};
// After "twee" and "drie" the joining "en" needs a diaeresis, which the decade rule cannot give:
// it would build "tweeentwintig" for 22. The rows ending in 1 fill just the first cell, although
// unit 1 has two.
constexpr SourceRow kDutchUnitsWhole[] = {
    {21, {u"eenentwintig", u"", u""}},
    {22, {u"tweeëntwintig", u"", u""}},
    {23, {u"drieëntwintig", u"", u""}},
    {31, {u"eenendertig", u"", u""}},
    {32, {u"tweeëndertig", u"", u""}},
    {33, {u"drieëndertig", u"", u""}},
    {41, {u"eenenveertig", u"", u""}},
    {42, {u"tweeënveertig", u"", u""}},
    {43, {u"drieënveertig", u"", u""}},
    {51, {u"eenenvijftig", u"", u""}},
    {52, {u"tweeënvijftig", u"", u""}},
    {53, {u"drieënvijftig", u"", u""}},
    {61, {u"eenenzestig", u"", u""}},
    {62, {u"tweeënzestig", u"", u""}},
    {63, {u"drieënzestig", u"", u""}},
    {71, {u"eenenzeventig", u"", u""}},
    {72, {u"tweeënzeventig", u"", u""}},
    {73, {u"drieënzeventig", u"", u""}},
    {81, {u"eenentachtig", u"", u""}},
    {82, {u"tweeëntachtig", u"", u""}},
    {83, {u"drieëntachtig", u"", u""}},
    {91, {u"eenennegentig", u"", u""}},
    {92, {u"tweeënnegentig", u"", u""}},
    {93, {u"drieënnegentig", u"", u""}},
};
// 100 standing alone is plain "honderd", without "een".
constexpr SourceRow kDutchHundreds[] = {
    {1, {u" honderd", u"", u""}},
    {2, {u" tweehonderd", u"", u""}},
    {3, {u" driehonderd", u"", u""}},
    {4, {u" vierhonderd", u"", u""}},
    {5, {u" vijfhonderd", u"", u""}},
    {6, {u" zeshonderd", u"", u""}},
    {7, {u" zevenhonderd", u"", u""}},
    {8, {u" achthonderd", u"", u""}},
    {9, {u" negenhonderd", u"", u""}},
};
// The one joined hundred that departs from kDutchHundreds: "eenhonderd" in place of "honderd".
// Rows 2 to 9 are left to JoinedRule::SameAsHundreds.
constexpr SourceRow kDutchHundredsJoined[] = {
    {1, {u" eenhonderd", u"", u""}},
};
// Row 3 stands for 10^9 and is worded as a thousand million; row 4, "biljoen", is 10^12. Row 0
// repeats both forms of unit 1, so keep the two in step.
constexpr SourceRow kDutchScaleSingular[] = {
    {0, {u"een", u"een", u""}},
    {1, {u"eenduizend ", u"", u""}},
    {2, {u"een miljoen ", u"", u""}},
    {3, {u"eenduizend miljoen ", u"", u""}},
    {4, {u"een biljoen ", u"", u""}},
};

}  // namespace

// The plural words set their own spacing after a count: "twee" + "duizend " closes up, "twee" + "
// miljoen " stays apart. thousandMillions goes with the wording of slot 3.
extern const LanguageSource kDutchSource = {
    .id = LanguageId::Dutch,
    .name = u"Dutch",
    .tags = {"nl", {}, "nl", "Latn"},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"nul",
    .minusWord = u"minus ",
    .andWord = u" en ",
    .thousandMillions = true,
    .units = kDutchUnits,
    .decades = kDutchDecades,
    .unitsWhole = kDutchUnitsWhole,
    .hundreds = kDutchHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = kDutchHundredsJoined,
    .scaleSingular = kDutchScaleSingular,
    .scalePlural = {u"", u"duizend ", u" miljoen ", u"duizend miljoen ", u" biljoen "},
};

}  // namespace vq::data
// clang-format on
