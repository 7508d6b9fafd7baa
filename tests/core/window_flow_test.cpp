// What the window's events do to the session and to what the window shows, without a window.

#include "engine/window_flow.h"

#include <gtest/gtest.h>

#include "currency/amount.h"
#include "currency/countries.h"
#include "test_support.h"

namespace vq {
namespace {

// These are indexes into the country table, written out as plain numbers. The expectations below
// lean on them: Spanish words with euros, French words with euros, English words with dollars and
// cents. Reordering the table means updating them here.
constexpr int kFrance = 35, kSpain = 83, kUnitedStates = 95;

// The session the window starts with: English (US), Neuter, the United States, "," and ".".
Session startSession() {
    Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
    // Assigning the record does not touch the language, which stays the US English that sessionFor
    // built.
    s.currentCountry = buildCountry(kUnitedStates);
    return s;
}

// A session with the Currency tab in front and the country chosen.
Session currencySession(int country, char16_t thousand, char16_t decimal) {
    Session s = startSession();
    switchTab(s, Tab::Currency, LanguageId::EnglishUS, Gender::Neuter);
    // The empty fields mean there is no typed input and no earlier output, so nothing is
    // translated while the session is being set up.
    chooseCountry(s, country, {});
    // The separators are set last because chooseCountry can change them: with empty fields it may
    // leave the outgoing country's pair in force. Set any earlier, the values a test asks for
    // could be lost.
    s.userThousandSeparator = thousand;
    s.userDecimalSeparator = decimal;
    return s;
}

TEST(WindowFlow, TrimInputDropsBlanksAndControlsAtTheEnds) {
    // Control characters such as U+0001 and U+001F go together with blanks, tabs and line breaks,
    // but just at the ends: the blank inside "12 3" stays.
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"", u""},
        {u"   ", u""},
        {u" \t12 3\r\n", u"12 3"},
        {u"\x01-5\x1F", u"-5"},
        {u"\u00A012\u00A0", u"\u00A012\u00A0"},  // a no-break space is no blank here
    };
    for (const auto& [typed, trimmed] : cases) EXPECT_EQ(trimInput(typed), trimmed) << test::readable(typed);
}

TEST(WindowFlow, TranslateWithAnEmptyInputOnlyClearsTheStatus) {
    for (Tab tab : {Tab::Integers, Tab::Currency}) {
        Session s = startSession();
        s.statusText = u"old note";
        const WindowUpdate u = translateTyped(s, tab, u"");
        // The parts of a WindowUpdate are optional. An unset part leaves that piece of the window
        // as it is, while a set but empty string empties it. Here input and output are unset and
        // the status is set to empty, which removes the old note.
        EXPECT_FALSE(u.input);
        EXPECT_FALSE(u.output) << "the output area keeps its text";
        EXPECT_EQ(u.status, std::u16string());
    }
}

TEST(WindowFlow, TranslateReplacesTheWholeOutput) {
    struct Case {
        Tab tab;
        int country;  // Currency tab only
        LanguageId language;
        std::u16string input;
        std::u16string shownInput, output, status;
    };
    // The number is read with the user's separators and written with those of the language or
    // country: "1,234.56" comes out as "1.234,56" for Spain, with a note in the status line. Text
    // that is refused is echoed as typed, as "12,34" shows. The row of blanks trims to nothing and
    // sets the output to an empty string, unlike the truly empty input of the test above, which
    // leaves the output unset.
    const Case cases[] = {
        {Tab::Integers, 0, LanguageId::EnglishUS, u"  1,234 ", u"1,234",
         u"1,234\r\none thousand two hundred thirty-four", u""},
        {Tab::Integers, 0, LanguageId::EnglishUS, u" \t ", u"", u"", u""},
        {Tab::Integers, 0, LanguageId::German, u"2,000", u"2,000", u"2.000\r\nzweitausend",
         std::u16string(kDifferentSpellingNote)},
        {Tab::Integers, 0, LanguageId::EnglishUS, u"12,34", u"12,34", u"12,34\r\n(Misplaced Thousand separator)", u""},
        {Tab::Currency, kUnitedStates, LanguageId::EnglishUS, u"2.5", u"2.5", u"2.5\r\ntwo dollars and fifty cents",
         u""},
        {Tab::Currency, kSpain, LanguageId::EnglishUS, u"1,234.56", u"1,234.56",
         u"1.234,56\r\nmil doscientos treinta y cuatro euros, con cincuenta y seis céntimos",
         std::u16string(kAmountFormatNote)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::readable(c.input));
        // A Currency row takes its language from the country, so its language member goes unused;
        // an Integers row ignores its country in turn.
        Session s = c.tab == Tab::Currency ? currencySession(c.country, u',', u'.') : startSession();
        // With nothing shown to read again, the session keeps "," and "." although the fields are
        // empty. The German row needs this, since its "2,000" must be read as two thousand.
        if (c.tab == Tab::Integers) chooseLanguage(s, c.language, {});
        // Old text is put in place so that a translation that appended to it, instead of replacing
        // it, would fail the comparison.
        s.outputText = u"earlier output";
        const WindowUpdate u = translateTyped(s, c.tab, c.input);
        EXPECT_EQ(u.input, c.shownInput);
        EXPECT_EQ(u.output, c.output) << test::readable(u.output.value_or(u"(none)"));
        EXPECT_EQ(u.status, c.status);
    }
}

