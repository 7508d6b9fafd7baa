// The settings file: how its text is read, how settings are written back, and text no program
// would write (garbage, huge files).

#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vq {
namespace {

using namespace std::string_literals;

// Bytes outside printable ASCII as \xNN, so that traces show blanks, breaks and NULs.
std::string shown(std::string_view text) {
    // A backslash in the text is passed through as it is, so the result is meant for reading a
    // trace and cannot be turned back into the original bytes.
    std::string out;
    for (const char c : text) {
        // Where char is signed, a byte such as 0xEF would be negative and "%02X" would print it
        // widened, as FFFFFFEF. The cast keeps it at 239 and the output at two digits.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            // An escape takes four characters and the closing NUL, so five of the eight bytes are
            // used.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", byte);
            out += buf;
        }
    }
    return out;
}

// Lowers A to Z byte by byte and leaves the rest alone, the same rule by which the settings file
// compares names. The random test uses it to find two sections that differ in letter case only.
// The argument is a copy, so the caller's string stays unchanged.
std::string folded(std::string name) {
    for (char& c : name) {
        // The explicit range keeps the locale out of it, unlike tolower, so the bytes of a UTF-8
        // letter are never altered.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

// ---------------------------------------------------------------------------------------------
// Reading

// A file up to the limit is read, one byte more is refused whole: no part of it is taken.
TEST(IniFileRead, FilesOverTheLimitAreRefused) {
    // These two lines take 16 bytes and give the test a key to look for once the file is filled
    // up.
    std::string bytes = "[Combos]\nLang=3\n";
    // The filler is one long run of semicolons, which reads as a comment line. It brings the size
    // to exactly kLargestFile without adding a key or section.
    bytes += std::string(IniFile::kLargestFile - bytes.size(), ';');
    // parseFile applies the limit and returns an empty optional for a refused file, while parse
    // hands back an IniFile directly.
    const std::optional<IniFile> atLimit = IniFile::parseFile(bytes);
    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(atLimit->readString("Combos", "Lang"), "3");
    bytes += ';';
    EXPECT_FALSE(IniFile::parseFile(bytes).has_value());
    // An empty file is accepted and differs from a refused one: the optional holds a file without
    // sections.
    EXPECT_TRUE(IniFile::parseFile("").has_value());
}

TEST(IniFileRead, NamesMatchWithoutRegardToAsciiLetterCase) {
    // The section and key names mix upper and lower case, and the last section uses letters beyond
    // ASCII, so the lookups below can tell ASCII folding from full Unicode folding.
    const IniFile ini = IniFile::parse("[Combos]\nlang=3\n[font]\nName=Arial\n[Ыы]\nÉtat=1\n");
    struct Case {
        std::string_view section, key;
        std::optional<std::string> expected;
    };
    // A key belongs to its own section only, names are not trimmed when looked up, and letters
    // beyond ASCII are compared as they are.
    const Case cases[] = {
        {"Combos", "lang", "3"},           {"combos", "Lang", "3"},           {"COMBOS", "LANG", "3"},
        {"cOmBoS", "lAnG", "3"},           {"FONT", "name", "Arial"},         {"Combos", "name", std::nullopt},
        {"font", "lang", std::nullopt},    {"Combo", "lang", std::nullopt},   {"Combos", "lan", std::nullopt},
        {"Combos ", "lang", std::nullopt}, {"Combos", " lang", std::nullopt}, {"Ыы", "État", "1"},
        {"ыы", "État", std::nullopt},      {"Ыы", "état", std::nullopt},      {"", "", std::nullopt},
    };
    // Both forms of readString are checked on every row. Without a fallback a missing key gives
    // nullopt, with one it gives the fallback, so value_or turns the one expectation into the
    // other.
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.section) + " / " + shown(c.key));
        EXPECT_EQ(ini.readString(c.section, c.key), c.expected);
        EXPECT_EQ(ini.readString(c.section, c.key, "fallback"), c.expected.value_or("fallback"));
    }
    EXPECT_TRUE(ini.hasSection("combos"));
    EXPECT_TRUE(ini.hasSection("FoNt"));
    EXPECT_FALSE(ini.hasSection("ыы"));
    EXPECT_FALSE(ini.hasSection("separators"));
}

