// The language data: the rules that expand a language's tables, and facts about the stored tables
// that a slip in transcription would break.

#include <gtest/gtest.h>

#include "data/language_source.h"
#include "test_support.h"

namespace vq {
namespace {

using data::DecadeRule;
using data::JoinedRule;
using data::LanguageSource;
using data::SourceRow;

// A small made-up language that exercises every expansion rule.
constexpr SourceRow kUnits[] = {
    {1, {u" one-f", u" one-m", u""}},
    {2, {u"two", u"", u""}},  // no leading space: taken whole
    {3, {u" three", u"", u""}},
    {20, {u" twenty", u"", u""}},
};
// For tens digit 2, the text before the unit is " twenty-" and the text after it is "!". Unit 1 in
// the first column, " one-f", loses its leading space and gives " twenty-one-f!". No other decade
// has a rule, so 31 has to stay empty.
constexpr DecadeRule kDecades[] = {{2, u" twenty-", u"!"}};
// Competes with the decade rule, which would make " twenty-three!" for 23. The different wording
// shows which of the two filled the cell.
constexpr SourceRow kWhole[] = {{23, {u" twenty-three (listed)", u"", u""}}};
// The third column is empty in both rows, and there is no row 3. The joined-hundreds test needs
// both gaps to see that nothing is made out of an empty cell.
constexpr SourceRow kHundreds[] = {
    {1, {u" hundred", u"", u""}},
    {2, {u" two hundred-f", u" two hundred-m", u""}},
};
// Lists row 1 only, and its text differs from the " hundred" of kHundreds. Row 1 therefore shows
// that a listed row wins under each joined rule, while row 2 shows what the rule itself does.
constexpr SourceRow kJoined[] = {{1, {u" one hundred", u"", u""}}};
constexpr SourceRow kScale[] = {
    {0, {u" one", u"", u""}}, {1, {u" thousand", u"", u""}}, {2, {u"", u"", u""}},
    {3, {u"", u"", u""}},     {4, {u"", u"", u""}},
};

// Only the joined rule varies between callers, so a difference between two expansions comes from
// that rule alone. Designated initialisers must follow the order in which LanguageSource declares
// its fields, and fields left out take their defaults. The tables have static storage, so they
// outlive the returned source even if it only refers to them. The id is just a label here, as the
// words are made up.
LanguageSource fixture(JoinedRule rule) {
    return LanguageSource{
        .id = LanguageId::EnglishUS,
        .thousandSeparator = u',',
        .decimalSeparator = u'.',
        .zeroWord = u"zero",
        .minusWord = u"minus",
        .andWord = u" and ",
        .thousandMillions = false,
        .units = kUnits,
        .decades = kDecades,
        .unitsWhole = kWhole,
        .hundreds = kHundreds,
        .joinedRule = rule,
        .joinedSuffix = u" and",
        .joinedRows = kJoined,
        .scaleSingular = kScale,
        .scalePlural = {u"", u" thousand", u" million", u" billion", u" trillion"},
    };
}

TEST(ExpandLanguage, DecadeRuleBuildsCompoundsPerGenderColumn) {
    // The joined rule has no bearing on the units checked here; any of the three would do.
    const Language r = expandLanguage(fixture(JoinedRule::SameAsHundreds));
    // Each gender column is built on its own: the prefix " twenty-", then "one-f" or "one-m"
    // without its space, then "!".
    EXPECT_EQ(r.units[21][0].view(), u" twenty-one-f!");
    EXPECT_EQ(r.units[21][1].view(), u" twenty-one-m!");
    EXPECT_TRUE(r.units[21][2].empty()) << "an empty unit cell gives an empty compound";
    EXPECT_EQ(r.units[22][0].view(), u" twenty-two!") << "a unit without a leading space is taken whole";
    EXPECT_EQ(r.units[23][0].view(), u" twenty-three (listed)") << "a listed row replaces the rule";
    EXPECT_TRUE(r.units[24][0].empty()) << "no unit 4, no compound";
    EXPECT_TRUE(r.units[31][0].empty()) << "no rule for decade 3";
    // A unit digit of 0 makes no compound: 20 keeps its own row from kUnits, without the hyphen or
    // the "!" of the decade rule.
    EXPECT_EQ(r.units[20][0].view(), u" twenty");
    EXPECT_TRUE(r.units[0][0].empty());
}

// Expands the same tables under each joined rule and compares rows 1 and 2. Row 1 is listed in
// kJoined and reads the same each time; row 2 is not, so it comes out as a copy, a copy with "
// and" added, or empty.
TEST(ExpandLanguage, HundredsJoinedRules) {
    const Language same = expandLanguage(fixture(JoinedRule::SameAsHundreds));
    EXPECT_EQ(same.hundredsJoined[1][0].view(), u" one hundred");
    EXPECT_EQ(same.hundredsJoined[2][1].view(), u" two hundred-m");
    EXPECT_TRUE(same.hundredsJoined[2][2].empty());

    const Language suffix = expandLanguage(fixture(JoinedRule::HundredsWithSuffix));
    EXPECT_EQ(suffix.hundredsJoined[1][0].view(), u" one hundred") << "listed row wins over the suffix";
    EXPECT_EQ(suffix.hundredsJoined[2][0].view(), u" two hundred-f and");
    EXPECT_EQ(suffix.hundredsJoined[2][1].view(), u" two hundred-m and");
    EXPECT_TRUE(suffix.hundredsJoined[2][2].empty()) << "the suffix goes on non-empty cells only";
    // Row 3 is in neither kHundreds nor kJoined. A suffix added without looking at the cell would
    // leave a bare " and" here.
    EXPECT_TRUE(suffix.hundredsJoined[3][0].empty());

    const Language listed = expandLanguage(fixture(JoinedRule::Listed));
    EXPECT_EQ(listed.hundredsJoined[1][0].view(), u" one hundred");
    // Under Listed nothing falls back to kHundreds, although that table does have a row 2.
    EXPECT_TRUE(listed.hundredsJoined[2][0].empty());
}

TEST(ExpandLanguage, ScalarsAndScaleTables) {
    const Language r = expandLanguage(fixture(JoinedRule::Listed));
    EXPECT_EQ(r.zeroWord.view(), u"zero");
    // Both spaces must survive the expansion, as it copies the word untrimmed.
    EXPECT_EQ(r.andWord.view(), u" and ");
    EXPECT_EQ(r.scaleSingular[1][0].view(), u" thousand");
    // Index 0 stands for the last group of a number, which has no scale word; " thousand" starts
    // at index 1.
    EXPECT_EQ(r.scalePlural[0].view(), u"");
    EXPECT_EQ(r.scalePlural[4].view(), u" trillion");
}

TEST(LanguageData, ScalarFieldsOfEveryLanguage) {
    // One row of expected values per language, written out here and not taken from the source
    // tables, so that a change in the data has to be made in both places.
    struct Row {
        LanguageId id;
        std::u16string_view name;
        char16_t thousand, decimal;
        std::u16string_view zero, minus, andWord;
        bool thousandMillions;
    };
    // Rows follow the order of the LanguageId values, which the loop below checks. Words are
    // compared exactly, spaces included: Dutch and German have "minus " with a trailing space,
    // Danish and Swedish "minus" without one.
    const Row rows[] = {
        {LanguageId::Catalan, u"Catalan", u'.', u',', u"zero", u"menys", u" i ", true},
        {LanguageId::Chinese, u"Chinese", u',', u'.', u"零", u"負", u"", false},
        {LanguageId::Danish, u"Danish", u'.', u',', u"nul", u"minus", u" og ", false},
        {LanguageId::Dutch, u"Dutch", u'.', u',', u"nul", u"minus ", u" en ", true},
        {LanguageId::EnglishGB, u"English (GB)", u',', u'.', u"zero", u"minus", u" and ", false},
        {LanguageId::EnglishUS, u"English (US)", u',', u'.', u"zero", u"minus", u" and ", false},
        {LanguageId::Esperanto, u"Esperanto", u'.', u',', u"nulo", u"minus", u" ", false},
        {LanguageId::Finnish, u"Finnish", u' ', u',', u"nolla", u"miinus ", u", ", false},
        {LanguageId::French, u"French", u' ', u',', u"zéro", u"moins", u" et ", false},
        {LanguageId::German, u"German", u'.', u',', u"null", u"minus ", u" und ", false},
        {LanguageId::Hindi, u"Hindi", u',', u'.', u"शून्य", u"ऋण", u", ", true},
        {LanguageId::Hungarian, u"Hungarian", u'.', u',', u"null", u"mínusz ", u", ", false},
        {LanguageId::Italian, u"Italian", u'.', u',', u"zero", u"meno ", u" e ", false},
        {LanguageId::JapaneseRomaji, u"Japanese (romaji)", u',', u'.', u"rei", u"mainasu", u", ", false},
        {LanguageId::JapaneseKanji, u"Japanese (kanji)", u',', u'.', u"〇", u"マイナス", u"", false},
        {LanguageId::Norwegian, u"Norwegian", u' ', u',', u"null", u"minus", u" og ", false},
        {LanguageId::PortugueseBr, u"Portuguese (Br)", u'.', u',', u"zero", u"menos", u" e ", false},
        {LanguageId::PortuguesePt, u"Portuguese (Pt)", u'.', u',', u"zero", u"menos", u" e ", true},
        {LanguageId::Russian, u"Russian", u' ', u',', u"ноль", u"Минус", u" и ", false},
        {LanguageId::Serbian, u"Serbian", u'.', u',', u"нула", u"Минус", u" и ", false},
        {LanguageId::Spanish, u"Spanish", u'.', u',', u"cero", u"menos", u", con ", true},
        {LanguageId::Swedish, u"Swedish", u'.', u',', u"noll", u"minus", u" och ", false},
    };
    // Has to stop the test on failure, because the loop reads rows[i] up to kLanguageCount and
    // would run past the end of a shorter table.
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kLanguageCount));
    for (int i = 0; i < kLanguageCount; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(test::readable(row.name));
        // Together with the size check this proves that each id from 0 to kLanguageCount - 1 has
        // exactly one row. A duplicated row would otherwise leave some language unchecked.
        ASSERT_EQ(static_cast<int>(row.id), i);
        EXPECT_EQ(data::languageName(row.id), row.name);
        const Language r = buildLanguage(row.id);
        EXPECT_EQ(r.languageId, row.id);
        EXPECT_EQ(r.thousandSeparator, row.thousand);
        EXPECT_EQ(r.decimalSeparator, row.decimal);
        EXPECT_EQ(r.zeroWord.view(), row.zero);
        EXPECT_EQ(r.minusWord.view(), row.minus);
        EXPECT_EQ(r.andWord.view(), row.andWord);
        EXPECT_EQ(r.thousandMillions, row.thousandMillions);
    }
}

