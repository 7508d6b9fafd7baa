// Finding every number in a text, and the two list translations.

#include <gtest/gtest.h>

#include <random>

#include "clipboard/numbers.h"
#include "currency/amount.h"
#include "currency/countries.h"
#include "test_support.h"

namespace vq {
namespace {

// Collects what findNumbers yields into owned strings, in the order found, so that one EXPECT_EQ
// can compare a whole result with an expected list. A text without numbers gives an empty vector.
std::vector<std::u16string> tokens(const Session& s, std::u16string_view text) {
    std::vector<std::u16string> out;
    for (auto t : findNumbers(s, text)) out.emplace_back(t);
    return out;
}

TEST(FindNumbers, TokensLineByLine) {
    struct Case {
        char16_t thousand, decimal;
        bool amounts;  // the decimal separator belongs to the number
        std::u16string text;
        std::vector<std::u16string> expected;
    };
    // Swapping the separators splits the same text differently: with "." between thousands, the
    // comma in "1,234" ends a number and gives "1" and "234", while the full stop after 56 stays
    // on as a trailing separator. The minus of "-5" is no part of the token. The NUL case passes
    // its length, 3, so that the string runs on past the NUL, and its literal is cut so that "\0"
    // does not take the 2 as another octal digit; the cut after "\xD800" keeps the 9 out of the
    // hex escape.
    const Case cases[] = {
        {u',', u'.', false, u"Total: 1,234 and 56.", {u"1,234", u"56"}},
        {u'.', u',', false, u"Total: 1,234 and 56.", {u"1", u"234", u"56."}},
        {u',', u'.', false, u"-5", {u"5"}},
        {u',', u'.', false, u"1,000,", {u"1,000,"}},
        {u',', u'.', false, u",,.5 ,7", {u"5", u"7"}},  // separators before the first digit are skipped
        {u',', u'.', false, u"12\r34\n56\r\n78\n\n", {u"12", u"34", u"56", u"78"}},
        {u',', u'.', false, u"1,\n234", {u"1,", u"234"}},  // never across a line break
        {u'.', u',', true, u"1.234,56 EUR and ,5", {u"1.234,56", u"5"}},
        {u',', u'.', false, u"no digits here", {}},
        {u',', u'.', false, u"", {}},
        {u',', u'.', false, u",,,", {}},
        {u',',
         u'.',
         false,
         std::u16string(u"4\0"
                        u"2",
                        3),
         {u"4", u"2"}},
        {u',',
         u'.',
         false,
         u"7\U0001F600"
         u"8\xD800"
         u"9",
         {u"7", u"8", u"9"}},
        {u',', u'.', false, u"٣ 3", {u"3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(test::readable(c.text));
        Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, c.thousand, c.decimal);
        s.decimalSeparatorInNumber = c.amounts;
        EXPECT_EQ(tokens(s, c.text), c.expected);
    }
}

// The finder never loses or invents a digit, whatever surrounds it.
TEST(FindNumbers, KeepsEveryDigitInOrder) {
    const std::u16string alphabet = u"0123456789,.,.- \r\nab\t\0\xD800\xDC00€٣";
    // The fixed seed draws the same texts in each run, so a failing round can be repeated.
    std::mt19937 random(7);
    Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
    for (int round = 0; round < 500; ++round) {
        // Even rounds look for whole numbers and odd rounds for amounts, 250 of each.
        s.decimalSeparatorInNumber = round % 2 == 1;
        std::u16string text;
        const int length = static_cast<int>(random() % 200);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        // Only digits are compared, since separators may be dropped or kept: ",,.5" gives "5",
        // while "1,000," keeps both its commas.
        std::u16string digitsOfText, digitsOfTokens;
        for (char16_t c : text)
            if (c >= u'0' && c <= u'9') digitsOfText += c;
        for (auto t : findNumbers(s, text))
            for (char16_t c : t)
                if (c >= u'0' && c <= u'9') digitsOfTokens += c;
        ASSERT_EQ(digitsOfTokens, digitsOfText) << test::readable(text);
    }
}

TEST(TranslateIntegerList, Entries) {
    Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
    ListTranslation r = translateIntegerList(s, u"Total: 1,234 and 56.");
    EXPECT_TRUE(r.found);
    // An entry is the echoed number, a line break, the words, and then two line breaks; the last
    // entry ends in the same way as the others.
    EXPECT_EQ(r.text, u"1,234\r\none thousand two hundred thirty-four\r\n\r\n56\r\nfifty-six\r\n\r\n");

    s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u'.', u',');
    r = translateIntegerList(s, u"Total: 1,234 and 56.");
    // The separator at the end of "56." has no group of three digits after it, so the number is
    // refused. The refusal stands where the words would, the number is echoed as found, and the
    // entry keeps its shape.
    EXPECT_EQ(r.text,
              u"1\r\none\r\n\r\n234\r\ntwo hundred thirty-four\r\n\r\n56.\r\n(Misplaced Thousand separator)\r\n\r\n");

    s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
    EXPECT_EQ(translateIntegerList(s, u"12,34").text, u"12,34\r\n(Misplaced Thousand separator)\r\n\r\n");
    EXPECT_EQ(translateIntegerList(s, u"-5").text, u"5\r\nfive\r\n\r\n");
    // The echo gets four separators, counted from the right: 28 nines stay together and four
    // groups of three hold the other 12. Forty digits are too many to spell, and the words' line
    // says so.
    EXPECT_EQ(translateIntegerList(s, std::u16string(40, u'9')).text,
              std::u16string(28, u'9') + u",999,999,999,999\r\n(out of range)\r\n\r\n");

    r = translateIntegerList(s, u"no digits here");
    EXPECT_FALSE(r.found);
    EXPECT_TRUE(r.text.empty());

    // German words for numbers read with the user's separators.
    s = test::sessionFor(LanguageId::German, Gender::Neuter, u',', u'.');
    // The comma is read as the user's thousand separator but echoed as the German full stop, and
    // that difference brings the note into the status line.
    EXPECT_EQ(translateIntegerList(s, u"2,000 cars").text, u"2.000\r\nzweitausend\r\n\r\n");
    EXPECT_EQ(s.statusText, kDifferentFormatNote) << "the last number's note";
}

TEST(TranslateIntegerList, LongLinesLoseNothing) {
    Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
    std::u16string line;
    // Each turn adds four units, such as "x1; ", so 2000 turns make one line of 8000 units.
    for (int i = 0; i < 2000; ++i) line += u"x" + std::u16string(1, char16_t(u'1' + i % 9)) + u"; ";
    ASSERT_GT(line.size(), 7000u);
    const ListTranslation r = translateIntegerList(s, line);
    std::size_t entries = 0;
    // An entry holds "\r\n\r\n" just once, at its end. Stepping four units past a hit keeps it
    // from being found again.
    for (std::size_t p = 0; (p = r.text.find(u"\r\n\r\n", p)) != std::u16string::npos; p += 4) ++entries;
    EXPECT_EQ(entries, 2000u);
}

// A long text reserves the rest of its translation by what its first part gave; the entries must
// come out the same whether the numbers are all in that part, all after it, or spread.
TEST(TranslateIntegerList, LongTextsGiveTheSameEntriesWhereverTheNumbersAre) {
    Session s = test::sessionFor(LanguageId::Spanish, Gender::Masculine, u',', u'.');
    // More than 2^20 (1,048,576) units without a digit: it makes a text long but adds no entry.
    const std::u16string filler(1'200'000, u'x');
    std::u16string numbers, spread;
    for (int i = 0; i < 20000; ++i) {
        // Scatters the values between 0 and 1,000,002: i = 127 gives 1,005,713, which wraps to
        // 5710. The largest product, 19999 * 7919 = 158,372,081, still fits an int.
        const std::string n = std::to_string(i * 7919 % 1000003);
        const std::u16string line = u"n=" + std::u16string(n.begin(), n.end()) + u"; \r\n";
        numbers += line;
        spread += line;
        // 400 stretches of 3002 units add 1,200,800 units, which takes spread past 2^20 with the
        // numbers lying between them.
        if (i % 50 == 0) spread += filler.substr(0, 3000) + u"\r\n";
    }
    // A line has at most 13 units, so the 20,000 lines stay well below 2^20 and the reference
    // comes from a much shorter text than the three compared with it.
    const std::u16string expected = translateIntegerList(s, numbers).text;
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(translateIntegerList(s, numbers + u"\n" + filler).text, expected);
    EXPECT_EQ(translateIntegerList(s, filler + u"\n" + numbers).text, expected);
    ASSERT_GT(spread.size(), std::size_t{1} << 20);
    EXPECT_EQ(translateIntegerList(s, spread).text, expected);
}

// A list given out in pieces is the same text, cut only at the ends of entries, in pieces of
// about kListPieceSize units, never kept whole.
TEST(TranslateLists, PiecesJoinToTheWholeText) {
    std::u16string many;
    for (int i = 0; i < 30000; ++i) {
        const std::string n = std::to_string(i * 7919 % 1000003);
        many += u"n=" + std::u16string(n.begin(), n.end()) + (i % 7 ? u"; " : u"\r\n") +
                (i % 11 ? u"" : u"1,5 \U0001F600 ");
    }
    // No text, no number, one number, a mix of the three kinds of line end with a refused number
    // among them, and a text long enough to be cut several times.
    const std::u16string sources[] = {u"", u"none", u"1", u"Total: 1,234 and 56.\r\n12,34\n-5\r7", many};
    for (const bool amounts : {false, true}) {
        for (const std::u16string& source : sources) {
            SCOPED_TRACE(test::readable(source.substr(0, 40)));
            Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
            s.decimalSeparatorInNumber = amounts;
            if (amounts) applyCountry(s, 95);
            // Copied before either call, so that both runs start from the same state and their
            // status lines can be compared afterwards.
            Session whole = s;
            const ListTranslation expected =
                amounts ? translateCurrencyList(whole, source) : translateIntegerList(whole, source);
            std::vector<std::u16string> pieces;
            // A piece arrives as a view, so its text is copied to outlast the call.
            const ListPieces keep = [&pieces](std::u16string_view piece) { pieces.emplace_back(piece); };
            const ListTranslation r =
                amounts ? translateCurrencyList(s, source, {}, keep) : translateIntegerList(s, source, {}, keep);
            EXPECT_EQ(r.found, expected.found);
            EXPECT_FALSE(r.stopped);
            // With a receiver for the pieces the result's own text stays empty, while found and
            // the status line must still agree with the run in one piece.
            EXPECT_TRUE(r.text.empty());
            EXPECT_EQ(s.statusText, whole.statusText);
            std::u16string joined;
            for (const std::u16string& piece : pieces) {
                EXPECT_TRUE(piece.ends_with(u"\r\n\r\n"));
                // A cut waits for the end of an entry, so a piece may run past kListPieceSize;
                // 1024 units is the room allowed for that.
                EXPECT_LT(piece.size(), kListPieceSize + 1024);
                joined += piece;
            }
            EXPECT_EQ(joined, expected.text);
            if (source == many) {
                EXPECT_GT(pieces.size(), 4u);
            }
        }
    }
}

// A long text without a line break is stopped as soon as one of many lines: the progress hook
// hears of it between entries.
TEST(TranslateLists, ProgressReachesIntoALongLine) {
    std::u16string line;
    while (line.size() < 4 * kListProgressStep) line += u"n=12345; ";
    for (const bool amounts : {false, true}) {
        Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u',', u'.');
        s.decimalSeparatorInNumber = amounts;
        std::vector<std::size_t> told;
        std::size_t given = 0;
        // Returning false asks for a stop: the first report leaves one element in told and goes
        // on, the second makes it two and ends the run.
        const ListProgress stopAtTheSecond = [&told, &line](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, line.size());
            told.push_back(done);
            return told.size() < 2;
        };
        const ListPieces count = [&given](std::u16string_view piece) { given += piece.size(); };
        const ListTranslation r = amounts ? translateCurrencyList(s, line, stopAtTheSecond, count)
                                          : translateIntegerList(s, line, stopAtTheSecond, count);
        ASSERT_EQ(told.size(), 2u);
        EXPECT_GE(told[0], kListProgressStep);
        EXPECT_LT(told[1], 3 * kListProgressStep);
        EXPECT_TRUE(r.stopped);
        // A stopped run gives found as false although entries have gone out, so a caller has to
        // look at stopped to tell it from a text without numbers.
        EXPECT_FALSE(r.found);
        EXPECT_TRUE(r.text.empty());
        EXPECT_GT(given, 0u) << "pieces went out before the stop";

