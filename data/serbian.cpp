// Word tables of Serbian.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kSerbianUnits[] = {
    {1, {u" једна", u" један", u" једно"}},
    {2, {u" две", u" два", u" два"}},
    {3, {u" три", u"", u""}},
    {4, {u" четири", u"", u""}},
    {5, {u" пет", u"", u""}},
    {6, {u" шест", u"", u""}},
    {7, {u" седам", u"", u""}},
    {8, {u" осам", u"", u""}},
    {9, {u" девет", u"", u""}},
    {10, {u" десет", u"", u""}},
    {11, {u" једанаест", u"", u""}},
    {12, {u" дванаест", u"", u""}},
    {13, {u" тринаест", u"", u""}},
    {14, {u" четрнаест", u"", u""}},
    {15, {u" петнаест", u"", u""}},
    {16, {u" шеснаест", u"", u""}},
    {17, {u" седамнаест", u"", u""}},
    {18, {u" осамнаест", u"", u""}},
    {19, {u" деветнаест", u"", u""}},
    {20, {u" двадесет", u"", u""}},
    {30, {u" тридесет", u"", u""}},
    {40, {u" четрдесет", u"", u""}},
    {50, {u" педесет", u"", u""}},
    {60, {u" шездесет", u"", u""}},
    {70, {u" седамдесет", u"", u""}},
    {80, {u" осамдесет", u"", u""}},
    {90, {u" деведесет", u"", u""}},
};
constexpr DecadeRule kSerbianDecades[] = {
    {2, u" двадесет и ", u""},
    {3, u" тридесет и ", u""},
    {4, u" четрдесет и ", u""},
    {5, u" педесет и ", u""},
    {6, u" шездесет и ", u""},
    {7, u" седамдесет и ", u""},
    {8, u" осамдесет и ", u""},
    {9, u" деведесет и ", u""},
};
constexpr SourceRow kSerbianHundreds[] = {
    {1, {u" једна стотина", u" сто", u""}},
    {2, {u" две стотине", u" двеста", u""}},
    {3, {u" три стотине", u" триста", u""}},
    {4, {u" четири стотине", u" четиристо", u""}},
    {5, {u" пет стотина", u" петсто", u""}},
    {6, {u" шест стотина", u" шестсто", u""}},
    {7, {u" седам стотина", u" седамсто", u""}},
    {8, {u" осам стотина", u" осамсто", u""}},
    {9, {u" девет стотина", u" деветсто", u""}},
};
constexpr SourceRow kSerbianScaleSingular[] = {
    {0, {u" једна", u" један", u" једно"}},
    {1, {u" хиљаду", u"", u""}},
    {2, {u" милион", u"", u""}},
    {3, {u" милијарда", u"", u""}},
    {4, {u" билион", u"", u""}},
};

// Serbian is written in Cyrillic here, so "sr-Latn" names none of its tags.
// Further BCP 47 tags that name exactly this language.
constexpr std::string_view kSerbianAlsoTags[] = {"sr-Cyrl", "sr-RS", "sr-Cyrl-RS", "sr-ME", "sr-Cyrl-ME", "sr-BA", "sr-Cyrl-BA"};

}  // namespace

extern const LanguageSource kSerbianSource = {
    .id = LanguageId::Serbian,
    .name = u"Serbian",
    .tags = {"sr", kSerbianAlsoTags, "", ""},
    .thousandSeparator = u'.',
    .decimalSeparator = u',',
    .zeroWord = u"нула",
    .minusWord = u"Минус",
    .andWord = u" и ",
    .thousandMillions = false,
    .units = kSerbianUnits,
    .decades = kSerbianDecades,
    .unitsWhole = {},
    .hundreds = kSerbianHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kSerbianScaleSingular,
    .scalePlural = {u"", u" хиљаде", u" милиона", u" милијарде", u" билиона"},
    .countedScales = {{
        {},
        {u" хиљада", u" хиљаде", u" хиљада"},
        {u" милион", u" милиона", u" милиона"},
        {u" милијарда", u" милијарде", u" милијарди"},
        {u" билион", u" билиона", u" билиона"},
    }},
};

}  // namespace vq::data
// clang-format on
