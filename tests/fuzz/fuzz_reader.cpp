// readWords and readAmountWords on any text in every language, gender and country: a value only
// within range, words that spell it again, a refusal inside the text; and the words of a value
// the bytes choose, changed where the bytes say, read back to that value when unchanged. And the
// check of a number against words: offsets and marks inside their texts, a verdict that fits.

#include <algorithm>
#include <cstring>

#include "currency/countries.h"
#include "engine/engine.h"
#include "fuzz_input.h"
#include "reader/amount_reader.h"
#include "reader/word_check.h"
#include "reader/word_reader.h"

namespace {

void checkReading(const vq::Session& s, std::u16string_view text) {
    const vq::LanguageId id = s.currentLanguage.languageId;
    const vq::WordReading r = vq::readWords(text, id, s.currentGender);
    if (r.ok) {
        if (r.value > vq::kLargestSpelled || r.value < -vq::kLargestSpelled) vq::fuzz::fail();
        if (vq::firstDifference(text, vq::spellValue(s, r.value), id) != std::u16string_view::npos) vq::fuzz::fail();
    } else {
        if (r.errorOffset > text.size()) vq::fuzz::fail();
        if (!r.errorWord.empty() && text.find(r.errorWord) == std::u16string_view::npos) vq::fuzz::fail();
    }
}

// A number (its first units, as many as the first unit says, up to 24) and words (the rest).
void checkPair(const vq::Session& s, std::u16string_view text) {
    const std::size_t cut = text.empty() ? 0 : std::min<std::size_t>(text[0] % 25, text.size() - 1);
    const std::u16string_view number = text.empty() ? text : text.substr(1, cut);
    const std::u16string_view words = text.empty() ? text : text.substr(1 + cut);
    const vq::WordCheck c = vq::checkWords(s, number, words);
    using V = vq::WordCheckVerdict;
    if (c.wordsMark.begin > c.wordsMark.end || c.wordsMark.end > words.size()) vq::fuzz::fail();
    if (c.neededMark.begin > c.neededMark.end || c.neededMark.end > c.neededWords.size()) vq::fuzz::fail();
    if (c.differenceAt > words.size() || c.stopOffset > words.size()) vq::fuzz::fail();
    if ((c.verdict == V::Differ) != !c.said.empty()) vq::fuzz::fail();
    if (c.verdict == V::NumberRefused && (!c.neededWords.empty() || c.numberNote.empty())) vq::fuzz::fail();
    if ((c.verdict == V::Agree || c.verdict == V::Differ || c.verdict == V::WordsUnreadable) && c.neededWords.empty())
        vq::fuzz::fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vq::fuzz::Input in(data, size);
    const std::uint8_t mode = in.byte();
    vq::Session s = vq::fuzz::languageSession(in);
    if (mode % 4 == 3) {  // a number and words checked against each other, as integers or amounts
        if (in.byte() % 2 == 1) {
            vq::applyCountry(s, in.byte() % vq::kCountryCount);
            s.decimalSeparatorInNumber = true;
        }
        checkPair(s, in.rest());
    } else if (mode % 4 == 0) {  // a value's words, with the rest of the bytes put in at a chosen place
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | in.byte();
        const std::int64_t value =
            static_cast<std::int64_t>(bits % (2 * static_cast<std::uint64_t>(vq::kLargestSpelled) + 1)) -
            vq::kLargestSpelled;
        std::u16string words = vq::spellValue(s, value);
        const std::size_t at = in.byte() % (words.size() + 1);
        const std::u16string extra = in.rest();
        const vq::WordReading clean = vq::readWords(words, s.currentLanguage.languageId, s.currentGender);
        // Another value only where the speller writes the same words for both (the core tests
        // look for such pairs).
        if (!clean.ok || (clean.value != value && vq::spellValue(s, clean.value) != words)) vq::fuzz::fail();
        words.insert(at, extra);
        checkReading(s, words);
    } else if (mode % 4 == 1) {
        checkReading(s, in.rest());
    } else {
        const int country = in.byte() % vq::kCountryCount;
        const std::u16string text = in.rest();
        const vq::AmountReading r = vq::readAmountWords(text, country);
        if (r.ok) {
            if (r.units > vq::kLargestSpelled || r.units < 0 || r.subunits < 0 ||
                r.subunits >= vq::buildCountry(country).subunitsPerUnit)
                vq::fuzz::fail();
            const std::u16string again = vq::amountWords(country, r.negative, r.units, r.subunits);
            if (vq::firstDifference(text, again, vq::buildCountry(country).languageId) != std::u16string_view::npos)
                vq::fuzz::fail();
        } else if (r.errorOffset > text.size()) {
            vq::fuzz::fail();
        }
    }
    return 0;
}
