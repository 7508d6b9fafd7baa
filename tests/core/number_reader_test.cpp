// Reading number texts, and the cleaning of typed numbers.

#include <gtest/gtest.h>

#include <limits>

#include "test_support.h"

namespace vq {
namespace {

// Tests three levels of reading a number. readNumber takes the longest number at the start of a
// text and tells where it stopped, readPlainInteger accepts a text only as a whole, and
// cleanNumberText turns typed text into something readable or into the quoted part that is not.
// The two limits mark the edges of the 64-bit range, where one step further must be reported and
// not wrapped.
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The range is judged after the exponent is applied: 1000000000000000000000e-7 has too many digits
// as written but is 10^14 and fits. A zero stays zero under a huge exponent.
TEST(ReadNumber, DecimalFormsTruncatedTowardZero) {
    struct Case {
        std::u16string text;
        // Count of characters read, 0 if there is no number. An exponent without digits is not
        // taken, so "1e+" stops after the 1.
        std::size_t stop;
        std::int64_t value;
        bool outOfRange;
    };
    // Leading zeros must not count towards the range, however many there are: 10,002 characters
    // still read as 17.
    const std::u16string longZeros = std::u16string(10'000, u'0') + u"17";
    const Case cases[] = {
        {u"", 0, 0, false},
        {u"0", 1, 0, false},
        {u"-0", 2, 0, false},
        {u"+5", 2, 5, false},
        {u"-1234", 5, -1234, false},
        {u"12a4", 2, 12, false},
        {u"12.7", 4, 12, false},
        {u"-12.7", 5, -12, false},
        {u".5", 2, 0, false},
        {u"5.", 2, 5, false},
        {u".", 0, 0, false},
        {u"-", 0, 0, false},
        {u"+", 0, 0, false},
        {u"-.", 0, 0, false},
        {u"1e3", 3, 1000, false},
        {u"1E+3", 4, 1000, false},
        {u"2.5e1", 5, 25, false},
        {u"12345e-2", 8, 123, false},
        {u"1e-5", 4, 0, false},
        {u"1e", 1, 1, false},
        {u"1e+", 1, 1, false},
        {u"1e5x", 3, 100000, false},
        {u"0x1A", 1, 0, false},
        {u"inf", 0, 0, false},
        {u"nan", 0, 0, false},
        {u"infinity", 0, 0, false},
        {u" 5", 0, 0, false},
        {u"5 ", 1, 5, false},
        {u"9223372036854775807", 19, kMax, false},
        {u"-9223372036854775808", 20, kMin, false},
        {u"9223372036854775808", 19, 0, true},
        {u"-9223372036854775809", 20, 0, true},
        {u"99999999999999999999", 20, 0, true},
        {u"1e30", 4, 0, true},
        {u"-1e300", 6, 0, true},
        {u"1e99999999999999999999999", 25, 0, true},
        {u"0e99999999999999999999999", 25, 0, false},
        {u"1e-99999999999999999999999", 26, 0, false},
        {u"1000000000000000000000e-7", 25, 100000000000000, false},
        {u"999999999999999.9", 17, 999999999999999, false},
        {longZeros, longZeros.size(), 17, false},
        {u"١٢", 0, 0, false},  // digits of other scripts are not read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::readable(c.text));
        const NumberReading r = readNumber(c.text);
        EXPECT_EQ(r.stop, c.stop);
        EXPECT_EQ(r.outOfRange, c.outOfRange);
        // When the number is out of range its value is left unchecked; the 0 in those rows is only
        // a filler.
        if (!c.outOfRange) {
            EXPECT_EQ(r.value, c.value);
        }
    }
}

// A fraction or exponent is refused even when the value is whole, as in 12.0 and 1e3. The lowest
// value needs care because its positive counterpart does not fit.
TEST(ReadPlainInteger, SignAndDigitsOnly) {
    EXPECT_EQ(readPlainInteger(u"123"), 123);
    EXPECT_EQ(readPlainInteger(u"-0"), 0);
    EXPECT_EQ(readPlainInteger(u"+7"), 7);
    EXPECT_EQ(readPlainInteger(u"-9223372036854775808"), kMin);
    EXPECT_EQ(readPlainInteger(u"9223372036854775808"), std::nullopt);
    EXPECT_EQ(readPlainInteger(u"12.0"), std::nullopt);
    EXPECT_EQ(readPlainInteger(u"1e3"), std::nullopt);
    EXPECT_EQ(readPlainInteger(u""), std::nullopt);
    EXPECT_EQ(readPlainInteger(u"-"), std::nullopt);
}

// When reading stops early, only the rest is kept, in quotes: 12a4 stops after 12 and leaves "a4".
// A text with nothing left after trimming and dropping separators becomes empty, without quotes.
TEST(CleanNumberText, SeparatorsSpacesAndUnreadableRests) {
    struct Case {
        char16_t thousand, decimal;
        std::u16string text, cleaned;
        // Set when the text can be read to its end but is no plain integer of the same value, or
        // is out of range.
        bool note;  // "Check your thousand separator"
    };
    const Case cases[] = {
        {u',', u'.', u"  1,234,567 \t", u"1234567", false},
        {u'.', u',', u"1.234.567", u"1234567", false},
        {u'.', u',', u",5", u"5", false},        // one leading separator dropped
        {u'.', u',', u"5,", u"5", false},        // one trailing separator dropped
        {u'.', u',', u",,5", u"\",5\"", false},  // only one is dropped; the rest is unreadable
        {u',', u'.', u"12a4", u"\"a4\"", false},
        {u',', u'.', u"-", u"\"-\"", false},
        {u',', u'.', u"0x1A", u"\"x1A\"", false},
        {u',', u'.', u"12.7", u"12.7", true},  // a fraction: the user meant a thousand separator?
        {u',', u'.', u"0.5", u"0.5", false},   // same value either way
        {u',', u'.', u"1e3", u"1e3", true},
        {u',', u'.', u"99999999999999999999", u"99999999999999999999", true},
        {u',', u'.', u",", u"", false},
        {u',', u'.', u"   ", u"", false},
        {u',', u'.', u"", u"", false},
        {u' ', u',', u"1 234", u"1234", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::readable(c.text));
        Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, c.thousand, c.decimal);
        std::u16string text = c.text;
        // The text is changed in place and returned by reference, so the addresses must match.
        EXPECT_EQ(&cleanNumberText(s, text), &text);
        EXPECT_EQ(test::readable(text), test::readable(c.cleaned));
        EXPECT_EQ(s.statusText, c.note ? std::u16string(kCheckThousandSeparatorNote) : u"");
    }
}

}  // namespace
}  // namespace vq
