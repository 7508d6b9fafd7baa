// Word tables of English (US).
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kEnglishUSUnits[] = {
    {1, {u" one", u"", u""}},
    {2, {u" two", u"", u""}},
    {3, {u" three", u"", u""}},
    {4, {u" four", u"", u""}},
    {5, {u" five", u"", u""}},
    {6, {u" six", u"", u""}},
    {7, {u" seven", u"", u""}},
    {8, {u" eight", u"", u""}},
    {9, {u" nine", u"", u""}},
    {10, {u" ten", u"", u""}},
    {11, {u" eleven", u"", u""}},
    {12, {u" twelve", u"", u""}},
    {13, {u" thirteen", u"", u""}},
    {14, {u" fourteen", u"", u""}},
    {15, {u" fifteen", u"", u""}},
    {16, {u" sixteen", u"", u""}},
    {17, {u" seventeen", u"", u""}},
    {18, {u" eighteen", u"", u""}},
    {19, {u" nineteen", u"", u""}},
    {20, {u" twenty", u"", u""}},
    {30, {u" thirty", u"", u""}},
    {40, {u" forty", u"", u""}},
    {50, {u" fifty", u"", u""}},
    {60, {u" sixty", u"", u""}},
    {70, {u" seventy", u"", u""}},
    {80, {u" eighty", u"", u""}},
    {90, {u" ninety", u"", u""}},
};
constexpr DecadeRule kEnglishUSDecades[] = {
    {2, u" twenty-", u""},
    {3, u" thirty-", u""},
    {4, u" forty-", u""},
    {5, u" fifty-", u""},
    {6, u" sixty-", u""},
    {7, u" seventy-", u""},
    {8, u" eighty-", u""},
    {9, u" ninety-", u""},
};
constexpr SourceRow kEnglishUSHundreds[] = {
    {1, {u" one hundred", u"", u""}},
    {2, {u" two hundred", u"", u""}},
    {3, {u" three hundred", u"", u""}},
    {4, {u" four hundred", u"", u""}},
    {5, {u" five hundred", u"", u""}},
    {6, {u" six hundred", u"", u""}},
    {7, {u" seven hundred", u"", u""}},
    {8, {u" eight hundred", u"", u""}},
    {9, {u" nine hundred", u"", u""}},
};
constexpr SourceRow kEnglishUSScaleSingular[] = {
    {0, {u" one", u"", u""}},
    {1, {u" one thousand", u"", u""}},
    {2, {u" one million", u"", u""}},
    {3, {u" one billion", u"", u""}},
    {4, {u" one trillion", u"", u""}},
};

// Further BCP 47 tags that name exactly this language.
constexpr std::string_view kEnglishUSAlsoTags[] = {"en-Latn-US"};

}  // namespace

extern const LanguageSource kEnglishUSSource = {
    .id = LanguageId::EnglishUS,
    .name = u"English (US)",
    .tags = {"en-US", kEnglishUSAlsoTags, "", ""},
    .thousandSeparator = u',',
    .decimalSeparator = u'.',
    .zeroWord = u"zero",
    .minusWord = u"minus",
    .andWord = u" and ",
    .thousandMillions = false,
    .units = kEnglishUSUnits,
    .decades = kEnglishUSDecades,
    .unitsWhole = {},
    .hundreds = kEnglishUSHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kEnglishUSScaleSingular,
    .scalePlural = {u"", u" thousand", u" million", u" billion", u" trillion"},
};

}  // namespace vq::data
// clang-format on
