// Word tables of Esperanto.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kEsperantoUnits[] = {
    {1, {u" unu", u"", u""}},
    {2, {u" du", u"", u""}},
    {3, {u" tri", u"", u""}},
    {4, {u" kvar", u"", u""}},
    {5, {u" kvin", u"", u""}},
    {6, {u" ses", u"", u""}},
    {7, {u" sep", u"", u""}},
    {8, {u" ok", u"", u""}},
    {9, {u" naŭ", u"", u""}},
    {10, {u" dek", u"", u""}},
    {11, {u" dek unu", u"", u""}},
    {12, {u" dek du", u"", u""}},
    {13, {u" dek tri", u"", u""}},
    {14, {u" dek kvar", u"", u""}},
    {15, {u" dek kvin", u"", u""}},
    {16, {u" dek ses", u"", u""}},
    {17, {u" dek sep", u"", u""}},
    {18, {u" dek ok", u"", u""}},
    {19, {u" dek naŭ", u"", u""}},
    {20, {u" dudek", u"", u""}},
    {30, {u" tridek", u"", u""}},
    {40, {u" kvardek", u"", u""}},
    {50, {u" kvindek", u"", u""}},
    {60, {u" sesdek", u"", u""}},
    {70, {u" sepdek", u"", u""}},
    {80, {u" okdek", u"", u""}},
    {90, {u" naŭdek", u"", u""}},
};
constexpr DecadeRule kEsperantoDecades[] = {
    {2, u" dudek ", u""},
    {3, u" tridek ", u""},
    {4, u" kvardek ", u""},
    {5, u" kvindek ", u""},
    {6, u" sesdek ", u""},
    {7, u" sepdek ", u""},
    {8, u" okdek ", u""},
    {9, u" naŭdek ", u""},
};
constexpr SourceRow kEsperantoHundreds[] = {
    {1, {u" cent", u"", u""}},
    {2, {u" ducent", u"", u""}},
    {3, {u" tricent", u"", u""}},
    {4, {u" kvarcent", u"", u""}},
    {5, {u" kvincent", u"", u""}},
    {6, {u" sescent", u"", u""}},
    {7, {u" sepcent", u"", u""}},
    {8, {u" okcent", u"", u""}},
    {9, {u" naŭcent", u"", u""}},
};
constexpr SourceRow kEsperantoScaleSingular[] = {
    {0, {u" unu", u"", u""}},
    {1, {u" mil", u"", u""}},
    {2, {u" unu miliono", u"", u""}},
    {3, {u" unu miliardo", u"", u""}},
    {4, {u" unu duiliono", u"", u""}},
};

}  // namespace

extern const LanguageSource kEsperantoSource = {
    .id = LanguageId::Esperanto,
    .name = u"Esperanto",
    .tags = {"eo", {}, "eo", "Latn"},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"nulo",
    .minusWord = u"minus",
    .andWord = u" ",
    .thousandMillions = false,
    .units = kEsperantoUnits,
    .decades = kEsperantoDecades,
    .unitsWhole = {},
    .hundreds = kEsperantoHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kEsperantoScaleSingular,
    .scalePlural = {u"", u" mil", u" milionoj", u" miliardoj", u" duilionoj"},
};

}  // namespace vq::data
// clang-format on