// The longest fragment in all the tables has 26 units; a longer one would mean a slip in the
// data, a shorter maximum a fragment cut short.
TEST(LanguageData, LongestFragmentFitsItsCell) {
    std::size_t longest = 0;
    // Called for each cell of the five tables below. It captures by reference, so the maximum
    // builds up across all languages.
    auto see = [&](const WordCell& c) {
        longest = std::max(longest, c.view().size());
        // Nothing hides behind a terminator: the cached length is the text up to the first zero.
        EXPECT_EQ(std::u16string_view(c.units.data()).size(), c.view().size());
    };
    for (int i = 0; i < kLanguageCount; ++i) {
        const Language r = buildLanguage(static_cast<LanguageId>(i));
        for (const auto& row : r.units)
            for (const auto& c : row) see(c);
        for (const auto& row : r.hundreds)
            for (const auto& c : row) see(c);
        for (const auto& row : r.hundredsJoined)
            for (const auto& c : row) see(c);
        for (const auto& row : r.scaleSingular)
            for (const auto& c : row) see(c);
        for (const auto& c : r.scalePlural) see(c);
    }
    // Equality, not an upper bound: a data change that alters the longest fragment has to change
    // this number too. The size counts UTF-16 code units. Words outside the five tables, such as
    // the minus word, are not measured.
    EXPECT_EQ(longest, 26u);
}

