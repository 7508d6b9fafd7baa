// Word tables of Chinese.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kChineseUnits[] = {
    {0, {u"零", u"", u""}},
    {1, {u"壹", u"", u""}},
    {2, {u"貳", u"", u""}},
    {3, {u"叄", u"", u""}},
    {4, {u"肆", u"", u""}},
    {5, {u"伍", u"", u""}},
    {6, {u"陸", u"", u""}},
    {7, {u"柒", u"", u""}},
    {8, {u"捌", u"", u""}},
    {9, {u"玖", u"", u""}},
    {10, {u"拾", u"", u""}},
    {11, {u"拾壹", u"", u""}},
    {12, {u"拾貳", u"", u""}},
    {13, {u"拾叄", u"", u""}},
    {14, {u"拾肆", u"", u""}},
    {15, {u"拾伍", u"", u""}},
    {16, {u"拾陸", u"", u""}},
    {17, {u"拾柒", u"", u""}},
    {18, {u"拾捌", u"", u""}},
    {19, {u"拾玖", u"", u""}},
    {20, {u"貳拾", u"", u""}},
    {30, {u"叄拾", u"", u""}},
    {40, {u"肆拾", u"", u""}},
    {50, {u"伍拾", u"", u""}},
    {60, {u"陸拾", u"", u""}},
    {70, {u"柒拾", u"", u""}},
    {80, {u"捌拾", u"", u""}},
    {90, {u"玖拾", u"", u""}},
};
constexpr DecadeRule kChineseDecades[] = {
    {2, u"貳拾", u""},
    {3, u"叄拾", u""},
    {4, u"肆拾", u""},
    {5, u"伍拾", u""},
    {6, u"陸拾", u""},
    {7, u"柒拾", u""},
    {8, u"捌拾", u""},
    {9, u"玖拾", u""},
};
constexpr SourceRow kChineseHundreds[] = {
    {0, {u"零", u"", u""}},
    {1, {u"壹佰", u"", u""}},
    {2, {u"貳佰", u"", u""}},
    {3, {u"叄佰", u"", u""}},
    {4, {u"肆佰", u"", u""}},
    {5, {u"伍佰", u"", u""}},
    {6, {u"陸佰", u"", u""}},
    {7, {u"柒佰", u"", u""}},
    {8, {u"捌佰", u"", u""}},
    {9, {u"玖佰", u"", u""}},
};
constexpr SourceRow kChineseScaleSingular[] = {
    {0, {u"壹", u"", u""}},
    {1, {u"壹仟", u"", u""}},
    {2, {u"壹万", u"", u""}},
    {3, {u"壹億", u"", u""}},
    {4, {u"壹兆", u"", u""}},
};

// The Chinese words are the traditional financial numerals, so the simplified tags name none.
// Further BCP 47 tags that name exactly this language.
constexpr std::string_view kChineseAlsoTags[] = {"zh-Hant", "zh-TW", "zh-HK", "zh-MO", "zh-Hant-TW", "zh-Hant-HK", "zh-Hant-MO"};

}  // namespace

extern const LanguageSource kChineseSource = {
    .id = LanguageId::Chinese,
    .name = u"Chinese",
    .tags = {"zh", kChineseAlsoTags, "", ""},
    .thousandSeparator = u',',
    .decimalSeparator = u'.',
    .zeroWord = u"零",
    .minusWord = u"負",
    .andWord = u"",
    .thousandMillions = false,
    .units = kChineseUnits,
    .decades = kChineseDecades,
    .unitsWhole = {},
    .hundreds = kChineseHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kChineseScaleSingular,
    .scalePlural = {u"", u"仟", u"万", u"億", u"兆"},
    .skippedPlace = u'零',
    .hundredsMark = u'佰',
    .tensMark = u'拾',
};

}  // namespace vq::data
// clang-format on
