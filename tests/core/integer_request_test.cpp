// The integer request of the Integers tab and the checks on typed numbers.

#include <gtest/gtest.h>

#include <random>

#include "test_support.h"

namespace vq {
namespace {

// Follows typed text through a Session: the separators are judged, the number is regrouped for the
// output language, and the words or a message in brackets go on the line below it. The user's
// separators and the language's own are separate settings, and the status text carries a note when
// the difference shows. The smaller tests take single steps, from counting groups to deciding
// which characters belong to a number. The last one changes a separator, where the thousand and
// decimal characters may clash.
struct RequestCase {
    LanguageId language;
    // The characters the user types with, not those of the language: with a dot for thousands,
    // English turns 1.234 into 1,234 and adds a note.
    char16_t thousand, decimal;
    std::u16string input;
    // The regrouped number or the unreadable rest, then CR LF, then the words or a message. For
    // ",5" with a decimal comma the whole part is empty, so the first line is empty and the second
    // says zero.
    std::u16string output;
    // Empty means the request must wipe the old note that each case starts with.
    std::u16string_view status;
};

// Only the part before the decimal separator is spelled, so 12,75 with a decimal comma gives
// twelve. A number of sixteen digits is out of range but is still shown grouped; the one of twenty
// digits no longer fits a signed 64-bit integer and also gets the note about the thousand
// separator.
TEST(TranslateIntegerInput, Layouts) {
    const std::u16string german1234567 = u"eine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig";
    const RequestCase cases[] = {
        {LanguageId::German, u'.', u',', u"1.234.567", u"1.234.567\r\n" + german1234567, u""},
        {LanguageId::EnglishUS, u'.', u',', u"1.234", u"1,234\r\none thousand two hundred thirty-four",
         kDifferentSpellingNote},
        {LanguageId::EnglishUS, u'.', u',', u"1.2345", u"1.2345\r\n(Misplaced Thousand separator)", u""},
        {LanguageId::EnglishUS, u'.', u',', u"12,75", u"12\r\ntwelve", kDifferentSpellingNote},
        {LanguageId::EnglishUS, u',', u'.', u"12.75", u"12\r\ntwelve", u""},
        {LanguageId::EnglishUS, u'.', u',', u",5", u"\r\nzero", kDifferentSpellingNote},
        {LanguageId::EnglishUS, u',', u'.', u"-1234", u"-1,234\r\nminus one thousand two hundred thirty-four", u""},
        {LanguageId::EnglishUS, u',', u'.', u"+1234", u"+1,234\r\none thousand two hundred thirty-four", u""},
        {LanguageId::EnglishUS, u',', u'.', u"12a4", u"\"a4\"\r\n(is not a valid integer)", u""},
        {LanguageId::EnglishUS, u',', u'.', u"1000000000000000", u"1000,000,000,000,000\r\n(out of range)", u""},
        {LanguageId::EnglishUS, u',', u'.', u"12345678901234567890", u"12345678,901,234,567,890\r\n(out of range)",
         kCheckThousandSeparatorNote},
        {LanguageId::French, u' ', u',', u"1 000 000", u"1 000 000\r\nun million", u""},
        {LanguageId::Russian, u'.', u',', u"2.000", u"2 000\r\nдве ты\u0301сячи", kDifferentSpellingNote},
        {LanguageId::Chinese, u',', u'.', u"100,000,001", u"100,000,001\r\n壹億零壹", u""},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(test::readable(c.input));
        Session s = test::sessionFor(c.language, Gender::Neuter, c.thousand, c.decimal);
        s.inputText = c.input;
        s.statusText = u"old note";
        translateIntegerInput(s);
        EXPECT_EQ(test::readable(s.outputText), test::readable(c.output));
        EXPECT_EQ(s.statusText, c.status);
        EXPECT_EQ(s.inputText, c.input) << "the input field is left as typed";
    }
}

// With nothing typed the earlier result stays in place, yet a note left from an earlier request is
// still cleared.
TEST(TranslateIntegerInput, EmptyInputLeavesTheOutputAlone) {
    Session s = test::sessionFor(LanguageId::EnglishUS);
    s.outputText = u"earlier";
    s.statusText = u"note";
    translateIntegerInput(s);
    EXPECT_EQ(s.outputText, u"earlier");
    EXPECT_TRUE(s.statusText.empty());
}

// Each separator must be followed by exactly three characters, while the first group may have any
// length, even none, as in ",123". Characters are counted, not checked as digits, so "a,bcd"
// passes here.
TEST(SeparatorsWellPlaced, WholeGroupsAfterEverySeparator) {
    const Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
    // Blanks and control characters after the number (before a decimal separator) are cleaned
    // away before reading: the groups are counted without them.
    for (const char16_t* ok : {u"", u"1", u"1,234", u"12,345,678", u"1,234,567,890,123", u",123", u"-1,234", u"a,bcd",
                               u"12,345 ", u"12,345\u0001", u" 1,234\t "})
        EXPECT_TRUE(separatorsWellPlaced(s, ok)) << test::readable(ok);
    // The case "12,34 " would reach three characters if the blank counted, so it proves that the
    // end is trimmed first. "1,000," fails because its last separator opens an empty group.
    for (const char16_t* bad :
         {u"1,2345", u"12,34", u"1,000,", u"1,23,456", u"1234,5678", u",", u"12,34 ", u"12,34\u0001", u"1,23  "})
        EXPECT_FALSE(separatorsWellPlaced(s, bad)) << test::readable(bad);
    // A blank thousand separator at the end is cleaned away like any blank.
    const Session blank = test::sessionFor(LanguageId::French, Gender::Neuter, u' ', u',');
    // Without trimming, the last blank would be a separator with an empty group after it. The
    // second text still fails once trimmed, because its last group is the two digits 34.
    EXPECT_TRUE(separatorsWellPlaced(blank, u"1 234 "));
    EXPECT_FALSE(separatorsWellPlaced(blank, u"12 34 "));
}

// Four separators cover the fifteen digits of 999,999,999,999,999; with nineteen digits the first
// group keeps the remaining seven. A sign is not a digit, so -123 gets no separator after the
// minus.
TEST(InsertThousandSeparators, AtMostFourFromTheRight) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"", u""},
        {u"123", u"123"},
        {u"1234", u"1,234"},
        {u"-123", u"-123"},
        {u"-1234", u"-1,234"},
        {u"+1234567", u"+1,234,567"},
        {u"999999999999999", u"999,999,999,999,999"},
        {u"1234567890123456789", u"1234567,890,123,456,789"},
        {u"12.7", u"1,2.7"},  // a fraction is counted like digits
    };
    for (const auto& [in, out] : cases) {
        // The separators are inserted in place, so each case works on its own copy.
        std::u16string text = in;
        insertThousandSeparators(text, u',');
        EXPECT_EQ(text, out) << test::readable(in);
    }
}

