// Every number of a text: the finder keeps every digit, and both list translations answer.

#include "clipboard/numbers.h"
#include "currency/countries.h"
#include "engine/engine.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vq::fuzz::Input in(data, size);
    vq::Session s;
    s.currentLanguage = vq::buildLanguage(static_cast<vq::LanguageId>(in.byte() % vq::kLanguageCount));
    const int country = in.byte() % vq::kCountryCount;
    s.decimalSeparatorInNumber = in.byte() % 2 == 1;
    s.userThousandSeparator = in.separator();
    s.userDecimalSeparator = in.separator();
    const std::u16string text = in.rest();

    std::u16string digitsOfText, digitsOfTokens;
    for (char16_t c : text)
        if (vq::isAsciiDigit(c)) digitsOfText += c;
    for (auto token : vq::findNumbers(s, text))
        for (char16_t c : token)
            if (vq::isAsciiDigit(c)) digitsOfTokens += c;
    // A separator that is itself a digit is the user's declaration that it separates; only then
    // may a digit stay out of the numbers.
    const bool digitSeparator = vq::isAsciiDigit(s.userThousandSeparator) || vq::isAsciiDigit(s.userDecimalSeparator);
    if (!digitSeparator && digitsOfText != digitsOfTokens) vq::fuzz::fail();

    vq::Session piecewise = s;
    const vq::ListTranslation integers = vq::translateIntegerList(s, text);
    if (!digitSeparator && integers.found != !digitsOfText.empty()) vq::fuzz::fail();
    // Given out in pieces, the list is the same text, cut only where an entry ends.
    std::u16string joined;
    const vq::ListTranslation inPieces =
        vq::translateIntegerList(piecewise, text, {}, [&joined](std::u16string_view piece) {
            if (!piece.ends_with(u"\r\n\r\n")) vq::fuzz::fail();
            joined += piece;
        });
    if (joined != integers.text || inPieces.found != integers.found || !inPieces.text.empty()) vq::fuzz::fail();
    vq::applyCountry(s, country);
    const vq::ListTranslation amounts = vq::translateCurrencyList(s, text);
    if (amounts.found && amounts.text.empty()) vq::fuzz::fail();
    const vq::ListTranslation again = vq::retranslateIntegerList(s, integers.text, u',', u'.');
    if (again.found && again.text.empty()) vq::fuzz::fail();
    return 0;
}
