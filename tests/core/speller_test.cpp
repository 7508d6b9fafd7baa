// The integer speller's rules that hold across languages: notes, range, zero, the space tidy-up,
// and properties checked over every language and gender.

#include <gtest/gtest.h>

#include <random>

#include "test_support.h"

namespace vq {
namespace {

using test::words;

TEST(SpellInteger, NotesInPlaceOfWords) {
    struct Case {
        std::u16string text, expected;
    };
    const Case cases[] = {
        {u"12a4", u"(\"\"a4\"\" is not a valid number)\r\n"},
        {u"-", u"(\"\"-\"\" is not a valid number)\r\n"},
        {u"inf", u"(\"\"inf\"\" is not a valid number)\r\n"},
        {u"nan", u"(\"\"nan\"\" is not a valid number)\r\n"},
        {u"0x10", u"(\"\"x10\"\" is not a valid number)\r\n"},
        {u"1000000000000000", u"(out of range)"},
        {u"-1000000000000000", u"(out of range)"},
        {u"99999999999999999999", u"(out of range)"},
        {u"9223372036854775808", u"(out of range)"},
        {u"1e30", u"(out of range)"},
        {u"-1e300", u"(out of range)"},
        {u"1e15", u"(out of range)"},
    };
    for (int i = 0; i < kLanguageCount; ++i) {
        for (const Case& c : cases) {
            SCOPED_TRACE(test::readable(c.text));
            EXPECT_EQ(words(static_cast<LanguageId>(i), Gender::Neuter, c.text), c.expected) << "language " << i;
        }
    }
}

TEST(SpellInteger, RangeLimitsAreSpelled) {
    EXPECT_EQ(words(LanguageId::EnglishUS, Gender::Neuter, u"999999999999999"),
              u"nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million "
              u"nine hundred ninety-nine thousand nine hundred ninety-nine");
    EXPECT_EQ(words(LanguageId::EnglishUS, Gender::Neuter, u"-999999999999999").substr(0, 15), u"minus nine hund");
    EXPECT_EQ(words(LanguageId::EnglishUS, Gender::Neuter, u"999999999999999.9").substr(0, 9), u"nine hund");
}

// spellsValue compares a text with the words where they are made: it agrees with spellValue for
// every language and gender, and a text that differs by one unit, one unit more or one less, or
// in the gender is not the value's.
TEST(SpellsValue, AgreesWithTheSpelledWordsUnitForUnit) {
    std::mt19937_64 random(20261215);
    for (int l = 0; l < kLanguageCount; ++l)
        for (int g = 0; g < kGenderCount; ++g) {
            const Session s = test::sessionFor(static_cast<LanguageId>(l), static_cast<Gender>(g));
            for (const std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-21}, std::int64_t{2'001},
                                         static_cast<std::int64_t>(random() % 999'999'999'999'999), kLargestSpelled,
                                         -kLargestSpelled, kLargestSpelled + 1}) {
                const std::u16string words = spellValue(s, v);
                EXPECT_TRUE(spellsValue(s, v, words)) << l << " " << v;
                std::u16string changed = words;
                changed[changed.size() / 2] = u'#';
                EXPECT_FALSE(spellsValue(s, v, changed)) << l << " " << v;
                EXPECT_FALSE(spellsValue(s, v, words + u" ")) << l << " " << v;
                EXPECT_FALSE(spellsValue(s, v, std::u16string_view(words).substr(0, words.size() - 1)))
                    << l << " " << v;
            }
        }
    const Session feminine = test::sessionFor(LanguageId::Spanish, Gender::Feminine);
    EXPECT_FALSE(spellsValue(feminine, 201, spellValue(test::sessionFor(LanguageId::Spanish, Gender::Masculine), 201)));
}

TEST(SpellInteger, ZeroIsTheZeroWordExactly) {
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        const std::u16string zero(buildLanguage(id).zeroWord.view());
        for (const char16_t* text : {u"0", u"-0", u"000", u"", u"   ", u",", u".", u"0.9", u"-0.9", u"1e-3"})
            EXPECT_EQ(words(id, Gender::Feminine, text), zero) << i << " " << test::readable(text);
    }
    EXPECT_EQ(words(LanguageId::Chinese, Gender::Neuter, u"0"), u"零");
}

