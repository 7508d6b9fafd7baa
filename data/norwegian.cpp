// Word tables of Norwegian.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kNorwegianUnits[] = {
    {1, {u" en", u"", u""}},
    {2, {u" to", u"", u""}},
    {3, {u" tre", u"", u""}},
    {4, {u" fire", u"", u""}},
    {5, {u" fem", u"", u""}},
    {6, {u" seks", u"", u""}},
    {7, {u" syv", u"", u""}},
    {8, {u" åtte", u"", u""}},
    {9, {u" ni", u"", u""}},
    {10, {u" ti", u"", u""}},
    {11, {u" elleve", u"", u""}},
    {12, {u" tolv", u"", u""}},
    {13, {u" tretten", u"", u""}},
    {14, {u" fjorten", u"", u""}},
    {15, {u" femten", u"", u""}},
    {16, {u" seksten", u"", u""}},
    {17, {u" søtten", u"", u""}},
    {18, {u" atten", u"", u""}},
    {19, {u" nitten", u"", u""}},
    {20, {u" tyve", u"", u""}},
    {30, {u" tretti", u"", u""}},
    {40, {u" førti", u"", u""}},
    {50, {u" femti", u"", u""}},
    {60, {u" seksti", u"", u""}},
    {70, {u" sytti", u"", u""}},
    {80, {u" åtti", u"", u""}},
    {90, {u" nitti", u"", u""}},
};
constexpr DecadeRule kNorwegianDecades[] = {
    {2, u" tjue", u""},
    {3, u" tretti", u""},
    {4, u" førti", u""},
    {5, u" femti", u""},
    {6, u" seksti", u""},
    {7, u" sytti", u""},
    {8, u" åtti", u""},
    {9, u" nitti", u""},
};
constexpr SourceRow kNorwegianHundreds[] = {
    {1, {u" ett hundre", u"", u""}},
    {2, {u" to hundre", u"", u""}},
    {3, {u" tre hundre", u"", u""}},
    {4, {u" fire hundre", u"", u""}},
    {5, {u" fem hundre", u"", u""}},
    {6, {u" seks hundre", u"", u""}},
    {7, {u" syv hundre", u"", u""}},
    {8, {u" åtte hundre", u"", u""}},
    {9, {u" ni hundre", u"", u""}},
};
constexpr SourceRow kNorwegianScaleSingular[] = {
    {0, {u" ett", u" en", u" ett"}},
    {1, {u" ett tusen", u"", u""}},
    {2, {u" en million", u"", u""}},
    {3, {u" en milliard", u"", u""}},
    {4, {u" en billion", u"", u""}},
};

// Further BCP 47 tags that name exactly this language.
constexpr std::string_view kNorwegianAlsoTags[] = {"no"};

}  // namespace

extern const LanguageSource kNorwegianSource = {
    .id = LanguageId::Norwegian,
    .name = u"Norwegian",
    .tags = {"nb", kNorwegianAlsoTags, "nb", "Latn"},
    .thousandSeparator = u' ',
    .decimalSeparator = u',',
    .zeroWord = u"null",
    .minusWord = u"minus",
    .andWord = u" og ",
    .thousandMillions = false,
    .units = kNorwegianUnits,
    .decades = kNorwegianDecades,
    .unitsWhole = {},
    .hundreds = kNorwegianHundreds,
    .joinedRule = JoinedRule::HundredsWithSuffix,
    .joinedSuffix = u" og",
    .joinedRows = {},
    .scaleSingular = kNorwegianScaleSingular,
    .scalePlural = {u"", u" tusen", u" millioner", u" milliarder", u" billioner"},
};

}  // namespace vq::data
// clang-format on
