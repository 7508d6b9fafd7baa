// Reading words back: the round trip through the speller for every language, gender and country,
// what the reader forgives, and where it stops on what it cannot read.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "currency/countries.h"
#include "reader/amount_reader.h"
#include "reader/vocabulary.h"
#include "reader/word_reader.h"
#include "test_support.h"

namespace vq {
namespace {

using test::readable;

constexpr std::int64_t kMax = 999'999'999'999'999;

// Values where the words change shape: each step alone, with one or two, merged thousands of
// millions, the fillers of myriads, the Indian steps, and the ends of the range.
std::vector<std::int64_t> edgeValues() {
    std::vector<std::int64_t> v = {0,
                                   1,
                                   2,
                                   3,
                                   5,
                                   8,
                                   10,
                                   11,
                                   12,
                                   15,
                                   16,
                                   19,
                                   20,
                                   21,
                                   22,
                                   23,
                                   30,
                                   31,
                                   39,
                                   50,
                                   76,
                                   80,
                                   81,
                                   86,
                                   90,
                                   96,
                                   99,
                                   100,
                                   101,
                                   102,
                                   110,
                                   111,
                                   121,
                                   139,
                                   200,
                                   201,
                                   300,
                                   600,
                                   999,
                                   1000,
                                   1001,
                                   1005,
                                   1010,
                                   1100,
                                   1200,
                                   1999,
                                   2000,
                                   2001,
                                   2021,
                                   3000,
                                   8000,
                                   9999,
                                   10000,
                                   10001,
                                   21000,
                                   22000,
                                   80000,
                                   100000,
                                   100001,
                                   101000,
                                   102000,
                                   123456,
                                   200000,
                                   999999,
                                   1000000,
                                   1000001,
                                   1000010,
                                   1001000,
                                   1001001,
                                   2000000,
                                   10000000,
                                   10000100,
                                   12345678,
                                   21000000,
                                   100000000,
                                   100000001,
                                   1000000000,
                                   1000010000,
                                   1001000000,
                                   1500000000,
                                   2003000000,
                                   21000000000,
                                   1000000000000,
                                   1050000000000,
                                   1001001001001,
                                   8000000000000,
                                   10000000000000,
                                   11000000000000,
                                   100000000000000,
                                   123456789012345,
                                   kMax};
    for (std::int64_t p = 10; p <= 100'000'000'000'000; p *= 10) v.insert(v.end(), {p - 1, p + 1, 2 * p, 3 * p});
    const std::size_t n = v.size();
    for (std::size_t i = 1; i < n; ++i) v.push_back(-v[i]);
    return v;
}

// A seeded sample, spread over every length of number.
std::vector<std::int64_t> sampleValues(std::uint64_t seed, int count) {
    std::mt19937_64 random(seed);
    std::vector<std::int64_t> v;
    for (int i = 0; i < count; ++i) {
        const int digits = 1 + static_cast<int>(random() % 15);
        std::int64_t limit = 1;
        for (int d = 0; d < digits; ++d) limit *= 10;
        std::int64_t value = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(limit));
        if (random() % 8 == 0) value = -value;
        v.push_back(value);
    }
    return v;
}

TEST(ReadWords, RoundTripEveryLanguageAndGender) {
    const std::vector<std::int64_t> edges = edgeValues();
    for (int l = 0; l < kLanguageCount; ++l) {
        const LanguageId id = static_cast<LanguageId>(l);
        for (int g = 0; g < kGenderCount; ++g) {
            const Gender gender = static_cast<Gender>(g);
            const Session s = test::sessionFor(id, gender);
            std::vector<std::int64_t> values = sampleValues(1000u * l + g, 400);
            values.insert(values.end(), edges.begin(), edges.end());
            int failures = 0;
            for (const std::int64_t v : values) {
                const std::u16string words = spellValue(s, v);
                const WordReading r = readWords(words, id, gender);
                if (r.ok && r.value == v) continue;
                ADD_FAILURE() << "language " << l << " gender " << g << " value " << v << ": \"" << readable(words)
                              << "\" read "
                              << (r.ok ? "as " + std::to_string(r.value)
                                       : "no value, stops at " + std::to_string(r.errorOffset));
                if (++failures == 5) break;
            }
        }
    }
}

// The round trip only proves anything if no two numbers share their words.
TEST(ReadWords, NoTwoNumbersBelowTenThousandShareTheirWords) {
    for (int l = 0; l < kLanguageCount; ++l) {
        for (int g = 0; g < kGenderCount; ++g) {
            const Session s = test::sessionFor(static_cast<LanguageId>(l), static_cast<Gender>(g));
            std::map<std::u16string, std::int64_t> seen;
            int shared = 0;
            for (std::int64_t v = 0; v < 10'000 && shared < 3; ++v) {
                const auto [it, fresh] = seen.emplace(spellValue(s, v), v);
                if (fresh) continue;
                ADD_FAILURE() << "language " << l << " gender " << g << ": " << it->second << " and " << v
                              << " are both \"" << readable(it->first) << "\"";
                ++shared;
            }
        }
    }
}

struct Forgiven {
    LanguageId language;
    Gender gender;
    std::u16string_view text;
    std::int64_t value;
};

TEST(ReadWords, ForgivesWhatAReaderWouldNotCallADifference) {
    const Forgiven cases[] = {
        {LanguageId::EnglishUS, Gender::Neuter, u"Two Thousand TWENTY-ONE", 2021},
        {LanguageId::EnglishUS, Gender::Neuter, u"  two \t thousand\u00A0\u00A0twenty-one  ", 2021},
        {LanguageId::EnglishUS, Gender::Neuter, u"two thousand twenty one", 2021},  // space for a hyphen
        {LanguageId::EnglishUS, Gender::Neuter, u"two-thousand-twenty-one", 2021},  // hyphens for spaces
        {LanguageId::EnglishUS, Gender::Neuter, u"minus five", -5},
        {LanguageId::Spanish, Gender::Masculine, u"veintido\u0301s", 22},         // NFD
        {LanguageId::Spanish, Gender::Masculine, u"UN MILLO\u0301N", 1'000'000},  // NFD and capitals
        {LanguageId::Spanish, Gender::Masculine, u"UN MILLÓN", 1'000'000},
        {LanguageId::Russian, Gender::Masculine, u"одна тысяча один", 1001},  // no stress marks
        // ß in capitals is SS (or ẞ), and Swiss German writes ss: the speller's "sechsunddreißig".
        {LanguageId::German, Gender::Neuter, u"SECHSUNDDREISSIG", 36},
        {LanguageId::German, Gender::Neuter, u"NEUNHUNDERTSECHSUNDDREIẞIG", 936},
        {LanguageId::German, Gender::Neuter, u"sechsunddreissigtausend", 36'000},
        {LanguageId::German, Gender::Neuter, u"DREISSIG MILLIONEN", 30'000'000},  // "dreissig" as written
        {LanguageId::Russian, Gender::Masculine, u"ОДНА\u0301 ТЫ\u0301СЯЧА ОДИ\u0301Н", 1001},
        {LanguageId::Russian, Gender::Neuter, u"минус пять", -5},
        {LanguageId::Hindi, Gender::Neuter, u"एक ह\u095Bार", 1000},  // ज़ as one unit
        {LanguageId::Hungarian, Gender::Neuter, u"ketto\u030B", 2},  // ő as o and a mark
        {LanguageId::German, Gender::Neuter, u"ZWEIHUNDERTEINS", 201},
        {LanguageId::Chinese, Gender::Neuter, u" 壹万零壹\u3000", 10001},
        {LanguageId::JapaneseRomaji, Gender::Neuter, u"Zyuu-Man", 100'000},
        // The spaces a word processor puts in: em, en, thin, figure, medium mathematical.
        {LanguageId::EnglishUS, Gender::Neuter, u"two\u2003thousand\u2002twenty\u2009one", 2021},
        {LanguageId::German, Gender::Neuter, u"zwei\u2007Millionen\u205Fdrei", 2'000'003},
        {LanguageId::French, Gender::Neuter, u"deux\u202Fmille\u00A0un", 2001},
        // A stress mark after a hyphen accents no letter: the hyphen still stands between two.
        {LanguageId::EnglishUS, Gender::Neuter, u"twenty-\u0301one", 21},
        {LanguageId::PortuguesePt, Gender::Neuter, u"tre\u0302s", 3},  // ê in NFD
    };
    for (const Forgiven& c : cases) {
        const WordReading r = readWords(c.text, c.language, c.gender);
        EXPECT_TRUE(r.ok && r.value == c.value)
            << readable(c.text) << ": "
            << (r.ok ? std::to_string(r.value) : "stops at " + std::to_string(r.errorOffset));
    }
}

struct Refused {
    LanguageId language;
    Gender gender;
    std::u16string_view text;
    std::size_t offset;
    std::u16string_view word;
};

TEST(ReadWords, StopsWhereTheTextStopsMakingSense) {
    const Refused cases[] = {
        {LanguageId::EnglishUS, Gender::Neuter, u"two thousand zwanzig", 13, u"zwanzig"},  // another language
        {LanguageId::EnglishUS, Gender::Neuter, u"zwei", 0, u"zwei"},
        {LanguageId::EnglishUS, Gender::Neuter, u"two thousand 21", 13, u"21"},  // digits
        {LanguageId::EnglishUS, Gender::Neuter, u"1234", 0, u"1234"},
        {LanguageId::EnglishUS, Gender::Neuter, u"one thousand and one", 13, u"and"},  // not US English
        {LanguageId::EnglishGB, Gender::Neuter, u"one hundred one", 12, u"one"},       // GB says "and"
        {LanguageId::EnglishUS, Gender::Neuter, u"one two", 4, u"two"},
        {LanguageId::EnglishUS, Gender::Neuter, u"two thousand thousand", 13, u"thousand"},
        {LanguageId::EnglishUS, Gender::Neuter, u"minus", 5, u""},  // ends too early
        {LanguageId::EnglishUS, Gender::Neuter, u"", 0, u""},
        {LanguageId::EnglishUS, Gender::Neuter, u" \t ", 3, u""},
        {LanguageId::EnglishUS, Gender::Neuter, u"twenty-one\u0001", 10, u"twenty-one\u0001"},  // control character
        {LanguageId::EnglishUS, Gender::Neuter, u"one \xD800 two", 4, u"\xD800"},               // lone surrogate
        {LanguageId::EnglishUS, Gender::Neuter, u"one \xDC00", 4, u"\xDC00"},
        {LanguageId::EnglishUS, Gender::Neuter, u"one\ntwo", 3, u"one\ntwo"},
        {LanguageId::Spanish, Gender::Feminine, u"veintiuno", 8, u"veintiuno"},  // the Masculine-Neuter form
        {LanguageId::Russian, Gender::Neuter, u"one", 0, u"one"},
        {LanguageId::Chinese, Gender::Neuter, u"壹仟零零伍", 2, u"壹仟零零伍"},  // one filler, not two
        // A hyphen stands for a space between two words, never for a minus sign nor beside a blank.
        {LanguageId::EnglishUS, Gender::Neuter, u"-one thousand", 0, u"-one"},
        {LanguageId::EnglishUS, Gender::Neuter, u"- one", 0, u"-"},
        {LanguageId::Spanish, Gender::Neuter, u" -dos mil", 1, u"-dos"},
        {LanguageId::German, Gender::Neuter, u"-zwei", 0, u"-zwei"},
        {LanguageId::EnglishUS, Gender::Neuter, u"one thousand-", 12, u"thousand-"},
        {LanguageId::EnglishUS, Gender::Neuter, u"twenty--one", 6, u"twenty--one"},
        {LanguageId::EnglishUS, Gender::Neuter, u"twenty -one", 7, u"-one"},
        {LanguageId::Hungarian, Gender::Neuter, u"kétezer- egy", 7, u"kétezer-"},
        // After a joining word the word that follows it is wrong, not the joining word; a text
        // that ends after one is the start of longer words.
        {LanguageId::Spanish, Gender::Neuter, u"treinta y qqq", 10, u"qqq"},
        {LanguageId::Spanish, Gender::Neuter, u"treinta y trez", 10, u"trez"},
        {LanguageId::Spanish, Gender::Neuter, u"veinte y tres", 7, u"y"},  // "veintitrés": the "y" is wrong
        {LanguageId::French, Gender::Neuter, u"vingt et qqq", 9, u"qqq"},
        {LanguageId::EnglishGB, Gender::Neuter, u"one hundred and qqq", 16, u"qqq"},
        {LanguageId::EnglishGB, Gender::Neuter, u"one thousand and five", 13, u"and"},  // no "and" after a thousand
        {LanguageId::Spanish, Gender::Neuter, u"noventa y mil", 10, u"mil"},
        {LanguageId::Spanish, Gender::Neuter, u"treinta y cuatr mil", 10, u"cuatr"},
        // A word cut short, or in another form, is wrong itself, though its letters and the next
        // word's begin a longer word ("sept cent", "miljoonaa").
        {LanguageId::French, Gender::Neuter, u"sept cen quatre-vingt-un", 5, u"cen"},
        {LanguageId::Finnish, Gender::Neuter, u"kolme miljoona", 6, u"miljoona"},
        {LanguageId::Finnish, Gender::Neuter, u"kaksi miljoona qqq", 6, u"miljoona"},
        {LanguageId::Spanish, Gender::Neuter, u"cien to qqq", 5, u"to"},
        // Words the speller writes only with more after them ("ciento uno", "deux cent un") are
        // right as far as they go: the word after them is wrong (a missing accent, another
        // country's word).
        {LanguageId::Spanish, Gender::Masculine, u"ciento dieciseis", 7, u"dieciseis"},
        {LanguageId::Spanish, Gender::Masculine, u"menos dos mil ciento qqq", 21, u"qqq"},
        {LanguageId::French, Gender::Neuter, u"deux cent nonante", 10, u"nonante"},
        {LanguageId::French, Gender::Neuter, u"quatre-vingt qqq", 13, u"qqq"},
        {LanguageId::PortugueseBr, Gender::Neuter, u"cento e cinquenta", 8, u"cinquenta"},
        // Before a step's word they must be whole: "trois cents millions", "ciento un mil".
        {LanguageId::French, Gender::Neuter, u"trois cent millions", 6, u"cent"},
        {LanguageId::Spanish, Gender::Masculine, u"ciento mil dos", 4, u"ciento"},
        // Any space of Unicode parts the word named from the one before it.
        {LanguageId::EnglishUS, Gender::Neuter, u"two thousand\u2009qqq", 13, u"qqq"},
        {LanguageId::EnglishUS, Gender::Neuter, u"two\u2003thousand\u2003qqq", 13, u"qqq"},
        {LanguageId::Spanish, Gender::Neuter, u"treinta\u2007y\u2007qqq", 10, u"qqq"},
        // U+0301 on a letter that has a precomposed form with it is that letter, in NFD as in NFC,
        // never a stress mark to drop: "ḿille" is no Italian word, however it is written.
        {LanguageId::Italian, Gender::Neuter, u"m\u0301ille", 0, u"m\u0301ille"},
        {LanguageId::Italian, Gender::Neuter, u"\u1E3Fille", 0, u"\u1E3Fille"},
        {LanguageId::German, Gender::Neuter, u"fu\u0308\u0301nf", 0, u"fu\u0308\u0301nf"},  // ǘ
        {LanguageId::German, Gender::Neuter, u"f\u01D8nf", 0, u"f\u01D8nf"},
        {LanguageId::Swedish, Gender::Neuter, u"a\u030A\u0301tta", 0, u"a\u030A\u0301tta"},       // ǻ
        {LanguageId::PortuguesePt, Gender::Neuter, u"tre\u0302\u0301s", 0, u"tre\u0302\u0301s"},  // ế
        {LanguageId::EnglishUS, Gender::Neuter, u"twenty-\u0301", 6, u"twenty-\u0301"},
        // A zero-width space is no blank: it is refused where it stands, as is any character that
        // shows nothing, even where the letters before it begin no word.
        {LanguageId::EnglishUS, Gender::Neuter, u"two\u200Bthousand", 3, u"two\u200Bthousand"},
        {LanguageId::EnglishUS, Gender::Neuter, u"z\u200Bero", 1, u"z\u200Bero"},
        {LanguageId::Russian, Gender::Neuter, u"сто \u0442\u200D\u044B\u0441\u044F\u0447", 5,
         u"\u0442\u200D\u044B\u0441\u044F\u0447"},
        {LanguageId::German, Gender::Neuter, u"zwei\uFEFFhundert", 4, u"zwei\uFEFFhundert"},
        {LanguageId::Hindi, Gender::Neuter, u"\u090F\u200C\u0915", 1, u"\u090F\u200C\u0915"},
    };
    for (const Refused& c : cases) {
        const WordReading r = readWords(c.text, c.language, c.gender);
        EXPECT_FALSE(r.ok) << readable(c.text) << " read as " << r.value;
        EXPECT_EQ(r.errorOffset, c.offset) << readable(c.text);
        EXPECT_EQ(r.errorWord, c.word) << readable(c.text) << ": " << readable(r.errorWord);
    }
}

// Words that add up to a number, or whose words each mean something, but that the speller does
// not write: the quick guess from the words finds a value, and spelling it again refuses it.
TEST(ReadWords, WordsThatOnlyAddUpAreRefused) {
    struct Case {
        LanguageId language;
        Gender gender;
        std::u16string_view text;
    };
    const Case cases[] = {
        {LanguageId::EnglishUS, Gender::Neuter, u"twenty twenty"},
        {LanguageId::EnglishUS, Gender::Neuter, u"thirty-four hundred"},
        {LanguageId::EnglishUS, Gender::Neuter, u"one thousand thousand"},
        {LanguageId::EnglishUS, Gender::Neuter, u"hundred"},
        {LanguageId::EnglishUS, Gender::Neuter, u"minus zero"},
        {LanguageId::EnglishUS, Gender::Neuter, u"one and one"},
        {LanguageId::Spanish, Gender::Masculine, u"veinte y uno"},
        {LanguageId::Spanish, Gender::Feminine, u"veintiún mil"},
        {LanguageId::Spanish, Gender::Masculine, u"mil mil"},
        {LanguageId::French, Gender::Masculine, u"quatre vingt"},  // eighty alone takes an s
        {LanguageId::French, Gender::Masculine, u"quatre-vingts-un"},
        {LanguageId::Chinese, Gender::Neuter, u"十十"},
        {LanguageId::JapaneseRomaji, Gender::Neuter, u"man man"},
        {LanguageId::Hindi, Gender::Neuter, u"सौ सौ"},
    };
    for (const Case& c : cases) {
        const WordReading r = readWords(c.text, c.language, c.gender);
        EXPECT_FALSE(r.ok) << readable(c.text) << " read as " << r.value;
    }
}

TEST(ReadWords, LongLinesAreRefusedWhereTheyGoWrong) {
    std::u16string ones;
    for (int i = 0; i < 25'000; ++i) ones += u"one ";
    WordReading r = readWords(ones, LanguageId::EnglishUS, Gender::Neuter);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorOffset, 4u);
    EXPECT_EQ(r.errorWord, u"one");

    std::u16string letters(100'000, u'a');
    r = readWords(letters, LanguageId::German, Gender::Neuter);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorOffset, 0u);
    EXPECT_EQ(r.errorWord.size(), 100'000u);

    // The words of a number, then a long tail.
    std::u16string tail = u"one million " + std::u16string(100'000, u'x');
    r = readWords(tail, LanguageId::EnglishUS, Gender::Neuter);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorOffset, 12u);
}

TEST(ReadWords, ManyThreadsLearnALanguageOnce) {
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &wrong] {
            const Session s = test::sessionFor(LanguageId::Swedish, Gender::Neuter);
            for (const std::int64_t v : sampleValues(77 + t, 200)) {
                const WordReading r = readWords(spellValue(s, v), LanguageId::Swedish, Gender::Neuter);
                if (!r.ok || r.value != v) ++wrong[t];
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

TEST(FirstDifference, MarksWhereWordsPartFromTheNumbersWords) {
    const Session s = test::sessionFor(LanguageId::EnglishUS);
    const std::u16string needed = spellValue(s, 1234);  // one thousand two hundred thirty-four
    const std::u16string_view given = u"One thousand two hundred thirty-five";
    EXPECT_EQ(firstDifference(given, needed, LanguageId::EnglishUS), given.find(u"ive"));
    EXPECT_EQ(firstDifference(u"one  thousand two hundred thirty four", needed, LanguageId::EnglishUS),
              std::u16string_view::npos);
    EXPECT_EQ(firstDifference(u"one thousand", needed, LanguageId::EnglishUS), 12u);
    EXPECT_EQ(firstDifference(u"one thousand\u0002", needed, LanguageId::EnglishUS), 12u);
}

// The quick guess cuts the text into words with bit sets of 64 units each (and texts past 512
// units in a buffer of their own): words before, across and after each boundary, runs of blanks of
// every length, ideographs, kana beside ideographs, and words glued into one, all guessed alike.
TEST(WordGuess, CutsWordsWhereverTheyFallInTheText) {
    struct Case {
        LanguageId language;
        std::int64_t value;
    };
    const Case cases[] = {
        {LanguageId::EnglishUS, 912'345'678'901},
        {LanguageId::EnglishUS, -21},
        {LanguageId::German, 39'412},
        {LanguageId::German, 2'000'001},
        {LanguageId::Russian, 21'001},
        {LanguageId::Chinese, 10'001},
        {LanguageId::Chinese, 912'345'678'901},
        {LanguageId::JapaneseKanji, -1'234},
        {LanguageId::JapaneseRomaji, 123'456'789},
        {LanguageId::Finnish, 2'999},
        {LanguageId::Hindi, 12'34'56'789},
        {LanguageId::Italian, 2'021},
    };
    const std::size_t runs[] = {0, 1, 7, 8, 9, 55, 56, 63, 64, 65, 127, 128, 129, 511, 600};
    for (const Case& c : cases) {
        const reader_detail::Vocabulary& voc = reader_detail::vocabulary(c.language);
        const std::u16string words = spellValue(test::sessionFor(c.language), c.value);
        // Blanks between the ideographs too: each is a word of its own either way.
        std::u16string spread;
        for (const char16_t u : words) {
            spread += u;
            if (u >= 0x3400 && u <= 0x9FFF) spread += u' ';
        }
        for (const std::size_t before : runs) {
            for (const std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{64}}) {
                for (const std::u16string_view text : {std::u16string_view(words), std::u16string_view(spread)}) {
                    const std::u16string padded =
                        std::u16string(before, u' ') + std::u16string(text) + std::u16string(after, u' ');
                    std::int64_t value = 0;
                    EXPECT_TRUE(voc.guess.guess(padded, value) && value == c.value)
                        << before << " blanks, then \"" << readable(text) << "\", then " << after << ": " << value;
                }
            }
        }
        // Every blank doubled and more: the words land at every offset of a block.
        std::u16string wide;
        for (const char16_t u : words) wide += u == u' ' ? std::u16string(37, u' ') : std::u16string(1, u);
        std::int64_t value = 0;
        EXPECT_TRUE(voc.guess.guess(wide, value) && value == c.value) << readable(wide);
    }
    std::int64_t value = 0;
    const reader_detail::Vocabulary& english = reader_detail::vocabulary(LanguageId::EnglishUS);
    EXPECT_FALSE(english.guess.guess(u"", value));
    EXPECT_FALSE(english.guess.guess(std::u16string(700, u' '), value));
    EXPECT_FALSE(english.guess.guess(u"one zwei", value));
}

// The words of an amount: the number's words guessed from the start, and where the unit's words
// begin.
TEST(WordGuess, FindsWhereTheNumbersWordsEnd) {
    struct Case {
        LanguageId language;
        std::u16string_view text;
        std::int64_t value;
        std::size_t rest;
    };
    const Case cases[] = {
        {LanguageId::EnglishUS, u"twenty-one dollars and five cents", 21, 11},
        {LanguageId::EnglishUS, u"minus one thousand two dollars", -1002, 23},
        {LanguageId::EnglishUS, u"seven", 7, 5},
        {LanguageId::German, u"eintausendzweihundertvierunddreißig Euro und null Cent", 1234, 36},
        {LanguageId::Spanish, u"un millón de euros, con diez céntimos", 1'000'000, 10},
        {LanguageId::Chinese, u"壹佰万元壹角整", 1'000'000, 3},
        {LanguageId::JapaneseKanji, u"〇圓五拾銭", 0, 1},
    };
    for (const Case& c : cases) {
        std::int64_t value = 0;
        std::size_t rest = 0;
        EXPECT_TRUE(reader_detail::vocabulary(c.language).guess.guessLeading(c.text, value, rest)) << readable(c.text);
        EXPECT_EQ(value, c.value) << readable(c.text);
        EXPECT_EQ(rest, c.rest) << readable(c.text);
    }
    std::int64_t value = 0;
    std::size_t rest = 9;
    EXPECT_FALSE(reader_detail::vocabulary(LanguageId::EnglishUS).guess.guessLeading(u"dollars", value, rest));
    EXPECT_EQ(rest, 0u);
}

// The quick guess alone (a wrong guess costs only time: the reader then searches): the words of
// every language and gender add up to their value, where two runs of digits put steps beside each
// other and beside counts of one, ten and more. The shapes that once fell through: romaji steps that
// say their count ("nana zyuu itchou", "yon zyutchou"), the Italian "tré" at the end of a word,
// and the Portuguese "milhares de milhões"; and the counts that must stay apart from them.
TEST(WordGuess, AddsUpTheSpellersWordsInEveryLanguage) {
    const struct {
        LanguageId language;
        std::int64_t value;
    } shapes[] = {
        {LanguageId::JapaneseRomaji, 71'613'044'565'937},
        {LanguageId::JapaneseRomaji, 240'483'023'955'695},
        {LanguageId::JapaneseRomaji, 18'000'000'000'000},
        {LanguageId::JapaneseRomaji, 1'000'000'000'000},
        {LanguageId::Italian, 334'003},
        {LanguageId::Italian, 94'562'838'093'003},
        {LanguageId::PortuguesePt, 302'000'406'159},
        {LanguageId::PortuguesePt, -515'427'000'779'016},
        {LanguageId::Russian, 21'000},
        {LanguageId::Serbian, 761'187'474},
        {LanguageId::French, 2'000},
        {LanguageId::Danish, 381},
    };
    for (const auto& c : shapes) {
        std::int64_t value = 0;
        const std::u16string words = spellValue(test::sessionFor(c.language), c.value);
        EXPECT_TRUE(reader_detail::vocabulary(c.language).guess.guess(words, value) && value == c.value)
            << readable(words) << ": " << value;
    }
    std::int64_t tens[15] = {1};
    for (int i = 1; i < 15; ++i) tens[i] = tens[i - 1] * 10;
    const std::int64_t counts[] = {1, 2, 10, 21, 101, 999};
    for (int l = 0; l < kLanguageCount; ++l) {
        const LanguageId id = static_cast<LanguageId>(l);
        const reader_detail::Vocabulary& voc = reader_detail::vocabulary(id);
        for (int g = 0; g < kGenderCount; ++g) {
            const Session s = test::sessionFor(id, static_cast<Gender>(g));
            int failures = 0;
            for (int high = 1; high < 15 && failures < 3; ++high)
                for (int low = 0; low < high; ++low)
                    for (const std::int64_t a : counts)
                        for (const std::int64_t b : counts) {
                            const std::int64_t v = a * tens[high] + b * tens[low];
                            if (v > kLargestSpelled) continue;
                            for (const std::int64_t signed_ : {v, -v}) {
                                std::int64_t value = 0;
                                const std::u16string words = spellValue(s, signed_);
                                if (voc.guess.guess(words, value) && value == signed_) continue;
                                ADD_FAILURE() << "language " << l << " gender " << g << " \"" << readable(words)
                                              << "\": " << value;
                                ++failures;
                            }
                        }
        }
    }
}

// The words of -999...999 kept whole: each gender's table finds exactly the speller's words of
// that gender, and a text a unit, a blank or a word away from them only where that text is the
// words of another value ("負玖佰玖拾" of "負玖佰玖拾玖").
TEST(WholeWords, FindsExactlyTheSpellersWordsOfEachGender) {
    for (int l = 0; l < kLanguageCount; ++l) {
        const LanguageId id = static_cast<LanguageId>(l);
        const reader_detail::Vocabulary& voc = reader_detail::vocabulary(id);
        std::u16string words[kGenderCount];
        for (int g = 0; g < kGenderCount; ++g) {
            const reader_detail::WholeWords& whole = voc.wholeWordsFor(g);
            const Session s = test::sessionFor(id, static_cast<Gender>(g));
            int failures = 0;
            for (std::int64_t v = -999; v <= 999 && failures < 3; ++v) {
                words[g] = spellValue(s, v);
                std::int64_t value = 1234;
                if (!whole.find(words[g], value) || value != v) {
                    ADD_FAILURE() << "language " << l << " gender " << g << " \"" << readable(words[g])
                                  << "\": " << value;
                    ++failures;
                }
                std::u16string changed = words[g];
                changed.back() = changed.back() == u'x' ? u'y' : u'x';
                for (const std::u16string& near :
                     {words[g] + u" ", u" " + words[g], words[g].substr(0, words[g].size() - 1), changed,
                      words[g] + u" " + words[g], std::u16string()})
                    if (whole.find(near, value) && spellValue(s, value) != near) {
                        ADD_FAILURE() << "language " << l << " gender " << g << " \"" << readable(near)
                                      << "\": " << value;
                        ++failures;
                    }
            }
        }
        // The genders' tables are their own: "одна́" is not read as the masculine one.
        for (std::int64_t v : {1, 2, -1, 21, 22, 101, 999}) {
            for (int g = 0; g < kGenderCount; ++g)
                words[g] = spellValue(test::sessionFor(id, static_cast<Gender>(g)), v);
            for (int g = 0; g < kGenderCount; ++g)
                for (int other = 0; other < kGenderCount; ++other) {
                    std::int64_t value = 0;
                    EXPECT_EQ(voc.wholeWordsFor(g).find(words[other], value), words[other] == words[g])
                        << "language " << l << " gender " << g << " \"" << readable(words[other]) << "\"";
                }
        }
    }
    // Where the genders' words differ, each keeps a table; where they are alike, they share one.
    const reader_detail::Vocabulary& russian = reader_detail::vocabulary(LanguageId::Russian);
    EXPECT_NE(&russian.wholeWordsFor(0), &russian.wholeWordsFor(1));
    const reader_detail::Vocabulary& chinese = reader_detail::vocabulary(LanguageId::Chinese);
    EXPECT_EQ(&chinese.wholeWordsFor(0), &chinese.wholeWordsFor(2));
}

// The guess by stretches, which cuts after the step words and looks each stretch up whole: where
// a language keeps it, it adds up the speller's words exactly, over every sparse shape and a
// sample, in every gender. It is kept in the languages of each way it cuts: after a step word and a
// blank (English, Spanish), with the step words told by their last units alone (Russian), glued on
// ("zweitausendeins", "壹万零壹", "一万"), and with the Hindi steps.
TEST(StretchGuess, AddsUpTheSpellersWordsWhereItIsKept) {
    for (const LanguageId id : {LanguageId::EnglishUS, LanguageId::Spanish, LanguageId::Russian, LanguageId::German,
                                LanguageId::Chinese, LanguageId::JapaneseKanji, LanguageId::Hindi})
        EXPECT_TRUE(reader_detail::vocabulary(id).stretches.usable()) << static_cast<int>(id);
    std::int64_t tens[15] = {1};
    for (int i = 1; i < 15; ++i) tens[i] = tens[i - 1] * 10;
    const std::int64_t counts[] = {1, 2, 10, 21, 101, 999};
    std::vector<std::int64_t> values = sampleValues(8080, 300);
    for (int high = 1; high < 15; ++high)
        for (int low = 0; low < high; ++low)
            for (const std::int64_t a : counts)
                for (const std::int64_t b : counts)
                    if (const std::int64_t v = a * tens[high] + b * tens[low]; v <= kLargestSpelled)
                        values.push_back(v);
    for (int l = 0; l < kLanguageCount; ++l) {
        const LanguageId id = static_cast<LanguageId>(l);
        const reader_detail::Vocabulary& voc = reader_detail::vocabulary(id);
        if (!voc.stretches.usable()) continue;
        // Step words looked for sixteen units at a time where the processor can, and eight.
        reader_detail::StretchGuess narrow = voc.stretches;
        narrow.useWide(false);
        for (int g = 0; g < kGenderCount; ++g) {
            const Session s = test::sessionFor(id, static_cast<Gender>(g));
            int failures = 0;
            for (const std::int64_t v : values)
                for (const std::int64_t signed_ : {v, -v}) {
                    std::int64_t value = 0, narrowValue = 0;
                    const std::u16string words = spellValue(s, signed_);
                    if (voc.stretches.guess(words, value) && value == signed_ && narrow.guess(words, narrowValue) &&
                        narrowValue == signed_)
                        continue;
                    ADD_FAILURE() << "language " << l << " gender " << g << " \"" << readable(words) << "\": " << value
                                  << ", eight at a time " << narrowValue;
                    if (++failures == 3) break;
                }
        }
    }
}

// The stretches are read where the text lies, sixteen or eight units at a time: texts of every
// length near the blocks' edges, held in buffers of exactly their size (the sanitizers' build stops at a read
// past one), of step words, blanks and letters in any order, never make it read outside the text
// or overflow; whatever it guesses, the reader answers only words that are the speller's.
TEST(StretchGuess, ReadsOnlyTheTextWhateverItHolds) {
    std::mt19937_64 random(31337);
    // English of Britain's step words are told by four units, Finnish's glued on with longer ones
    // going on ("tuhat", "tuhatta").
    for (const LanguageId id :
         {LanguageId::EnglishUS, LanguageId::EnglishGB, LanguageId::Russian, LanguageId::German, LanguageId::Finnish,
          LanguageId::Chinese, LanguageId::Hindi, LanguageId::JapaneseRomaji}) {
        const reader_detail::Vocabulary& voc = reader_detail::vocabulary(id);
        const Session s = test::sessionFor(id);
        // Pieces of the speller's own words: step words, their last letters, blanks.
        std::u16string pieces = spellValue(s, 912'345'678'901'234) + u" " + spellValue(s, -2'000'001);
        reader_detail::StretchGuess narrow = voc.stretches;
        narrow.useWide(false);
        for (const std::size_t n : {0,  1,  2,  3,  7,  8,  9,  15, 16, 17, 18,  19,  20,  24,  25,  32,  33,
                                    40, 41, 63, 64, 65, 71, 72, 73, 80, 81, 128, 129, 130, 511, 512, 513, 600}) {
            for (int round = 0; round < 40; ++round) {
                std::unique_ptr<char16_t[]> buffer(new char16_t[n == 0 ? 1 : n]);
                for (std::size_t i = 0; i < n; ++i) {
                    const std::size_t at = static_cast<std::size_t>(random() % pieces.size());
                    buffer[i] = round % 4 == 0 ? u' ' : pieces[at];
                    if (round % 4 == 1 && i % 9 == 0) buffer[i] = u' ';
                }
                const std::u16string_view text(buffer.get(), n);
                std::int64_t value = 0, narrowValue = 0;
                const bool read = voc.stretches.guess(text, value);
                // Sixteen units at a time or eight, the same stretches.
                EXPECT_EQ(narrow.guess(text, narrowValue), read) << readable(text);
                if (read) {
                    EXPECT_EQ(narrowValue, value) << readable(text);
                }
                const WordReading r = readWords(text, id, Gender::Neuter);
                if (r.ok) {  // the speller's words, as a reader forgives them (blanks at the ends)
                    EXPECT_EQ(firstDifference(text, spellValue(s, r.value), id), std::u16string_view::npos)
                        << readable(text);
                }
            }
        }
        // A step's words over and over: the sum stops before it overflows.
        std::u16string many;
        for (int i = 0; i < 400; ++i) many += spellValue(s, 999'000'000'000'000) + u" ";
        std::int64_t value = 0;
        voc.stretches.guess(many, value);
        EXPECT_FALSE(readWords(many, id, Gender::Neuter).ok);
    }
}

// Words as the speller writes them are read by the quick guess; the same words with a blank more
// are not the speller's to the letter, so they go the thorough way (the search, compared in the
// forgiving form). Both must give the same answer, value or refusal, for every language and
// gender, over the edge values and words that only add up.
TEST(ReadWords, QuickAndThoroughReadingsAgree) {
    std::vector<std::int64_t> values = edgeValues();
    const std::vector<std::int64_t> sample = sampleValues(4242, 60);
    values.insert(values.end(), sample.begin(), sample.end());
    for (int l = 0; l < kLanguageCount; ++l) {
        const LanguageId id = static_cast<LanguageId>(l);
        for (int g = 0; g < kGenderCount; ++g) {
            const Gender gender = static_cast<Gender>(g);
            const Session s = test::sessionFor(id, gender);
            int failures = 0;
            for (const std::int64_t v : values) {
                const std::u16string words = spellValue(s, v);
                const WordReading quick = readWords(words, id, gender);
                const WordReading thorough = readWords(words + u" ", id, gender);
                if (quick.ok && thorough.ok && quick.value == v && thorough.value == v) continue;
                ADD_FAILURE() << "language " << l << " gender " << g << " \"" << readable(words)
                              << "\": " << (quick.ok ? std::to_string(quick.value) : "refused") << " against "
                              << (thorough.ok ? std::to_string(thorough.value) : "refused");
                if (++failures == 3) break;
            }
        }
    }
    const struct {
        LanguageId language;
        Gender gender;
        std::u16string_view text;
    } refused[] = {
        {LanguageId::EnglishUS, Gender::Neuter, u"twenty twenty"},
        {LanguageId::EnglishUS, Gender::Neuter, u"one thousand thousand"},
        {LanguageId::German, Gender::Neuter, u"zweitausendtausend"},
        {LanguageId::German, Gender::Neuter, u"eintausendeins tausend"},
        {LanguageId::Spanish, Gender::Masculine, u"veinte y uno"},
        {LanguageId::French, Gender::Masculine, u"quatre-vingts-un"},
        {LanguageId::Chinese, Gender::Neuter, u"十十"},
        {LanguageId::JapaneseKanji, Gender::Neuter, u"マイナス〇"},
        {LanguageId::Finnish, Gender::Neuter, u"tuhattatuhatta"},
    };
    for (const auto& c : refused) {
        const WordReading quick = readWords(c.text, c.language, c.gender);
        const WordReading thorough = readWords(std::u16string(c.text) + u" ", c.language, c.gender);
        EXPECT_FALSE(quick.ok) << readable(c.text) << " read as " << quick.value;
        EXPECT_FALSE(thorough.ok) << readable(c.text) << " read as " << thorough.value;
        EXPECT_EQ(quick.errorOffset, thorough.errorOffset) << readable(c.text);
    }
}

struct AmountCase {
    bool negative;
    std::int64_t units;
    std::int32_t subunits;
};

TEST(ReadAmountWords, RoundTripEveryCountry) {
    std::vector<AmountCase> amounts = {
        {false, 0, 0},     {false, 0, 1},    {false, 0, 50},        {false, 1, 0},         {false, 1, 1},
        {false, 2, 2},     {false, 5, 5},    {false, 21, 21},       {false, 22, 22},       {false, 100, 10},
        {false, 1000, 99}, {false, 1001, 1}, {false, 1'000'000, 0}, {false, 2'000'000, 5}, {false, 1'000'000'000, 0},
        {true, 5, 0},      {true, 1234, 56}, {true, 0, 50},         {false, kMax, 99}};
    std::mt19937_64 random(2024);
    for (const std::int64_t v : sampleValues(99, 12))
        amounts.push_back({v < 0, v < 0 ? -v : v, static_cast<std::int32_t>(random() % 100)});
    for (int country = 0; country < kCountryCount; ++country) {
        const std::int32_t perUnit = buildCountry(country).subunitsPerUnit;
        int failures = 0;
        for (const AmountCase& a : amounts) {
            const std::int32_t sub = a.subunits % perUnit;
            const std::u16string words = amountWords(country, a.negative, a.units, sub);
            const AmountReading r = readAmountWords(words, country);
            // A negative amount of nothing is written as plain zero.
            const bool negative = a.negative && (a.units != 0 || sub != 0);
            if (r.ok && r.negative == negative && r.units == a.units && r.subunits == sub) continue;
            ADD_FAILURE() << "country " << country << " amount " << (a.negative ? "-" : "") << a.units << "." << sub
                          << ": \"" << readable(words) << "\" read "
                          << (r.ok ? std::to_string(r.units) + "." + std::to_string(r.subunits)
                                   : "no amount, stops at " + std::to_string(r.errorOffset));
            if (++failures == 3) break;
        }
    }
}

// As for readWords: an amount's words as written are read by the quick guess, the same words with
// a blank more by the search; both give the same amount in every country.
TEST(ReadAmountWords, QuickAndThoroughReadingsAgree) {
    const AmountCase amounts[] = {{false, 0, 0},    {false, 0, 7},   {false, 1, 1},
                                  {false, 2, 40},   {false, 21, 21}, {false, 1'000'000, 10},
                                  {true, 1234, 56}, {true, 0, 50},   {false, kMax, 99}};
    for (int country = 0; country < kCountryCount; ++country) {
        const std::int32_t perUnit = buildCountry(country).subunitsPerUnit;
        int failures = 0;
        for (const AmountCase& a : amounts) {
            const std::int32_t sub = a.subunits % perUnit;
            const std::u16string words = amountWords(country, a.negative, a.units, sub);
            const AmountReading quick = readAmountWords(words, country);
            const AmountReading thorough = readAmountWords(words + u"  ", country);
            const bool negative = a.negative && (a.units != 0 || sub != 0);
            const auto right = [&](const AmountReading& r) {
                return r.ok && r.negative == negative && r.units == a.units && r.subunits == sub;
            };
            if (right(quick) && right(thorough)) continue;
            ADD_FAILURE() << "country " << country << " \"" << readable(words) << "\": quick "
                          << (quick.ok ? std::to_string(quick.units) + "." + std::to_string(quick.subunits) : "refused")
                          << ", thorough "
                          << (thorough.ok ? std::to_string(thorough.units) + "." + std::to_string(thorough.subunits)
                                          : "refused");
            if (++failures == 3) break;
        }
    }
}

TEST(ReadAmountWords, StopsAtWordsOfAnotherAmount) {
    const int usa = kDefaultCountry;
    const std::u16string words = amountWords(usa, false, 5, 50);  // five dollars and fifty cents
    AmountReading r = readAmountWords(words, usa);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.units, 5);
    EXPECT_EQ(r.subunits, 50);

    std::u16string euros = words;
    euros.replace(euros.find(u"dollars"), 7, u"euros");
    r = readAmountWords(euros, usa);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorOffset, euros.find(u"euros"));
    EXPECT_EQ(r.errorWord, u"euros");

    const std::u16string cut = words.substr(0, words.find(u" cents"));
    r = readAmountWords(cut, usa);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorOffset, cut.size());

    r = readAmountWords(u"5 dollars", usa);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorOffset, 0u);
    EXPECT_EQ(r.errorWord, u"5");

    // A word cut short of the one the amount needs is the wrong one, not the word after it.
    for (const auto& [text, wrong] :
         {std::pair<std::u16string_view, std::u16string_view>{u"two dollar and zero cents", u"dollar"},
          {u"zero dollars and two cent", u"cent"}}) {
        r = readAmountWords(text, usa);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorOffset, text.find(wrong));
        EXPECT_EQ(r.errorWord, wrong);
    }

    // A wrong word after the joining word of a number's words.
    const int spain = 83;
    ASSERT_EQ(countryName(spain), u"Spain");
    for (const std::u16string_view text : {u"treinta y qqq euros", u"ciento qqq euros"}) {
        r = readAmountWords(text, spain);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorOffset, text.find(u"qqq"));
        EXPECT_EQ(r.errorWord, u"qqq");
    }
}

}  // namespace
}  // namespace vq