        told.clear();
        const ListTranslation all = translateIntegerList(s, line, [&told](std::size_t done, std::size_t) {
            told.push_back(done);
            return true;
        });
        EXPECT_GE(told.size(), 3u);
        EXPECT_TRUE(all.found);
    }
}

// A thousand separator that is a space: a number copied from elsewhere may be grouped with any of
// the three spaces (U+0020, U+00A0, U+202F), and all of them read as that separator. With any
// other separator the spaces still end a number, as before.
TEST(SpaceSeparators, AnySpaceGroupsDigitsWhenTheSeparatorIsASpace) {
    const std::u16string text = u"a 1 234 b 5\u00A0678 c 9\u202F012\u00A0345 d";
    struct Case {
        char16_t thousand;
        std::vector<std::u16string> tokens;
        // Left empty where the list must equal that of the first case.
        std::u16string list;
    };
    const Case cases[] = {
        {u' ',
         {u"1 234", u"5\u00A0678", u"9\u202F012\u00A0345"},
         u"1,234\r\none thousand two hundred thirty-four\r\n\r\n"
         u"5,678\r\nfive thousand six hundred seventy-eight\r\n\r\n"
         u"9,012,345\r\nnine million twelve thousand three hundred forty-five\r\n\r\n"},
        {u'\u00A0', {u"1 234", u"5\u00A0678", u"9\u202F012\u00A0345"}, {}},
        {u'\u202F', {u"1 234", u"5\u00A0678", u"9\u202F012\u00A0345"}, {}},
        {u',',
         {u"1", u"234", u"5", u"678", u"9", u"012", u"345"},
         u"1\r\none\r\n\r\n234\r\ntwo hundred thirty-four\r\n\r\n5\r\nfive\r\n\r\n"
         u"678\r\nsix hundred seventy-eight\r\n\r\n9\r\nnine\r\n\r\n012\r\ntwelve\r\n\r\n"
         u"345\r\nthree hundred forty-five\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.thousand));
        Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, c.thousand, u'.');
        EXPECT_EQ(tokens(s, text), c.tokens);
        const std::u16string list = translateIntegerList(s, text).text;
        // The words are the same whichever space the user's separator is.
        EXPECT_EQ(list, c.list.empty() ? cases[0].list : c.list) << test::readable(list);
    }

    // Groups of the wrong length are still refused, whichever space stands between them.
    Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u'\u00A0', u'.');
    EXPECT_EQ(translateIntegerList(s, u"12 34").text, u"12 34\r\n(Misplaced Thousand separator)\r\n\r\n");

    // Amounts: French amounts written with ordinary spaces, read with the narrow no-break space.
    s = test::sessionFor(LanguageId::French, Gender::Neuter, u'\u202F', u',');
    applyCountry(s, 35);  // France
    s.decimalSeparatorInNumber = true;
    const std::u16string amounts = translateCurrencyList(s, u"Total 1 234,50 et 2\u00A0000\u202F000,00").text;
    EXPECT_NE(amounts.find(u"mille deux cent trente-quatre euros et cinquante centimes"), std::u16string::npos)
        << test::readable(amounts);
    EXPECT_NE(amounts.find(u"deux millions d'euros et zéro centime"), std::u16string::npos) << test::readable(amounts);
}

