// The check of "number = words" behind the window's Check words dialog: which verdict, which
// words the number needs, where both texts are marked, and what the words say instead.

#include "reader/word_check.h"

#include <gtest/gtest.h>

#include <random>

#include "currency/amount.h"
#include "currency/countries.h"
#include "engine/speller.h"
#include "test_support.h"

namespace vq {
namespace {

using test::readable;
using V = WordCheckVerdict;

std::u16string marked(std::u16string_view text, TextSpan span) {
    return std::u16string(text.substr(span.begin, span.size()));
}

Session amountSession(int country) {
    Session s;
    applyCountry(s, country);
    s.decimalSeparatorInNumber = true;
    s.userThousandSeparator = s.currentCountry.thousandSeparator;
    s.userDecimalSeparator = s.currentCountry.decimalSeparator;
    return s;
}

int countryWithCode(std::u16string_view name) {
    for (int i = 0; i < kCountryCount; ++i)
        if (countryName(i) == name) return i;
    return -1;
}

// One number and words in US English: the verdict, the piece marked in the words given and in the
// words needed, and what the words say.
struct Case {
    const char16_t* number;
    std::int64_t value;
    const char16_t* words;
    V verdict;
    const char16_t* wordsMark;
    const char16_t* neededMark;
    const char16_t* said;
};

TEST(CheckWords, VerdictAndMarksInEnglish) {
    const Session s = test::sessionFor(LanguageId::EnglishUS);
    const Case cases[] = {
        {u"1234", 1234, u"one thousand two hundred thirty-four", V::Agree, u"", u"", u""},
        // Case, runs of blanks, a hyphen for a space, a line break inside and one at the end.
        {u" 1,234 ", 1234, u"One  thousand two-hundred\r\nthirty four\n", V::Agree, u"", u"", u""},
        {u"1234", 1234, u"one thousand two hundred thirty-five", V::Differ, u"five", u"four", u"1,235"},
        // Words that stop short: nothing to mark in them, the next piece of the needed words marked.
        {u"1234", 1234, u"one thousand two hundred", V::Differ, u"", u"thirty", u"1,200"},
        // Words that go on past the number's: nothing to mark in the needed words.
        {u"1200", 1200, u"one thousand two hundred thirty-four", V::Differ, u"thirty", u"", u"1,234"},
        {u"1234", 1234, u"one thousand three hundred thirty-four", V::Differ, u"three", u"two", u"1,334"},
        {u"-5", -5, u"five", V::Differ, u"five", u"minus", u"5"},
        {u"1234", 1234, u"one thousand zwei hundred thirty-four", V::WordsUnreadable, u"zwei", u"two", u""},
        {u"1234", 1234, u"one thousand \u0002two", V::WordsUnreadable, u"\u0002two", u"two", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(readable(c.number) + " = " + readable(c.words));
        const WordCheck r = checkWords(s, c.number, c.words);
        const std::u16string_view words = c.words;
        EXPECT_EQ(r.verdict, c.verdict);
        EXPECT_FALSE(r.amount);
        EXPECT_EQ(r.neededWords, spellValue(s, c.value));
        EXPECT_EQ(readable(marked(words, r.wordsMark)), readable(c.wordsMark));
        EXPECT_EQ(readable(marked(r.neededWords, r.neededMark)), readable(c.neededMark));
        if (c.verdict != V::Agree) {
            // An empty mark stands where its text stops short.
            if (r.wordsMark.empty()) {
                EXPECT_EQ(r.wordsMark.begin, words.size());
            }
            if (r.neededMark.empty()) {
                EXPECT_EQ(r.neededMark.begin, r.neededWords.size());
            }
            EXPECT_LE(r.wordsMark.begin, r.differenceAt);
        }
        EXPECT_EQ(readable(r.said), readable(c.said));
        EXPECT_TRUE(r.numberNote.empty());
    }
}

TEST(CheckWords, SaysWhereUnreadableWordsStop) {
    const Session s = test::sessionFor(LanguageId::EnglishUS);
    // Offsets are into the words as given, blanks at the front counted.
    const std::u16string_view words = u"  one thousand zwei hundred";
    WordCheck r = checkWords(s, u"1200", words);
    ASSERT_EQ(r.verdict, V::WordsUnreadable);
    EXPECT_EQ(r.stopOffset, words.find(u"zwei"));
    EXPECT_EQ(r.stopWord, u"zwei");
    EXPECT_EQ(r.differenceAt, words.find(u"zwei"));
    EXPECT_EQ(characterNumberAt(words, r.stopOffset), 16u);

    // Words that end before they name a number stop at their end, with no word.
    r = checkWords(s, u"1200", u"minus");
    ASSERT_EQ(r.verdict, V::WordsUnreadable);
    EXPECT_EQ(r.stopWord, u"");

    // Digits are not words.
    r = checkWords(s, u"12", u"12");
    ASSERT_EQ(r.verdict, V::WordsUnreadable);
    EXPECT_EQ(r.stopOffset, 0u);
    EXPECT_EQ(r.stopWord, u"12");
}

TEST(CheckWords, ANumberThatCannotBeSpelledIsNotChecked) {
    const Session s = test::sessionFor(LanguageId::EnglishUS);
    struct Refusal {
        const char16_t* number;
        const char16_t* note;
    } refusals[] = {
        {u"12a4", u"(is not a valid integer)"},
        {u"1,2345", u"(Misplaced Thousand separator)"},
        {u"12,34\u0001", u"(Misplaced Thousand separator)"},  // counted without what is cleaned away
        {u".", u"(is not a valid integer)"},                  // no digit: no number, not zero
        {u",", u"(is not a valid integer)"},
        {u"-", u"(is not a valid integer)"},
        {u"1000000000000000", u"(out of range)"},
        {u"1.234,5",
         u"(not a number with the thousand separator \",\" and the decimal separator \".\"; it is one "
         u"with the two swapped)"},
    };
    for (const Refusal& c : refusals) {
        SCOPED_TRACE(readable(c.number));
        const WordCheck r = checkWords(s, c.number, u"one");
        EXPECT_EQ(r.verdict, V::NumberRefused);
        EXPECT_EQ(readable(r.numberNote), readable(c.note));
        EXPECT_TRUE(r.neededWords.empty());
    }
}

TEST(CheckWords, NothingToCompareUntilBothAreThere) {
    const Session s = test::sessionFor(LanguageId::EnglishUS);
    EXPECT_EQ(checkWords(s, u"", u"one").verdict, V::Incomplete);
    EXPECT_EQ(checkWords(s, u"  ", u"one").verdict, V::Incomplete);
    // With the number alone, the words it needs are there already.
    const WordCheck r = checkWords(s, u"21", u" \n");
    EXPECT_EQ(r.verdict, V::Incomplete);
    EXPECT_EQ(r.neededWords, u"twenty-one");
    EXPECT_EQ(r.number, u"21");
}

TEST(CheckWords, AWarningBesideTheWordsComesWithThem) {
    const Session s = test::sessionFor(LanguageId::EnglishUS);
    WordCheck r = checkWords(s, u"1e3", u"one thousand");
    EXPECT_EQ(r.verdict, V::Agree);
    EXPECT_EQ(r.numberNote, kCheckThousandSeparatorNote);
    // Decimals the integer speller leaves out; zeros change nothing.
    for (const std::u16string_view typed : {u"1000.5", u"1,000.x", u"1000.05"}) {
        r = checkWords(s, typed, u"one thousand");
        EXPECT_EQ(r.verdict, V::Agree) << readable(typed);
        EXPECT_EQ(r.numberNote, kDecimalsLeftOutNote) << readable(typed);
    }
    for (const std::u16string_view typed : {u"1000", u"1000.", u"1,000.000", u"1,000\u0001"})
        EXPECT_TRUE(checkWords(s, typed, u"one thousand").numberNote.empty()) << readable(typed);
    // A fraction in what is read as the whole number is warned of whatever its value: with ","
    // for decimals, "0.5" is spelled as zero and "1.5" as one.
    const Session comma = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u' ', u',');
    for (const auto& [typed, words] :
         {std::pair{u"0.5", u"zero"}, {u"-0.25", u"zero"}, {u"1.5", u"one"}, {u"0e5", u"zero"}, {u"2.5,0", u"two"}}) {
        r = checkWords(comma, typed, words);
        EXPECT_EQ(r.verdict, V::Agree) << readable(typed);
        EXPECT_EQ(r.numberNote, kCheckThousandSeparatorNote) << readable(typed);
    }
    for (const std::u16string_view typed : {u"0", u"-0", u"0,0", u"+0"})
        EXPECT_TRUE(checkWords(comma, typed, u"zero").numberNote.empty()) << readable(typed);
    // A misplaced thousand separator is refused as the Translate button refuses it.
    r = checkWords(s, u"1,00", u"one hundred");
    EXPECT_EQ(r.verdict, V::NumberRefused);
    EXPECT_EQ(r.numberNote, kMisplacedSeparatorNote);
}

TEST(CheckWords, ReadsInTheSessionsLanguageAndGender) {
    Session s = test::sessionFor(LanguageId::Spanish, Gender::Feminine, u'.', u',');
    EXPECT_EQ(checkWords(s, u"21", u"veintiuna").verdict, V::Agree);
    WordCheck r = checkWords(s, u"2.021", u"dos mil veintidós");
    EXPECT_EQ(r.verdict, V::Differ);
    EXPECT_EQ(r.said, u"2.022");  // as Spanish writes it

    s.currentGender = Gender::Masculine;
    const std::u16string masculine = spellValue(s, 21);
    ASSERT_NE(masculine, u"veintiuna");
    EXPECT_EQ(checkWords(s, u"21", masculine).verdict, V::Agree);
    EXPECT_NE(checkWords(s, u"21", u"veintiuna").verdict, V::Agree);
}

TEST(CheckWords, WordsOfAnotherGenderSayWhichReadsThem) {
    const Session s = test::sessionFor(LanguageId::Russian, Gender::Feminine);
    WordCheck r = checkWords(s, u"1", u"оди́н");
    EXPECT_EQ(r.verdict, V::WordsUnreadable);
    EXPECT_EQ(r.otherGender, Gender::Masculine);
    EXPECT_EQ(r.otherGenderSaid, u"1");
    r = checkWords(s, u"2002", u"две ты́сячи два");
    EXPECT_EQ(r.verdict, V::WordsUnreadable);
    EXPECT_EQ(r.otherGenderSaid, u"2 002");  // as Russian writes it
    r = checkWords(s, u"1", u"один два");
    EXPECT_EQ(r.verdict, V::WordsUnreadable);
    EXPECT_TRUE(r.otherGenderSaid.empty()) << "no gender reads these";
}

TEST(CheckWords, MarksOneCharacterOfChineseNumerals) {
    const Session s = test::sessionFor(LanguageId::Chinese);
    const std::u16string given = spellValue(s, 1235);
    const WordCheck r = checkWords(s, u"1234", given);
    ASSERT_EQ(r.verdict, V::Differ) << readable(given);
    EXPECT_EQ(r.wordsMark.size(), 1u);
    EXPECT_EQ(r.neededMark.size(), 1u);
    EXPECT_EQ(r.wordsMark.begin, r.differenceAt);
    EXPECT_NE(given[r.wordsMark.begin], r.neededWords[r.neededMark.begin]);
    EXPECT_EQ(given.substr(0, r.wordsMark.begin), r.neededWords.substr(0, r.neededMark.begin));
}

// The speller's own words agree with their number; checked against the next number they differ,
// say their own number as the language writes it, and are marked. A language of each kind of
// writing.
TEST(CheckWords, TheSpellersWordsAgreeAndTheNextNumbersDiffer) {
    const LanguageId languages[] = {LanguageId::German,        LanguageId::Hindi,   LanguageId::Chinese,
                                    LanguageId::JapaneseKanji, LanguageId::Russian, LanguageId::Serbian,
                                    LanguageId::French};
    const std::int64_t values[] = {0, 7, 21, 1234, -2021, 1'000'001, 999'999'999'999'998};
    for (const LanguageId id : languages) {
        for (const Gender g : {Gender::Feminine, Gender::Masculine, Gender::Neuter}) {
            const Session s = test::sessionFor(id, g);
            for (const std::int64_t v : values) {
                const std::u16string digits = integerAsWritten(buildLanguage(LanguageId::EnglishUS), v);
                const std::u16string words = spellValue(s, v);
                SCOPED_TRACE(readable(words));
                EXPECT_EQ(checkWords(s, digits, words).verdict, V::Agree);
                const WordCheck next =
                    checkWords(s, integerAsWritten(buildLanguage(LanguageId::EnglishUS), v + 1), words);
                ASSERT_EQ(next.verdict, V::Differ);
                EXPECT_EQ(next.said, integerAsWritten(s.currentLanguage, v));
                EXPECT_FALSE(next.wordsMark.empty() && next.neededMark.empty());
                EXPECT_LE(next.wordsMark.begin, next.differenceAt);
                EXPECT_LE(next.wordsMark.end, words.size());
                EXPECT_LE(next.neededMark.end, next.neededWords.size());
            }
        }
    }
}

// What no reader would take is refused where it stands, with no crash and nothing guessed.
TEST(CheckWords, BadWordsAreRefusedWhereTheyStand) {
    const Session s = test::sessionFor(LanguageId::EnglishUS);
    const std::u16string longLine = u"one thousand " + std::u16string(100'000, u'x');
    struct Bad {
        std::u16string words;
        std::size_t stop;
    } cases[] = {
        {u"one thousand \xD800two", 13},
        {u"one thousand two\xDC00", 16},
        {u"one thousand 2", 13},
        {u"eins tausend", 0},
        {u"one \u0007thousand", 4},
        {longLine, 13},
        // Only blanks and line breaks at the ends are no part of the words; a control character is.
        {u"\u001B[2Jone thousand two", 0},
        {u" one thousand two\u0007\r\n", 17},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(readable(c.words.substr(0, 40)));
        const WordCheck r = checkWords(s, u"1002", c.words);
        ASSERT_EQ(r.verdict, V::WordsUnreadable);
        EXPECT_EQ(r.stopOffset, c.stop);
        EXPECT_LE(r.wordsMark.end, c.words.size());
        EXPECT_TRUE(r.said.empty());
    }
}

// Texts made of pieces of words, blanks, hyphens, line breaks, marks, digits, ideographs and broken
// surrogates: whatever the check says, its offsets and marks stay inside the texts they point
// into, and the verdict is one that fits what it filled in.
TEST(CheckWords, OffsetsAndMarksStayInsideTheirTextsForAnyWords) {
    const std::u16string_view pieces[] = {u"one",    u"thousand", u"two",    u"hundred", u"thirty", u"four",
                                          u"five",   u"minus",    u" ",      u"  ",      u"-",      u"\n",
                                          u"\r\n",   u"\u0301",   u"\xD800", u"\xDC00",  u"7",      u"\u4E00",
                                          u"\u5343", u"\u00A0",   u"\t",     u"Two",     u"\u0007", u"zwei"};
    const Session sessions[] = {test::sessionFor(LanguageId::EnglishUS), test::sessionFor(LanguageId::Chinese),
                                amountSession(kDefaultCountry)};
    std::mt19937 random(16);
    for (const Session& s : sessions) {
        for (int round = 0; round < 400; ++round) {
            std::u16string words;
            for (int n = static_cast<int>(random() % 12); n > 0; --n) words += pieces[random() % std::size(pieces)];
            const std::u16string_view number = s.decimalSeparatorInNumber ? u"1234.05" : u"1234";
            SCOPED_TRACE(readable(words));
            const WordCheck r = checkWords(s, number, words);
            EXPECT_LE(r.wordsMark.begin, r.wordsMark.end);
            EXPECT_LE(r.wordsMark.end, words.size());
            EXPECT_LE(r.neededMark.begin, r.neededMark.end);
            EXPECT_LE(r.neededMark.end, r.neededWords.size());
            EXPECT_LE(r.differenceAt, words.size());
            EXPECT_LE(r.stopOffset, words.size());
            EXPECT_FALSE(r.neededWords.empty());
            EXPECT_EQ(r.verdict == V::Differ, !r.said.empty());
            // The word named is the one that holds the place where reading stopped (line breaks
            // read as blanks).
            if (r.verdict == V::WordsUnreadable && !r.stopWord.empty()) {
                std::u16string unbroken = words;
                for (char16_t& u : unbroken)
                    if (u == u'\r' || u == u'\n') u = u' ';
                const std::size_t at = unbroken.rfind(r.stopWord, r.stopOffset);
                ASSERT_NE(at, std::u16string::npos);
                EXPECT_GE(at + r.stopWord.size(), r.stopOffset);
            }
        }
    }
}

TEST(CheckWords, AmountsOfTheSessionsCountry) {
    const int spain = countryWithCode(u"Spain");
    ASSERT_GE(spain, 0);
    const Session s = amountSession(spain);
    const std::u16string_view needed = u"mil doscientos treinta y cuatro euros, con cincuenta y seis céntimos";
    WordCheck r = checkWords(s, u"1.234,56", needed);
    EXPECT_TRUE(r.amount);
    EXPECT_EQ(r.verdict, V::Agree);
    EXPECT_EQ(r.number, u"1.234,56");
    EXPECT_EQ(r.neededWords, needed);

    r = checkWords(s, u"1.234,56", u"mil doscientos treinta y cuatro euros, con cincuenta y siete céntimos");
    EXPECT_EQ(r.verdict, V::Differ);
    EXPECT_EQ(r.said, u"1.234,57");
    EXPECT_EQ(marked(r.neededWords, r.neededMark), u"seis");

    r = checkWords(s, u"1.234,56", u"mil doscientos treinta y cuatro dólares");
    EXPECT_EQ(r.verdict, V::WordsUnreadable);
    EXPECT_EQ(r.stopWord, u"dólares");
    EXPECT_EQ(marked(r.neededWords, r.neededMark), u"euros,");

    // The session's separators read the amount; the swapped pair is refused, not read as another.
    r = checkWords(s, u"1,234.56", needed);
    EXPECT_EQ(r.verdict, V::NumberRefused);

    // An amount out of range is refused with the note alone, not the currency words after it.
    r = checkWords(s, u"1000000000000000", needed);
    EXPECT_EQ(r.verdict, V::NumberRefused);
    EXPECT_EQ(r.numberNote, u"(out of range)");

    // Decimals the words cannot say (beyond the cents, or not digits) come with a warning beside
    // the words; zeros beyond them change nothing.
    for (const std::u16string_view typed : {u"1.234,561", u"1.234,5x", u"1.234,56 7"}) {
        r = checkWords(s, typed, needed);
        EXPECT_EQ(r.numberNote, cutDecimalsNote(s, typed)) << readable(typed);
        EXPECT_FALSE(r.numberNote.empty()) << readable(typed);
        EXPECT_EQ(r.spelledDecimals, 2) << readable(typed);
    }
    for (const std::u16string_view typed : {u"1.234,56", u"1.234,560", u"1.234"}) {
        EXPECT_TRUE(checkWords(s, typed, needed).numberNote.empty()) << readable(typed);
        EXPECT_EQ(checkWords(s, typed, needed).spelledDecimals, 0) << readable(typed);
    }
    // A whole part read as a fraction or an exponent is warned of too, even where the decimals
    // are fine; the warning about decimals does not hide it.
    // (Russian amounts: a blank for thousands, so that "." is no separator.)
    const int russia = countryWithCode(u"Russia");
    ASSERT_GE(russia, 0);
    const Session rub = amountSession(russia);
    for (const std::u16string_view typed : {u"0.01", u"1.5", u"1e3", u"1e3,50", u"1.5,561"}) {
        r = checkWords(rub, typed, u"ноль рублей и ноль копеек");
        EXPECT_EQ(r.numberNote, kCheckThousandSeparatorNote) << readable(typed);
        EXPECT_EQ(r.spelledDecimals, 0) << readable(typed);
    }
    EXPECT_TRUE(checkWords(rub, u"1 000,01", u"x").numberNote.empty());
    r = checkWords(rub, u" ,", u"ноль рубле́й и ноль копеек");
    EXPECT_EQ(r.verdict, V::NumberRefused);
    EXPECT_EQ(r.numberNote, kNotValidInLanguageNote);
}

}  // namespace
}  // namespace vq