TEST(RegroupNumber, CleansRegroupsAndNotes) {
    // The user's comma is not the German dot, so the text changes format and the note is set. The
    // result is both returned and left in the argument.
    Session s = test::sessionFor(LanguageId::German, Gender::Neuter, u',', u'.');
    std::u16string text = u"1,234,567";
    EXPECT_EQ(regroupNumber(s, text), u"1.234.567");
    EXPECT_EQ(text, u"1.234.567");
    EXPECT_EQ(s.statusText, kDifferentFormatNote);

    // Now the user's separators match the language: the trailing dot is dropped, 1234 becomes
    // 1.234, and the old note is cleared instead of replaced.
    s = test::sessionFor(LanguageId::German, Gender::Neuter, u'.', u',');
    s.statusText = u"old";
    text = u"1234.";
    EXPECT_EQ(regroupNumber(s, text), u"1.234");
    EXPECT_TRUE(s.statusText.empty());
}

// Any integer, typed with or without the user's separators and regrouped in any language's
// format, reads back to the same value with that language's separator.
TEST(RegroupNumber, ReadsBackToTheSameValue) {
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(5);
    for (int i = 0; i < 20000; ++i) {
        const auto language = static_cast<LanguageId>(i % kLanguageCount);
        const char16_t thousand = u",. '"[i % 4];
        Session s = test::sessionFor(language, Gender::Neuter, thousand, thousand == u',' ? u'.' : u',');
        // Shifting by 0 to 63 bits spreads the values over short and long numbers; unshifted ones
        // would nearly all have eighteen digits or more.
        std::int64_t v = static_cast<std::int64_t>(random() >> (random() % 64));
        if (i % 3 == 0) v = -v;
        const std::string digits = std::to_string(v);
        std::u16string typed(digits.begin(), digits.end());
        if (i % 2) insertThousandSeparators(typed, thousand);
        regroupNumber(s, typed);
        // The regrouped text now carries the language's separator, so it must be read by a session
        // whose user separator is that one. The decimal separator is then chosen to differ from
        // it.
        Session reader = s;
        reader.userThousandSeparator = s.currentLanguage.thousandSeparator;
        reader.userDecimalSeparator = reader.userThousandSeparator == u',' ? u'.' : u',';
        cleanNumberText(reader, typed);
        // Stops at the first mismatch instead of reporting up to 20000 of them.
        ASSERT_EQ(readPlainInteger(typed), v) << digits;
    }
}

