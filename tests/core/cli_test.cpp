// The command-line companion, run in-process on string streams and, end to end, as a process.

#include "cli/cli.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/choices.h"
#include "cli/rows.h"
#include "currency/countries.h"
#include "data/codes.h"
#include "test_support.h"

namespace vq::cli {
namespace {

struct CliRun {
    int status;
    std::string out, err;
};

CliRun run(std::vector<std::string> args, const std::string& input = "") {
    args.insert(args.begin(), "velquorant-cli");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = runCli(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

TEST(Cli, WordsForArguments) {
    EXPECT_EQ(run({"--language", "German", "--gender", "neuter", "--words", "1101"}).out, "eintausendeinhunderteins\n");
    EXPECT_EQ(run({"--language", "Hindi", "--words", "123456"}).out, "एक लाख तेईस हज़ार चार सौ छप्पन\n");
    EXPECT_EQ(run({"-l", "english (us)", "--words", "-42", "7"}).out, "minus forty-two\nseven\n");
    EXPECT_EQ(run({"--language", "9", "--gender", "1", "--words", "101"}).out, "einhundertein\n");
    EXPECT_EQ(run({"--language", "russian", "--gender", "feminine", "--words", "1001"}).out,
              "одна\u0301 ты\u0301сяча одна\u0301\n");
}

TEST(Cli, WordsStreamedFromStandardInput) {
    // CR LF input, a blank line kept as a blank line, a note on one line of its own.
    // Two notes in the rows: exit status 1, and a count on standard error. The note quotes the rest
    // once, not twice.
    const CliRun r = run({"--words", "--thousand", ",", "--decimal", "."}, "1\r\n\r\n2,000\n12a4\n1e30\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "one\n\ntwo thousand\n(\"a4\" is not a valid number)\n(out of range)\n");
    EXPECT_EQ(r.err,
              "velquorant-cli: line 5: *** Check your \"Thousand separator\"\n"
              "velquorant-cli: 2 of 5 inputs got a note\n");
}

TEST(Cli, AByteOrderMarkInFrontOfTheInputIsNoPartOfIt) {
    EXPECT_EQ(run({"--words", "--thousand", ",", "--decimal", "."},
                  "\xEF\xBB\xBF"
                  "12\n3\n")
                  .out,
              "twelve\nthree\n");
    const CliRun r = run({"--read"},
                         "\xEF\xBB\xBF"
                         "twelve\r\nthree\n");
    EXPECT_EQ(r.out, "12\n3\n");
    EXPECT_EQ(r.status, 0);
}

TEST(Cli, IntegerRequestLayout) {
    const CliRun r = run({"--language", "German", "--thousand", ".", "--decimal", ","}, "1.234.567\n1.2345\n12,75\n\n");
    EXPECT_EQ(r.out,
              "1.234.567\neine Million zweihundertvierunddreißigtausendfünfhundertsiebenundsechzig\n\n"
              "1.2345\n(Misplaced Thousand separator)\n\n"
              "12\nzwölf\n\n");
    EXPECT_EQ(run({"--crlf", "--thousand", ",", "--decimal", ".", "5"}).out, "5\r\nfive\r\n\r\n");
}

TEST(Cli, SeparatorNotesGoToStandardError) {
    const CliRun r = run({"--language", "English (US)", "--thousand", ".", "--decimal", ",", "1.234"});
    EXPECT_EQ(r.out, "1,234\none thousand two hundred thirty-four\n\n");
    EXPECT_EQ(r.status, 0) << "a note about the language's own separators is no failure";
    EXPECT_EQ(r.err,
              "velquorant-cli: number 1: *** Note the different spelling between your input and the output numbers.\n");
}

TEST(Cli, OneSeparatorGivenMovesTheOther) {
    EXPECT_EQ(run({"--thousand", ".", "--decimal", ",", "--words", "1.000"}).out, "one thousand\n");
    // Only the thousand separator given as the usual decimal one: the decimal one makes way.
    const CliRun r = run({"--thousand", ".", "--words", "1.000"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "one thousand\n");
}

TEST(Cli, UsageErrorsExitWithTwo) {
    const std::vector<std::vector<std::string>> bad = {
        {"--language", "Klingon", "1"},
        {"--language", std::to_string(kLanguageCount), "1"},
        {"--gender", "plural", "1"},
        {"--thousand", "ab", "1"},
        {"--decimal", "", "1"},
        {"--thousand", "'", "--decimal", "'", "1"},
        {"--no-such-option"},
        {"--language"},
        // A separator the number reader takes as part of the number.
        {"--thousand", "-", "1"},
        {"--decimal", "5", "1"},
        {"--thousand", "e", "1"},
        {"-c", "US", "--decimal", "+", "1"},
    };
    for (const auto& args : bad) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_TRUE(r.out.empty()) << args[0];
        EXPECT_NE(r.err.find("velquorant-cli: "), std::string::npos) << args[0];
    }
}

TEST(Cli, ListsHelpAndVersion) {
    const CliRun list = run({"--list-languages"});
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out.substr(0, 13), "0\tca\tCatalan\n");
    EXPECT_NE(list.out.find("\n13\tja-Latn\tJapanese (romaji)\n"), std::string::npos);
    EXPECT_NE(list.out.find("\n21\tsv\tSwedish\n"), std::string::npos) << list.out;
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), kLanguageCount);
    EXPECT_EQ(run({"--version"}).out, "velquorant-cli 2.5.0.0\n");
    EXPECT_EQ(run({"-V"}).out, "velquorant-cli 2.5.0.0\n");
    const CliRun help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--words"), std::string::npos);
}

TEST(Cli, FindEveryNumberInText) {
    const CliRun r =
        run({"--find", "--language", "English (US)", "--thousand", ",", "--decimal", "."}, "Total: 1,234 and 56.\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1,234\none thousand two hundred thirty-four\n\n56\nfifty-six\n\n");
    EXPECT_TRUE(r.err.empty()) << "the clipboard command leaves no status note";

    const CliRun amounts =
        run({"--find", "--country", "Spain", "--thousand", ".", "--decimal", ","}, "Pay 1.234,56\r\nand 2,5 now\n");
    EXPECT_EQ(amounts.out,
              "1.234,56\nmil doscientos treinta y cuatro euros, con cincuenta y seis céntimos\n\n"
              "2,5\ndos euros, con cincuenta céntimos\n\n");

    const CliRun none = run({"--find"}, "no numbers here\n");
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.out.empty());
    EXPECT_NE(none.err.find("does not contain numbers"), std::string::npos);
}

TEST(Cli, CountryAmounts) {
    const CliRun r = run({"--country", "Spain", "--thousand", ".", "--decimal", ",", "2,5"});
    EXPECT_EQ(r.out, "2,5\ndos euros, con cincuenta céntimos\n\n");
    EXPECT_TRUE(r.err.empty());
    const CliRun france = run({"-c", "35", "--thousand", ".", "--decimal", ","}, "2000000\n\n");
    EXPECT_EQ(france.out, "2 000 000\ndeux millions d'euros et zéro centime\n\n");
    EXPECT_EQ(france.err,
              "velquorant-cli: line 1: *** Note the differences between your input and the output format.\n");
    EXPECT_EQ(run({"--country", "canada (fr)", "--thousand", " ", "--decimal", ",", "1 000,01"}).out,
              "1 000,01\nmille dollars et un cent\n\n");
}

TEST(Cli, CountryUsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--country", "Atlantis", "1"},
                                                                  {"--country", std::to_string(kCountryCount), "1"},
                                                                  {"--find", "12"},
                                                                  {"--country", "Spain", "--gender", "f", "1"},
                                                                  {"--country", "Spain", "--language", "de", "1"},
                                                                  {"--words", "--format", "csv", "1"},
                                                                  {"--format", "xml", "1"},
                                                                  {"--header", "1"}}) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
    }
    const CliRun list = run({"--list-countries"});
    EXPECT_TRUE(list.out.starts_with("0\tAD\tAND\tEUR\tAndorra\n")) << list.out;
    EXPECT_NE(list.out.find("\n95\tUS\tUSA\tUSD\tUnited States\n"), std::string::npos);
    EXPECT_NE(list.out.find("\n92\tTV\tTUV\t-\tTuvalu\n"), std::string::npos);
    EXPECT_NE(list.out.find("\n98\tZW\tZWE\tZWD\tZimbabwe\n"), std::string::npos) << list.out;
    EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), kCountryCount);
}

