// Word tables of Catalan.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kCatalanUnits[] = {
    {1, {u" una", u" un", u""}},
    {2, {u" dues", u" dos", u""}},
    {3, {u" tres", u"", u""}},
    {4, {u" quatre", u"", u""}},
    {5, {u" cinc", u"", u""}},
    {6, {u" sis", u"", u""}},
    {7, {u" set", u"", u""}},
    {8, {u" vuit", u"", u""}},
    {9, {u" nou", u"", u""}},
    {10, {u" deu", u"", u""}},
    {11, {u" onze", u"", u""}},
    {12, {u" dotze", u"", u""}},
    {13, {u" tretze", u"", u""}},
    {14, {u" catorze", u"", u""}},
    {15, {u" quinze", u"", u""}},
    {16, {u" setze", u"", u""}},
    {17, {u" dèsset", u"", u""}},
    {18, {u" divuit", u"", u""}},
    {19, {u" dènou", u"", u""}},
    {20, {u" vint", u"", u""}},
    {30, {u" trenta", u"", u""}},
    {40, {u" quaranta", u"", u""}},
    {50, {u" cinquanta", u"", u""}},
    {60, {u" seixanta", u"", u""}},
    {70, {u" setanta", u"", u""}},
    {80, {u" vuitanta", u"", u""}},
    {90, {u" noranta", u"", u""}},
};
constexpr DecadeRule kCatalanDecades[] = {
    {2, u" vint-i-", u""},
    {3, u" trenta-", u""},
    {4, u" quaranta-", u""},
    {5, u" cinquanta-", u""},
    {6, u" seixanta-", u""},
    {7, u" setanta-", u""},
    {8, u" vuitanta-", u""},
    {9, u" noranta-", u""},
};
constexpr SourceRow kCatalanHundreds[] = {
    {1, {u" cent", u" cent", u" cent"}},
    {2, {u" dos-centes", u" dos-cents", u""}},
    {3, {u" tres-centes", u" tres-cents", u""}},
    {4, {u" quatre-centes", u" quatre-cents", u""}},
    {5, {u" cinc-centes", u" cinc-cents", u""}},
    {6, {u" sis-centes", u" sis-cents", u""}},
    {7, {u" set-centes", u" set-cents", u""}},
    {8, {u" vuit-centes", u" vuit-cents", u""}},
    {9, {u" nou-centes", u" nou-cents", u""}},
};
constexpr SourceRow kCatalanHundredsJoined[] = {
    {1, {u" cent", u" cent", u""}},
};
constexpr SourceRow kCatalanScaleSingular[] = {
    {0, {u" una", u" un", u""}},
    {1, {u" mil", u"", u""}},
    {2, {u" un milió", u"", u""}},
    {3, {u" mil milions", u"", u""}},
    {4, {u" un bilió", u"", u""}},
};

}  // namespace

extern const LanguageSource kCatalanSource = {
    .id = LanguageId::Catalan,
    .name = u"Catalan",
    .tags = {"ca", {}, "ca", "Latn"},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"zero",
    .minusWord = u"menys",
    .andWord = u" i ",
    .thousandMillions = true,
    .units = kCatalanUnits,
    .decades = kCatalanDecades,
    .unitsWhole = {},
    .hundreds = kCatalanHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = kCatalanHundredsJoined,
    .scaleSingular = kCatalanScaleSingular,
    .scalePlural = {u"", u" mil", u" milions", u" mil milions", u" bilions"},
    .millionsJoin = u" de",
    .millionsJoinElided = u" d'",
    .elisionLetters = u"aeiouhàáâäèéêëìíîïòóôöùúûüAEIOUHÀÁÂÄÈÉÊËÌÍÎÏÒÓÔÖÙÚÛÜ",
};

}  // namespace vq::data
// clang-format on