TEST(WindowFlow, ChoosingALanguageWithAnInputTranslatesTheInput) {
    Session s = startSession();
    // The braces hold the typed input, the output shown, the thousand field and the decimal field,
    // in that order. Both texts are present here and the input wins: the result is a single
    // translation without the blank line that ends each entry of a list.
    const WindowUpdate u = chooseLanguage(s, LanguageId::German, {u"21", u"21\r\ntwenty-one", u",", u"."});
    EXPECT_EQ(s.currentLanguage.languageId, LanguageId::German);
    EXPECT_EQ(u.output, u"21\r\neinundzwanzig");
    // The number 21 contains no separator, yet the note is set: it follows from the two
    // conventions and not from the digits typed.
    EXPECT_EQ(u.status, kDifferentSpellingNote) << "German groups with \".\", the user with \",\"";
    EXPECT_FALSE(u.input);
}

TEST(WindowFlow, ChoosingALanguageWithNothingShownOnlyChangesTheLanguage) {
    Session s = startSession();
    s.statusText = u"old note";
    const WindowUpdate u = chooseLanguage(s, LanguageId::French, {u"", u"", u",", u"."});
    EXPECT_EQ(s.currentLanguage, buildLanguage(LanguageId::French));
    EXPECT_FALSE(u.output);
    EXPECT_EQ(u.status, u"");
}

// The earlier results are read with the outgoing language's separators, shown with the new one's,
// and spelled in the new language; the status line keeps the regrouping note.
TEST(WindowFlow, ChoosingALanguageReadsTheEarlierOutputAgain) {
    Session s = startSession();
    // Each entry is a number, its words and a blank line. The new output keeps that layout and the
    // order of the entries, while the words are spelled afresh from the numbers.
    const std::u16string earlier = u"1,234\r\none thousand two hundred thirty-four\r\n\r\n21\r\ntwenty-one\r\n\r\n";
    const WindowUpdate u = chooseLanguage(s, LanguageId::German, {u"", earlier, u",", u"."});
    EXPECT_EQ(u.output, u"1.234\r\neintausendzweihundertvierunddreißig\r\n\r\n21\r\neinundzwanzig\r\n\r\n");
    EXPECT_EQ(u.status, kDifferentFormatNote);
    EXPECT_EQ(s.userThousandSeparator, u',') << "the fields' separators hold again";
    EXPECT_EQ(s.userDecimalSeparator, u'.');

    // Back to English: the German output is read with "." and shown with ",".
    const WindowUpdate back = chooseLanguage(s, LanguageId::EnglishUS, {u"", *u.output, u",", u"."});
    // The session holds "," and "." again by now, so reading "1.234" with that pair would not give
    // 1234. Getting the first text back shows that the outgoing German separators did the reading.
    EXPECT_EQ(back.output, earlier);
    EXPECT_EQ(back.status, kDifferentFormatNote) << "read with \".\", shown with \",\"";
}

TEST(WindowFlow, ChoosingALanguageOverWordsOnlyEmptiesTheOutput) {
    Session s = startSession();
    const WindowUpdate u = chooseLanguage(s, LanguageId::Spanish, {u"", u"just words\r\n", u",", u"."});
    // The output is set to an empty string here, not left unset as when nothing was shown: text
    // without a number is dropped.
    EXPECT_EQ(u.output, u"");
}

// An empty separator field leaves the new language's separator in force after the re-reading.
TEST(WindowFlow, ChoosingALanguageWithAnEmptyFieldKeepsTheLanguagesSeparator) {
    Session s = startSession();
    // The output must not be empty in this call, because reading it again is what brings in the
    // German pair. With neither input nor output the session would keep its old separators.
    chooseLanguage(s, LanguageId::German, {u"", u"12", u"", u""});
    EXPECT_EQ(s.userThousandSeparator, u'.');
    EXPECT_EQ(s.userDecimalSeparator, u',');
}