TEST(Cli, CountrySeparatorsByDefault) {
    const CliRun spain = run({"-c", "ES", "1.234,56"});
    EXPECT_EQ(spain.status, 0);
    EXPECT_EQ(spain.out, "1.234,56\nmil doscientos treinta y cuatro euros, con cincuenta y seis céntimos\n\n");
    const CliRun csv = run({"-c", "ES", "--format", "csv"}, "1.234,56\n7\n");
    EXPECT_EQ(csv.out,
              "\"1.234,56\",\"1.234,56\",\"mil doscientos treinta y cuatro euros, con cincuenta y seis céntimos\",\r\n"
              "7,7,\"siete euros, con cero céntimos\",\r\n");
    // --thousand and --decimal still override the country's pair.
    EXPECT_EQ(run({"-c", "ES", "-t", ",", "-d", ".", "-w", "1,234.5"}).out,
              "mil doscientos treinta y cuatro euros, con cincuenta céntimos\n");
}

// A text that the chosen separators cannot read but the swapped pair can is refused, never read as
// another amount (with "," and ".", "1.234,56" used to become 1.23).
TEST(Cli, SwappedSeparatorsAreRefused) {
    const std::string note =
        "(not a number with the thousand separator \",\" and the decimal separator \".\"; it "
        "is one with the two swapped)";
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const std::vector<Case> cases = {
        {{"-c", "US", "-w", "1.234,56"}, note + "\n"},
        {{"-c", "US", "-w", "1.234"}, note + "\n"},  // three decimals for a currency of cents
        {{"-t", ",", "-d", ".", "-w", "1.234,56"}, note + "\n"},
        {{"-t", ",", "-d", ".", "1.234,56"}, "1.234,56\n" + note + "\n\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, 1) << c.args.back();
        EXPECT_EQ(r.out, c.out) << c.args.back();
    }
    // What the pair reads as written stays as it was.
    EXPECT_EQ(run({"-c", "US", "-w", "1,234.56"}).status, 0);
    EXPECT_EQ(run({"-t", ",", "-d", ".", "-w", "1,234"}).out, "one thousand two hundred thirty-four\n");
}

TEST(Choices, LanguageNamesNumbersAndTags) {
    const std::vector<std::pair<std::string, LanguageId>> cases = {
        {"de", LanguageId::German},
        {"DE-at", LanguageId::German},
        {"de-Latn-CH", LanguageId::German},
        {"en-GB", LanguageId::EnglishGB},
        {"en_us", LanguageId::EnglishUS},
        {"pt-BR", LanguageId::PortugueseBr},
        {"pt-PT", LanguageId::PortuguesePt},
        {"ja", LanguageId::JapaneseKanji},
        {"ja-Latn", LanguageId::JapaneseRomaji},
        {"zh", LanguageId::Chinese},
        {"zh-TW", LanguageId::Chinese},
        {"sr", LanguageId::Serbian},
        {"sr-Cyrl-RS", LanguageId::Serbian},
        {"nb-NO", LanguageId::Norwegian},
        {"no", LanguageId::Norwegian},
        {"hi-IN", LanguageId::Hindi},
        {"fr-CA", LanguageId::French},
        {"ENGLISH (gb)", LanguageId::EnglishGB},
        {"13", LanguageId::JapaneseRomaji},
        {"Portuguese (Br)", LanguageId::PortugueseBr},
    };
    for (const auto& [typed, id] : cases) {
        const Choice<LanguageId> c = chooseLanguage(typed);
        EXPECT_EQ(c.value, id) << typed << ": " << c.problem;
    }
    // Two languages behind one subtag, a writing that no table has, a region that no tag names.
    const std::vector<std::pair<std::string, std::string>> misses = {
        {"en", "English (GB) (en-GB), English (US) (en-US)"},
        {"pt", "Portuguese (Br) (pt-BR), Portuguese (Pt) (pt-PT)"},
        {"sr-Latn", "Serbian (sr)"},
        {"zh-Hans", "Chinese (zh)"},
        {"en-AU", "English (GB) (en-GB), English (US) (en-US)"},
        {"germna", "German (de)"},
        {"de-1", "German (de)"},
    };
    for (const auto& [typed, listed] : misses) {
        const Choice<LanguageId> c = chooseLanguage(typed);
        EXPECT_FALSE(c.value) << typed;
        EXPECT_NE(c.problem.find(listed), std::string::npos) << typed << ": " << c.problem;
    }
}

// A number out of the lists' range, or nothing, is told the range: the nearest names would be any
// three. What is quoted is shown as every note shows it: bytes that are no UTF-8 as U+FFFD, control
// characters as \xHH, so that the message is UTF-8 and drives no terminal.
TEST(Choices, ANumberOutOfRangeOrNothingIsToldTheRange) {
    for (const std::string typed : {"22", "999", "-1", "+5", ""})
        EXPECT_EQ(chooseLanguage(typed).problem,
                  "unknown language \"" + typed + "\"; give a name, a tag or a number 0-21");
    for (const std::string typed : {"99", "999", "-1", ""})
        EXPECT_EQ(chooseCountry(typed, std::nullopt, "").problem,
                  "unknown country \"" + typed + "\"; give a name, a code or a number 0-98");
    EXPECT_EQ(chooseGender("x\xFF\x1B[31m").problem,
              "unknown gender \"x\xEF\xBF\xBD\\x1B[31m\"; use feminine, masculine, neuter, f, m, n or 0-2");
    EXPECT_TRUE(chooseLanguage("x\xED\xA0\x80\xE2\x80\xAE")
                    .problem.starts_with("unknown language \"x\xEF\xBF\xBD\\u202E\"; nearest: "));
    EXPECT_TRUE(chooseCountry(std::string("E\0S", 3), std::nullopt, "")
                    .problem.starts_with("unknown country \"E\\x00S\"; nearest: "));
}

TEST(Choices, GenderLettersAndNames) {
    EXPECT_EQ(chooseGender("f").value, Gender::Feminine);
    EXPECT_EQ(chooseGender("M").value, Gender::Masculine);
    EXPECT_EQ(chooseGender("Neuter").value, Gender::Neuter);
    EXPECT_EQ(chooseGender("2").value, Gender::Neuter);
    EXPECT_FALSE(chooseGender("x").value);
    EXPECT_EQ(run({"-l", "es", "-g", "f", "-w", "21"}).out, "veintiuna\n");
}

TEST(Choices, CountryNamesNumbersAndCodes) {
    const auto row = [](std::string_view typed, std::optional<LanguageId> language = std::nullopt) {
        const Choice<int> c = chooseCountry(typed, language);
        return c.value.value_or(-1);
    };
    for (const char* spain : {"ES", "esp", "Spain", "SPAIN", "83"}) EXPECT_EQ(row(spain), 83) << spain;
    EXPECT_EQ(row("GBP"), 94);
    EXPECT_EQ(row("gb"), 94);
    EXPECT_EQ(row("JP"), 52) << "a bare JP means kanji, as ja does";
    EXPECT_EQ(row("JPY"), 52);
    EXPECT_EQ(row("JP", LanguageId::JapaneseRomaji), 51);
    EXPECT_EQ(row("CA", LanguageId::French), 16);
    EXPECT_EQ(row("CAD", LanguageId::EnglishUS), 15);
    EXPECT_EQ(row("ZRN"), 23);
    // A code that several rows share is refused with all of them listed.
    const Choice<int> euro = chooseCountry("EUR", std::nullopt);
    EXPECT_FALSE(euro.value);
    for (const char* listed : {"83 Spain (ES, ESP, EUR)", "0 Andorra", "72 Portugal"})
        EXPECT_NE(euro.problem.find(listed), std::string::npos) << euro.problem;
    for (const char* shared : {"CA", "USD", "XCD", "XOF", "CHF"})
        EXPECT_FALSE(chooseCountry(shared, {}).value) << shared;
    const Choice<int> miss = chooseCountry("Spian", std::nullopt);
    EXPECT_NE(miss.problem.find("Spain (ES, ESP, EUR)"), std::string::npos) << miss.problem;
    EXPECT_EQ(run({"-c", "JP", "-w", "5"}).out, "五圓〇銭\n");
    EXPECT_EQ(run({"-l", "pt-BR", "-w", "21"}).out, "vinte e um\n");
    EXPECT_EQ(run({"-l", "xx", "1"}).status, 2);
    EXPECT_EQ(run({"-c", "EUR", "1"}).status, 2);
}

// The code table itself: well-formed codes, one country per alpha-2 and alpha-3 code (the rows of one
// country in two languages aside), and no currency code that is also a country's alpha-3.
TEST(Choices, CodeTableIsConsistent) {
    auto upper = [](std::string_view s, std::size_t n) {
        return s.size() == n && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    };
    for (int i = 0; i < kCountryCount; ++i) {
        const data::CountryCodes& a = data::countryCodes(i);
        EXPECT_TRUE(upper(a.alpha2, 2) && upper(a.alpha3, 3)) << i;
        EXPECT_TRUE(a.currency.empty() || upper(a.currency, 3)) << i;
        for (int j = 0; j < kCountryCount; ++j) {
            const data::CountryCodes& b = data::countryCodes(j);
            if (i != j && (a.alpha2 == b.alpha2 || a.alpha3 == b.alpha3)) {
                EXPECT_EQ(a.alpha2, b.alpha2) << i << " " << j;
                EXPECT_EQ(a.alpha3, b.alpha3) << i << " " << j;
                EXPECT_NE(buildCountry(i).languageId, buildCountry(j).languageId) << i << " " << j;
            }
            EXPECT_NE(a.currency, b.alpha3) << i << " " << j;
        }
    }
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        EXPECT_EQ(chooseLanguage(data::languageTags(id).preferred).value, id) << i;
        for (std::string_view also : data::languageTags(id).also) EXPECT_EQ(chooseLanguage(also).value, id) << also;
    }
}