// Blanks go first, then one pair of quotes, and what was inside the quotes is not trimmed again:
// from = " x " the value keeps its two inner blanks. A pair needs a quote at both ends and two
// separate characters, so a single quote stays as it is. Only the outer pair goes, which turns
// "a"b" into a"b and four quotes into two.
TEST(IniFileRead, ValuesLoseTheBlanksAroundThemAndOnePairOfQuotes) {
    struct Case {
        std::string line;
        std::string expected;  // the value of "lang"
    };
    const Case cases[] = {
        {"lang=3", "3"},
        {"  lang = 3 ", "3"},
        {"\tlang\t=\t3\t", "3"},
        {"lang=", ""},
        {"lang=   ", ""},
        {"lang = a b \t c ", "a b \t c"},
        {"lang==3", "=3"},
        {"lang=a=b", "a=b"},
        {"lang=;not a comment", ";not a comment"},
        {"lang=[x]", "[x]"},
        {"lang=\" \"", " "},
        {"lang= \" x \" ", " x "},
        {"lang=\"\"", ""},
        {"lang=\"", "\""},
        {"lang=\"x", "\"x"},
        {"lang=x\"", "x\""},
        {"lang=\"a\"b\"", "a\"b"},
        {"lang=\"\"\"\"", "\"\""},
        {"lang=\v3\f", "\v3\f"},      // only spaces and tabs are blanks
        {"lang=\u00A03", "\u00A03"},  // nor is a no-break space
        {"lang=ты́сяча", "ты́сяча"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.line));
        // Each line is read twice: once closed by a line feed, and once after a CRLF header with
        // the end of the text closing it. A last line without a break must give the same value.
        for (const std::string& text : {"[Combos]\n" + c.line + "\n", "[Combos]\r\n" + c.line}) {
            EXPECT_EQ(IniFile::parse(text).readString("Combos", "lang"), c.expected);
        }
    }
}

// Every text against the file it amounts to: what serialize gives after parse.
TEST(IniFileRead, LinesSectionsAndComments) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // CR, LF and CRLF each end a line. A section name runs from the first bracket to the first
    // closing one or, if there is none, to the end of the line, so "[a]b]" is "a" and "[s" is "s".
    // Comments, lines without an equals sign, lines without a key and keys ahead of the first
    // section are dropped, but a section without keys is kept.
    const Case cases[] = {
        {"", ""},
        {"\n\r\n  \t\n\r", ""},
        {"[s]", "[s]\n"},
        {"[s]\nk=1\nj=2\n", "[s]\nk=1\nj=2\n"},
        {"[s]\r\nk=1\r\nj=2\r\n", "[s]\nk=1\nj=2\n"},
        {"[s]\rk=1\rj=2", "[s]\nk=1\nj=2\n"},
        {"[s]\n\nk=1\n\n\r\n\nj=2", "[s]\nk=1\nj=2\n"},
        {"\xEF\xBB\xBF[s]\nk=1", "[s]\nk=1\n"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF[s]\nk=1", ""},  // only the first mark is skipped; the second starts a line
        {"[s]\n\xEF\xBB\xBFk=1", "[s]\n\xEF\xBB\xBFk=1\n"},
        {"  [ s ]  \n  k  =  1  ", "[s]\nk=1\n"},
        {"[s] trailing words\nk=1", "[s]\nk=1\n"},
        {"[s\nk=1", "[s]\nk=1\n"},
        {"[a]b]\nk=1", "[a]\nk=1\n"},
        {"[[a]\nk=1", "[[a]\nk=1\n"},
        {"[]\nk=1", "[]\nk=1\n"},
        {"k=0\nj=0\n[s]\nk=1", "[s]\nk=1\n"},  // keys before the first section
        {"[s]\n;k=0\n  ; j=0\nk=1", "[s]\nk=1\n"},
        {";[t]\n[s]\nk=1", "[s]\nk=1\n"},
        {"[s]\n# k=1", "[s]\n# k=1\n"},  // "#" starts no comment
        {"[s]\nno equals sign\n=orphan\n  =  orphan\nk=1", "[s]\nk=1\n"},
        {"[s]\nk=1\n[t]\n[u]\nj=2", "[s]\nk=1\n\n[t]\n\n[u]\nj=2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.text));
        // serialize gives one fixed form, with line feeds, no blanks around names and an empty
        // line between sections, so comparing its text compares the whole contents at once.
        EXPECT_EQ(IniFile::parse(c.text).serialize(), c.expected);
    }
}

TEST(IniFileRead, RepeatedSectionsMergeAndTheFirstValueOfAKeyWins) {
    // The repeats differ in letter case and come both within one block and in later blocks. Lang
    // is given four times and must stay 1, size stays 10 against the later 12, while color and
    // country are new and join the section that already exists.
    const IniFile ini = IniFile::parse(
        "[font]\nname=Arial\nsize=10\n"
        "[Combos]\nLang=1\nlang=2\nLANG = 3\n"
        "[FONT]\nsize=12\ncolor=-16777208\n"
        "[combos]\ncountry=95\nLang=4\n");
    // A merged section keeps the place and the spelling of its first appearance, so "FONT" and
    // "combos" do not show up.
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"font", "Combos"}));
    EXPECT_EQ(ini.readInteger("font", "size", 0), 10);
    EXPECT_EQ(ini.readInteger("font", "color", 0), -16777208);
    EXPECT_EQ(ini.readInteger("Combos", "lang", 0), 1);
    EXPECT_EQ(ini.readInteger("Combos", "country", 0), 95);
    EXPECT_EQ(ini.serialize(), "[font]\nname=Arial\nsize=10\ncolor=-16777208\n\n[Combos]\nLang=1\ncountry=95\n");
}

