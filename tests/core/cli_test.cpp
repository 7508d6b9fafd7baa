// The command-line companion, run in-process on string streams and, end to end, as a process.

#include "cli/cli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/choices.h"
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

TEST(Cli, IntegerRequestLayout) {
    const CliRun r = run({"--language", "German", "--thousand", ".", "--decimal", ","}, "1.234.567\n1.2345\n12,75\n\n");
    EXPECT_EQ(r.out,
              "1.234.567\neine millionzweihundertvierunddreißigtausendfünfhundertsiebenundsechzig\n\n"
              "1.2345\n(Misplaced Thousand separator)\n\n"
              "12\nzwölf\n\n");
    EXPECT_EQ(run({"--crlf", "--thousand", ",", "--decimal", ".", "5"}).out, "5\r\nfive\r\n\r\n");
}

TEST(Cli, SeparatorNotesGoToStandardError) {
    const CliRun r = run({"--language", "English (US)", "--thousand", ".", "--decimal", ",", "1.234"});
    EXPECT_EQ(r.out, "1,234\none thousand two hundred thirty-four\n\n");
    EXPECT_EQ(r.status, 0) << "a note about the language's own separators is no failure";
    EXPECT_EQ(r.err, "velquorant-cli: number 1: *** Note the different spelling between your input and the output numbers.\n");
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
        {"--language", "Klingon", "1"}, {"--language", "22", "1"},
        {"--gender", "plural", "1"},    {"--thousand", "ab", "1"},
        {"--decimal", "", "1"},         {"--thousand", "'", "--decimal", "'", "1"},
        {"--no-such-option"},           {"--language"},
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
    EXPECT_TRUE(list.out.ends_with("\n21\tsv\tSwedish\n")) << list.out;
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
    EXPECT_EQ(france.err, "velquorant-cli: line 1: *** Note the differences between your input and the output format.\n");
    EXPECT_EQ(run({"--country", "canada (fr)", "--thousand", " ", "--decimal", ",", "1 000,01"}).out,
              "1 000,01\nmille dollars et un cent\n\n");
}

TEST(Cli, CountryUsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--country", "Atlantis", "1"},
                                                                  {"--country", "99", "1"},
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
    EXPECT_TRUE(list.out.ends_with("\n98\tZW\tZWE\tZWD\tZimbabwe\n")) << list.out;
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
    const std::string expected = "forty-two\n(\"\xef\xbf\xbd\" is not a valid number)\n(\"\\x00"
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

TEST(CliProcess, UsageErrorStatus) {
    const std::string command = std::string(VELQUORANT_CLI_PATH) + " --language Klingon 1 >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace vq::cli