TEST(SpellInteger, CleansTheTextInPlaceAndNotesFractions) {
    Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
    std::u16string text = u" 1,234 ";
    EXPECT_EQ(spellInteger(s, text), u"one thousand two hundred thirty-four");
    EXPECT_EQ(text, u"1234");
    EXPECT_TRUE(s.statusText.empty());

    text = u"12.7";
    EXPECT_EQ(spellInteger(s, text), u"twelve");
    EXPECT_EQ(s.statusText, kCheckThousandSeparatorNote);

    s.statusText.clear();
    text = u"0.5";
    EXPECT_EQ(spellInteger(s, text), u"zero");
    EXPECT_TRUE(s.statusText.empty());

    // With "." as the thousand separator the same text is 127.
    s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u'.', u',');
    text = u"12.7";
    EXPECT_EQ(spellInteger(s, text), u"one hundred twenty-seven");
}

TEST(SpellInteger, EnglishExamples) {
    EXPECT_EQ(words(LanguageId::EnglishUS, Gender::Masculine, u"1234567"),
              u"one million two hundred thirty-four thousand five hundred sixty-seven");
    EXPECT_EQ(words(LanguageId::EnglishUS, Gender::Feminine, u"-1000001"), u"minus one million one");
    EXPECT_EQ(words(LanguageId::EnglishGB, Gender::Neuter, u"1215"), u"one thousand two hundred and fifteen");
    EXPECT_EQ(words(LanguageId::EnglishGB, Gender::Neuter, u"100"), u"one hundred");
}

// The tidy-up keeps a trailing space where the last fragment carries one.
TEST(SpellInteger, TrailingSpaceOfTheLastFragmentStays) {
    EXPECT_EQ(words(LanguageId::German, Gender::Neuter, u"2000000"), u"zwei Millionen ");
    EXPECT_EQ(words(LanguageId::Dutch, Gender::Neuter, u"2000"), u"tweeduizend ");
    EXPECT_EQ(words(LanguageId::Dutch, Gender::Neuter, u"-5"), u"minus vijf");
}

// Thousands of millions: a count above one takes the plural thousand word, so Dutch never says
// "two one-thousand" for two thousand million.
TEST(SpellInteger, ThousandsOfMillions) {
    struct Case {
        LanguageId id;
        std::u16string text, expected;
    };
    const Case cases[] = {
        {LanguageId::Dutch, u"2003000000", u"tweeduizend drie miljoen "},
        {LanguageId::Dutch, u"1001000000", u"eenduizend een miljoen "},
        {LanguageId::Dutch, u"2000000000", u"tweeduizend miljoen "},
        {LanguageId::Dutch, u"1000000000", u"eenduizend miljoen "},
        {LanguageId::Spanish, u"2003000000", u"dos mil tres millones"},
        {LanguageId::Spanish, u"1001000000", u"mil un millones"},
        {LanguageId::Spanish, u"1000000000", u"mil millones"},
        {LanguageId::Catalan, u"1001000000", u"mil un milions"},
        {LanguageId::PortuguesePt, u"2003000000", u"dois mil e três milhões"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::readable(c.text));
        EXPECT_EQ(words(c.id, Gender::Neuter, c.text), c.expected);
    }
}

