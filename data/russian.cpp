// Word tables of Russian.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

constexpr SourceRow kRussianUnits[] = {
    {1, {u" одна\u0301", u" оди\u0301н", u" одно\u0301"}},
    {2, {u" две", u" два", u" два"}},
    {3, {u" три", u"", u""}},
    {4, {u" четыре", u"", u""}},
    {5, {u" пять", u"", u""}},
    {6, {u" шесть", u"", u""}},
    {7, {u" семь", u"", u""}},
    {8, {u" во\u0301семь", u"", u""}},
    {9, {u" де\u0301вять", u"", u""}},
    {10, {u" де\u0301сять", u"", u""}},
    {11, {u" оди\u0301ннадцать", u"", u""}},
    {12, {u" двена\u0301дцать", u"", u""}},
    {13, {u" трина\u0301дцать", u"", u""}},
    {14, {u" четы\u0301рнадцать", u"", u""}},
    {15, {u" пятна\u0301дцать", u"", u""}},
    {16, {u" шестна\u0301дцать", u"", u""}},
    {17, {u" семна\u0301дцать", u"", u""}},
    {18, {u" восемна\u0301дцать", u"", u""}},
    {19, {u" девятна\u0301дцать", u"", u""}},
    {20, {u" двадцать", u"", u""}},
    {30, {u" три\u0301дцать", u"", u""}},
    {40, {u" со\u0301рок", u"", u""}},
    {50, {u" пятьдеся\u0301т", u"", u""}},
    {60, {u" шестьдеся\u0301т", u"", u""}},
    {70, {u" се\u0301мьдесят", u"", u""}},
    {80, {u" во\u0301семьдесят", u"", u""}},
    {90, {u" девяно\u0301сто", u"", u""}},
};
constexpr DecadeRule kRussianDecades[] = {
    {2, u" два\u0301дцать ", u""},
    {3, u" три\u0301дцать ", u""},
    {4, u" со\u0301рок ", u""},
    {5, u" пятьдеся\u0301т ", u""},
    {6, u" шестьдеся\u0301т ", u""},
    {7, u" се\u0301мьдесят ", u""},
    {8, u" во\u0301семьдесят ", u""},
    {9, u" девяно\u0301сто ", u""},
};
constexpr SourceRow kRussianUnitsWhole[] = {
    {24, {u" два\u0301дцать четы\u0301ре", u"", u""}},
    {34, {u" три\u0301дцать четы\u0301ре", u"", u""}},
    {44, {u" со\u0301рок четы\u0301ре", u"", u""}},
    {54, {u" пятьдеся\u0301т четы\u0301ре", u"", u""}},
    {64, {u" шестьдеся\u0301т четы\u0301ре", u"", u""}},
    {74, {u" се\u0301мьдесят четы\u0301ре", u"", u""}},
    {84, {u" во\u0301семьдесят четы\u0301ре", u"", u""}},
    {94, {u" девяно\u0301сто четы\u0301ре", u"", u""}},
};
// The ending changes with the digit: -сти for 200, -ста for 300 and 400, -сот from 500 on. Hence
// the full list. The words stay the same before a lower number, so no joined rows exist.
constexpr SourceRow kRussianHundreds[] = {
    {1, {u" сто", u"", u""}},
    {2, {u" две\u0301сти", u"", u""}},
    {3, {u" три\u0301ста", u"", u""}},
    {4, {u" четы\u0301реста", u"", u""}},
    {5, {u" пятьсо\u0301т", u"", u""}},
    {6, {u" шестьсо\u0301т", u"", u""}},
    {7, {u" семьсо\u0301т", u"", u""}},
    {8, {u" восемьсо\u0301т", u"", u""}},
    {9, {u" девятьсо\u0301т", u"", u""}},
};
// Keys 2 and 3 include the word for one and so vary with its gender, while keys 1 and 4 hold the
// scale word alone.
constexpr SourceRow kRussianScaleSingular[] = {
    {0, {u" одна\u0301", u" оди\u0301н", u" одно\u0301"}},
    {1, {u" ты\u0301сяча", u"", u""}},
    {2, {u" одна\u0301 миллио\u0301н", u" оди\u0301н миллио\u0301н", u" одно\u0301 миллио\u0301н"}},
    {3, {u" одна\u0301 миллиа\u0301рд", u" оди\u0301н миллиа\u0301рд", u" одно\u0301 миллиа\u0301рд"}},
    {4, {u" триллио\u0301н", u"", u""}},
};

}  // namespace

extern const LanguageSource kRussianSource = {
    .id = LanguageId::Russian,
    .name = u"Russian",
    .tags = {"ru", {}, "ru", "Cyrl"},
    .thousandSeparator = u' ',
    .decimalSeparator = u',',
    .zeroWord = u"ноль",
    .minusWord = u"Минус",
    .andWord = u" и ",
    .thousandMillions = false,
    .units = kRussianUnits,
    .decades = kRussianDecades,
    .unitsWhole = kRussianUnitsWhole,
    .hundreds = kRussianHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = {},
    .scaleSingular = kRussianScaleSingular,
    .scalePlural = {u"", u" ты\u0301сяча", u" миллио\u0301н", u" миллиа\u0301рды", u" биллио\u0301ны"},
    .countedScales = {{
        {},
        {u" ты\u0301сяча", u" ты\u0301сячи", u" ты\u0301сяч"},
        {u" миллио\u0301н", u" миллио\u0301на", u" миллио\u0301нов"},
        {u" миллиа\u0301рд", u" миллиа\u0301рда", u" миллиа\u0301рдов"},
        {u" триллио\u0301н", u" триллио\u0301на", u" триллио\u0301нов"},
    }},
    .oneBeforeThousands = u" одна\u0301",
};

}  // namespace vq::data
// clang-format on
