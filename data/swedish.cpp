// Word tables of Swedish.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kSwedishUnits[] = {
    {1, {u" ett", u"", u""}},
    {2, {u" två", u"", u""}},
    {3, {u" tre", u"", u""}},
    {4, {u" fyra", u"", u""}},
    {5, {u" fem", u"", u""}},
    {6, {u" sex", u"", u""}},
    {7, {u" sju", u"", u""}},
    {8, {u" åtta", u"", u""}},
    {9, {u" nio", u"", u""}},
    {10, {u" tio", u"", u""}},
    {11, {u" elva", u"", u""}},
    {12, {u" tolv", u"", u""}},
    {13, {u" tretton", u"", u""}},
    {14, {u" fjorton", u"", u""}},
    {15, {u" femton", u"", u""}},
    {16, {u" sexton", u"", u""}},
    {17, {u" sjutton", u"", u""}},
    {18, {u" arton", u"", u""}},
    {19, {u" nitton", u"", u""}},
    {20, {u" tjugo", u"", u""}},
    {30, {u" trettio", u"", u""}},
    {40, {u" fyrtio", u"", u""}},
    {50, {u" femtio", u"", u""}},
    {60, {u" sextio", u"", u""}},
    {70, {u" sjuttio", u"", u""}},
    {80, {u" åttio", u"", u""}},
    {90, {u" nittio", u"", u""}},
};
constexpr DecadeRule kSwedishDecades[] = {
    {2, u" tjugo", u""},
    {3, u" tretti", u""},
    {4, u" fyrti", u""},
    {5, u" femti", u""},
    {6, u" sexti", u""},
    {7, u" sjutti", u""},
    {8, u" åtti", u""},
    {9, u" nitti", u""},
};
constexpr SourceRow kSwedishHundreds[] = {
    {1, {u" ett hundra", u"", u""}},
    {2, {u" två hundra", u"", u""}},
    {3, {u" tre hundra", u"", u""}},
    {4, {u" fyra hundra", u"", u""}},
    {5, {u" fem hundra", u"", u""}},
    {6, {u" sex hundra", u"", u""}},
    {7, {u" sju hundra", u"", u""}},
    {8, {u" åtta hundra", u"", u""}},
    {9, {u" nio hundra", u"", u""}},
};
constexpr SourceRow kSwedishScaleSingular[] = {
    {0, {u" ett", u" en", u" ett"}},
    {1, {u" ett tusen", u"", u""}},
    {2, {u" en miljon", u"", u""}},
    {3, {u" en miljard", u"", u""}},
    {4, {u" en biljon", u"", u""}},
};

}  // namespace

extern const LanguageSource kSwedishSource = {
    .id = LanguageId::Swedish,
    .name = u"Swedish",
    .tags = {"sv", {}, "sv", "Latn"},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"noll",
    .minusWord = u"minus",
    .andWord = u" och ",
    .thousandMillions = false,
    .units = kSwedishUnits,
    .decades = kSwedishDecades,
    .unitsWhole = {},
    .hundreds = kSwedishHundreds,
    .joinedRule = JoinedRule::HundredsWithSuffix,
    .joinedSuffix = u" och",
    .joinedRows = {},
    .scaleSingular = kSwedishScaleSingular,
    .scalePlural = {u"", u" tusen", u" miljoner", u" miljarder", u" biljoner"},
};

}  // namespace vq::data
// clang-format on
