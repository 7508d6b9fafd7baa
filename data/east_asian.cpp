// Word tables of Chinese, Japanese (romaji) and Japanese (kanji).
//
// Each language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/sources.h"

namespace vq::data {

namespace {

// Chinese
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
// The unit follows the ten with no space or link, so the text after is empty: 24 is 貳拾 + 肆 = 貳拾肆.
// Each text before repeats the cell of the round ten in kChineseUnits; change both together.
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
// Row 0 holds 零, as row 0 of kChineseUnits does, while the Japanese tables begin at 1. Chinese
// uses 零 to mark a skipped place, as in 壹佰零伍 for 105. 100 keeps its leading 壹.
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
// Row numbers are slots, not powers of a thousand: 仟 is 10^3, 万 is 10^4 and 億 is 10^8. Rows 1 to 4
// spell out the leading 壹, and row 0 is the same word as unit 1.
constexpr SourceRow kChineseScaleSingular[] = {
    {0, {u"壹", u"", u""}},
    {1, {u"壹仟", u"", u""}},
    {2, {u"壹万", u"", u""}},
    {3, {u"壹億", u"", u""}},
    {4, {u"壹兆", u"", u""}},
};

// Japanese (romaji)
constexpr SourceRow kJapaneseRomajiUnits[] = {
    {1, {u" iti", u"", u""}},
    {2, {u" ni", u"", u""}},
    {3, {u" san", u"", u""}},
    {4, {u" yon", u"", u""}},
    {5, {u" go", u"", u""}},
    {6, {u" roku", u"", u""}},
    {7, {u" nana", u"", u""}},
    {8, {u" hati", u"", u""}},
    {9, {u" kyuu", u"", u""}},
    {10, {u" zyuu", u"", u""}},
    {11, {u" zyuu iti", u"", u""}},
    {12, {u" zyuu ni", u"", u""}},
    {13, {u" zyuu san", u"", u""}},
    {14, {u" zyuu yon", u"", u""}},
    {15, {u" zyuu go", u"", u""}},
    {16, {u" zyuu roku", u"", u""}},
    {17, {u" zyuu nana", u"", u""}},
    {18, {u" zyuu hati", u"", u""}},
    {19, {u" zyuu kyuu", u"", u""}},
    {20, {u" ni zyuu", u"", u""}},
    {30, {u" san zyuu", u"", u""}},
    {40, {u" yon zyuu", u"", u""}},
    {50, {u" go zyuu", u"", u""}},
    {60, {u" roku zyuu", u"", u""}},
    {70, {u" nana zyuu", u"", u""}},
    {80, {u" hati zyuu", u"", u""}},
    {90, {u" kyuu zyuu", u"", u""}},
};
// Romaji words are written apart, so the text before ends in a space, unlike the Chinese and kanji
// entries: 24 reads "ni zyuu yon". The unit cells begin with a space too, so both sides of this
// seam carry one.
constexpr DecadeRule kJapaneseRomajiDecades[] = {
    {2, u" ni zyuu ", u""},
    {3, u" san zyuu ", u""},
    {4, u" yon zyuu ", u""},
    {5, u" go zyuu ", u""},
    {6, u" roku zyuu ", u""},
    {7, u" nana zyuu ", u""},
    {8, u" hati zyuu ", u""},
    {9, u" kyuu zyuu ", u""},
};
// The hundreds are listed whole because the sound shifts in some of them: 300 is "san byaku", 600
// "roppyaku" and 800 "happyaku", which the unit word plus "hyaku" would not give. 100 takes no
// "iti".
constexpr SourceRow kJapaneseRomajiHundreds[] = {
    {1, {u" hyaku", u"", u""}},
    {2, {u" ni hyaku", u"", u""}},
    {3, {u" san byaku", u"", u""}},
    {4, {u" yon hyaku", u"", u""}},
    {5, {u" go hyaku", u"", u""}},
    {6, {u" roppyaku", u"", u""}},
    {7, {u" nana hyaku", u"", u""}},
    {8, {u" happyaku", u"", u""}},
    {9, {u" kyuu hyaku", u"", u""}},
};
// As in the Chinese table, the slots do not rise by thousands: "sen" is 10^3, "man" 10^4 and "oku"
// 10^8. 1000 is said without a leading one, hence the bare "sen".
constexpr SourceRow kJapaneseRomajiScaleSingular[] = {
    {0, {u" iti", u"", u""}},
    {1, {u" sen", u"", u""}},
    {2, {u" man", u"", u""}},
    {3, {u" oku", u"", u""}},
    {4, {u" tyoo", u"", u""}},
};

// Japanese (kanji)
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
// Same order as in Chinese, ten first and nothing between: 24 is 弐拾 + 四 = 弐拾四. The formal
// characters 弐, 参 and 拾 stand beside the everyday 四 to 九, as they do in kJapaneseKanjiUnits.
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
// Numbers given whole instead of through the decade rule. 76 reads as 七拾 followed by 六, so a
// change to 六 or to one of these tens in the other tables has to be repeated here.
constexpr SourceRow kJapaneseKanjiUnitsWhole[] = {
    {76, {u"七拾六", u"", u""}},
    {86, {u"八拾六", u"", u""}},
    {96, {u"九拾六", u"", u""}},
};
// 100 is 百 with no 壱 before it, where Chinese writes 壹佰. The sound shifts of the romaji table do
// not show in kanji, so 300 is simply 参百.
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
// 1000 is the bare 千, but from 万 (10^4) upwards Japanese writes the one: 壱万, 壱億, 壱兆. The
// difference is one of usage, so do not level the rows.
constexpr SourceRow kJapaneseKanjiScaleSingular[] = {
    {0, {u"壱", u"", u""}},
    {1, {u"千", u"", u""}},
    {2, {u"壱万", u"", u""}},
    {3, {u"壱億", u"", u""}},
    {4, {u"壱兆", u"", u""}},
};

}  // namespace

// The plural words are the singular ones without 壹, to follow a count: 貳 + 万 = 貳万. Slot 0 is empty
// because plain units have no scale word. A member not named in the braces gets its default member
// initializer, or empty initialization if it has none.
extern const LanguageSource kChineseSource = {
    .id = LanguageId::Chinese,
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
};

// With SameAsHundreds and no joined rows, a hundred keeps its wording when more follows: 300 and
// 305 both use "san byaku". The plural words start with a space, so " ni" + " man" gives " ni
// man".
extern const LanguageSource kJapaneseRomajiSource = {
    .id = LanguageId::JapaneseRomaji,
    .thousandSeparator = u',',
    .decimalSeparator = u'.',
    .zeroWord = u"rei",
    .minusWord = u"mainasu",
    .andWord = u", ",
    .thousandMillions = false,
    .units = kJapaneseRomajiUnits,
    .decades = kJapaneseRomajiDecades,
    .unitsWhole = {},
    .hundreds = kJapaneseRomajiHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kJapaneseRomajiScaleSingular,
    .scalePlural = {u"", u" sen", u" man", u" oku", u" chou"},
};

// 〇 appears just as zeroWord, since the kanji tables have no row 0. andWord is empty and the scale
// words have no spaces, because kanji numbers run together: 弐 + 万 = 弐万. The designators must stay
// in the order in which LanguageSource declares its members.
extern const LanguageSource kJapaneseKanjiSource = {
    .id = LanguageId::JapaneseKanji,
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