TEST(IniFileRead, NulAndBinaryBytesAreOrdinaryCharacters) {
    // The s suffix makes a std::string of the full literal; a plain literal would end at the first
    // NUL. The byte 0x01 after the closing bracket is ignored like any other trailing text.
    const IniFile ini = IniFile::parse("[s\0t]\x01\n\x80k\0=\0v\xFF\n[\xFF\xFE]\n\xC0=\xC1"s);
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"s\0t"s, "\xFF\xFE"}));
    // Letter case is still ignored for the letters after a NUL, so the comparison runs over the
    // full length of the name.
    EXPECT_EQ(ini.readString("S\0T"s, "\x80K\0"s), "\0v\xFF"s);
    EXPECT_EQ(ini.readString("\xFF\xFE", "\xC0"), "\xC1");
    // If a NUL ended a name, the first section would be found as "s".
    EXPECT_FALSE(ini.hasSection("s"));
}

// ---------------------------------------------------------------------------------------------
// Integers

TEST(IniFileInteger, DecimalAndHexadecimalOrTheDefault) {
    // No row has 777 as its real value, so getting it back can only mean that the text was
    // refused.
    constexpr std::int32_t kDefault = 777;
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        std::string value;
        std::int32_t expected;
    };
    // A decimal number has to fit into 32 signed bits and is refused, not clamped, beyond them.
    // Hexadecimal gives the bit pattern instead: 0xFF000008 is 4278190088, less 4294967296 makes
    // -16777208, yet 4278190088 written in decimal is refused. Leading zeros do not count against
    // the size. A sign cannot be combined with a hexadecimal prefix, and one stray character
    // refuses the whole value, so "12abc" is not read as 12.
    const Case cases[] = {
        {"0", 0},
        {"5", 5},
        {"95", 95},
        {"-5", -5},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"  42  ", 42},
        {"\"42\"", 42},
        {"-16777208", -16777208},
        {"-16777211", -16777211},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"2147483648", kDefault},
        {"-2147483649", kDefault},
        {"4278190088", kDefault},
        {"18446744073709551616", kDefault},
        {"99999999999999999999999999999999", kDefault},
        {"0x10", 16},
        {"0X1f", 31},
        {"$FF", 255},
        {"$ff", 255},
        {"0x0", 0},
        {"0xFF000008", -16777208},
        {"$FF000005", -16777211},
        {"0xFFFFFFFF", -1},
        {"0x7FFFFFFF", kMax},
        {"0x80000000", kMin},
        {"0x00000000000000FF", 255},
        {"0x100000000", kDefault},
        {"$10000000000000000", kDefault},
        {"0x", kDefault},
        {"0X", kDefault},
        {"$", kDefault},
        {"0x-1", kDefault},
        {"0x+1", kDefault},
        {"-0x10", kDefault},
        {"-$10", kDefault},
        {"$ 1", kDefault},
        {"0xG", kDefault},
        {"0x1G", kDefault},
        {"0b101", kDefault},
        {"x10", kDefault},
        {"12abc", kDefault},
        {"1 2", kDefault},
        {"1.5", kDefault},
        {"1,000", kDefault},
        {"1e3", kDefault},
        {"", kDefault},
        {"\"\"", kDefault},
        {"-", kDefault},
        {"+", kDefault},
        {"+-5", kDefault},
        {"-+5", kDefault},
        {"--5", kDefault},
        {"abc", kDefault},
        {"Arial", kDefault},
        {"\xD9\xA3", kDefault},      // ARABIC-INDIC DIGIT THREE
        {"\xEF\xBC\x91", kDefault},  // FULLWIDTH DIGIT ONE
        {"1\0"s, kDefault},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.value));
        // The value goes through parse first, which is why blanks and a pair of quotes around 42
        // do no harm: they are gone before the digits are read.
        const IniFile ini = IniFile::parse("[font]\ncolor=" + c.value + "\n");
        EXPECT_EQ(ini.readInteger("font", "color", kDefault), c.expected);
    }
    // A missing key and a missing section give the caller's default just like an unreadable value.
    const IniFile empty = IniFile::parse("[font]\n");
    EXPECT_EQ(empty.readInteger("font", "color", -16777208), -16777208);
    EXPECT_EQ(empty.readInteger("bkgrnd", "color", -16777211), -16777211);
}