TEST(WindowFlow, ChoosingAGenderTranslatesTheInputAgain) {
    Session s = startSession();
    chooseLanguage(s, LanguageId::Spanish, {});
    // The number 201 is used because Spanish inflects both its hundreds and its final one, so the
    // two genders give visibly different words.
    WindowUpdate u = chooseGender(s, Gender::Feminine, u"201");
    EXPECT_EQ(s.currentGender, Gender::Feminine);
    EXPECT_EQ(u.output, u"201\r\ndoscientas una");
    u = chooseGender(s, Gender::Masculine, u"201");
    EXPECT_EQ(u.output, u"201\r\ndoscientos un");
    // The gender is unchanged and the input is empty, yet the output is emptied. This differs from
    // translateTyped, which leaves the output alone for an empty input.
    u = chooseGender(s, Gender::Masculine, u"");
    EXPECT_EQ(u.output, u"") << "an empty input empties the output area";
    EXPECT_EQ(u.status, u"");
}

TEST(WindowFlow, ChoosingACountryWithAnInputSpellsTheAmount) {
    Session s = currencySession(kUnitedStates, u',', u'.');
    const WindowUpdate u = chooseCountry(s, kSpain, {u"3.5", u"", u",", u"."});
    EXPECT_EQ(s.currentCountry, buildCountry(kSpain));
    EXPECT_EQ(s.currentLanguage.languageId, LanguageId::Spanish);
    // The typed "3.5" is read with the "." of the decimal field and written with Spain's ",". A
    // single decimal digit counts tenths, so 5 becomes fifty cents.
    EXPECT_EQ(u.output, u"3,5\r\ntres euros, con cincuenta céntimos");
    EXPECT_EQ(u.status, kAmountFormatNote);
}

TEST(WindowFlow, ChoosingACountryWithNothingShownOnlyReplacesTheRecords) {
    Session s = currencySession(kUnitedStates, u',', u'.');
    s.statusText = u"old note";
    const WindowUpdate u = chooseCountry(s, kFrance, {u"", u"", u",", u"."});
    EXPECT_EQ(s.currentCountry, buildCountry(kFrance));
    EXPECT_EQ(s.currentLanguage, buildLanguage(LanguageId::French));
    EXPECT_FALSE(u.output);
    EXPECT_EQ(u.status, u"");
}

// The earlier amounts are read with the outgoing country's separators, then the fields' hold again
// (an empty field keeps the outgoing country's).
TEST(WindowFlow, ChoosingACountryReadsTheEarlierAmountsAgain) {
    Session s = currencySession(kUnitedStates, u',', u'.');
    const std::u16string earlier =
        u"1,234.56\r\none thousand two hundred thirty-four dollars and fifty-six cents\r\n\r\n";
    const WindowUpdate u = chooseCountry(s, kSpain, {u"", earlier, u",", u"."});
    EXPECT_EQ(u.output, u"1.234,56\r\nmil doscientos treinta y cuatro euros, con cincuenta y seis céntimos\r\n\r\n");
    EXPECT_EQ(u.status, kAmountFormatNote) << "read with \",\", shown with \".\"";
    EXPECT_EQ(s.userThousandSeparator, u',');
    EXPECT_EQ(s.userDecimalSeparator, u'.');

    Session empty = currencySession(kUnitedStates, u',', u'.');
    // This is the reverse of choosing a language, where empty fields leave the new language's pair
    // in force. Code that treats both events alike would break one of the two tests.
    chooseCountry(empty, kSpain, {u"", earlier, u"", u""});
    EXPECT_EQ(empty.userThousandSeparator, u',') << "the United States' separators";
    EXPECT_EQ(empty.userDecimalSeparator, u'.');
    // The text is still in the United States' format although Spain's separators now read it. Just
    // the separators left behind are checked, not the output.
    chooseCountry(empty, kUnitedStates, {u"", earlier, u"", u""});
    EXPECT_EQ(empty.userThousandSeparator, u'.') << "Spain's separators";
    EXPECT_EQ(empty.userDecimalSeparator, u',');
}

