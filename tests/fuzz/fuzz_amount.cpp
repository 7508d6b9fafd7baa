// spellAmount in every country, with the two usual separator sets or any other.

#include "currency/amount.h"
#include "currency/countries.h"
#include "engine/engine.h"
#include "fuzz_input.h"

// Drives spellAmount with a country, separators and text cut from one input. The bytes are read in
// a fixed order, country, separator set, any free separators, then the text, so reordering the
// reads changes what a stored input means.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vq::fuzz::Input in(data, size);
    vq::Session s;
    s.decimalSeparatorInNumber = true;
    vq::applyCountry(s, in.byte() % vq::kCountryCount);
    const std::uint8_t set = in.byte();
    if (set % 3 == 0) {
        s.userThousandSeparator = u'.';
        s.userDecimalSeparator = u',';
    } else if (set % 3 == 1) {
        s.userThousandSeparator = u',';
        s.userDecimalSeparator = u'.';
    } else {
        s.userThousandSeparator = in.separator();
        s.userDecimalSeparator = in.separator();
    }
    const std::u16string amount = in.rest();
    const std::u16string result = vq::spellAmount(s, amount);
    if (result.find(u"\r\n") == std::u16string::npos) vq::fuzz::fail();
    // The bracketed line is demanded only when the two genders differ; otherwise either outcome
    // passes.
    if (s.currentGender != s.currentCountry.subunitGender && result.find(u"\r\n(") == std::u16string::npos)
        vq::fuzz::fail();
    return 0;
}