TEST(IniFileInteger, WrittenInDecimalAndReadBack) {
    // Both ends of the range are included because the smallest value, -2147483648, has no positive
    // counterpart in 32 bits, which a conversion that handles sign and digits apart can get wrong.
    const std::int32_t values[] = {
        0,
        1,
        -1,
        5,
        95,
        255,
        -16777208,
        -16777211,
        std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(),
    };
    for (const std::int32_t value : values) {
        SCOPED_TRACE(value);
        IniFile ini;
        EXPECT_TRUE(ini.writeInteger("bkgrnd", "color", value));
        const std::string text = ini.serialize();
        EXPECT_EQ(text, "[bkgrnd]\ncolor=" + std::to_string(value) + "\n");
        // The default 12345 is not among the values, so a key that was lost cannot pass as read.
        // The names are asked for in another letter case than they were written in.
        EXPECT_EQ(IniFile::parse(text).readInteger("BKGRND", "Color", 12345), value);
    }
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST(IniFileWrite, ANewFileHoldsTheSectionsInFirstWrittenOrder) {
    IniFile ini;
    EXPECT_TRUE(ini.writeString("Velquorant", "Copyryght", "(c) the Velquorant authors"));
    EXPECT_TRUE(ini.writeInteger("Combos", "Lang", 5));
    EXPECT_TRUE(ini.writeInteger("Combos", "country", 95));
    EXPECT_TRUE(ini.writeInteger("Combos", "gender", 2));
    // The only character is a blank, which a reader would trim away, so the expected text below
    // has it in quotes. The decimal point after it needs none.
    EXPECT_TRUE(ini.writeString("separators", "thousand", " "));
    EXPECT_TRUE(ini.writeString("separators", "decimal", "."));
    EXPECT_TRUE(ini.writeString("font", "name", "Arial"));
    EXPECT_TRUE(ini.writeInteger("font", "size", 10));
    EXPECT_TRUE(ini.writeInteger("font", "color", -16777208));
    EXPECT_TRUE(ini.writeInteger("bkgrnd", "color", -16777211));
    EXPECT_TRUE(ini.writeInteger("font", "charset", 0));  // a later write to an earlier section stays in it
    // Order follows the first write to a section, not the last, so the late charset does not move
    // "font" behind "bkgrnd". Within the section it goes to the end, after color.
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"Velquorant", "Combos", "separators", "font", "bkgrnd"}));
    EXPECT_EQ(ini.serialize(),
              "[Velquorant]\nCopyryght=(c) the Velquorant authors\n\n"
              "[Combos]\nLang=5\ncountry=95\ngender=2\n\n"
              "[separators]\nthousand=\" \"\ndecimal=.\n\n"
              "[font]\nname=Arial\nsize=10\ncolor=-16777208\ncharset=0\n\n"
              "[bkgrnd]\ncolor=-16777211\n");
}

