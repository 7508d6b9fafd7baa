// Word tables of Spanish.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kSpanishUnits[] = {
    {1, {u" una", u" un", u" uno"}},
    {2, {u" dos", u"", u""}},
    {3, {u" tres", u"", u""}},
    {4, {u" cuatro", u"", u""}},
    {5, {u" cinco", u"", u""}},
    {6, {u" seis", u"", u""}},
    {7, {u" siete", u"", u""}},
    {8, {u" ocho", u"", u""}},
    {9, {u" nueve", u"", u""}},
    {10, {u" diez", u"", u""}},
    {11, {u" once", u"", u""}},
    {12, {u" doce", u"", u""}},
    {13, {u" trece", u"", u""}},
    {14, {u" catorce", u"", u""}},
    {15, {u" quince", u"", u""}},
    {16, {u" dieciséis", u"", u""}},
    {17, {u" diecisiete", u"", u""}},
    {18, {u" dieciocho", u"", u""}},
    {19, {u" diecinueve", u"", u""}},
    {20, {u" veinte", u"", u""}},
    {30, {u" treinta", u"", u""}},
    {40, {u" cuarenta", u"", u""}},
    {50, {u" cincuenta", u"", u""}},
    {60, {u" sesenta", u"", u""}},
    {70, {u" setenta", u"", u""}},
    {80, {u" ochenta", u"", u""}},
    {90, {u" noventa", u"", u""}},
};
constexpr DecadeRule kSpanishDecades[] = {
    {2, u" veinti", u""},
    {3, u" treinta y ", u""},
    {4, u" cuarenta y ", u""},
    {5, u" cincuenta y ", u""},
    {6, u" sesenta y ", u""},
    {7, u" setenta y ", u""},
    {8, u" ochenta y ", u""},
    {9, u" noventa y ", u""},
};
constexpr SourceRow kSpanishUnitsWhole[] = {
    {21, {u" veintiuna", u" veintiún", u" veintiuno"}},
    {22, {u" veintidós", u"", u""}},
    {23, {u" veintitrés", u"", u""}},
    {26, {u" veintiséis", u"", u""}},
};
constexpr SourceRow kSpanishHundreds[] = {
    {1, {u" cien", u"", u""}},
    {2, {u" doscientas", u" doscientos", u""}},
    {3, {u" trescientas", u" trescientos", u""}},
    {4, {u" cuatrocientas", u" cuatrocientos", u""}},
    {5, {u" quinientas", u" quinientos", u""}},
    {6, {u" seiscientas", u" seiscientos", u""}},
    {7, {u" setecientas", u" setecientos", u""}},
    {8, {u" ochocientas", u" ochocientos", u""}},
    {9, {u" novecientas", u" novecientos", u""}},
};
constexpr SourceRow kSpanishHundredsJoined[] = {
    {1, {u" ciento", u"", u""}},
};
constexpr SourceRow kSpanishScaleSingular[] = {
    {0, {u" una", u" un", u" uno"}},
    {1, {u" mil", u"", u""}},
    {2, {u" un millón", u"", u""}},
    {3, {u" mil millones", u"", u""}},
    {4, {u" un billón", u"", u""}},
};

}  // namespace

extern const LanguageSource kSpanishSource = {
    .id = LanguageId::Spanish,
    .name = u"Spanish",
    .tags = {"es", {}, "es", "Latn"},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"cero",
    .minusWord = u"menos",
    .andWord = u", con ",
    .thousandMillions = true,
    .units = kSpanishUnits,
    .decades = kSpanishDecades,
    .unitsWhole = kSpanishUnitsWhole,
    .hundreds = kSpanishHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = kSpanishHundredsJoined,
    .scaleSingular = kSpanishScaleSingular,
    .scalePlural = {u"", u" mil", u" millones", u" mil millones", u" billones"},
    .millionsJoin = u" de",
};

}  // namespace vq::data
// clang-format on