// The words beyond the tables reach the expanded record whole: every list fits the record's room
// and no word is cut at its cell.
TEST(LanguageData, WordsBeyondTheTablesExpandWhole) {
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        SCOPED_TRACE(test::readable(data::languageName(id)));
        const LanguageSource& source = data::languageSource(id);
        const Language r = buildLanguage(id);
        EXPECT_EQ(source.id, id);
        // Compares all 15 cells, five scales by three forms, with the source text, so a word
        // shortened on its way into a cell shows up as a difference.
        for (int k = 0; k < 5; ++k)
            for (int form = 0; form < 3; ++form)
                EXPECT_EQ(r.countedScales[k][form].view(), source.countedScales[k][form]);
        EXPECT_EQ(r.oneBeforeThousands.view(), source.oneBeforeThousands);
        EXPECT_EQ(r.lastGroupAnd.view(), source.lastGroupAnd);
        // The source list can have any length while the record has a fixed number of places. The
        // loop below indexes the record by the source's count, so the test must stop here if the
        // list is longer.
        ASSERT_LE(source.standApart.size(), r.standApart.size());
        for (std::size_t j = 0; j < source.standApart.size(); ++j)
            EXPECT_EQ(r.standApart[j].view(), source.standApart[j]);
        ASSERT_LE(source.steps.size(), r.steps.size());
        for (std::size_t j = 0; j < source.steps.size(); ++j) {
            // A step stands for an amount taken out of a number, so zero or a negative value is
            // ruled out.
            EXPECT_GT(source.steps[j].value, 0);
            EXPECT_EQ(r.steps[j].word.view(), source.steps[j].word);
        }
        for (int d = 0; d < 10; ++d) EXPECT_EQ(r.fusedThousands[d].view(), source.fusedThousands[d]);
        ASSERT_LE(source.fusedWithLargest.size(), r.fusedWithLargest.size());
        for (std::size_t j = 0; j < source.fusedWithLargest.size(); ++j) {
            EXPECT_EQ(r.fusedWithLargest[j].ending.view(), source.fusedWithLargest[j].ending);
            EXPECT_EQ(r.fusedWithLargest[j].fused.view(), source.fusedWithLargest[j].fused);
        }
        // A mark is a single UTF-16 unit in the source, with 0 meaning that the language has none.
        // The two arrays pair up by position and must keep the same order.
        const char16_t marks[] = {source.skippedPlace, source.hundredsMark, source.tensMark};
        const MarkCell* cells[] = {&r.skippedPlace, &r.hundredsMark, &r.tensMark};
        // A nonzero mark has to appear as a view of length 1, and a mark of 0 as an empty view,
        // not as a view holding one zero unit.
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(cells[j]->view(), marks[j] != 0 ? std::u16string_view(&marks[j], 1) : std::u16string_view());
        // The elided joining word needs its letters, and the plain one beside it.
        if (!source.millionsJoinElided.empty()) {
            // The condition runs one way only: a language may have a plain joining word and no
            // elided one.
            EXPECT_FALSE(source.elisionLetters.empty());
            EXPECT_FALSE(source.millionsJoin.empty());
        }
    }
}