TEST(IniFileWrite, AnExistingKeyIsReplacedWhereItStandsInTheWrittenSpelling) {
    // Reading already merges "combos" and "Combos" into one section with lang, country and gender,
    // and drops the comment, so the writes start from two sections and four keys.
    IniFile ini =
        IniFile::parse("; written by hand\n[combos]\nlang=1\ncountry = 2\n\n[font]\nsize=9\n[Combos]\ngender=0\n");
    // The key stays first in its section but takes the spelling of this call, and so does the
    // section header: "[combos]" with "lang" becomes "[Combos]" with "Lang".
    EXPECT_TRUE(ini.writeInteger("Combos", "Lang", 7));
    EXPECT_TRUE(ini.writeString("FONT", "size", "10"));
    EXPECT_TRUE(ini.writeString("Combos", "Gender", "2"));
    EXPECT_TRUE(ini.writeString("bkgrnd", "color", "0"));
    // The section is no longer the last one by now, since "bkgrnd" was just added, yet the new key
    // must join the end of "Combos".
    EXPECT_TRUE(ini.writeString("Combos", "extra", "x"));
    EXPECT_EQ(ini.serialize(),
              "[Combos]\nLang=7\ncountry=2\nGender=2\nextra=x\n\n"
              "[FONT]\nsize=10\n\n"
              "[bkgrnd]\ncolor=0\n");
    EXPECT_EQ(ini.readInteger("combos", "lang", -1), 7);
}

TEST(IniFileWrite, AValueWithALineBreakIsRefusedAndChangesNothing) {
    const std::string original = "[s]\nk=old\n";
    // A break inside a value would start a new line when the file is read back: "new\nk=evil"
    // would turn into a second key line and "new\r[t]" would open a section. A break at either
    // end, or alone, is refused in the same way and not trimmed off.
    const std::string values[] = {"new\nk=evil", "new\r[t]", "\r\n", "\n", "\r", "new\n", " \n "};
    for (const std::string& value : values) {
        SCOPED_TRACE(shown(value));
        // The section "t" does not exist yet, so a write that created it before checking the value
        // would leave an empty "[t]" behind and fail the comparison.
        for (const std::string_view section : {"s", "t"}) {
            IniFile ini = IniFile::parse(original);
            EXPECT_FALSE(ini.writeString(section, "k", value));
            // The key "k" exists and would be replaced, "j" would be added; neither path may touch
            // the file.
            EXPECT_FALSE(ini.writeString(section, "j", value));
            EXPECT_EQ(ini.serialize(), original);
        }
    }
}

