// Word tables of German.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kGermanUnits[] = {
    {1, {u"eine", u"ein", u"eins"}},
    {2, {u"zwei", u"", u""}},
    {3, {u"drei", u"", u""}},
    {4, {u"vier", u"", u""}},
    {5, {u"fünf", u"", u""}},
    {6, {u"sechs", u"", u""}},
    {7, {u"sieben", u"", u""}},
    {8, {u"acht", u"", u""}},
    {9, {u"neun", u"", u""}},
    {10, {u"zehn", u"", u""}},
    {11, {u"elf", u"", u""}},
    {12, {u"zwölf", u"", u""}},
    {13, {u"dreizehn", u"", u""}},
    {14, {u"vierzehn", u"", u""}},
    {15, {u"fünfzehn", u"", u""}},
    {16, {u"sechzehn", u"", u""}},
    {17, {u"siebzehn", u"", u""}},
    {18, {u"achtzehn", u"", u""}},
    {19, {u"neunzehn", u"", u""}},
    {20, {u"zwanzig", u"", u""}},
    {30, {u"dreissig", u"", u""}},
    {40, {u"vierzig", u"", u""}},
    {50, {u"fünfzig", u"", u""}},
    {60, {u"sechzig", u"", u""}},
    {70, {u"siebzig", u"", u""}},
    {80, {u"achtzig", u"", u""}},
    {90, {u"neunzig", u"", u""}},
};
constexpr DecadeRule kGermanDecades[] = {
    {2, u"", u"undzwanzig"},
    {3, u"", u"unddreißig"},
    {4, u"", u"undvierzig"},
    {5, u"", u"undfünfzig"},
    {6, u"", u"undsechzig"},
    {7, u"", u"undsiebzig"},
    {8, u"", u"undachtzig"},
    {9, u"", u"undneunzig"},
};
constexpr SourceRow kGermanUnitsWhole[] = {
    {21, {u"einundzwanzig", u"", u""}},
    {31, {u"einunddreißig", u"", u""}},
    {41, {u"einundvierzig", u"", u""}},
    {51, {u"einundfünfzig", u"", u""}},
    {61, {u"einundsechzig", u"", u""}},
    {71, {u"einundsiebzig", u"", u""}},
    {81, {u"einundachtzig", u"", u""}},
    {91, {u"einundneunzig", u"", u""}},
};
constexpr SourceRow kGermanHundreds[] = {
    {1, {u"einhundert", u"", u""}},
    {2, {u"zweihundert", u"", u""}},
    {3, {u"dreihundert", u"", u""}},
    {4, {u"vierhundert", u"", u""}},
    {5, {u"fünfhundert", u"", u""}},
    {6, {u"sechshundert", u"", u""}},
    {7, {u"siebenhundert", u"", u""}},
    {8, {u"achthundert", u"", u""}},
    {9, {u"neunhundert", u"", u""}},
};
constexpr SourceRow kGermanScaleSingular[] = {
    {0, {u"eine", u"ein", u"eins"}},
    {1, {u"eintausend", u"", u""}},
    {2, {u" eine Million ", u"", u""}},
    {3, {u" eine Milliarde ", u"", u""}},
    {4, {u" eine Billion ", u"", u""}},
};

}  // namespace

extern const LanguageSource kGermanSource = {
    .id = LanguageId::German,
    .name = u"German",
    .tags = {"de", {}, "de", "Latn"},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"null",
    .minusWord = u"minus ",
    .andWord = u" und ",
    .thousandMillions = false,
    .units = kGermanUnits,
    .decades = kGermanDecades,
    .unitsWhole = kGermanUnitsWhole,
    .hundreds = kGermanHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kGermanScaleSingular,
    .scalePlural = {u"", u"tausend", u" Millionen ", u" Milliarden ", u" Billionen "},
};

}  // namespace vq::data
// clang-format on