// Every number 1-99 has a word in every language, and every hundreds row 1-9 too: an empty row
// would silently drop part of a number.
TEST(LanguageData, NoHolesInTheTables) {
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        SCOPED_TRACE(test::readable(data::languageName(id)));
        const Language r = buildLanguage(id);
        // Looks at the first gender column only; the other two may be empty without failing here.
        // Zero is left out because it has a word of its own.
        for (int n = 1; n < 100; ++n) EXPECT_FALSE(r.units[n][0].empty()) << "units " << n;
        for (int h = 1; h < 10; ++h) {
            EXPECT_FALSE(r.hundreds[h][0].empty()) << "hundreds " << h;
            EXPECT_FALSE(r.hundredsJoined[h][0].empty()) << "hundredsJoined " << h;
        }
        // Starts at 1 because the last group of a number takes no scale word; the line after the
        // loop requires cell 0 to be empty for that reason.
        for (int k = 1; k < 5; ++k) EXPECT_FALSE(r.scalePlural[k].empty()) << "scalePlural " << k;
        EXPECT_TRUE(r.scalePlural[0].empty());
    }
}

// The speller joins fragments tidying spaces only where two meet; that is exact only while no
// fragment holds two spaces in a row or white space other than the space. No word of a fragment
// mixes Latin and Cyrillic letters, read by the speller or not.
TEST(LanguageData, FragmentsHoldSingleSpacesOnly) {
    // Applied to each fragment in turn. An empty cell passes, since it has neither spaces nor
    // letters to object to.
    auto check = [](std::u16string_view w) {
        EXPECT_EQ(w.find(u"  "), std::u16string_view::npos) << test::readable(w);
        // Refuses control characters, tabs and line breaks among them, as well as the no-break
        // space (0xA0) and the narrow no-break space (0x202F). All of these would escape a search
        // for plain double spaces.
        for (char16_t c : w) EXPECT_FALSE(c < u' ' || c == 0xA0 || c == 0x202F) << test::readable(w);
        EXPECT_FALSE(test::mixesScripts(w)) << test::readable(w);
    };
    for (int i = 0; i < kLanguageCount; ++i) {
        const Language r = buildLanguage(static_cast<LanguageId>(i));
        check(r.minusWord.view());
        check(r.zeroWord.view());
        // The tables differ in their number of rows but share a row type, so a pointer to the
        // first row lets one loop serve all four.
        for (const auto* table : {&r.units[0], &r.hundreds[0], &r.hundredsJoined[0], &r.scaleSingular[0]}) {
            // The pointer carries no row count, so it is worked out from the address: 100 for
            // units, 5 for scales, 10 for both hundreds tables. A table added to the list with any
            // other size needs its own case here, or the loop would read the wrong number of rows.
            const std::size_t rows = table == &r.units[0] ? 100 : table == &r.scaleSingular[0] ? 5 : 10;
            for (std::size_t row = 0; row < rows; ++row)
                for (const auto& cell : table[row]) check(cell.view());
        }
        for (const auto& cell : r.scalePlural) check(cell.view());
    }
}

}  // namespace
}  // namespace vq