TEST(IniFileWrite, ANameThatWouldNotReadBackIsRefusedAndChangesNothing) {
    const std::string original = "[s]\nk=old\n";
    struct Case {
        std::string section, key;
    };
    // Each name would come back as something else. "a]b" would end at the bracket and read as "a",
    // " s" would lose its blank, a key "a=b" would split into key "a" and value "b=v", ";k" would
    // become a comment and "[k" a section, and a line without a key would be skipped.
    const Case cases[] = {
        {"a]b", "k"}, {"s]", "k"}, {"]", "k"},   {"a\nb", "k"}, {"s\r", "k"},  {" s", "k"},  {"s ", "k"}, {"\ts", "k"},
        {" ", "k"},   {"s", ""},   {"s", "a=b"}, {"s", "="},    {"s", "k="},   {"s", ";k"},  {"s", "[k"}, {"s", "[k]"},
        {"s", " k"},  {"s", "k "}, {"s", "k\t"}, {"s", " "},    {"s", "k\nj"}, {"s", "k\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(shown(c.section) + " / " + shown(c.key));
        IniFile ini = IniFile::parse(original);
        EXPECT_FALSE(ini.writeString(c.section, c.key, "v"));
        // Writing an integer has to refuse the same names, although digits and a minus sign could
        // never be the cause.
        EXPECT_FALSE(ini.writeInteger(c.section, c.key, 1));
        EXPECT_EQ(ini.serialize(), original);
    }
}

// Names other than the program's own that the format can still hold.
TEST(IniFileWrite, UnusualNamesReadBack) {
    // These look odd but are unambiguous: the opening bracket is taken off first and the name runs
    // to the closing one, so "[[x]" gives "[x" and "[;x]" is not a comment. An empty name is
    // written as "[]".
    const std::string sections[] = {"", "a b", "[x", "a[b", "x=y", ";x", "\"q\"", "ты́сяча", "\xFF\x00"s};
    // A bracket matters only as the first character of a key when it opens a section, so "k[" and
    // "]" are allowed, and so is a semicolon that does not come first.
    const std::string keys[] = {"a b", "k]", "]", "a;b", "\"k\"", "k[", "#", "ты́сяча", "\x01\x00"s};
    IniFile ini;
    int n = 0;
    for (const std::string& section : sections) {
        for (const std::string& key : keys) {
            SCOPED_TRACE(shown(section) + " / " + shown(key));
            // Each of the 81 pairs gets its own number, so a key that lands in the wrong section
            // or replaces another one is noticed.
            EXPECT_TRUE(ini.writeInteger(section, key, ++n));
        }
    }
    const IniFile back = IniFile::parse(ini.serialize());
    EXPECT_EQ(back.sections(), std::vector<std::string>(std::begin(sections), std::end(sections)));
    // The count starts over and the loops run in the same order, so each pair expects the number
    // it was given. The default 0 was never written.
    n = 0;
    for (const std::string& section : sections) {
        for (const std::string& key : keys) {
            SCOPED_TRACE(shown(section) + " / " + shown(key));
            EXPECT_EQ(back.readInteger(section, key, 0), ++n);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Values that keep their blanks

TEST(IniFileQuoting, ASpaceSeparatorIsWrittenQuotedAndComesBack) {
    IniFile ini;
    EXPECT_TRUE(ini.writeString("separators", "thousand", " "));
    EXPECT_TRUE(ini.writeString("separators", "decimal", ","));
    const std::string text = ini.serialize();
    // Quotes are added only where they are needed: the blank gets them, the comma does not.
    EXPECT_EQ(text, "[separators]\nthousand=\" \"\ndecimal=,\n");
    const IniFile back = IniFile::parse(text);
    // The fallback "." differs from both stored values, so a lost key cannot look like a correct
    // one.
    EXPECT_EQ(back.readString("separators", "thousand", "."), " ");
    EXPECT_EQ(back.readString("separators", "decimal", "."), ",");
}

TEST(IniFileQuoting, AnUnquotedFileReadsAsBefore) {
    // The thousand separator is a bare blank after the equals sign, which is trimmed like any
    // other, while the blanks inside the font name stay.
    const IniFile ini = IniFile::parse("[separators]\r\nthousand= \r\ndecimal=,\r\n[font]\r\nname=Times New Roman\r\n");
    EXPECT_EQ(ini.readString("separators", "thousand"), "");  // the blank is lost: the key stands, empty
    EXPECT_EQ(ini.readString("separators", "decimal"), ",");
    EXPECT_EQ(ini.readString("font", "name"), "Times New Roman");
    // An empty value is written with nothing after the equals sign, so writing this file again
    // does not bring the lost blank back.
    EXPECT_EQ(ini.serialize(), "[separators]\nthousand=\ndecimal=,\n\n[font]\nname=Times New Roman\n");
}

TEST(IniFileQuoting, EveryValueWithoutLineBreaksReadsBackTheSame) {
    // Values that already have a quote at both ends are the hard ones: the reader takes one pair
    // off, so they need a further pair around them to come back whole. The two long values check
    // that length changes nothing, and one of them consists almost entirely of quotes.
    const std::string values[] = {
        "",
        " ",
        "  ",
        "\t",
        " \t ",
        " a",
        "a ",
        " a ",
        "a b",
        "\"",
        "\"\"",
        "\"\"\"",
        "\"a\"",
        "\" a \"",
        "\" ",
        " \"",
        "\"a",
        "a\"",
        "a\"b",
        "=",
        "a=b",
        "==",
        "[",
        "[s]",
        "]",
        ";",
        "; comment",
        "#",
        "ты́сяча",
        " ты́сяча ",
        "\xC2\xA0",
        "\xE2\x80\xAF",
        "\xEF\xBB\xBF",
        "\xFF\xFE\x80",
        "\0"s,
        "a\0b"s,
        " \0 "s,
        "\x01\x7F\v\f",
        "0x10",
        "-16777208",
        std::string(100000, 'x'),
        " " + std::string(100000, '"') + " ",
    };
    for (const std::string& value : values) {
        // Only the first 40 bytes go into the trace, as two of the values are about 100000 bytes
        // long.
        SCOPED_TRACE(shown(value.substr(0, 40)));
        IniFile ini;
        // The keys before and after show that the value neither runs into the next line nor
        // disturbs the one ahead of it.
        EXPECT_TRUE(ini.writeString("s", "before", "1"));
        EXPECT_TRUE(ini.writeString("s", "k", value));
        EXPECT_TRUE(ini.writeString("s", "after", "2"));
        const std::string text = ini.serialize();
        const IniFile back = IniFile::parse(text);
        EXPECT_EQ(back.readString("s", "k"), value);
        EXPECT_EQ(back.readString("s", "before"), "1");
        EXPECT_EQ(back.readString("s", "after"), "2");
        EXPECT_EQ(back.sections(), std::vector<std::string>{"s"});
        // Writing the file that was read back must give the same text again, so quotes do not pile
        // up with each save.
        EXPECT_EQ(back.serialize(), text);
    }
}

// ---------------------------------------------------------------------------------------------
// Text no program wrote

// Random text rich in the format's own characters: whatever is read must be a file that reads
// back as itself, with every section once.
TEST(IniFileHostile, RandomBytesGiveAFileThatReadsBackAsItself) {
    // The alphabet has the brackets, signs, breaks and blanks of the format, a NUL, letters in
    // both cases to provoke merging, and the bytes of a byte order mark and of a Cyrillic letter,
    // which random picks often leave incomplete.
    const std::string alphabet = "[]=;\"\r\n \t\0aAbBzZ\xEF\xBB\xBF\xD1\x8B\xFF"s;
    // The fixed seed gives the same texts on every run with the same standard library, so a
    // failure can be repeated.
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 2000)(random), '\0');
        for (char& c : text) {
            // The range goes four past the 22 bytes of the alphabet, so about 4 picks in 26 fall
            // outside it and take a random byte instead.
            const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, alphabet.size() + 3)(random);
            c = pick < alphabet.size() ? alphabet[pick] : static_cast<char>(random());
        }
        SCOPED_TRACE(shown(text));
        const IniFile ini = IniFile::parse(text);
        const std::string once = ini.serialize();
        // The first reading may drop much of the text, but what it keeps must survive a second one
        // unchanged.
        EXPECT_EQ(IniFile::parse(once).serialize(), once);
        std::set<std::string> distinct;
        for (const std::string& section : ini.sections()) {
            EXPECT_TRUE(ini.hasSection(section));
            // insert reports false if the folded name is already there, which would mean two
            // sections that should have been merged.
            EXPECT_TRUE(distinct.insert(folded(section)).second);
        }
    }
}

