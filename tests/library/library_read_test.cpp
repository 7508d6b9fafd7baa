// Reading words back through the shared library: what spell writes, read gives back in every
// language, gender and country; where reading stops is a byte offset into the caller's UTF-8; and
// every refusal is a note.

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "velquorant/velquorant.h"

namespace {

using velquorant::Gender;

TEST(LibraryRead, WhatSpellWritesReadsBackInEveryLanguageAndGender) {
    const std::vector<std::int64_t> values = {
        0, 1, -1, 7, 11, 21, 101, 1101, 2021, 12'345, -1'000'000, 1'234'567'890, -987'654'321'012, 999'999'999'999'999};
    for (const velquorant::Language& language : velquorant::languages()) {
        for (const Gender g : {Gender::feminine, Gender::masculine, Gender::neuter}) {
            const velquorant::IntegerSpeller speller(language.id, g);
            for (const std::int64_t v : values) {
                const velquorant::Words w = speller.spell(v);
                const velquorant::Reading r = speller.read(w.words);
                ASSERT_TRUE(r.ok()) << language.tag << " " << static_cast<int>(g) << " " << v << ": " << r.note;
                EXPECT_EQ(r.value, v) << language.tag << " \"" << w.words << "\"";
                EXPECT_EQ(r.negative, v < 0);
                EXPECT_EQ(r.number, w.number) << language.tag;
                EXPECT_TRUE(r.word.empty());
            }
        }
    }
}

TEST(LibraryRead, WhatAmountWritesReadsBackInEveryCountry) {
    for (const velquorant::Country& country : velquorant::countries()) {
        const velquorant::AmountSpeller speller(country.id);
        const std::string d = country.decimal;
        struct Amount {
            std::string typed;
            std::int64_t value;
            std::int32_t subunits;
            bool negative;
        } amounts[] = {{"1234" + d + "05", 1234, 5, false},
                       {"-7" + d + "50", -7, 50, true},
                       {"-0" + d + "50", 0, 50, true},
                       {"1000000", 1'000'000, 0, false}};
        for (const Amount& a : amounts) {
            const velquorant::Words w = speller.spell(a.typed);
            ASSERT_TRUE(w.ok()) << country.name << " " << a.typed << ": " << w.note;
            const velquorant::Reading r = speller.read(w.words);
            ASSERT_TRUE(r.ok()) << country.name << " \"" << w.words << "\": " << r.note;
            EXPECT_EQ(r.value, a.value) << country.name << " " << a.typed;
            // Where a unit has 1000 subunits, ",05" is 50 of them.
            EXPECT_TRUE(r.subunits == a.subunits || r.subunits == 10 * a.subunits) << country.name << " " << r.subunits;
            EXPECT_EQ(r.negative, a.negative) << country.name << " " << a.typed;
            // The amount read has all its decimals, also where they were not typed.
            EXPECT_EQ(r.number.substr(0, w.number.size()), w.number) << country.name << " " << a.typed;
            EXPECT_TRUE(r.number.size() == w.number.size() || a.typed.find(d) == std::string::npos) << r.number;
        }
    }
}

TEST(LibraryRead, SubunitsAndTheSignOfAnAmountBelowOneUnit) {
    const velquorant::AmountSpeller usa("US");
    const velquorant::Reading r = usa.read(usa.spell("-0.50").words);
    ASSERT_TRUE(r.ok()) << r.note;
    EXPECT_EQ(r.value, 0);
    EXPECT_EQ(r.subunits, 50);
    EXPECT_TRUE(r.negative);
    EXPECT_EQ(r.number, "-0.50");
    const velquorant::Reading spain =
        velquorant::readAmount("mil doscientos treinta y cuatro euros, con cincuenta y seis céntimos", "ES");
    ASSERT_TRUE(spain.ok()) << spain.note;
    EXPECT_EQ(spain.value, 1234);
    EXPECT_EQ(spain.subunits, 56);
    EXPECT_EQ(spain.number, "1.234,56");
}

TEST(LibraryRead, ForgivesWhatAReaderWouldNotCallADifference) {
    EXPECT_EQ(velquorant::read("dos mil veintiuno", "es").number, "2.021");
    // A line break between words is a blank: words pasted from a wrapped text.
    for (const char* words : {"Dos  Mil veintidós", "dos mil veintido\xCC\x81s", " dos mil veintidós\n",
                              "dos mil\r\nveintidós", "dos\xE2\x80\xA8mil veintidós"}) {
        const velquorant::Reading r = velquorant::read(words, "es");
        ASSERT_TRUE(r.ok()) << words << ": " << r.note;
        EXPECT_EQ(r.value, 2022) << words;
    }
    EXPECT_EQ(velquorant::read("one thousand two-hundred thirty four").value, 1234);
}

TEST(LibraryRead, StopsAtAByteOffsetOfTheWordsGiven) {
    struct Case {
        std::string words;
        std::size_t offset;
        std::string word;
        std::string note;
    } cases[] = {
        // "ó" is two bytes and one character.
        {"dos mil veintidós zwei", 19, "zwei", "cannot read: \"zwei\" at character 19"},
        {"  dos zwei", 6, "zwei", "cannot read: \"zwei\" at character 7"},
        {"dos mil 5", 8, "5", "cannot read: \"5\" at character 9"},
        {"menos", 5, "", "cannot read: the words end too soon, at character 6"},
        // A control or invisible character is spelt out in the note, and refused at either end too:
        // only blanks and line breaks there are no part of the words.
        {"dos \x01 mil", 4, "\x01", "cannot read: \"\\x01\" at character 5"},
        {"\x1B[2Jdos", 0, "\x1B[2Jdos", "cannot read: \"\\x1B[2Jdos\" at character 1"},
        {"dos mil\x07", 7, "mil\x07", "cannot read: \"mil\\x07\" at character 8"},
        {"dos\xE2\x80\xAE mil", 3, "dos\xE2\x80\xAE", "cannot read: \"dos\\u202E\" at character 4"},
        {"dos \xFF mil", 4, "\xEF\xBF\xBD", "cannot read: \"\xEF\xBF\xBD\" at character 5"},
        {" \n ", 3, "", "cannot read: no words"},
        {"dos mil\nzwei", 8, "zwei", "cannot read: \"zwei\" at character 9"},
    };
    const velquorant::IntegerSpeller spanish("es");
    for (const Case& c : cases) {
        const velquorant::Reading r = spanish.read(c.words);
        EXPECT_FALSE(r.ok()) << c.words;
        EXPECT_EQ(r.offset, c.offset) << c.words;
        EXPECT_EQ(r.word, c.word) << c.words;
        EXPECT_EQ(r.note, c.note) << c.words;
        EXPECT_TRUE(r.number.empty());
    }
    // A word of 100,000 letters is named by its first 40 in the note, and whole in the result.
    const std::string longWord(100'000, 'x');
    const velquorant::Reading r = spanish.read("dos " + longWord);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.offset, 4u);
    EXPECT_EQ(r.word, longWord);
    EXPECT_EQ(r.note, "cannot read: \"" + std::string(40, 'x') + "\xE2\x80\xA6\" at character 5");
}

// Words of a number in another gender are refused, and the note says which gender reads them.
TEST(LibraryRead, WordsOfAnotherGenderAreNamedInTheNote) {
    const velquorant::Reading r = velquorant::IntegerSpeller("ru", Gender::feminine).read("две ты́сячи два");
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.note, "cannot read: \"два\" at character 15 (in the masculine they read as 2 002)");
    EXPECT_EQ(velquorant::IntegerSpeller("ru", Gender::feminine).read("один два").note,
              "cannot read: \"два\" at character 6");
}

TEST(LibraryRead, ARefusedSpellerReadsNothing) {
    EXPECT_EQ(velquorant::IntegerSpeller("xx").read("one").note, velquorant::IntegerSpeller("xx").note());
    EXPECT_FALSE(velquorant::read("one", "xx").ok());
    EXPECT_FALSE(velquorant::readAmount("one dollar", "Atlantis").ok());
    EXPECT_FALSE(velquorant::IntegerSpeller(99).read("one").ok());
    // A gender out of its range reads in no gender, rather than in one it does not name.
    const velquorant::Reading r = velquorant::read("una", "es", static_cast<velquorant::Gender>(7));
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.note.starts_with("unknown gender \"7\"")) << r.note;
}

TEST(LibraryRead, ConcurrentReadsOnSharedSpellers) {
    const velquorant::IntegerSpeller russian("ru", Gender::feminine);
    const velquorant::AmountSpeller japan("JP");
    std::vector<std::string> words, amounts;
    for (std::int64_t v = 1; v < 200'000; v += 997) words.push_back(russian.spell(v).words);
    for (int v = 1; v < 2000; v += 37) amounts.push_back(japan.spell(std::to_string(v)).words);
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t i = 0; i < words.size(); ++i)
                if (russian.read(words[i]).value != 1 + static_cast<std::int64_t>(i) * 997) ++failures[t];
            for (std::size_t i = 0; i < amounts.size(); ++i)
                if (japan.read(amounts[i]).value != 1 + static_cast<std::int64_t>(i) * 37) ++failures[t];
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
