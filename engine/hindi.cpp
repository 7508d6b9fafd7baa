// Hindi counts in the Indian steps: thousand, then every step a hundred times the one below it;
// the steps and their words are the language record's.

#include "engine/speller_parts.h"

namespace vq::detail {

namespace {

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
    for (const CountingStep& step : s.currentLanguage.steps) {
        if (step.value == 0) break;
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
