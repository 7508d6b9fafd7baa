// The Generate command's series: reading the three fields, the list and random series, and the
// output area's text.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "generate/series.h"
#include "test_support.h"

namespace vq {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr auto List = GenerateMode::List;
constexpr auto Random = GenerateMode::Random;

std::vector<std::int64_t> series(const GenerateParams& p, GenerateMode mode, std::uint64_t seed = 1) {
    std::vector<std::int64_t> out;
    forEachGeneratedNumber(p, mode, seed, [&](std::int64_t k) { out.push_back(k); });
    return out;
}

TEST(ReadGenerateFields, AcceptedFieldsAreNormalised) {
    struct Case {
        std::u16string from, to, step;
        GenerateMode mode;
        GenerateParams params;
        std::uint64_t n;
    };
    const Case cases[] = {
        {u"0", u"10", u"1", List, {0, 10, 1}, 10},
        {u"10", u"0", u"3", List, {0, 10, 3}, 3},    // reversed limits exchanged
        {u"-5", u"5", u"-2", List, {5, 5, 2}, 0},    // absolute values
        {u"2.9", u"10", u"1", List, {2, 10, 1}, 8},  // truncated toward zero
        {u"-2.9", u"0", u"1", List, {0, 2, 1}, 2},
        {u"1e6", u"0", u"10", List, {0, 1'000'000, 10}, 100'000},
        {u"0", u"10001", u"1", List, {0, 10001, 1}, 10001},
        {u"", u"abc", u"7x5", List, {0, 0, 7}, 0},         // no number reads as 0
        {u"12abc", u"  7", u" 4.9", List, {7, 12, 4}, 1},  // leading part; leading blanks skipped
        {u"1e", u"3e1x", u"+6", List, {1, 30, 6}, 4},      // an incomplete exponent ends the number
        {u"0", u"10", u"0", Random, {0, 10, 0}, 0},
        {u"", u"", u"", Random, {0, 0, 0}, 0},
        {u"5", u"1", u"95001", Random, {1, 5, 95001}, 95001},
        {u"-3000000000",
         u"99999999999999",
         u"2147483647",
         List,
         {3'000'000'000, 99'999'999'999'999, 2147483647},
         46564},
        {u"9223372036854775807", u"-9223372036854775807", u"-2147483647", List, {kMax, kMax, 2147483647}, 0},
        {u"0", u"9.223372036854775807e18", u"1", List, {0, kMax, 1}, static_cast<std::uint64_t>(kMax)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::readable(c.from + u" | " + c.to + u" | " + c.step));
        const GenerateFields f = readGenerateFields(c.from, c.to, c.step, c.mode);
        ASSERT_TRUE(f.accepted()) << test::readable(f.refusal);
        EXPECT_EQ(f.params, c.params);
        EXPECT_EQ(f.n, c.n);
    }
}

TEST(ReadGenerateFields, RefusalsNameTheFieldAndTheReason) {
    struct Case {
        std::u16string from, to, step;
        GenerateMode mode;
        std::u16string_view expectedStart;
    };
    const Case cases[] = {
        {u"0", u"10", u"0", List, u"Increment: 0 would never reach"},
        {u"0", u"10", u"-0", List, u"Increment: 0 would never reach"},
        {u"0", u"10", u"abc", List, u"Increment: 0 would never reach"},
        {u"1e30", u"10", u"1", List, u"From: \"1e30\" lies beyond the 64-bit range."},
        {u"0", u"-1e30", u"1", List, u"To: \"-1e30\" lies beyond the 64-bit range."},
        {u"1e30", u"10", u"1", Random, u"Lower limit: \"1e30\" lies beyond the 64-bit range."},
        {u"0", u"9223372036854775808", u"1", Random, u"Upper limit: \"9223372036854775808\" lies beyond"},
        // In range as typed, but its absolute value is not.
        {u"-9223372036854775808", u"0", u"1", List, u"From: \"-9223372036854775808\" lies beyond"},
        {u"0", u"10", u"2147483648", List, u"Increment: \"2147483648\" lies beyond the 32-bit range."},
        {u"0", u"10", u"-2147483648", Random, u"How many: \"-2147483648\" lies beyond the 32-bit range."},
        {u"0", u"10", u"99999999999999999999999", Random, u"How many: \"99999999999999999999999\" lies beyond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::readable(c.from + u" | " + c.to + u" | " + c.step));
        const GenerateFields f = readGenerateFields(c.from, c.to, c.step, c.mode);
        EXPECT_FALSE(f.accepted());
        EXPECT_TRUE(f.refusal.starts_with(c.expectedStart)) << test::readable(f.refusal);
    }
    // A count of 0 is a series of no numbers, not a refusal.
    EXPECT_TRUE(readGenerateFields(u"0", u"10", u"0", Random).accepted());
    // The largest values of each field are accepted.
    EXPECT_TRUE(readGenerateFields(u"-9223372036854775807", u"0", u"-2147483647", List).accepted());
}

TEST(GenerateSeries, ListWalksFromTheLowerLimitAndNeverPassesTheUpper) {
    struct Case {
        GenerateParams params;
        std::vector<std::int64_t> expected;
    };
    const Case cases[] = {
        {{0, 10, 3}, {0, 3, 6, 9}},
        {{5, 5, 2}, {5}},
        {{0, 10, 5}, {0, 5, 10}},
        {{0, 10, 11}, {0}},
        {{-3, 3, 3}, {-3, 0, 3}},
        {{3'000'000'000, 3'000'000'002, 1}, {3'000'000'000, 3'000'000'001, 3'000'000'002}},
        // Near the top a naive k += step would wrap around and go on forever.
        {{kMax - 5, kMax, 2}, {kMax - 5, kMax - 3, kMax - 1}},
        {{kMax - 4, kMax, 2}, {kMax - 4, kMax - 2, kMax}},
        {{kMax - 1, kMax, 2147483647}, {kMax - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.from);
        EXPECT_EQ(series(c.params, List), c.expected);
        EXPECT_EQ(generatedCount(c.params, List), c.expected.size());
    }
    // The widest range: the span does not fit a signed integer. A callback's false ends the series.
    std::vector<std::int64_t> first;
    forEachGeneratedNumber(GenerateParams{-kMax, kMax, 2147483647}, List, 0, [&](std::int64_t k) {
        first.push_back(k);
        return first.size() < 3;
    });
    EXPECT_EQ(first, (std::vector<std::int64_t>{-kMax, -kMax + 2147483647, -kMax + 2 * std::int64_t{2147483647}}));
    EXPECT_EQ(generatedCount({-kMax, kMax, 1}, List), std::numeric_limits<std::uint64_t>::max());
}

TEST(GenerateSeries, RandomDrawsCoverTheWholeRangeAndStayInIt) {
    struct Case {
        std::int64_t from, to;
        std::int64_t mustExceed;  // some draw lies above this
    };
    const Case cases[] = {
        {0, 999'999'999'999'999, std::int64_t{1} << 31},
        {5'000'000'000, 5'000'000'000'000, 5'000'000'000 + (std::int64_t{1} << 31)},
        {-kMax, kMax, std::int64_t{1} << 62},
        {0, kMax, std::int64_t{1} << 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const std::vector<std::int64_t> draws = series({c.from, c.to, 1000}, Random, 12345);
        ASSERT_EQ(draws.size(), 1000u);
        EXPECT_GE(*std::min_element(draws.begin(), draws.end()), c.from);
        EXPECT_LE(*std::max_element(draws.begin(), draws.end()), c.to);
        EXPECT_GT(*std::max_element(draws.begin(), draws.end()), c.mustExceed);
    }
    // Both limits are reached, and nothing else.
    const std::vector<std::int64_t> small = series({7, 9, 300}, Random, 99);
    EXPECT_EQ(std::set<std::int64_t>(small.begin(), small.end()), (std::set<std::int64_t>{7, 8, 9}));
    // Equal limits give the lower limit every time.
    EXPECT_EQ(series({42, 42, 5}, Random), std::vector<std::int64_t>(5, 42));
    EXPECT_EQ(series({kMax, kMax, 3}, Random), std::vector<std::int64_t>(3, kMax));
    EXPECT_TRUE(series({0, 10, 0}, Random).empty());
}

TEST(GenerateSeries, RandomSeriesFollowsItsSeed) {
    const GenerateParams p{0, 1'000'000'000'000, 50};
    EXPECT_EQ(series(p, Random, 1700000000), series(p, Random, 1700000000));
    EXPECT_NE(series(p, Random, 1700000000), series(p, Random, 1700000001));
}

// The number file's size, before writing: exact for lists (checked against the lines the series
// gives, also across the bands of digit counts and around the 64-bit limits); for random series
// the size to expect.
TEST(NumberFileSize, ListsCountEveryByteAndRandomSeriesTheExpectedOnes) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    auto actualBytes = [](const GenerateParams& p) {
        double bytes = 0;
        forEachGeneratedNumber(p, List, 1, [&](std::int64_t k) { bytes += std::to_string(k).size() + 2; });
        return bytes;
    };
    const GenerateParams lists[] = {
        {0, 10, 1},
        {-1000, 1000, 7},
        {-5, -5, 3},
        {9, 100, 9},
        {-99999, 123456, 1},
        {kMax - 1000, kMax, 1},
        {kMin, kMin + 1000, 13},
        {999'999'999'999'000'000, 1'000'000'000'000'999'999, 977},
        {-3, 1'000'000'000, 2'000'000'000},
    };
    for (const GenerateParams& p : lists) {
        SCOPED_TRACE(std::to_string(p.from) + ".." + std::to_string(p.to) + " by " + std::to_string(p.stepOrCount));
        EXPECT_EQ(numberFileSize(p, List), actualBytes(p));
    }
    // -2^63 .. 2^63 - 1 by 2^31 - 1: 8.6 billion numbers, too many to write out. Nearly all have 19
    // or 20 characters, so their lines take between 20 and 22 bytes each.
    EXPECT_EQ(generatedCount({kMin, kMax, 2'147'483'647}, List), 8'589'934'597u);
    EXPECT_GT(numberFileSize({kMin, kMax, 2'147'483'647}, List), 8'589'934'597.0 * 20);
    EXPECT_LT(numberFileSize({kMin, kMax, 2'147'483'647}, List), 8'589'934'597.0 * 22);
    // Every 64-bit number: more bytes than 64 bits count.
    long double every = 0;
    every += (static_cast<long double>(kMax) + 1 - 1e18L) * 22;                   // -2^63 .. -10^18, 20 characters
    for (int d = 1; d <= 18; ++d) every += 9 * std::pow(10.0L, d - 1) * (d + 3);  // the negative bands
    for (int d = 1; d <= 18; ++d) every += 9 * std::pow(10.0L, d - 1) * (d + 2);  // 1 .. 10^18 - 1
    every += 2 + 1;                                                               // 0
    every += (static_cast<long double>(kMax) - 1e18L + 1) * 21;                   // 10^18 .. 2^63 - 1
    EXPECT_DOUBLE_EQ(numberFileSize({kMin, kMax, 1}, List), static_cast<double>(every));
    EXPECT_GT(numberFileSize({kMin, kMax, 1}, List), 1.8e20);

    EXPECT_EQ(numberFileSize({10, 99, 5}, Random), 5 * 4.0);
    EXPECT_DOUBLE_EQ(numberFileSize({0, 99, 100}, Random), 100 * (2 + 0.1 * 1 + 0.9 * 2));
    EXPECT_DOUBLE_EQ(numberFileSize({-9, 9, 19}, Random), 9 * 4.0 + 10 * 3.0);
    EXPECT_EQ(numberFileSize({0, 99, 0}, Random), 0);
}

TEST(GenerateText, EachNumberItsWordsAndAnEmptyLine) {
    Session s = test::sessionFor(LanguageId::EnglishUS);
    EXPECT_EQ(generateText(s, {0, 10, 5}, List, 0), u"0\r\nzero\r\n\r\n5\r\nfive\r\n\r\n10\r\nten\r\n\r\n");
    EXPECT_EQ(generateText(s, {0, 10, 0}, Random, 0), u"");

    // No separators in the number line, whatever the user's; the words as spellInteger gives them.
    Session german = test::sessionFor(LanguageId::German, Gender::Neuter, u'.', u',');
    std::u16string big = u"3000000001";
    const std::u16string bigWords = spellInteger(german, big);
    EXPECT_EQ(generateText(german, {3'000'000'001, 3'000'000'001, 1}, List, 0),
              u"3000000001\r\n" + bigWords + u"\r\n\r\n");
    // Beyond the speller's range the number stays in full with the speller's note.
    EXPECT_EQ(generateText(s, {kMax, kMax, 1}, List, 0), u"9223372036854775807\r\n(out of range)\r\n\r\n");

    // The random text holds the same numbers as the series with that seed.
    const GenerateParams p{0, 999'999'999'999'999, 20};
    std::u16string expected;
    for (std::int64_t k : series(p, Random, 77)) {
        std::u16string digits;
        for (char c : std::to_string(k)) digits += static_cast<char16_t>(c);
        std::u16string text = digits;
        expected += digits + u"\r\n" + spellInteger(s, text) + u"\r\n\r\n";
    }
    EXPECT_EQ(generateText(s, p, Random, 77), expected);
}

TEST(GenerateText, TheGenderAndLanguageInForceAreUsed) {
    Session fem = test::sessionFor(LanguageId::Spanish, Gender::Feminine);
    Session masc = test::sessionFor(LanguageId::Spanish, Gender::Masculine);
    std::u16string t = u"1";
    const std::u16string feminineOne = spellInteger(fem, t);
    t = u"1";
    EXPECT_NE(feminineOne, spellInteger(masc, t));
    EXPECT_EQ(generateText(fem, {1, 1, 1}, List, 0), u"1\r\n" + feminineOne + u"\r\n\r\n");
}

// The words are those of spellInteger on the number's digits, read with the separators in force,
// even when a separator is a digit or a sign.
TEST(GenerateText, NumbersAreReadWithTheSeparatorsInForce) {
    for (const auto& [thousand, decimal] : {std::pair{u',', u'.'}, {u'0', u'.'}, {u'-', u','}, {u'.', u'5'}}) {
        Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, thousand, decimal);
        std::u16string expected;
        for (std::int64_t k : series({-105, 505, 115}, List, 0)) {
            std::u16string digits;
            for (char c : std::to_string(k)) digits += static_cast<char16_t>(c);
            std::u16string text = digits;
            expected += digits + u"\r\n" + spellInteger(s, text) + u"\r\n\r\n";
        }
        EXPECT_EQ(generateText(s, {-105, 505, 115}, List, 0), expected) << static_cast<int>(thousand);
    }
}

}  // namespace
}  // namespace vq