TEST(IniFileHostile, HundredMegabytesReadInOnePass) {
    constexpr std::size_t kLineLength = 1000;
    constexpr std::size_t kLines = 100'000;
    std::string text = "\xEF\xBB\xBF[big]\r\n";
    // The 200 spare bytes cover the header and the few lines added at the end, so the text does
    // not have to move while it grows.
    text.reserve(kLines * kLineLength + 200);
    // "k0000000=" takes 9 bytes and the break 2, so 989 letters fill the line to exactly 1000
    // bytes, and 100000 lines reach the hundred million.
    std::string line = "k0000000=" + std::string(kLineLength - 11, 'v') + "\r\n";
    const std::string value = line.substr(9, kLineLength - 11);
    for (std::size_t i = 0; i < kLines; ++i) {
        // Writes i into the seven digits of the key from right to left. For 42, position 7 gets
        // "2", position 6 gets "4" and the others "0", which gives k0000042. Old digits are
        // overwritten, so the line can be used again.
        for (std::size_t n = i, d = 7; d > 0; --d, n /= 10) line[d] = static_cast<char>('0' + n % 10);
        text += line;
    }
    // The late repeat of the first key must lose to the value read a hundred megabytes earlier,
    // and "[BIG]" must lead back to the first section.
    text += "K0000000=later\n[BIG]\nlast=1\n[other]\nk=2";
    ASSERT_GE(text.size(), 100'000'000u);

    const IniFile ini = IniFile::parse(text);
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"big", "other"}));
    EXPECT_EQ(ini.readString("big", "k0000000"), value);
    EXPECT_EQ(ini.readString("big", "K0099999"), value);
    // The last key written is k0099999, so this is the first number without a line.
    EXPECT_EQ(ini.readString("big", "k0100000"), std::nullopt);
    EXPECT_EQ(ini.readInteger("big", "last", 0), 1);
    EXPECT_EQ(ini.readInteger("other", "k", 0), 2);
}