TEST(LargestScale, Steps) {
    EXPECT_EQ(largestScale(1), 1);
    EXPECT_EQ(largestScale(999), 1);
    EXPECT_EQ(largestScale(1000), 1000);
    EXPECT_EQ(largestScale(999999), 1000);
    EXPECT_EQ(largestScale(1000000), 1000000);
    EXPECT_EQ(largestScale(999999999), 1000000);
    EXPECT_EQ(largestScale(1000000000), 1000000000);
    EXPECT_EQ(largestScale(1000000000000), 1000000000000);
    EXPECT_EQ(largestScale(999999999999999), 1000000000000);
}

TEST(PluralScaleWord, OtherLanguagesIgnoreTheCount) {
    const Session s = test::sessionFor(LanguageId::EnglishGB);
    for (int count : {0, 1, 2, 5, 21, 999}) {
        EXPECT_EQ(pluralScaleWord(s, 2, count), u" million");
        EXPECT_EQ(pluralScaleWord(s, 1, count), u" thousand");
    }
}

bool hasDoubleSpace(std::u16string_view w) { return w.find(u"  ") != std::u16string_view::npos; }

std::u16string_view trimRight(std::u16string_view w) {
    while (!w.empty() && w.back() == u' ') w.remove_suffix(1);
    return w;
}

// A gender given to spellInteger reads as that gender made current would, and the session's own
// gender stays as it was.
TEST(SpellIntegerTest, GivenGenderSpellsAsTheCurrentOne) {
    const std::u16string numbers[] = {u"1", u"2", u"21", u"200", u"1001", u"201000", u"-1000001", u"2000000000"};
    for (int i = 0; i < kLanguageCount; ++i) {
        for (int g = 0; g < kGenderCount; ++g) {
            const auto gender = static_cast<Gender>(g);
            Session current = test::sessionFor(static_cast<LanguageId>(i), gender);
            Session other = test::sessionFor(static_cast<LanguageId>(i), static_cast<Gender>((g + 1) % kGenderCount));
            for (const std::u16string& number : numbers) {
                std::u16string a = number, b = number;
                EXPECT_EQ(spellInteger(other, b, gender), spellInteger(current, a))
                    << i << "/" << g << " " << test::readable(number);
            }
            EXPECT_EQ(other.currentGender, static_cast<Gender>((g + 1) % kGenderCount));
        }
    }
}

// Every group value in every language and gender, and a spread of values over the whole range:
// words without a leading or double space, no word mixing Latin and Cyrillic letters, never a
// note, negatives opening with the minus word.
TEST(SpellIntegerProperties, EveryLanguageAndGender) {
    std::mt19937_64 random(20261215);
    std::uniform_int_distribution<std::int64_t> anyValue(-kLargestSpelled, kLargestSpelled);
    for (int i = 0; i < kLanguageCount; ++i) {
        for (int g = 0; g < kGenderCount; ++g) {
            const Session s = test::sessionFor(static_cast<LanguageId>(i), static_cast<Gender>(g));
            const std::u16string_view minus = trimRight(s.currentLanguage.minusWord.view());
            auto check = [&](std::int64_t v) {
                const std::u16string w = spellValue(s, v);
                ASSERT_FALSE(w.empty()) << i << "/" << g << " " << v;
                ASSERT_NE(w.front(), u' ') << i << "/" << g << " " << v;
                ASSERT_FALSE(hasDoubleSpace(w)) << i << "/" << g << " " << v << " " << test::readable(w);
                ASSERT_FALSE(test::mixesScripts(w)) << i << "/" << g << " " << v << " " << test::readable(w);
                ASSERT_EQ(w.find(u'('), std::u16string::npos) << i << "/" << g << " " << v;
                if (v < 0) {
                    ASSERT_TRUE(w.starts_with(minus)) << i << "/" << g << " " << v;
                }
            };
            for (std::int64_t v = -999; v <= 999; ++v) check(v);
            std::int64_t p = 1;
            for (int e = 0; e < 15; ++e, p *= 10) {
                check(p);
                check(-p);
                check(p * 9);
                check(p + 1);
            }
            check(kLargestSpelled);
            check(-kLargestSpelled);
            for (int n = 0; n < 3000; ++n) check(anyValue(random));
            EXPECT_EQ(spellValue(s, kLargestSpelled + 1), kOutOfRangeNote);
            EXPECT_EQ(spellValue(s, std::numeric_limits<std::int64_t>::min()), kOutOfRangeNote);
        }
    }
}

