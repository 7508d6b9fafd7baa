// The public interface, through the shared library as a program sees it: the words are the core's
// (checked against the core itself for every language and gender), refusals come back as notes,
// found numbers are byte ranges of the caller's text, and spellers are shared between threads.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "cli/utf8.h"
#include "currency/countries.h"
#include "engine/engine.h"
#include "engine/speller.h"
#include "velquorant/velquorant.h"

namespace {

using velquorant::Gender;

// The last two entries are the largest magnitudes that still get words:
// RefusalsAreNotesNeverThrown shows 1'000'000'000'000'000, one more, being refused. The rest cover
// zero, both signs, and numbers with a one or a gap of zeros in different groups.
const std::vector<std::int64_t> kValues = {0,
                                           1,
                                           -1,
                                           7,
                                           11,
                                           21,
                                           101,
                                           999,
                                           1000,
                                           1101,
                                           2001,
                                           12'345,
                                           100'000,
                                           1'000'000,
                                           2'000'000,
                                           1'234'567'890,
                                           -987'654'321'012,
                                           999'999'999'999'999,
                                           -999'999'999'999'999};

// The expected words come from running the core directly, so no list of words per language is kept
// here. It catches a facade that passes on the wrong language, gender or encoding, but not a word
// that the core itself gets wrong.
TEST(Library, WordsOfEveryLanguageAndGenderAreTheCoresWords) {
    for (int language = 0; language < vq::kLanguageCount; ++language) {
        for (int g = 0; g < vq::kGenderCount; ++g) {
            // The same two integers select language and gender on both sides. The public Gender
            // and vq::Gender must therefore number their values alike, and public language ids
            // must equal vq::LanguageId.
            const velquorant::IntegerSpeller speller(language, static_cast<Gender>(g));
            ASSERT_TRUE(speller.ok()) << speller.note();
            vq::Session s;
            s.currentLanguage = vq::buildLanguage(static_cast<vq::LanguageId>(language));
            s.currentGender = static_cast<vq::Gender>(g);
            for (std::int64_t v : kValues) {
                const velquorant::Words w = speller.spell(v);
                // The core's result goes through toUtf8 before the comparison because the public
                // words are UTF-8 bytes.
                EXPECT_EQ(w.words, vq::cli::toUtf8(vq::spellValue(s, v))) << language << " " << g << " " << v;
                EXPECT_TRUE(w.note.empty()) << w.note;
            }
        }
    }
}

// One string argument takes a tag, an English name, a decimal id or a tag with a region. "9" works
// because German has id 9, which ListsCarryTheCodes pins down.
TEST(Library, CallsByNameCodeAndNumberAgree) {
    EXPECT_EQ(velquorant::spell(1101, "de").words, "eintausendeinhunderteins");
    EXPECT_EQ(velquorant::spell(1101, "German").words, "eintausendeinhunderteins");
    EXPECT_EQ(velquorant::spell(1101, "9").words, "eintausendeinhunderteins");
    EXPECT_EQ(velquorant::spell(1101, "de-AT").words, "eintausendeinhunderteins");
    EXPECT_EQ(velquorant::spell(1, "es", Gender::feminine).words, "una");
    EXPECT_EQ(velquorant::spell("1.101", "de").number, "1.101");  // the language's own separators by default
    EXPECT_EQ(velquorant::spell("1.101", "de").words, "eintausendeinhunderteins");
    // A bare "en" or "pt" settles on one variant, en-US or pt-BR, while "en-AU" is refused as
    // naming no single language.
    EXPECT_EQ(velquorant::spell(1234, "en").words, velquorant::spell(1234, "en-US").words);
    EXPECT_EQ(velquorant::spell(1234, "pt").words, velquorant::spell(1234, "pt-BR").words);
    EXPECT_EQ(velquorant::spell(1234567, "fr").number, velquorant::IntegerSpeller("fr").spell(1234567).number);
}

// The same country is reached by two-letter code, three-letter code, name and id, where 83 is
// Spain's index in countries(). In "1.234,56" the dot groups and the comma splits, giving 1234
// euros and 56 céntimos, and the number is handed back in the same form.
TEST(Library, AmountsOfACountryByItsCodes) {
    const std::string spain = "mil doscientos treinta y cuatro euros, con cincuenta y seis céntimos";
    for (std::string_view country : {"ES", "ESP", "Spain", "83"}) {
        const velquorant::Words w = velquorant::amount("1.234,56", country);
        EXPECT_EQ(w.words, spain) << country;
        EXPECT_EQ(w.number, "1.234,56") << country;
    }
    // A currency code is accepted when it settles on one country. EUR, shared by 12, is refused in
    // the cases below.
    EXPECT_TRUE(velquorant::amount("7", "GBP").ok());
    // The language argument takes part in choosing the country, so the speller must arrive at the
    // same id as the lookup given the same pair.
    EXPECT_EQ(velquorant::AmountSpeller("CA", "fr").countryId(), velquorant::findCountry("CA", "fr").id);
}

// One refused call with its result already computed. noteStart is only a prefix, so the rest of a
// note can be reworded without touching the table.
struct RefusalCase {
    const char* what;
    velquorant::Words words;
    std::string_view noteStart;
};

TEST(Library, RefusalsAreNotesNeverThrown) {
    // The calls run while this array is being built, so an exception from one of them would end
    // the test before the loop starts. The separator cases matter because "-" as thousand
    // separator could turn -123 into 123, and "5" as decimal separator could split 105 after the
    // 10. Genders 7 and -1 test both ends of the range.
    const RefusalCase cases[] = {
        {"beyond the range", velquorant::spell(1'000'000'000'000'000, "en-US"), "(out of range)"},
        {"not a number", velquorant::spell("12a4", "en-US"), "(is not a valid integer)"},
        {"empty", velquorant::spell("", "en-US"), "(is not a valid integer)"},
        {"misplaced separator", velquorant::spell("1,2345", "en-US"), "(Misplaced Thousand separator)"},
        {"swapped separators", velquorant::amount("1,234.56", "ES"), "(not a number with the thousand separator"},
        {"unknown language", velquorant::spell(1, "xx"), "unknown language \"xx\""},
        {"language of two", velquorant::spell(1, "en-AU"), "\"en-AU\" names no single language"},
        {"unknown country", velquorant::amount("1", "Atlantis"), "unknown country"},
        {"currency of many", velquorant::amount("1", "EUR"), "\"EUR\" matches 12 countries"},
        {"country in another language", velquorant::amount("1", "ES", "de"), "Spain (ES, ESP, EUR) spells"},
        {"amount no number", velquorant::amount("abc", "US"), "(is not a valid number in this language)"},
        {"separator read as a sign",
         velquorant::IntegerSpeller("en-US", velquorant::Gender::neuter, {"-", ""}).spell("-123"),
         "the thousand separator cannot be a digit, a sign"},
        {"separator read as a digit", velquorant::AmountSpeller("US", "", {"", "5"}).spell("105"),
         "the decimal separator cannot be a digit, a sign"},
        {"gender out of range", velquorant::spell(1, "es", static_cast<velquorant::Gender>(7)), "unknown gender \"7\""},
        {"gender below range", velquorant::spell(1, "es", static_cast<velquorant::Gender>(-1)),
         "unknown gender \"-1\""},
    };
    for (const RefusalCase& c : cases) {
        // A refusal has three marks together: ok() is false, the words are empty, and the note
        // gives the reason.
        EXPECT_FALSE(c.words.ok()) << c.what;
        EXPECT_TRUE(c.words.words.empty()) << c.what;
        EXPECT_TRUE(c.words.note.starts_with(c.noteStart)) << c.what << ": " << c.words.note;
    }
    // A warning stands beside the words: an exponent was read, a thousand separator perhaps meant.
    const velquorant::Words exponent = velquorant::spell("1e3", "en-US");
    // A note alone does not mean failure. 1e3 is read as 1000 and spelled, so callers must test
    // ok() and not whether the note is empty.
    EXPECT_TRUE(exponent.ok());
    EXPECT_EQ(exponent.words, "one thousand");
    EXPECT_EQ(exponent.note, "*** Check your \"Thousand separator\"");
}

TEST(Library, SeparatorsGivenAreOneCharacterAndDistinct) {
    // This reverses the German defaults: the comma now groups, so "1,101" is 1101 rather than one
    // and a fraction.
    EXPECT_EQ(velquorant::IntegerSpeller("de", Gender::neuter, {",", "."}).spell("1,101").words,
              "eintausendeinhunderteins");
    EXPECT_FALSE(velquorant::IntegerSpeller("de", Gender::neuter, {"..", ""}).ok());
    EXPECT_FALSE(velquorant::IntegerSpeller("de", Gender::neuter, {"'", "'"}).ok());
    // One given, equal to the other's default: the other makes way, as in the window.
    const velquorant::IntegerSpeller moved("de", Gender::neuter, {",", ""});
    ASSERT_TRUE(moved.ok()) << moved.note();
    EXPECT_EQ(moved.spell("1,101").words, "eintausendeinhunderteins");
    // A thin space, one UTF-16 unit of three UTF-8 bytes.
    EXPECT_EQ(velquorant::IntegerSpeller("fr", Gender::neuter, {"\u2009", ","}).spell("1\u2009101").words,
              velquorant::spell(1101, "fr").words);
    // An id outside the list still constructs an object. It holds its refusal, reports language -1
    // and answers a spelling with that same note.
    const velquorant::IntegerSpeller refused(99);
    EXPECT_FALSE(refused.ok());
    EXPECT_EQ(refused.spell(1).note, refused.note());
    EXPECT_EQ(refused.languageId(), -1);
}

TEST(Library, FoundNumbersAreByteRangesOfTheText) {
    // Two-byte letters, a four-byte emoji and a stray byte before the numbers.
    const std::string text = "Ünïcödé 😀 \xFF 1.234,5 und 7\r\n-12";
    // Offsets must count bytes, not characters or UTF-16 units. The first number starts at byte
    // 19: 11 bytes of letters, a space, 4 of emoji, a space, the stray byte and a space. Counted
    // in UTF-16 units, with the stray byte as one, it would be 13, and substr would cut the wrong
    // piece.
    const velquorant::Findings f = velquorant::findAmounts(text, "DE");
    ASSERT_TRUE(f.ok()) << f.note;
    // ASSERT rather than EXPECT, since the lines below index into the list.
    ASSERT_EQ(f.numbers.size(), 3u);
    std::vector<std::string> written;
    for (const velquorant::Found& n : f.numbers) written.push_back(text.substr(n.offset, n.length));
    // The range of "-12" covers the digits only; the minus stays outside it.
    EXPECT_EQ(written, (std::vector<std::string>{"1.234,5", "7", "12"}));
    EXPECT_TRUE(f.numbers[0].result.ok());
    EXPECT_TRUE(f.numbers[0].result.words.starts_with("eintausendzweihundertvierunddreißig Euro"))
        << f.numbers[0].result.words;

    // A malformed number does not spoil the search. 1,2345 keeps its place in the list and carries
    // its own note, while an unknown language makes the whole result not ok.
    const velquorant::Findings integers = velquorant::find("a 1,234 b 1,2345 c", "en-US");
    ASSERT_EQ(integers.numbers.size(), 2u);
    EXPECT_EQ(integers.numbers[0].result.words, "one thousand two hundred thirty-four");
    EXPECT_EQ(integers.numbers[1].result.note, "(Misplaced Thousand separator)");
    EXPECT_FALSE(velquorant::find("1", "xx").ok());
    EXPECT_TRUE(velquorant::find("no numbers", "de").numbers.empty());
}

TEST(Library, ListsCarryTheCodes) {
    const auto languages = velquorant::languages();
    ASSERT_EQ(languages.size(), 22u);
    EXPECT_EQ(languages[9].tag, "de");
    EXPECT_EQ(languages[9].name, "German");
    // Each tag must lead back to its own entry, so two languages sharing a tag would fail here.
    for (const auto& l : languages) EXPECT_EQ(velquorant::findLanguage(l.tag).id, l.id) << l.tag;
    const auto countries = velquorant::countries();
    ASSERT_EQ(countries.size(), 99u);
    for (const auto& c : countries) {
        // Countries are looked up by name and by id, not by currency, which several of them share.
        EXPECT_EQ(velquorant::findCountry(c.name).id, c.id) << c.name;
        EXPECT_EQ(velquorant::findCountry(std::to_string(c.id)).id, c.id);
    }
    EXPECT_EQ(countries[83].alpha2, "ES");
    EXPECT_EQ(countries[83].currency, "EUR");
    EXPECT_EQ(countries[83].thousand, ".");
    // This literal has to change together with the library's version.
    EXPECT_EQ(velquorant::version(), "2.5.0.0");
}

// Spellers are made once and shared: every thread gets the words one thread alone gets.
TEST(Library, ConcurrentCallsOnSharedSpellers) {
    const velquorant::IntegerSpeller german("de", Gender::feminine);
    const velquorant::IntegerSpeller russian("ru", Gender::feminine);
    const velquorant::AmountSpeller spain("ES");
    std::vector<std::int64_t> values;
    // Gives 572 values from -2'000'006'000 to 1'997'005'991. The factor fills the high and low
    // groups at once: 2 becomes 2'000'006.
    for (std::int64_t v = -2000; v < 2000; v += 7) values.push_back(v * 1'000'003);
    // The reference results are computed before any thread starts, so they cannot be affected by
    // the concurrency under test.
    const std::vector<velquorant::Words> germanAlone = german.spell(values);
    const std::vector<velquorant::Words> russianAlone = russian.spell(values);
    const std::string amountAlone = spain.spell("1.234,56").words;
    const std::string text = "Rechnung 1.234,56 und 99,95 und 7";
    const std::size_t foundAlone = spain.find(text).numbers.size();

    // One counter per thread, sized in advance, so the threads write to separate elements and need
    // no lock.
    std::vector<int> mismatches(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is captured by value because the loop goes on changing it. Everything else is by
        // reference and must outlive the threads, which the joins below ensure.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                // Fresh spellers too: the first spelling of a language builds its shared tables.
                const velquorant::IntegerSpeller fresh(t % 2 ? "ru" : "de", Gender::feminine);
                // Odd threads spell Russian and even ones German, so four threads share each
                // speller while the other language runs beside them.
                const std::vector<velquorant::Words> w = (t % 2 ? russian : german).spell(values);
                const std::vector<velquorant::Words>& alone = t % 2 ? russianAlone : germanAlone;
                for (std::size_t i = 0; i < values.size(); ++i) {
                    mismatches[t] += w[i].words != alone[i].words;
                    // The fresh speller checks every fiftieth value, 12 per round, to keep the run
                    // short.
                    if (i % 50 == 0) mismatches[t] += fresh.spell(values[i]).words != alone[i].words;
                }
                mismatches[t] += spain.spell("1.234,56").words != amountAlone;
                mismatches[t] += spain.find(text).numbers.size() != foundAlone;
                mismatches[t] += german.spell("1.234").words != "eintausendzweihundertvierunddreißig";
            }
        });
    }
    // The counters may be read only after all the joins.
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
