// Language records and the gender fallback.

#include <gtest/gtest.h>

#include "test_support.h"

namespace vq {
namespace {

// Builds the record of each language and checks that it is the same every time, that unknown ids
// still give a usable record, and that a word missing for one gender is found in another column.
// The inequality of the two English records shows that the comparison looks at their contents.
TEST(Language, BuildingTwiceGivesEqualRecords) {
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        EXPECT_EQ(buildLanguage(id), buildLanguage(id)) << i;
    }
    EXPECT_NE(buildLanguage(LanguageId::EnglishGB), buildLanguage(LanguageId::EnglishUS));
}

// Takes one id just past the last language and one below the first, so both ends of the range are
// covered.
TEST(Language, UnknownIdGetsTheDefaultLanguage) {
    EXPECT_EQ(buildLanguage(static_cast<LanguageId>(kLanguageCount)), buildLanguage(LanguageId::EnglishUS));
    EXPECT_EQ(buildLanguage(static_cast<LanguageId>(-1)), buildLanguage(LanguageId::EnglishUS));
}

// Catalan fills two columns and falls back once, German fills all three and never falls back, and
// British English has only the first.
TEST(PickGender, FallsBackOneColumnThenToFeminine) {
    const Language catalan = buildLanguage(LanguageId::Catalan);
    const GenderRow& one = catalan.units[1];
    EXPECT_EQ(pickCell(one, Gender::Feminine).view(), u" una");
    EXPECT_EQ(pickCell(one, Gender::Masculine).view(), u" un");
    EXPECT_EQ(pickCell(one, Gender::Neuter).view(), u" un") << "empty Neuter reads Masculine";

    const Language german = buildLanguage(LanguageId::German);
    EXPECT_EQ(pickCell(german.units[1], Gender::Feminine).view(), u"eine");
    EXPECT_EQ(pickCell(german.units[1], Gender::Masculine).view(), u"ein");
    EXPECT_EQ(pickCell(german.units[1], Gender::Neuter).view(), u"eins");

    // Neuter with empty Neuter and Masculine cells lands on Feminine.
    const Language gb = buildLanguage(LanguageId::EnglishGB);
    for (int g = 0; g < kGenderCount; ++g) {
        // pickGender gives the column that will be read and pickCell the word in it, so both must
        // agree on the fallback.
        EXPECT_EQ(pickGender(gb.units[7], static_cast<Gender>(g)), Gender::Feminine);
        EXPECT_EQ(pickCell(gb.units[7], static_cast<Gender>(g)).view(), u" seven");
    }

    // A row with no word at all reads the empty word.
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        // Chinese is left out because its row for zero holds a word, checked after the loop.
        if (id == LanguageId::Chinese) continue;
        const Language r = buildLanguage(id);
        for (int g = 0; g < kGenderCount; ++g) EXPECT_TRUE(pickCell(r.units[0], static_cast<Gender>(g)).empty()) << i;
    }
    EXPECT_EQ(buildLanguage(LanguageId::Chinese).units[0][0].view(), u"零");
}

TEST(Language, EnglishGBStoresFeminineOnly) {
    const Language gb = buildLanguage(LanguageId::EnglishGB);
    // Columns 1 and 2 are Masculine and Neuter. The Feminine cell is not tested, so rows with no
    // word at all pass too.
    auto onlyFeminine = [](const GenderRow& row) { return row[1].empty() && row[2].empty(); };
    for (const auto& row : gb.units) EXPECT_TRUE(onlyFeminine(row));
    for (const auto& row : gb.hundreds) EXPECT_TRUE(onlyFeminine(row));
    for (const auto& row : gb.hundredsJoined) EXPECT_TRUE(onlyFeminine(row));
    for (const auto& row : gb.scaleSingular) EXPECT_TRUE(onlyFeminine(row));
}

}  // namespace
}  // namespace vq
