// Hindi counts in the Indian steps: thousand, then every step a hundred times the one below it.

#include "engine/speller.h"

namespace vq {

namespace {

struct Step {
    std::int64_t value;
    std::u16string_view word;
};

constexpr Step kSteps[] = {
    {10'000'000'000'000, u" नील"},  // nīl
    {100'000'000'000, u" खरब"},     // kharab
    {1'000'000'000, u" अरब"},       // arab
    {10'000'000, u" करोड"},         // crore, written without a nukta
    {100'000, u" लाख"},             // lakh
    {1'000, u" हज़ार"},              // thousand, with the nukta after ज
};

}  // namespace

std::u16string spellHindi(const Session& s, std::int64_t value) {
    std::u16string out;
    std::int64_t v = value;
    if (v < 0) {
        out += s.currentLanguage.minusWord.view();
        v = -v;
    }
    for (const Step& step : kSteps) {
        if (v < step.value) continue;
        const std::int64_t n = v / step.value;
        appendGroup(s, static_cast<int>(n), GroupGender::Feminine, out);
        out += step.word;
        v -= n * step.value;
    }
    if (v != 0) appendGroup(s, static_cast<int>(v), GroupGender::Feminine, out);

    std::size_t b = 0, e = out.size();
    while (b < e && out[b] <= u' ') ++b;
    while (e > b && out[e - 1] <= u' ') --e;
    return out.substr(b, e - b);
}

}  // namespace vq