TEST(Cli, RowsForEveryFormat) {
    const std::string input = "1234\n12a4\n\n";
    EXPECT_EQ(run({"-l", "de", "-f", "tsv", "--header"}, input).out,
              "input\tnumber\twords\tnote\n"
              "1234\t1.234\teintausendzweihundertvierunddreißig\t\n"
              "12a4\t\"a4\"\t\t(is not a valid integer)\n"
              "\t\t\t\n");
    EXPECT_EQ(run({"-l", "de", "-f", "csv"}, input).out,
              "1234,1.234,eintausendzweihundertvierunddreißig,\r\n"
              "12a4,\"\"\"a4\"\"\",,(is not a valid integer)\r\n"
              ",,,\r\n");
    EXPECT_EQ(
        run({"-l", "de", "-f", "json"}, input).out,
        "{\"input\":\"1234\",\"number\":\"1.234\",\"words\":\"eintausendzweihundertvierunddreißig\",\"note\":null}\n"
        "{\"input\":\"12a4\",\"number\":\"\\\"a4\\\"\",\"words\":null,\"note\":\"(is not a valid integer)\"}\n"
        "{\"input\":\"\",\"number\":\"\",\"words\":null,\"note\":null}\n");
    // A warning stands beside the words.
    EXPECT_EQ(run({"-t", ",", "-d", ".", "-f", "tsv", "-w"}).status, 2);
    const CliRun warned = run({"-t", ",", "-d", ".", "--find", "-f", "json", "-q"}, "x 1e3 y\n");
    EXPECT_EQ(warned.err, "");
    // Amounts: the words alone with --words, one line per amount.
    EXPECT_EQ(run({"-c", "DE", "-w"}, "2,5\n\n1\n").out, "zwei Euro und fünfzig Cent\n\nein Euro und null Cent\n");
}

// Hostile text through every format: quotes, commas, tabs, escape sequences, a CR, invalid UTF-8.
// The rows stay valid and nothing reaches the terminal raw.
TEST(Cli, HostileInputStaysInsideItsField) {
    const std::string hostile = "\"a,\tb\x1b[31m\rc\\\xed\xa0\x80\xc2\x9b";
    const std::string words = run({"-w", "-q"}, hostile + "\n").out;
    EXPECT_EQ(words, "(\"\"a\\x09b\\x1B[31m\\x0Dc\\\xef\xbf\xbd\\x9B\" is not a valid number)\n");
    const std::string text = run({"-q"}, hostile + "\n").out;
    EXPECT_EQ(text.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const std::string tsv = run({"-f", "tsv", "-q"}, hostile + "\n").out;
    EXPECT_EQ(tsv.substr(0, 27), "\"a,\\tb\\x1B[31m\\rc\\\\\xef\xbf\xbd\\x9B\t");
    EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\t'), 3);
    EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 1);
    const std::string csv = run({"-f", "csv", "-q"}, hostile + "\n").out;
    EXPECT_TRUE(csv.starts_with("\"\"\"a,\\x09b\\x1B[31m\\x0Dc\\\xef\xbf\xbd\\x9B\",")) << csv;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1);
    const std::string json = run({"-f", "json", "-q"}, hostile + "\n").out;
    EXPECT_TRUE(json.starts_with("{\"input\":\"\\\"a,\\tb\\u001B[31m\\rc\\\\\xef\xbf\xbd\\u009B\",\"number\"")) << json;
    EXPECT_EQ(std::count(json.begin(), json.end(), '\n'), 1);
}

