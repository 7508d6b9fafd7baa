// cleanNumberText and spellInteger in every language and gender, with any separators.

#include "engine/engine.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vq::fuzz::Input in(data, size);
    vq::Session s = vq::fuzz::languageSession(in);
    std::u16string text = in.rest();
    std::u16string copy = text;
    vq::cleanNumberText(s, copy);
    const std::u16string words = vq::spellInteger(s, text);
    if (words.empty()) vq::fuzz::fail();
    if (text != copy) vq::fuzz::fail();  // cleaning is what spellInteger does to its text first
    if (words.front() != u'(') {         // words, not a note: tidy spaces
        if (words.front() == u' ' || words.find(u"  ") != std::u16string::npos) vq::fuzz::fail();
        // A plain integer regrouped in the language's format reads back to the same value.
        if (const auto plain = vq::readPlainInteger(text)) {
            vq::Session again = s;
            again.userThousandSeparator = s.currentLanguage.thousandSeparator;
            again.userDecimalSeparator = again.userThousandSeparator == u',' ? u'.' : u',';
            std::u16string grouped = text;
            vq::regroupNumber(again, grouped);
            vq::cleanNumberText(again, grouped);
            if (vq::readPlainInteger(grouped) != plain) vq::fuzz::fail();
        }
    }
    return 0;
}
