// Word tables of Japanese (kanji).
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kJapaneseKanjiUnits[] = {
    {1, {u"壱", u"", u""}},
    {2, {u"弐", u"", u""}},
    {3, {u"参", u"", u""}},
    {4, {u"四", u"", u""}},
    {5, {u"五", u"", u""}},
    {6, {u"六", u"", u""}},
    {7, {u"七", u"", u""}},
    {8, {u"八", u"", u""}},
    {9, {u"九", u"", u""}},
    {10, {u"拾", u"", u""}},
    {11, {u"拾壱", u"", u""}},
    {12, {u"拾弐", u"", u""}},
    {13, {u"拾参", u"", u""}},
    {14, {u"拾四", u"", u""}},
    {15, {u"拾五", u"", u""}},
    {16, {u"拾六", u"", u""}},
    {17, {u"拾七", u"", u""}},
    {18, {u"拾八", u"", u""}},
    {19, {u"拾九", u"", u""}},
    {20, {u"弐拾", u"", u""}},
    {30, {u"参拾", u"", u""}},
    {40, {u"四拾", u"", u""}},
    {50, {u"五拾", u"", u""}},
    {60, {u"六拾", u"", u""}},
    {70, {u"七拾", u"", u""}},
    {80, {u"八拾", u"", u""}},
    {90, {u"九拾", u"", u""}},
};
constexpr DecadeRule kJapaneseKanjiDecades[] = {
    {2, u"弐拾", u""},
    {3, u"参拾", u""},
    {4, u"四拾", u""},
    {5, u"五拾", u""},
    {6, u"六拾", u""},
    {7, u"七拾", u""},
    {8, u"八拾", u""},
    {9, u"九拾", u""},
};
constexpr SourceRow kJapaneseKanjiUnitsWhole[] = {
    {76, {u"七拾六", u"", u""}},
    {86, {u"八拾六", u"", u""}},
    {96, {u"九拾六", u"", u""}},
};
constexpr SourceRow kJapaneseKanjiHundreds[] = {
    {1, {u"百", u"", u""}},
    {2, {u"弐百", u"", u""}},
    {3, {u"参百", u"", u""}},
    {4, {u"四百", u"", u""}},
    {5, {u"五百", u"", u""}},
    {6, {u"六百", u"", u""}},
    {7, {u"七百", u"", u""}},
    {8, {u"八百", u"", u""}},
    {9, {u"九百", u"", u""}},
};
constexpr SourceRow kJapaneseKanjiScaleSingular[] = {
    {0, {u"壱", u"", u""}},
    {1, {u"千", u"", u""}},
    {2, {u"壱万", u"", u""}},
    {3, {u"壱億", u"", u""}},
    {4, {u"壱兆", u"", u""}},
};

// Further BCP 47 tags that name exactly this language.
constexpr std::string_view kJapaneseKanjiAlsoTags[] = {"ja-JP", "ja-Jpan", "ja-Jpan-JP"};

}  // namespace

extern const LanguageSource kJapaneseKanjiSource = {
    .id = LanguageId::JapaneseKanji,
    .name = u"Japanese (kanji)",
    .tags = {"ja", kJapaneseKanjiAlsoTags, "", ""},
    .thousandSeparator = u',',
    .decimalSeparator = u'.',
    .zeroWord = u"〇",
    .minusWord = u"マイナス",
    .andWord = u"",
    .thousandMillions = false,
    .units = kJapaneseKanjiUnits,
    .decades = kJapaneseKanjiDecades,
    .unitsWhole = kJapaneseKanjiUnitsWhole,
    .hundreds = kJapaneseKanjiHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kJapaneseKanjiScaleSingular,
    .scalePlural = {u"", u"千", u"万", u"億", u"兆"},
};

}  // namespace vq::data
// clang-format on