// Every key written twice, in sections that each recur hundreds of times.
TEST(IniFileHostile, ManyRepeatedSectionsAndKeys) {
    constexpr int kKeys = 100'000;
    constexpr int kSections = 997;
    std::string text;
    // The second round repeats each key with the opposite sign, so a later value that won would
    // show up as negative.
    for (const int sign : {1, -1}) {
        for (int i = 0; i < kKeys; ++i) {
            // The remainder spreads the keys over 997 sections, and since consecutive keys go to
            // different sections, each one opens a new header. Key 998, for example, belongs to
            // S1.
            text += "[S" + std::to_string(i % kSections) + "]\nk" + std::to_string(i) + "=" + std::to_string(sign * i);
            text += "\r\n\r\n";
        }
    }
    const IniFile ini = IniFile::parse(text);
    const std::vector<std::string> names = ini.sections();
    ASSERT_EQ(names.size(), std::size_t{kSections});
    // The first 997 keys name the sections S0 to S996 in turn, and that order must outlast all the
    // later repeats.
    for (int s = 0; s < kSections; ++s) EXPECT_EQ(names[s], "S" + std::to_string(s));
    int wrong = 0;
    for (int i = 0; i < kKeys; ++i) {
        // Mismatches are counted and checked once, so a broken reader gives one failure and not a
        // hundred thousand. A missing key reads as -1, which equals no i and is counted too.
        wrong += ini.readInteger("s" + std::to_string(i % kSections), "K" + std::to_string(i), -1) != i;
    }
    EXPECT_EQ(wrong, 0);
    // Key 1 is in S1, so finding it here would mean that keys are shared between sections.
    EXPECT_FALSE(ini.readString("S0", "k1").has_value());
}

TEST(IniFileHostile, VeryLongLinesAndManyEmptyOnes) {
    const std::string longValue(16'000'000, 'x');
    // There is no break at the end, so the value has to run to the last byte of the text.
    const IniFile oneLine = IniFile::parse("[s]\nk=" + longValue);
    EXPECT_EQ(oneLine.readString("s", "k"), longValue);

    const std::string longName(4'000'000, 'N');
    const IniFile longNames = IniFile::parse("[" + longName + "]\n" + longName + "=1\n");
    EXPECT_EQ(longNames.readInteger(longName, longName, 0), 1);

    // The bracket is never closed and the text ends with the name, which still makes a section.
    const IniFile unfinished = IniFile::parse("[" + longName);
    EXPECT_EQ(unfinished.sections(), std::vector<std::string>{longName});

    std::string breaks;
    for (int i = 0; i < 1'000'000; ++i) breaks += "\r\n";
    // Together with the CRLF pairs this makes four million bytes of breaks in all three styles,
    // and at the seam a lone CR meets a LF.
    breaks += std::string(1'000'000, '\r') + std::string(1'000'000, '\n');
    // The breaks come before the section, between section and key, and after the key. An empty
    // line must not close the section, or the key would be lost.
    const IniFile empty = IniFile::parse(breaks + "[s]" + breaks + "k=1" + breaks);
    EXPECT_EQ(empty.serialize(), "[s]\nk=1\n");
}

}  // namespace
}  // namespace vq