TEST(WindowFlow, SwitchingTabsEmptiesInputAndOutputAndKeepsTheSeparators) {
    Session s = startSession();
    chooseCountry(s, kSpain, {});
    // The apostrophe belongs to neither Spain nor German, so finding it after both switches proves
    // that the separators were kept and not filled in from a record.
    s.userThousandSeparator = u'\'';
    s.userDecimalSeparator = u',';
    s.statusText = u"old note";

    // German and Feminine stand for what the window's lists show. On the way to the Currency tab
    // the language in the list loses to the country's; on the way back it is taken over.
    WindowUpdate u = switchTab(s, Tab::Currency, LanguageId::German, Gender::Feminine);
    EXPECT_EQ(u.input, u"");
    EXPECT_EQ(u.output, u"");
    EXPECT_EQ(u.status, u"");
    EXPECT_EQ(s.currentLanguage.languageId, LanguageId::Spanish) << "the country's language";
    EXPECT_TRUE(isNumberChar(s, u',')) << "amounts hold their decimal separator";

    u = switchTab(s, Tab::Integers, LanguageId::German, Gender::Feminine);
    EXPECT_EQ(u.input, u"");
    EXPECT_EQ(u.output, u"");
    EXPECT_EQ(s.currentLanguage.languageId, LanguageId::German) << "the listed language";
    EXPECT_EQ(s.currentGender, Gender::Feminine);
    // The same character gives the opposite answer on this tab, so switchTab has to update the
    // state that isNumberChar consults.
    EXPECT_FALSE(isNumberChar(s, u','));
    EXPECT_EQ(s.userThousandSeparator, u'\'');
    EXPECT_EQ(s.userDecimalSeparator, u',');
    EXPECT_EQ(s.currentCountry, buildCountry(kSpain));
}

TEST(WindowFlow, PreparingGenerateTakesTheListsAndLeavesOutputAndStatus) {
    // The session begins on the Currency tab with Spanish, so the checks on language and number
    // characters below fail unless prepareGenerate really moves it to the Integers settings.
    Session s = currencySession(kSpain, u'.', u',');
    s.statusText = u"old note";
    const WindowUpdate u = prepareGenerate(s, LanguageId::Italian, Gender::Masculine);
    EXPECT_EQ(u.input, u"");
    EXPECT_FALSE(u.output);
    EXPECT_FALSE(u.status);
    EXPECT_EQ(s.currentLanguage.languageId, LanguageId::Italian);
    EXPECT_EQ(s.currentGender, Gender::Masculine);
    EXPECT_FALSE(isNumberChar(s, u',')) << "the Integers tab is in front";
}

TEST(WindowFlow, ClipboardTexts) {
    struct Case {
        Tab tab;
        std::optional<std::u16string> clipboard;
        std::u16string output;
    };
    // An absent text and an empty one are told apart: nullopt means the clipboard holds no text,
    // while an empty string is text without numbers. Each gets its own message.
    const Case cases[] = {
        {Tab::Integers, std::nullopt, u"The clipboard does not contain text."},
        {Tab::Integers, u"no numbers", u"The clipboard does not contain numbers."},
        {Tab::Integers, u"", u"The clipboard does not contain numbers."},
        {Tab::Integers, u"pay 7 and 1,000", u"7\r\nseven\r\n\r\n1,000\r\none thousand\r\n\r\n"},
        {Tab::Currency, u"pay 1.234,5",
         u"1.234,5\r\nmil doscientos treinta y cuatro euros, con cincuenta céntimos\r\n\r\n"},
        {Tab::Currency, std::nullopt, u"The clipboard does not contain text."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::readable(c.clipboard.value_or(u"(no text)")));
        // The list as one text, or in pieces with only a note in the update.
        for (const bool inPieces : {false, true}) {
            // The Currency rows start from the United States while the call passes Spain, so the
            // country check at the end fails if the listed country is not applied.
            Session s = c.tab == Tab::Currency ? currencySession(kUnitedStates, u'.', u',') : startSession();
            s.statusText = u"old note";
            const std::optional<std::u16string_view> text =
                c.clipboard ? std::optional<std::u16string_view>(*c.clipboard) : std::nullopt;
            std::u16string joined;
            // The callback appends to the string declared just above, which is new in each pass,
            // so pieces from one run cannot leak into the next.
            const ListPieces pieces = [&joined](std::u16string_view piece) { joined += piece; };
            const WindowUpdate u =
                translateClipboardText(s, c.tab, kSpain, text, {u"", u"", u".", u","}, {}, inPieces ? pieces : nullptr);
            EXPECT_EQ(u.input, u"");
            // A list ends with a blank line and a message does not, which is how the rows are told
            // apart. With a callback, a list goes out through it and the output stays unset; a
            // message still travels in the update and the callback receives nothing.
            const bool list = c.output.ends_with(u"\r\n\r\n");
            if (inPieces && list) {
                EXPECT_EQ(u.output, std::nullopt);
                EXPECT_EQ(joined, c.output) << test::readable(joined);
            } else {
                EXPECT_EQ(u.output, c.output) << test::readable(u.output.value_or(u"(none)"));
                EXPECT_EQ(joined, u"");
            }
            EXPECT_EQ(u.status, u"");
            if (c.tab == Tab::Currency && c.clipboard) {
                EXPECT_EQ(s.currentCountry, buildCountry(kSpain)) << "the listed country";
            }
        }
    }
}

