// The Integers tab's request: any input, language and separators.

#include "engine/engine.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vq::fuzz::Input in(data, size);
    vq::Session s = vq::fuzz::languageSession(in);
    s.inputText = in.rest();
    const std::u16string input = s.inputText;
    vq::translateIntegerInput(s);
    if (s.inputText != input) vq::fuzz::fail();
    if (!input.empty() && s.outputText.find(u"\r\n") == std::u16string::npos) vq::fuzz::fail();
    // The key filter never accepts a character that is not a digit, sign or separator (any of the
    // three spaces standing for a space thousand separator).
    const char16_t key = input.empty() ? u'x' : input.back();
    if (vq::acceptInputKey(s, input, input.size() / 2, key) && !vq::isAsciiDigit(key) && key != u'-' &&
        !vq::isThousandSeparator(s.userThousandSeparator, key) && key != s.userDecimalSeparator && key != 0x08 &&
        key != 0x16 && key != 0x03 && key != 0x18)
        vq::fuzz::fail();
    return 0;
}