TEST(TranslateCurrencyList, UsesTheCurrentCountry) {
    Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, u'.', u',');
    s.decimalSeparatorInNumber = true;
    applyCountry(s, 83);  // Spain
    const ListTranslation r = translateCurrencyList(s, u"Pay 1.234,56 and 2,5 now");
    EXPECT_TRUE(r.found);
    EXPECT_EQ(s.currentLanguage.languageId, LanguageId::Spanish);
    EXPECT_EQ(s.currentCountry.countryIndex, 83);
    EXPECT_EQ(r.text,
              u"1.234,56\r\nmil doscientos treinta y cuatro euros, con cincuenta y seis céntimos\r\n\r\n"
              u"2,5\r\ndos euros, con cincuenta céntimos\r\n\r\n");
    EXPECT_FALSE(translateCurrencyList(s, u"nothing").found);
}

// Reading an output again takes the outgoing separators as arguments: the session's own stay.
TEST(RetranslateIntegerList, LeavesTheSeparatorsInForce) {
    Session s = test::sessionFor(LanguageId::German, Gender::Neuter, u'\'', u';');
    // The line of words holds no digit and gives nothing. "7.5" gives 7 and 5, because in a list
    // of integers the decimal separator ends a number.
    const ListTranslation r = retranslateIntegerList(s, u"1,234\r\nwords\r\n\r\n7.5\r\n", u',', u'.');
    EXPECT_EQ(r.text,
              u"1.234\r\neintausendzweihundertvierunddreißig\r\n\r\n7\r\nsieben\r\n\r\n"
              u"5\r\nfünf\r\n\r\n");
    EXPECT_EQ(s.userThousandSeparator, u'\'');
    EXPECT_EQ(s.userDecimalSeparator, u';');
    EXPECT_FALSE(s.decimalSeparatorInNumber);
    EXPECT_EQ(s.statusText, kDifferentFormatNote);
}