TEST(WindowFlow, SeparatorsFromFields) {
    Session s = startSession();
    // The thousand field ".x" replaces the session's "," with "."; the empty decimal field leaves
    // the "." that startSession set, so both end up the same.
    separatorsFromFields(s, u".x", u"");
    EXPECT_EQ(s.userThousandSeparator, u'.') << "the first character";
    EXPECT_EQ(s.userDecimalSeparator, u'.') << "an empty field changes nothing";
    EXPECT_TRUE(showsSpaceHint(u" "));
    EXPECT_FALSE(showsSpaceHint(u"."));
    EXPECT_FALSE(showsSpaceHint(u""));
}

TEST(WindowFlow, SpaceHintNamesTheSpace) {
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u" ", u"(Space)"},
        {u"\u00A0", u"(No-break space)"},
        {u"\u202F", u"(Narrow no-break space)"},
        {u"\u2009", u""},  // a thin space is no separator the locales use: no hint
        {u".", u""},
        {u"", u""},
        {u"  ", u""},
    };
    for (const auto& [field, hint] : cases) {
        EXPECT_EQ(spaceHint(field), hint) << test::readable(field);
        // The two functions must agree: a hint is shown exactly when there is a text for it. Two
        // blanks give none, although each alone would.
        EXPECT_EQ(showsSpaceHint(field), !hint.empty());
    }
}

// Typed numbers with a space as the thousand separator: any of the three spaces groups the
// digits, and the key filter lets each of them in where a separator may stand.
TEST(WindowFlow, TypedNumbersAcceptAnySpaceAsTheSpaceSeparator) {
    for (const char16_t thousand : {u' ', u'\u00A0', u'\u202F'}) {
        SCOPED_TRACE(static_cast<int>(thousand));
        Session s = startSession();
        s.userThousandSeparator = thousand;
        for (const std::u16string_view typed :
             {u"1 234 567", u"1\u00A0234\u202F567", u"1\u202F234\u202F567", u"1\u00A0234 567"}) {
            // The spaces may be mixed within one number and need not match the session's own. The
            // output is grouped with commas whichever were typed, as US English writes it.
            const WindowUpdate u = translateTyped(s, Tab::Integers, typed);
            EXPECT_EQ(u.output, u"1,234,567\r\none million two hundred thirty-four thousand five hundred sixty-seven")
                << test::readable(typed);
        }
        // The groups after the first have two digits and one, so the number is refused and echoed
        // with the very spaces that were typed.
        EXPECT_EQ(translateTyped(s, Tab::Integers, u"1 23\u00A04").output,
                  u"1 23\u00A04\r\n(Misplaced Thousand separator)");
        for (const char16_t key : {u' ', u'\u00A0', u'\u202F'}) {
            // The arguments are the text so far, the position of the caret and the key. At
            // position 1 "1234" would become "1 234", which is accepted. At position 3 the second
            // text would become "1 2 34" and is refused; at position 5 the third becomes "1 234
            // 567".
            EXPECT_TRUE(acceptInputKey(s, u"1234", 1, key)) << static_cast<int>(key);
            EXPECT_FALSE(acceptInputKey(s, u"1\u00A0234", 3, key)) << "a group of two";
            EXPECT_TRUE(acceptInputKey(s, u"1\u202F234567", 5, key)) << "whole groups apart";
        }
        EXPECT_FALSE(acceptInputKey(s, u"1234", 1, u'\u2009'));

        Session amounts = currencySession(kFrance, thousand, u',');
        EXPECT_EQ(translateTyped(amounts, Tab::Currency, u"1 234,5").output,
                  u"1 234,5\r\nmille deux cent trente-quatre euros et cinquante centimes");
    }
    // With a separator that is no space, a space is no separator.
    Session s = startSession();
    EXPECT_FALSE(acceptInputKey(s, u"1234", 1, u' '));
    EXPECT_FALSE(acceptInputKey(s, u"1234", 1, u'\u00A0'));
    // The message quotes the text from the character that cannot be read, here the no-break space,
    // and leaves out the 1 before it.
    EXPECT_EQ(translateTyped(s, Tab::Integers, u"1\u00A0234").output, u"\"\u00A0234\"\r\n(is not a valid integer)");
}

}  // namespace
}  // namespace vq