// The spellers copy each group's words from a table made once per language; a record without the
// table writes them cell by cell. Both must give the same words everywhere.
TEST(SpellIntegerProperties, GroupTableMatchesTheCells) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> anyValue(-kLargestSpelled, kLargestSpelled);
    std::uniform_int_distribution<int> anyGroup(0, 999), smallGroup(0, 2);
    for (int i = 0; i < kLanguageCount; ++i) {
        for (int g = 0; g < kGenderCount; ++g) {
            const Session withTable = test::sessionFor(static_cast<LanguageId>(i), static_cast<Gender>(g));
            Session cellByCell = withTable;
            cellByCell.currentLanguage.groupWords.slot.reset();
            auto check = [&](std::int64_t v) {
                ASSERT_EQ(spellValue(withTable, v), spellValue(cellByCell, v)) << i << "/" << g << " " << v;
            };
            for (std::int64_t v = -2000; v <= 2000; ++v) check(v);
            for (int n = 0; n < 2000; ++n) check(anyValue(random));
            // Groups of 0, 1 and 2 take the special paths (skipped groups, singular scale words).
            for (int n = 0; n < 2000; ++n) {
                std::int64_t v = 0;
                for (int k = 0; k < 5; ++k) v = v * 1000 + (n % 2 ? smallGroup(random) : anyGroup(random));
                check(v);
            }
        }
    }
}

// A text of sign and digits goes a short way; the same text with blanks around it goes the whole
// way of cleaning and reading. Words and status line must agree.
TEST(SpellIntegerProperties, PlainDigitsReadLikeAnyOtherText) {
    std::mt19937_64 random(11);
    for (LanguageId id : {LanguageId::EnglishUS, LanguageId::Russian, LanguageId::Hindi, LanguageId::Chinese}) {
        Session s = test::sessionFor(id, Gender::Masculine);
        for (int n = 0; n < 3000; ++n) {
            std::string digits = std::to_string(random() >> (random() % 64));
            if (n % 3 == 0) digits.insert(0, n % 2 ? "-" : "+");
            if (n % 7 == 0) digits.insert(digits.find_first_of("0123456789"), "000");
            std::u16string plain(digits.begin(), digits.end()), padded = u" " + plain + u"\t";
            s.statusText.clear();
            const std::u16string fast = spellInteger(s, plain);
            const std::u16string fastStatus = s.statusText;
            s.statusText.clear();
            EXPECT_EQ(fast, spellInteger(s, padded)) << digits;
            EXPECT_EQ(fastStatus, s.statusText) << digits;
            EXPECT_EQ(plain, padded) << digits;  // both cleaned to the same text
            // A unit that is not an ASCII digit, anywhere, takes the text off the short way.
            std::u16string odd(digits.begin(), digits.end());
            constexpr char16_t kNearDigits[] = {u'/',      u':',      u'\u0660', u'\uFF10', u'\u8030',
                                                u'\u0130', u'\uFFFF', u'\u3030', u'\u0139', u'\u0030' + 0x4000};
            odd[random() % odd.size()] = kNearDigits[random() % std::size(kNearDigits)];
            std::u16string oddPadded = u" " + odd + u" ";
            EXPECT_EQ(spellInteger(s, odd), spellInteger(s, oddPadded)) << digits;
            std::u16string appended = u"x";
            std::u16string again(digits.begin(), digits.end());
            appendSpelledInteger(s, again, appended);
            EXPECT_EQ(appended, u"x" + fast) << digits;
        }
    }
}

}  // namespace
}  // namespace vq