TEST(IsNumberChar, DigitsSeparatorsAndTheTab) {
    Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
    for (char16_t c = u'0'; c <= u'9'; ++c) EXPECT_TRUE(isNumberChar(s, c));
    EXPECT_TRUE(isNumberChar(s, u','));
    EXPECT_FALSE(isNumberChar(s, u'.'));
    EXPECT_FALSE(isNumberChar(s, u'-'));
    EXPECT_FALSE(isNumberChar(s, u'٣'));
    // The decimal separator counts as part of a number only while this flag is set; the thousand
    // separator is accepted without it.
    s.decimalSeparatorInNumber = true;
    EXPECT_TRUE(isNumberChar(s, u'.'));
}

// Only the first character of the field is used, so " x" sets a blank. If it equals the other
// separator, a comma there becomes a dot and a dot becomes a comma. An apostrophe or blank has no
// such counterpart: both stay equal and a message is shown.
TEST(ApplySeparatorField, ClashRule) {
    struct Case {
        SeparatorField field;
        char16_t thousand, decimal;
        std::u16string text;
        char16_t thousandAfter, decimalAfter;
        bool clash, message;
    };
    const Case cases[] = {
        {SeparatorField::Thousand, u'.', u',', u"'", u'\'', u',', false, false},
        {SeparatorField::Thousand, u'.', u',', u",", u',', u'.', true, false},
        {SeparatorField::Thousand, u',', u'.', u".", u'.', u',', true, false},
        {SeparatorField::Thousand, u',', u'\'', u"'", u'\'', u'\'', true, true},
        {SeparatorField::Thousand, u',', u'.', u"", u',', u'.', false, false},  // empty field keeps its separator
        {SeparatorField::Thousand, u',', u'.', u" x", u' ', u'.', false, false},
        {SeparatorField::Decimal, u'.', u',', u".", u',', u'.', true, false},
        {SeparatorField::Decimal, u' ', u',', u" ", u' ', u' ', true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::readable(c.text));
        Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, c.thousand, c.decimal);
        const SeparatorChange change = applySeparatorField(s, c.field, c.text);
        EXPECT_EQ(s.userThousandSeparator, c.thousandAfter);
        EXPECT_EQ(s.userDecimalSeparator, c.decimalAfter);
        EXPECT_EQ(change.clash, c.clash);
        EXPECT_EQ(change.showMessage, c.message);
        // The other field's new character is compared only after a clash, since only then may that
        // field need updating.
        if (c.clash) {
            EXPECT_EQ(change.otherField, c.field == SeparatorField::Thousand ? c.decimalAfter : c.thousandAfter);
        }
    }
    // The two messages differ in one character: the one for the thousand field ends in a space.
    Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'\'');
    EXPECT_EQ(applySeparatorField(s, SeparatorField::Thousand, u"'").message,
              u"Decimal and thousand separators cannot be the same ");
    s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u'\'', u',');
    EXPECT_EQ(applySeparatorField(s, SeparatorField::Decimal, u"'").message,
              u"Decimal and thousand separators cannot be the same");
}

}  // namespace
}  // namespace vq