// Characters that show nothing or reorder a line on screen (a right-to-left override, a zero-width
// space, a line separator, a byte order mark inside the text) are written as \uHHHH in every format.
TEST(Cli, InvisibleCharactersAreShown) {
    const std::string hostile = "tw\xE2\x80\xAEo\xE2\x80\x8B \xE2\x80\xA8x\xEF\xBB\xBF";  // U+202E U+200B U+2028 U+FEFF
    const std::string shown = "tw\\u202Eo\\u200B \\u2028x\\uFEFF";
    // Reading stops at the override itself.
    EXPECT_EQ(run({"--read"}, hostile + "\n").out, "cannot read: \"" + shown.substr(0, 15) + "\" at character 3\n");
    for (const char* format : {"tsv", "csv", "json"}) {
        const std::string out = run({"--read", "-f", format}, hostile + "\n").out;
        EXPECT_NE(out.find(shown), std::string::npos) << format << ": " << out;
        EXPECT_EQ(out.find("\xE2\x80"), std::string::npos) << format;
    }
}

// Every kind of character that shows nothing is shown in every format, one beyond U+FFFF as the
// two halves of its pair; a character beyond U+FFFF that shows is written as it is. Reading stops
// where the invisible one stands.
TEST(Cli, EveryInvisibleCharacterIsShown) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xC2\xAD", "\\u00AD"},                 // soft hyphen
        {"\xCD\x8F", "\\u034F"},                 // combining grapheme joiner
        {"\xD8\x9C", "\\u061C"},                 // Arabic letter mark
        {"\xE1\xA0\x8E", "\\u180E"},             // Mongolian vowel separator
        {"\xE2\x81\xAF", "\\u206F"},             // nominal digit shapes
        {"\xE3\x85\xA4", "\\u3164"},             // Hangul filler
        {"\xEF\xB8\x8F", "\\uFE0F"},             // variation selector 16
        {"\xEF\xBE\xA0", "\\uFFA0"},             // halfwidth Hangul filler
        {"\xF3\xA0\x81\x81", "\\uDB40\\uDC41"},  // tag letter A
        {"\xF3\xA0\x84\x80", "\\uDB40\\uDD00"},  // variation selector 17
        {"\xF0\x9D\x85\xB3", "\\uD834\\uDD73"},  // musical symbol begin beam
        {"\xF0\x9B\xB2\xA0", "\\uD82F\\uDCA0"},  // shorthand format letter overlap
    };
    for (const auto& [raw, shown] : cases) {
        for (const char* format : {"text", "tsv", "csv", "json"}) {
            const std::string out = run({"--read", "-f", format}, "two" + raw + "thousand\n").out;
            EXPECT_NE(out.find("two" + shown + "thousand"), std::string::npos) << format << ": " << out;
            EXPECT_NE(out.find("at character 4"), std::string::npos) << format << ": " << out;
            EXPECT_EQ(out.find(raw), std::string::npos) << format << ": " << out;
        }
    }
    // U+1D11E (a clef) and U+1F600 show: as they are, and refused as the word they begin.
    EXPECT_EQ(run({"--read", "-f", "tsv"}, "\xF0\x9D\x84\x9E one \xF0\x9F\x98\x80\n").out,
              "\xF0\x9D\x84\x9E one \xF0\x9F\x98\x80\t\t\tcannot read: \"\xF0\x9D\x84\x9E\" at character 1\n");
}

// A lone surrogate cannot come from UTF-8 input, but a row writer given one escapes it in JSON.
TEST(Cli, JsonEscapesLoneSurrogates) {
    std::ostringstream sink;
    StreamSink streamSink(sink);
    {
        OutputBuffer out(streamSink);
        const std::u16string input = {
            u'a', char16_t(0xD800), u'b', char16_t(0xD83D), char16_t(0xDE00), char16_t(0xDC00)};
        writeRow(out, Format::Json, Row{input, {}, {}, {}}, "\n");
        out.flush();
    }
    EXPECT_EQ(sink.str(),
              "{\"input\":\"a\\uD800b\xf0\x9f\x98\x80\\uDC00\",\"number\":\"\",\"words\":null,\"note\":null}\n");
}