// Whatever a pasted text holds, every country's amount speller and every language's integer
// request answer with text: no crash, never an empty answer, never a digit word out of range.
TEST(HostileText, EveryCountryAndLanguageAnswers) {
    const std::u16string alphabet = u"0123456789,.,.'- +e\r\n\t\0\xD800\xDC00\U0001F600€٣x";
    std::mt19937 random(99);
    // The engine is captured by reference, so each call goes on from the last one and the texts
    // differ.
    auto randomText = [&] {
        std::u16string text;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        return text;
    };
    for (int country = 0; country < kCountryCount; ++country) {
        Session s = test::sessionFor(LanguageId::EnglishUS, Gender::Neuter, country % 2 ? u'.' : u',',
                                     country % 2 ? u',' : u'.');
        s.decimalSeparatorInNumber = true;
        applyCountry(s, country);
        for (int i = 0; i < 40; ++i) {
            const std::u16string text = randomText();
            const ListTranslation r = translateCurrencyList(s, text);
            if (r.found) {
                ASSERT_NE(r.text.find(u"\r\n"), std::u16string::npos) << test::readable(text);
            }
            // The amount speller gets the text even when it is empty or holds no number, and must
            // still answer something.
            const std::u16string amount = spellAmount(s, text);
            ASSERT_FALSE(amount.empty()) << country << " " << test::readable(text);
        }
    }
    for (int language = 0; language < kLanguageCount; ++language) {
        Session s = test::sessionFor(static_cast<LanguageId>(language));
        for (int i = 0; i < 100; ++i) {
            s.inputText = randomText();
            // "before" has no line break, so an old output left in place after a non-empty input
            // fails the check below.
            s.outputText = u"before";
            translateIntegerInput(s);
            if (!s.inputText.empty()) {
                ASSERT_NE(s.outputText.find(u"\r\n"), std::u16string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace vq
