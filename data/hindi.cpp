// Word tables of Hindi.
//
// The language is stored the way its table reads: units 1-20 and the tens, the decade rule
// (before/after) with the rows that differ from it, the hundreds, how the joined hundreds
// derive from them, and the two scale tables. expandLanguage() turns this into the full
// cell arrays. Words are kept exactly as written, unusual forms included.
// clang-format off
#include "data/language_source.h"

namespace vq::data {

namespace {

// Holds the Hindi number words as constant tables and gathers them into one record, which the
// language registry reaches by its address. Nothing is computed here: the record only points at
// the tables, and expansion into full cells happens elsewhere. Unlike languages that build 21-99
// from a decade prefix or suffix, Hindi spells out each of those numbers, so the decade rule is
// empty. Only the first of the three gender cells is filled in every row, the other two being
// empty cells. Table words carry their own leading space, so they can be strung together without a
// separator.
constexpr SourceRow kHindiUnits[] = {
    {1, {u" एक", u"", u""}},
    {2, {u" दो", u"", u""}},
    {3, {u" तीन", u"", u""}},
    {4, {u" चार", u"", u""}},
    {5, {u" पांच", u"", u""}},
    {6, {u" छः", u"", u""}},
    {7, {u" सात", u"", u""}},
    {8, {u" आठ", u"", u""}},
    {9, {u" नौ", u"", u""}},
    {10, {u" दस", u"", u""}},
    {11, {u" ग्यारह", u"", u""}},
    {12, {u" बारह", u"", u""}},
    {13, {u" तेरह", u"", u""}},
    {14, {u" चौदह", u"", u""}},
    {15, {u" पंद्रह", u"", u""}},
    {16, {u" सोलह", u"", u""}},
    {17, {u" सत्रह", u"", u""}},
    {18, {u" अट्ठारह", u"", u""}},
    {19, {u" उन्नीस", u"", u""}},
    {20, {u" बीस", u"", u""}},
    {30, {u" तीस", u"", u""}},
    {40, {u" चालीस", u"", u""}},
    {50, {u" पचास", u"", u""}},
    {60, {u" साठ", u"", u""}},
    {70, {u" सत्तर", u"", u""}},
    {80, {u" अस्सी", u"", u""}},
    {90, {u" नब्बे", u"", u""}},
};
// With no decade rule to fall back on, this table has to supply every number from 21 to 99 except
// the tens, which sit in kHindiUnits: 8 decades of 9 rows, 72 in all. The words can't be derived
// by joining: 25 is " पच्चीस", not " बीस" followed by " पांच", and 39 is " उनतालीस", formed on
// forty rather than thirty.
constexpr SourceRow kHindiUnitsWhole[] = {
    {21, {u" इक्कीस", u"", u""}},
    {22, {u" बाईस", u"", u""}},
    {23, {u" तेईस", u"", u""}},
    {24, {u" चौबीस", u"", u""}},
    {25, {u" पच्चीस", u"", u""}},
    {26, {u" छब्बीस", u"", u""}},
    {27, {u" सत्ताईस", u"", u""}},
    {28, {u" अट्ठाईस", u"", u""}},
    {29, {u" उनतीस", u"", u""}},
    {31, {u" इकतीस", u"", u""}},
    {32, {u" बत्तीस", u"", u""}},
    {33, {u" तैंतीस", u"", u""}},
    {34, {u" चौंतीस", u"", u""}},
    {35, {u" पैंतीस", u"", u""}},
    {36, {u" छत्तीस", u"", u""}},
    {37, {u" सैंतीस", u"", u""}},
    {38, {u" अड़तीस", u"", u""}},
    {39, {u" उनतालीस", u"", u""}},
    {41, {u" इकतालीस", u"", u""}},
    {42, {u" बयालीस", u"", u""}},
    {43, {u" तैंतालीस", u"", u""}},
    {44, {u" चौंतालीस", u"", u""}},
    {45, {u" पैंतालीस", u"", u""}},
    {46, {u" छियालीस", u"", u""}},
    {47, {u" सैंतालीस", u"", u""}},
    {48, {u" अड़तालीस", u"", u""}},
    {49, {u" उनचास", u"", u""}},
    {51, {u" इक्याबन", u"", u""}},
    {52, {u" बावन", u"", u""}},
    {53, {u" तिरेपन", u"", u""}},
    {54, {u" चौबन", u"", u""}},
    {55, {u" पचपन", u"", u""}},
    {56, {u" छप्पन", u"", u""}},
    {57, {u" सत्तावन", u"", u""}},
    {58, {u" अट्ठावन", u"", u""}},
    {59, {u" उनसठ", u"", u""}},
    {61, {u" इकसठ", u"", u""}},
    {62, {u" बासठ", u"", u""}},
    {63, {u" तिरसठ", u"", u""}},
    {64, {u" चौंसठ", u"", u""}},
    {65, {u" पैंसठ", u"", u""}},
    {66, {u" छियासठ", u"", u""}},
    {67, {u" सड़सठ", u"", u""}},
    {68, {u" अड़सठ", u"", u""}},
    {69, {u" उनहत्तर", u"", u""}},
    {71, {u" इकहत्तर", u"", u""}},
    {72, {u" बहत्तर", u"", u""}},
    {73, {u" तिहत्तर", u"", u""}},
    {74, {u" चौहत्तर", u"", u""}},
    {75, {u" पचहत्तर", u"", u""}},
    {76, {u" छिहत्तर", u"", u""}},
    {77, {u" सतहत्तर", u"", u""}},
    {78, {u" अठहत्तर", u"", u""}},
    {79, {u" उनासी", u"", u""}},
    {81, {u" इक्यासी", u"", u""}},
    {82, {u" बयासी", u"", u""}},
    {83, {u" तिरासी", u"", u""}},
    {84, {u" चौरासी", u"", u""}},
    {85, {u" पचासी", u"", u""}},
    {86, {u" छियासी", u"", u""}},
    {87, {u" सतासी", u"", u""}},
    {88, {u" अठासी", u"", u""}},
    {89, {u" नवासी", u"", u""}},
    {91, {u" इक्यानबे", u"", u""}},
    {92, {u" बानवे", u"", u""}},
    {93, {u" तिरानवे", u"", u""}},
    {94, {u" चौरानवे", u"", u""}},
    {95, {u" पचानवे", u"", u""}},
    {96, {u" छियानवे", u"", u""}},
    {97, {u" सत्तानवे", u"", u""}},
    {98, {u" अट्ठानवे", u"", u""}},
    {99, {u" निन्यानवे", u"", u""}},
};
// The row number is the hundreds digit, not the value: row 3 is 300, " तीन" followed by " सौ". The
// unit words are written out again here, so a spelling changed in kHindiUnits must be changed here
// too.
constexpr SourceRow kHindiHundreds[] = {
    {1, {u" एक सौ", u"", u""}},
    {2, {u" दो सौ", u"", u""}},
    {3, {u" तीन सौ", u"", u""}},
    {4, {u" चार सौ", u"", u""}},
    {5, {u" पांच सौ", u"", u""}},
    {6, {u" छः सौ", u"", u""}},
    {7, {u" सात सौ", u"", u""}},
    {8, {u" आठ सौ", u"", u""}},
    {9, {u" नौ सौ", u"", u""}},
};
// Laid over the copy of kHindiHundreds that SameAsHundreds makes. Row 1 carries the same text as
// the plain table, and rows 2-9 come from the copy.
constexpr SourceRow kHindiHundredsJoined[] = {
    {1, {u" एक सौ", u"", u""}},
};
// Row n stands for one of 1000 to the power n. Where Hindi has no step word for that power, the
// row counts ten of the step below: row 2 is ten lakh, 10 x 100,000 = 1,000,000, and row 4 is ten
// kharab, 10 x 10^11 = 10^12.
constexpr SourceRow kHindiScaleSingular[] = {
    {0, {u" एक", u"", u""}},
    {1, {u" एक हज़ार", u"", u""}},
    {2, {u" दस लाख", u"", u""}},
    {3, {u" एक अरब", u"", u""}},
    {4, {u" दस खरब", u"", u""}},
};

// The Indian counting steps above the thousand, the largest first.
constexpr StepWord kHindiSteps[] = {
    {10'000'000'000'000, u" नील"},  // nīl
    {100'000'000'000, u" खरब"},     // kharab
    {1'000'000'000, u" अरब"},       // arab
    {10'000'000, u" करोड़"},         // crore, ending in ड़ (ड with the nukta)
    {100'000, u" लाख"},             // lakh
    {1'000, u" हज़ार"},              // thousand, with the nukta after ज
};
}  // namespace

// The extern is needed because a const object at namespace scope is otherwise local to its file,
// and the registry in data/languages.cpp refers to this one by name. The spans don't own their
// rows, so the tables must keep static storage. Designated initializers have to follow the member
// order of LanguageSource.
extern const LanguageSource kHindiSource = {
    .id = LanguageId::Hindi,
    .name = u"Hindi",
    .tags = {"hi", {}, "hi", "Deva"},
    .thousandSeparator = u',',
    .decimalSeparator = u'.',
    .zeroWord = u"शून्य",
    .minusWord = u"ऋण",
    .andWord = u", ",
    .thousandMillions = true,
    .units = kHindiUnits,
    .decades = {},
    .unitsWhole = kHindiUnitsWhole,
    .hundreds = kHindiHundreds,
    .joinedRule = JoinedRule::SameAsHundreds,
    .joinedSuffix = u"",
    .joinedRows = kHindiHundredsJoined,
    .scaleSingular = kHindiScaleSingular,
    .scalePlural = {u"", u" हज़ार", u" millones", u" अरब", u" billones"},
    .steps = kHindiSteps,
};

}  // namespace vq::data
// clang-format on
