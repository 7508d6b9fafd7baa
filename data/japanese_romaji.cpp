// Word tables of Japanese (romaji).
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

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
constexpr SourceRow kJapaneseRomajiScaleSingular[] = {
    {0, {u" iti", u"", u""}},
    {1, {u" sen", u"", u""}},
    {2, {u" man", u"", u""}},
    {3, {u" oku", u"", u""}},
    {4, {u" tyoo", u"", u""}},
};

// 1, 8 and 10 join with the 10^12 word into one: " iti" + " chou" is " itchou".
constexpr Fusion kJapaneseRomajiFusedWithLargest[] = {
    {u" iti", u" itchou"}, {u" hati", u" hatchou"}, {u" zyuu", u" zyutchou"},
};
// Further BCP 47 tags that name exactly this language.
constexpr std::string_view kJapaneseRomajiAlsoTags[] = {"ja-Latn-JP"};

}  // namespace

extern const LanguageSource kJapaneseRomajiSource = {
    .id = LanguageId::JapaneseRomaji,
    .name = u"Japanese (romaji)",
    .tags = {"ja-Latn", kJapaneseRomajiAlsoTags, "", ""},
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
    .fusedThousands = {u"", u"", u"", u" san zen", u"", u"", u"", u"", u" hassen", u""},  // the sound changes
    .fusedWithLargest = kJapaneseRomajiFusedWithLargest,
};

}  // namespace vq::data
// clang-format on
