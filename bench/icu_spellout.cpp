// ICU's spell-out as a whole process, the peer of `velquorant-cli --words` in script/bench: reads
// one integer per line from standard input and writes its words in UTF-8, one line each, through
// one large buffer, as a small program built on ICU would.
//
//   icu_spellout LOCALE [RULESET] < numbers.txt > words.txt

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: icu_spellout LOCALE [RULESET] < numbers\n");
        return 2;
    }
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_SPELLOUT, icu::Locale(argv[1]), status);
    if (argc > 2) format.setDefaultRuleSet(icu::UnicodeString(argv[2]), status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "icu_spellout: %s\n", u_errorName(status));
        return 2;
    }
    static char input[1 << 16];
    std::setvbuf(stdin, input, _IOFBF, sizeof input);
    static char output[1 << 20];
    std::setvbuf(stdout, output, _IOFBF, sizeof output);
    icu::UnicodeString words;
    std::string utf8;
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        const std::int64_t value = std::strtoll(line, nullptr, 10);
        words.remove();
        format.format(static_cast<int64_t>(value), words);
        utf8.clear();
        words.toUTF8String(utf8);
        utf8 += '\n';
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
