// Word tables of Portuguese (Pt).
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kPortuguesePtUnits[] = {
    {1, {u" uma", u" um", u""}},
    {2, {u" duas", u" dois", u""}},
    {3, {u" três", u"", u""}},
    {4, {u" quatro", u"", u""}},
    {5, {u" cinco", u"", u""}},
    {6, {u" seis", u"", u""}},
    {7, {u" sete", u"", u""}},
    {8, {u" oito", u"", u""}},
    {9, {u" nove", u"", u""}},
    {10, {u" dez", u"", u""}},
    {11, {u" onze", u"", u""}},
    {12, {u" doze", u"", u""}},
    {13, {u" treze", u"", u""}},
    {14, {u" catorze", u"", u""}},
    {15, {u" quinze", u"", u""}},
    {16, {u" dezasseis", u"", u""}},
    {17, {u" dezassete", u"", u""}},
    {18, {u" dezoito", u"", u""}},
    {19, {u" dezanove", u"", u""}},
    {20, {u" vinte", u"", u""}},
    {30, {u" trinta", u"", u""}},
    {40, {u" quarenta", u"", u""}},
    {50, {u" cinquenta", u"", u""}},
    {60, {u" sessenta", u"", u""}},
    {70, {u" setenta", u"", u""}},
    {80, {u" oitenta", u"", u""}},
    {90, {u" noventa", u"", u""}},
};
constexpr DecadeRule kPortuguesePtDecades[] = {
    {2, u" vinte e ", u""},
    {3, u" trinta e ", u""},
    {4, u" quarenta e ", u""},
    {5, u" cinquenta e ", u""},
    {6, u" sessenta e ", u""},
    {7, u" setenta e ", u""},
    {8, u" oitenta e ", u""},
    {9, u" noventa e ", u""},
};
constexpr SourceRow kPortuguesePtHundreds[] = {
    {1, {u" cem", u"", u""}},
    {2, {u" duzentas", u" duzentos", u""}},
    {3, {u" trezentas", u" trezentos", u""}},
    {4, {u" quatrocentas", u" quatrocentos", u""}},
    {5, {u" quinhentas", u" quinhentos", u""}},
    {6, {u" seiscentas", u" seiscentos", u""}},
    {7, {u" setecentas", u" setecentos", u""}},
    {8, {u" oitocentas", u" oitocentos", u""}},
    {9, {u" novecentas", u" novecentos", u""}},
};
constexpr SourceRow kPortuguesePtHundredsJoined[] = {
    {1, {u" cento e", u"", u""}},
};
constexpr SourceRow kPortuguesePtScaleSingular[] = {
    {0, {u" uma", u" um", u""}},
    {1, {u" mil", u"", u""}},
    {2, {u" um milhão", u"", u""}},
    {3, {u" um milhar de milhões", u"", u""}},
    {4, {u" um bilião", u"", u""}},
};

// Further BCP 47 tags that name exactly this language.
constexpr std::string_view kPortuguesePTAlsoTags[] = {"pt-Latn-PT"};

}  // namespace

extern const LanguageSource kPortuguesePtSource = {
    .id = LanguageId::PortuguesePt,
    .name = u"Portuguese (Pt)",
    .tags = {"pt-PT", kPortuguesePTAlsoTags, "", ""},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"zero",
    .minusWord = u"menos",
    .andWord = u" e ",
    .thousandMillions = true,
    .units = kPortuguesePtUnits,
    .decades = kPortuguesePtDecades,
    .unitsWhole = {},
    .hundreds = kPortuguesePtHundreds,
    .joinedRule = JoinedRule::HundredsWithSuffix,
    .joinedSuffix = u" e",
    .joinedRows = kPortuguesePtHundredsJoined,
    .scaleSingular = kPortuguesePtScaleSingular,
    .scalePlural = {u"", u" mil", u" milhões", u" milhares de milhões", u" biliões"},
    .lastGroupAnd = u" e",
    .millionsJoin = u" de",
};

}  // namespace vq::data
// clang-format on