TEST(Cli, RepeatedStatusNotesAreCountedOnce) {
    std::string input;
    for (int i = 0; i < 1200; ++i) input += "12.7\n";
    const CliRun r = run({"-t", ",", "-d", ".", "-w"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "velquorant-cli: line 1: *** Check your \"Thousand separator\" (and 1,199 more lines)\n"
              "velquorant-cli: 1,200 of 1,200 inputs got a note\n");
    EXPECT_EQ(run({"-t", ",", "-d", ".", "-w", "-q"}, input).err, "");
    const CliRun spanish = run({"-l", "es"}, "1,000\n2,000\n");
    EXPECT_EQ(spanish.status, 0);
    EXPECT_EQ(spanish.err,
              "velquorant-cli: line 1: *** Note the different spelling between your input and the output numbers. "
              "(and 1 more line)\n");
}

// The words written as UTF-8 straight from the speller's text equal the speller's words converted
// one character at a time, in every language and gender, through the fast path (plain digits)
// and the general one (thousand separators, signs, spaces).
TEST(Cli, Utf8WordsEqualTheSpellersInEveryLanguage) {
    std::mt19937_64 random(7);
    std::vector<std::string> inputs = {"0",
                                       "-0",
                                       "+5",
                                       "007",
                                       "999999999999999",
                                       "-999999999999999",
                                       "1000000000000000",
                                       "123456789012345678",
                                       "1234567890123456789",
                                       "1,000,001",
                                       " 42 ",
                                       "-1,234"};
    // The numbers the word mends reshape: Italian one word and its accent (23, 33 000 000,
    // 3 000 003), Hungarian joints up to 2000 and above, Portuguese " e" (1001, 1 200 000),
    // Serbian counted thousands (22 000, 2 000 000 000), romaji 3000, 8000 and 10^12 fused, Hindi
    // crore, Chinese zero fillers, French "cent"/"vingt" before mille.
    for (const char* n :
         {"23",        "33000000",      "3000003",       "1993",           "2000",       "2001",     "-2001",
          "1001",      "1200000",       "1000100",       "22000",          "2000000000", "21000",    "3000",
          "8000",      "1000000000000", "8000000000000", "10000000000000", "13000",      "10000000", "123456789",
          "100010001", "200000",        "80000",         "380000000000000"})
        inputs.push_back(n);
    for (int i = 0; i < 300; ++i) {
        const int digits = 1 + static_cast<int>(random() % 15);
        std::string n = random() % 10 == 0 ? "-" : "";
        n += static_cast<char>('1' + random() % 9);
        for (int d = 1; d < digits; ++d) n += static_cast<char>('0' + random() % 10);
        inputs.push_back(n);
    }
    std::string input;
    for (const std::string& n : inputs) input += n + "\n";
    auto reference = [](std::u16string_view text) {  // one code point at a time
        std::string r;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            if (c >= 0xD800 && c <= 0xDBFF) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
            if (c < 0x80) {
                r += static_cast<char>(c);
            } else if (c < 0x800) {
                r += static_cast<char>(0xC0 | (c >> 6));
                r += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                r += static_cast<char>(0xE0 | (c >> 12));
                r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                r += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                r += static_cast<char>(0xF0 | (c >> 18));
                r += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                r += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                r += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return r;
    };
    for (int l = 0; l < kLanguageCount; ++l) {
        for (int g = 0; g < kGenderCount; ++g) {
            Session s = test::sessionFor(static_cast<LanguageId>(l), static_cast<Gender>(g));
            std::string expected;
            for (const std::string& n : inputs) {
                std::u16string text(n.begin(), n.end());
                std::u16string words = spellInteger(s, text);
                while (!words.empty() && (words.back() == u'\r' || words.back() == u'\n')) words.pop_back();
                EXPECT_FALSE(words.empty()) << l << " " << n;
                if (!words.empty() && words.front() == u'(') {
                    EXPECT_TRUE(words == kOutOfRangeNote || words.ends_with(u"is not a valid number)"))
                        << l << " " << n;
                }
                expected += reference(words) + "\n";
            }
            const CliRun r =
                run({"-l", std::to_string(l), "-g", std::to_string(g), "-t", ",", "-d", ".", "-w", "-q"}, input);
            EXPECT_EQ(r.out, expected) << "language " << l << ", gender " << g;
        }
    }
}

// A plain number (sign and digits) is written by a path of its own in the words-only layout, the
// window's layout and CSV; the same number with a blank in front goes the general way. Both give
// the same bytes, notes and status, in every language and gender.
TEST(Cli, PlainNumbersWriteWhatTheGeneralPathWrites) {
    std::mt19937_64 random(11);
    std::vector<std::string> numbers = {"0",
                                        "-0",
                                        "+5",
                                        "007",
                                        "1001",
                                        "22000",
                                        "2001",
                                        "3000",
                                        "33000000",
                                        "10000000",
                                        "999999999999999",
                                        "1000000000000",
                                        "1000000000000000",
                                        "-123456789012345678",
                                        "1234"};
    for (int i = 0; i < 150; ++i) {
        const int digits = 1 + static_cast<int>(random() % 15);
        std::string n = random() % 10 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d) n += static_cast<char>((d == 0 ? '1' : '0') + random() % (d == 0 ? 9 : 10));
        numbers.push_back(n);
    }
    std::string plain, general;
    for (const std::string& n : numbers) {
        plain += n + "\n";
        general += " " + n + "\n";
    }
    const std::vector<std::vector<std::string>> layouts = {{"-w"}, {}, {"-f", "csv"}, {"-w", "--crlf"}, {"--crlf"}};
    for (int l = 0; l < kLanguageCount; ++l) {
        for (int g = 0; g < kGenderCount; ++g) {
            for (const auto& layout : layouts) {
                for (const char* thousand : {",", "."}) {
                    std::vector<std::string> args = {
                        "-l", std::to_string(l), "-g", std::to_string(g),
                        "-t", thousand,          "-d", std::string(thousand) == "," ? "." : ","};
                    args.insert(args.end(), layout.begin(), layout.end());
                    const CliRun fast = run(args, plain), slow = run(args, general);
                    EXPECT_EQ(fast.out, slow.out) << "language " << l << ", gender " << g << ", " << args.back();
                    EXPECT_EQ(fast.err, slow.err) << "language " << l << ", " << args.back();
                    EXPECT_EQ(fast.status, slow.status);
                }
            }
        }
    }
    // The window's layout regroups as the language writes numbers; CSV quotes a number holding a comma.
    EXPECT_EQ(run({"-t", ",", "-d", "."}, "-1234567\n").out,
              "-1,234,567\nminus one million two hundred "
              "thirty-four thousand five hundred sixty-seven\n\n");
    EXPECT_EQ(run({"-t", ",", "-d", ".", "-f", "csv"}, "1234\n1000000000000000\n").out,
              "1234,\"1,234\",one thousand two hundred thirty-four,\r\n"
              "1000000000000000,\"1000,000,000,000,000\",,(out of range)\r\n");
}

TEST(Utf, InvalidInputBecomesReplacementCharacters) {
    EXPECT_EQ(fromUtf8("a\xff"
                       "b"),
              u"a\uFFFDb");
    EXPECT_EQ(fromUtf8("\xe2\x82"), u"\uFFFD");
    EXPECT_EQ(fromUtf8("\xed\xa0\x80"), u"\uFFFD");  // an encoded surrogate
    EXPECT_EQ(fromUtf8("\xf0\x9f\x98\x80"), u"\U0001F600");
    EXPECT_EQ(toUtf8(u"\U0001F600"), "\xf0\x9f\x98\x80");
    EXPECT_EQ(toUtf8(std::u16string(1, char16_t(0xD800))), "\xef\xbf\xbd");
    EXPECT_EQ(toUtf8(fromUtf8("ты́сяча 零 हज़ार")), "ты́сяча 零 हज़ार");
}

// --read: words in, the number out as the language (the country) writes it, or as bare digits.
TEST(CliRead, WordsBackToNumbers) {
    struct Case {
        std::vector<std::string> args;
        std::string input, out;
    };
    const std::vector<Case> cases = {
        {{"-l", "es", "--read"}, "dos mil veintiuno\n", "2.021\n"},
        {{"--read"}, "Two  Thousand Twenty One\r\n", "2,021\n"},  // case, blanks, a space for a hyphen, CR LF
        {{"--read", "-f", "plain"},
         "minus nine hundred ninety-nine trillion nine hundred ninety-nine billion nine hundred ninety-nine million "
         "nine hundred ninety-nine thousand nine hundred ninety-nine\n",
         "-999999999999999\n"},
        {{"-l", "ru", "-g", "f", "--read", "-f", "plain"}, "одна тысяча одна\n", "1001\n"},  // no stress marks
        {{"-l", "hi", "--read"}, "एक लाख तेईस हज़ार चार सौ छप्पन\n", "123,456\n"},
        {{"-l", "de", "--read", "-f", "plain"}, "eintausendeinhunderteins\nnull\n", "1101\n0\n"},
        {{"-c", "ES", "--read"},
         "mil doscientos treinta y cuatro euros, con cincuenta y seis céntimos\n",
         "1.234,56\n"},
        {{"-c", "US", "--read", "-f", "plain"}, "minus zero dollars and fifty cents\n", "-0.50\n"},
        {{"-c", "CN", "--read"}, "壹仟貳佰叄拾肆元伍角整\n", "1,234.50\n"},
        {{"--read"}, "one\n\n  \ntwo\n", "1\n\n\n2\n"},  // a blank line answered with a blank line
        {{"--read", "forty-two", "seven"}, "", "42\n7\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args, c.input);
        EXPECT_EQ(r.out, c.out) << c.input;
        EXPECT_EQ(r.status, 0) << c.input;
        EXPECT_EQ(r.err, "") << c.input;
    }
}

// Words that name no number: each line still answered where it stands, with the word and the
// character where reading stopped; control characters escaped; exit 1 and a count at the end.
TEST(CliRead, BadInputIsAnsweredLineByLine) {
    const std::string longLine = "two thousand " + std::string(100000, 'x');
    const std::string input = std::string("zwei\n") + "two 3\n" + "two\x01thousand\n" + "tw\xff" + "o\n" +
                              "\xed\xa0\x80\n" + longLine + "\n" + "minus\n" + "two thousand\n" + "seventy\x1b[31m\n" +
                              "one thousand thousand\n";
    const CliRun r = run({"--read"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "cannot read: \"zwei\" at character 1\n"
              "cannot read: \"3\" at character 5\n"
              "cannot read: \"two\\x01thousand\" at character 4\n"
              "cannot read: \"tw\xef\xbf\xbdo\" at character 1\n"
              "cannot read: \"\xef\xbf\xbd\" at character 1\n"
              "cannot read: \"" +
                  std::string(40, 'x') +
                  "\xe2\x80\xa6\" at character 14\n"
                  "cannot read: the words end too soon, at character 6\n"
                  "2,000\n"
                  "cannot read: \"seventy\\x1B[31m\" at character 8\n"
                  "cannot read: \"thousand\" at character 14\n");
    EXPECT_EQ(r.err, "velquorant-cli: 9 of 10 inputs cannot be read\n");
    // In rows the whole input is kept (escaped), and the bare value beside the number.
    EXPECT_EQ(run({"--read", "-f", "json"}, "two\x01\ntwelve\n").out,
              "{\"input\":\"two\\u0001\",\"number\":null,\"value\":null,\"note\":\"cannot read: \\\"two\\u0001\\\" at "
              "character 4\"}\n"
              "{\"input\":\"twelve\",\"number\":\"12\",\"value\":\"12\",\"note\":null}\n");
    EXPECT_EQ(run({"-l", "de", "--read", "-f", "csv", "--header"}, "zwölftausend\n\nzwei\n").out,
              "input,number,value,note\r\nzwölftausend,12.000,12000,\r\n,,,\r\nzwei,2,2,\r\n");
    // Blanks alone are a line with nothing to read; control characters alone are not.
    const CliRun controls = run({"--read", "-f", "tsv"}, " \t \n\x01\x02\n\x1b\n");
    EXPECT_EQ(controls.out,
              " \\t \t\t\t\n"
              "\\x01\\x02\t\t\tcannot read: \"\\x01\\x02\" at character 1\n"
              "\\x1B\t\t\tcannot read: \"\\x1B\" at character 1\n");
    EXPECT_EQ(controls.status, 1);
}

// Words are taken as the library and the Check Words dialog take them: a line break inside them
// (a lone CR, U+2028, U+2029; LF too in an argument) is a blank, and the blanks at either end are
// no part of them, so that words that end too soon end where their last word does.
TEST(CliRead, LineBreaksAndEndsAreTakenAsTheLibraryTakesThem) {
    struct Case {
        std::vector<std::string> args;
        std::string input, out;
    };
    const std::vector<Case> cases = {
        {{"--read"}, "one\xE2\x80\xA8hundred\none\rhundred\ntwo\xE2\x80\xA9thousand\n", "100\n100\n2,000\n"},
        {{"--read", "one\nhundred", "one\r", "\r\none"}, "", "100\n1\n1\n"},
        {{"--read"},
         "minus  \n\xE2\x80\xA8\n",
         "cannot read: the words end too soon, at character 6\ncannot read: no words\n"},
        {{"--check"},
         "-5\tminus  \n21\ttwenty \t\n21\ttwenty-one\xE2\x80\xA8\n",
         "cannot read the words: the words end too soon, at character 6; -5 needs \"minus five\"\n"
         "differs at character 7 (the words end there): the words say 20; 21 needs \"twenty-one\"\n"
         "ok\n"},
        // The word named at a difference ends at any blank the reader knows, an em space too.
        {{"--check"},
         "21\ttwenty\xE2\x80\x83two\n",
         "differs at character 8 (\"two\"): the words say 22; 21 needs \"twenty-one\"\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.args, c.input).out, c.out) << c.input;
}

// An input too long for the memory at hand: the answers before it are written, and the run ends
// with a message and exit 3, never an abort.
TEST(CliRead, AnInputBeyondTheMemoryEndsTheRunWithAMessage) {
    class Source final : public ByteSource {
      public:
        Result read(char* into, std::size_t room) override {
            if (reads_++ > 0) throw std::bad_alloc();
            const std::string first = "one\n";
            std::memcpy(into, first.data(), std::min(room, first.size()));
            return {first.size(), 0};
        }

      private:
        int reads_ = 0;
    } source;
    std::ostringstream out, err;
    StreamSink outSink(out), errSink(err);
    const char* argv[] = {"velquorant-cli", "--read"};
    EXPECT_EQ(runCli(2, argv, source, outSink, errSink), kExitInputOutput);
    EXPECT_EQ(out.str(), "1\n");
    EXPECT_EQ(err.str(), "velquorant-cli: line 2: out of memory; the output ends before it\n");
}

// Words of a number in another gender than the one chosen are refused, with the --gender that
// reads them; words no gender reads get no such hint.
TEST(CliRead, WordsOfAnotherGenderNameIt) {
    EXPECT_EQ(run({"-l", "es", "-g", "f", "--read"}, "veintiún mil\ndoscientos mil\n").out,
              "cannot read: the words end too soon, at character 13 (with --gender masculine they read as 21.000)\n"
              "cannot read: the words end too soon, at character 15 (with --gender masculine they read as "
              "200.000)\n");
    EXPECT_EQ(run({"-l", "ru", "-g", "f", "-f", "plain", "--check"}, "1\tоди́н\n1000\tодна́ ты́сяча\n").out,
              "cannot read the words: \"оди́н\" at character 3 (with --gender masculine they read as 1); 1 needs "
              "\"одна́\"\n"
              "cannot read the words: \"одна́\" at character 1; 1000 needs \"ты́сяча\"\n");
    EXPECT_EQ(run({"-c", "ES", "--read"}, "una euro\n").out, "cannot read: \"una\" at character 3\n");
}

// --check: "number<TAB>words", answered ok or with what differs and where.
TEST(CliCheck, NumbersAgainstTheirWords) {
    struct Case {
        std::vector<std::string> args;
        std::string input, out;
        int status;
    };
    const std::string en = "--thousand=,";
    // A number that reads as a fraction or an exponent, with these separators.
    const std::string readsInPart =
        "cannot read the number: with these separators it reads only in part, or with an exponent; *** Check your "
        "\"Thousand separator\"\n";
    const std::string decimalsLeftOut =
        "cannot read the number: (only the whole number is spelled: its decimals are left out)\n";
    const std::vector<Case> cases = {
        {{"--check", en}, "1234\tone thousand two hundred thirty-four\n", "ok\n", 0},
        {{"--check", en}, "1,234\tOne Thousand  two hundred thirty four\n", "ok\n", 0},
        {{"--check", en},
         "1234\tone thousand two hundred thirty-five\n",
         "differs at character 34 (\"thirty-five\"): the words say 1,235; 1234 needs \"one thousand two hundred "
         "thirty-four\"\n",
         1},
        {{"--check", en, "-f", "plain"},
         "-1234\tminus one thousand two hundred thirty\n",
         "differs at character 38 (the words end there): the words say -1230; -1234 needs \"minus one thousand two "
         "hundred thirty-four\"\n",
         1},
        {{"--check", en}, "12\tzwölf\n", "cannot read the words: \"zwölf\" at character 1; 12 needs \"twelve\"\n", 1},
        {{"--check", en}, "12a4\ttwelve\n", "cannot read the number: (is not a valid integer)\n", 1},
        {{"--check", en}, "1e30\ttwelve\n", "cannot read the number: (out of range)\n", 1},
        {{"--check", en}, "twelve\n", "cannot read: no tab between the number and the words\n", 1},
        {{"--check", en}, "\ttwelve\n", "cannot read: no number before the tab\n", 1},
        {{"--check", en}, ".\tzero\n", "cannot read the number: (is not a valid integer)\n", 1},
        {{"-c", "DE", "--check"},
         ",\tnull Euro und null Cent\n",
         "cannot read the number: (is not a valid number in this language)\n",
         1},
        {{"--check", en},
         "5\tfive\x07\n",
         "cannot read the words: \"five\\x07\" at character 5; 5 needs \"five\"\n",
         1},
        {{"-l", "ru", "-g", "f", "--check"}, "1001\tодна тысяча одна\n", "ok\n", 0},
        {{"-l", "ja", "--check"}, "20210\t弐万弐百拾\n", "ok\n", 0},
        {{"-l", "ja", "--check"},
         "20210\t二万二百十\n",
         "cannot read the words: \"二万二百十\" at character 1; 20210 needs \"弐万弐百拾\"\n",
         1},
        {{"-c", "ES", "--check"},
         "1.234,56\tmil doscientos treinta y cuatro euros, con cincuenta y siete céntimos\n",
         "differs at character 57 (\"siete\"): the words say 1.234,57; 1.234,56 needs \"mil doscientos treinta y "
         "cuatro euros, con cincuenta y seis céntimos\"\n",
         1},
        {{"-c", "US", "--check"}, "-0.50\tminus zero dollars and fifty cents\n", "ok\n", 0},
        {{"-c", "FR", "--check"}, "1000000000000000\tun euro\n", "cannot read the number: (out of range)\n", 1},
        // Groups are counted without the blank before the decimal separator, as the number is read.
        {{"-c", "US", "--check"},
         "12,34 .50\tone thousand two hundred thirty-four dollars and fifty cents\n"
         "12,345 .50\ttwelve thousand three hundred forty-five dollars and fifty cents\n",
         "cannot read the number: (Misplaced Thousand separator)\nok\n",
         1},
        // "." is no separator of these: "0.5" and "0.01" are spelled as 0, and are not checked.
        {{"--check", "-t", " ", "-d", ","}, "0.5\tzero\n", readsInPart, 1},
        {{"-c", "RU", "--check"},
         "0.01\tноль рублей и ноль копеек\n1 000,01\tты́сяча рубле́й и одна́ копе́йка\n",
         readsInPart + "ok\n",
         1},
        {{"--check", en}, "1\tone\n\n2\ttwo\n", "ok\n\nok\n", 0},
        {{"--check", en}, "1\tone\n \t\r\n\x02\n", "ok\n\ncannot read: no tab between the number and the words\n", 1},
        {{"--check", en}, "1\t \xC2\xA0\n", "cannot read the words: no words; 1 needs \"one\"\n", 1},
        // Words of another number than the one typed are never "ok": the speller would leave out
        // decimals, an exponent's reading or decimals beyond the currency's.
        {{"--check", en}, "1000.5\tone thousand\n", decimalsLeftOut, 1},
        {{"--check", en}, "1.5e2\tone hundred fifty\n", decimalsLeftOut, 1},
        {{"--check", en}, "1e3\tone thousand\n", readsInPart, 1},
        {{"--check", en}, "1000.00\tone thousand\n", "ok\n", 0},
        // The number is read as the default layout reads it: its thousand separators stand before
        // whole groups of three.
        {{"--check", en}, "1,00\tone hundred\n", "cannot read the number: (Misplaced Thousand separator)\n", 1},
        {{"--check", en},
         "12,34,567\tone million two hundred thirty-four thousand five hundred sixty-seven\n",
         "cannot read the number: (Misplaced Thousand separator)\n",
         1},
        {{"-l", "es", "-t", ".", "-d", ",", "--check"},
         "1.0000\tdiez mil\n",
         "cannot read the number: (Misplaced Thousand separator)\n",
         1},
        {{"-c", "US", "--check"},
         "1,234.569\tone thousand two hundred thirty-four dollars and fifty-six cents\n",
         "cannot read the number: (only 2 decimal digits are spelled: the rest, and decimals that are not digits, "
         "are left out)\n",
         1},
        {{"-c", "DE", "--check"},
         "5,x\tfünf Euro und null Cent\n",
         "cannot read the number: (only 2 decimal digits are spelled: the rest, and decimals that are not digits, "
         "are left out)\n",
         1},
        {{"-c", "US", "--check"},
         "1,234.560\tone thousand two hundred thirty-four dollars and fifty-six cents\n",
         "ok\n",
         0},  // zeros beyond the cents change nothing
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args, c.input);
        EXPECT_EQ(r.out, c.out) << c.input;
        EXPECT_EQ(r.status, c.status) << c.input;
    }
}

// A check writes no number in the language's own format: no status note says that it is written
// otherwise than the one typed.
TEST(CliCheck, NoNoteOnTheLanguagesWayOfWritingNumbers) {
    const CliRun r = run({"-l", "de", "-t", ",", "-d", ".", "--check"}, "5\tfünf\n1,000\tzweitausend\n");
    EXPECT_EQ(r.out, "ok\ndiffers at character 1 (\"zweitausend\"): the words say 2.000; 1,000 needs \"eintausend\"\n");
    EXPECT_EQ(r.err, "velquorant-cli: 1 of 2 inputs differ or cannot be read\n");
}

TEST(CliCheck, RowsNameTheResult) {
    const CliRun r = run({"--check", "--thousand=,", "-f", "tsv", "--header"},
                         "7\tseven\n1234\tone thousand two hundred thirty-five\nx\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "input\tresult\tsays\tneeds\tat\tnote\n"
              "7\\tseven\tok\t\t\t\t\n"
              "1234\\tone thousand two hundred thirty-five\tdiffers\t1,235\tone thousand two hundred thirty-four\t34\t"
              "differs at character 34 (\"thirty-five\"): the words say 1,235; 1234 needs \"one thousand two hundred "
              "thirty-four\"\n"
              "x\tcannot read\t\t\t\tcannot read: no tab between the number and the words\n");
    EXPECT_EQ(r.err, "velquorant-cli: 2 of 3 inputs differ or cannot be read\n");
    EXPECT_EQ(run({"--check", "-f", "json"}, "7\tseven\n").out,
              "{\"input\":\"7\\tseven\",\"result\":\"ok\",\"says\":null,\"needs\":null,\"at\":null,\"note\":null}\n");
}

// What the speller writes, the companion reads back, in every language and gender.
TEST(CliRead, ReadsBackWhatItWrites) {
    const std::string numbers = "0\n7\n-15\n101\n1001\n21000\n123456\n10000000\n-999999999999999\n";
    for (int language = 0; language < kLanguageCount; ++language)
        for (const char* gender : {"f", "m", "n"}) {
            const std::vector<std::string> choice = {"-l", std::to_string(language), "-g", gender};
            auto with = [&](std::vector<std::string> more) {
                more.insert(more.begin(), choice.begin(), choice.end());
                return more;
            };
            const CliRun words = run(with({"-w"}), numbers);
            ASSERT_EQ(words.status, 0);
            const CliRun back = run(with({"--read", "-f", "plain"}), words.out);
            EXPECT_EQ(back.out, numbers) << language << gender;
            EXPECT_EQ(back.status, 0);
            // And each number beside its own words checks out.
            std::string pairs, number, word;
            std::istringstream n(numbers), w(words.out);
            while (std::getline(n, number) && std::getline(w, word)) pairs += number + "\t" + word + "\n";
            const CliRun checked = run(with({"--check"}), pairs);
            EXPECT_EQ(checked.status, 0) << language << gender << checked.out;
        }
}

TEST(CliRead, UsageErrors) {
    const std::vector<std::vector<std::string>> cases = {
        {"--read", "--check"}, {"--read", "--find"},       {"--check", "--find"},
        {"--read", "--words"}, {"--format", "plain", "1"}, {"--read", "-c", "ES", "-g", "f"},
    };
    for (const auto& args : cases) EXPECT_EQ(run(args).status, kExitUsage) << args[0] << " " << args[1];
}

// The real executable, through a pipe, with bytes that are not UTF-8 and a NUL in the input.
TEST(CliProcess, StreamsStandardInput) {
    const std::string command = std::string("printf '42\\n\\377\\n4\\0002\\n' | ") + VELQUORANT_CLI_PATH +
                                " --language 'English (US)' --thousand , --decimal . --words 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[256];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string expected =
        "forty-two\n(\"\xef\xbf\xbd\" is not a valid number)\n(\"\\x00"
        "2\" is not a valid number)\n";
    EXPECT_EQ(out, expected);
}

std::string runProcess(const std::string& input, const std::string& args) {
    const std::string command = "printf '" + input + "' | " + VELQUORANT_CLI_PATH + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "(no process)";
    std::string out;
    char buf[256];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    pclose(pipe);
    return out;
}

// Each mode once through the real executable, as a script would call it.
TEST(CliProcess, EveryMode) {
    EXPECT_EQ(runProcess("1234\\n", "--language German --thousand . --decimal ,"),
              "1.234\neintausendzweihundertvierunddreißig\n\n");
    EXPECT_EQ(runProcess("2,5\\n", "--country Spain --thousand . --decimal ,"),
              "2,5\ndos euros, con cincuenta céntimos\n\n");
    EXPECT_EQ(runProcess("Total: 1,234 and 56.\\n", "--find --language 'English (US)' --thousand , --decimal ."),
              "1,234\none thousand two hundred thirty-four\n\n56\nfifty-six\n\n");
    EXPECT_EQ(runProcess("x 5,20 y\\n", "--find --country China --thousand . --decimal , --crlf"),
              "5.20\r\n伍元貳角整\r\n\r\n");
    EXPECT_EQ(runProcess("", "--list-languages | head -n 1"), "0\tca\tCatalan\n");
}

// The examples of the help and the README, through the real executable.
TEST(CliProcess, ReadAndCheck) {
    const std::string cli = VELQUORANT_CLI_PATH;
    struct Case {
        std::string command, out;
        int status;
    };
    const std::vector<Case> cases = {
        {"echo 'dos mil veintiuno' | " + cli + " -l es --read", "2.021\n", 0},
        {"printf '1234\\tone thousand two hundred thirty-five\\n' | " + cli + " --check",
         "differs at character 34 (\"thirty-five\"): the words say 1,235; 1234 needs \"one thousand two hundred "
         "thirty-four\"\n",
         1},
        {"printf '7\\tseven\\n' | " + cli + " --check", "ok\n", 0},
        {"printf 'two\\0three\\n\\355\\240\\200\\nfive\\n' | " + cli + " --read",
         "cannot read: \"two\\x00three\" at character 4\ncannot read: \"\xef\xbf\xbd\" at character 1\n5\n", 1},
        {"printf 'mil euros, con cero c\\303\\251ntimos\\n' | " + cli + " -c ES --read -f plain", "1000.00\n", 0},
    };
    for (const Case& c : cases) {
        FILE* pipe = popen((c.command + " 2>/dev/null").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buf[256];
        while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
        const int status = pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status)) << c.command;
        EXPECT_EQ(WEXITSTATUS(status), c.status) << c.command;
        EXPECT_EQ(out, c.out) << c.command;
    }
}

// A program that writes one line and waits for its answer gets it before it writes the next (and
// a person typing sees each answer at once): what is held is written whenever the companion would
// wait for more input. Without that the script would wait forever; the timeout ends it.
TEST(CliProcess, EachAnswerComesBeforeTheNextLineIsSent) {
    char path[] = "/tmp/velquorant-coprocess-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string script = std::string("d=$(mktemp -d)\nmkfifo \"$d/in\" \"$d/out\"\n") + VELQUORANT_CLI_PATH +
                               " --read -f plain <\"$d/in\" >\"$d/out\" &\n"
                               "exec 3>\"$d/in\" 4<\"$d/out\"\n"
                               "echo 'one hundred' >&3; read -r a <&4\n"
                               "echo 'zwei' >&3; read -r b <&4\n"
                               "exec 3>&-; wait\necho \"$a|$b\"\nrm -rf \"$d\"\n";
    ASSERT_EQ(write(fd, script.data(), script.size()), static_cast<ssize_t>(script.size()));
    close(fd);
    FILE* pipe = popen(("timeout 120 bash " + std::string(path) + " 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[256];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    pclose(pipe);
    std::remove(path);
    EXPECT_EQ(out, "100|cannot read: \"zwei\" at character 1\n");
}

TEST(CliProcess, UsageErrorStatus) {
    const std::string command = std::string(VELQUORANT_CLI_PATH) + " --language Klingon 1 >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace vq::cli

namespace vq::cli {
namespace {

// A failed write or read is never a success: the companion says why on standard error and exits
// with 3, for every kind of output (the words, --help, --version, the lists) and input (a directory,
// a closed descriptor).
TEST(CliProcess, ReadAndWriteErrorsAreReported) {
    const std::string cli = VELQUORANT_CLI_PATH;
    struct Case {
        std::string command;  // standard error goes to the pipe
        std::string message;
    };
    const std::string full = "write error: No space left on device";
    const std::vector<Case> cases = {
        {"echo 5 | " + cli + " --find 2>&1 >/dev/full", full},
        {"seq 1 100000 | " + cli + " -w 2>&1 >/dev/full", full},
        {cli + " --help 2>&1 >/dev/full", full},
        {cli + " --version 2>&1 >/dev/full", full},
        {cli + " --list-languages 2>&1 >/dev/full", full},
        {cli + " --list-countries 2>&1 >/dev/full", full},
        {cli + " -c ES -f csv 1 2>&1 >/dev/full", full},
        {cli + " -w 5 2>&1 >&-", "write error: Bad file descriptor"},
        {cli + " -w 2>&1 </", "read error: Is a directory"},
        {cli + " --find 2>&1 </", "read error: Is a directory"},
        {cli + " -w 2>&1 <&-", "read error: Bad file descriptor"},
    };
    for (const Case& c : cases) {
        FILE* pipe = popen(c.command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string err;
        char buf[256];
        while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) err.append(buf, n);
        const int status = pclose(pipe);
        ASSERT_TRUE(WIFEXITED(status)) << c.command;
        EXPECT_EQ(WEXITSTATUS(status), 3) << c.command;
        EXPECT_EQ(err, "velquorant-cli: " + c.message + "\n") << c.command;
    }
}

TEST(CliProcess, ExitStatusTellsWhetherEveryInputWasTranslated) {
    const std::string cli = VELQUORANT_CLI_PATH;
    const std::vector<std::pair<std::string, int>> cases = {
        {"printf '1\\n2\\n' | " + cli + " -w", 0},
        {"printf '1\\nx\\n' | " + cli + " -w", 1},
        {"printf '1e30\\n' | " + cli + " -f json", 1},
        {"echo no numbers | " + cli + " --find", 1},
        {cli + " -c ES 1.234,56", 0},
        {cli + " -c US 1.234,56", 1},
        {cli + " -l xx 1", 2},
    };
    for (const auto& [command, expected] : cases) {
        const int status = std::system((command + " >/dev/null 2>&1").c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), expected) << command;
    }
}

}  // namespace
}  // namespace vq::cli
