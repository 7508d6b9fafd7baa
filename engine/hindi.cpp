// Hindi counts in the Indian steps: thousand, then every step a hundred times the one below it.

#include "engine/speller_parts.h"

namespace vq::detail {

namespace {

struct Step {
    std::int64_t value;
    WordCell word;
};

constexpr Step kSteps[] = {
    {10'000'000'000'000, WordCell(u" नील")},  // nīl
    {100'000'000'000, WordCell(u" खरब")},     // kharab
    {1'000'000'000, WordCell(u" अरब")},       // arab
    {10'000'000, WordCell(u" करोड़")},         // crore, ending in ड़ (ड with the nukta)
    {100'000, WordCell(u" लाख")},             // lakh
    {1'000, WordCell(u" हज़ार")},              // thousand, with the nukta after ज
};

void putGroup(const Session& s, std::int64_t n, WordBuffer& words) {
    const GroupCells cells = groupCells(s, static_cast<int>(n), GroupGender::Feminine);
    words.put(*cells.hundreds);
    words.put(*cells.units);
}

}  // namespace

// The words in a row as they come, then trimmed at both ends.
void writeHindi(const Session& s, std::int64_t value, WordBuffer& words) {
    std::int64_t v = value;
    if (v < 0) {
        words.put(s.currentLanguage.minusWord);
        v = -v;
    }
    for (const Step& step : kSteps) {
        if (v < step.value) continue;
        const std::int64_t n = v / step.value;
        putGroup(s, n, words);
        words.put(step.word);
        v -= n * step.value;
    }
    if (v != 0) putGroup(s, v, words);

    while (!words.empty() && words.back() <= u' ') words.popBack();
    std::size_t b = 0;
    while (b < words.size() && words.data()[b] <= u' ') ++b;
    words.dropFront(b);
}

}  // namespace vq::detail
