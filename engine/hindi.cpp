// Hindi counts in the Indian steps: thousand, then every step a hundred times the one below it;
// the steps and their words are the language record's.

#include "engine/speller_parts.h"

namespace vq::detail {

namespace {

template <typename Lang>
void putGroup(const Lang& lang, std::int64_t n, BasicWordBuffer<CharOf<Lang>>& words) {
    const GroupCellsOf<Lang> cells = groupCellsIn(lang, static_cast<int>(n), Gender::Feminine);
    words.put(*cells.hundreds);
    words.put(*cells.units);
}

}  // namespace

// The words in a row as they come, then trimmed at both ends.
template <typename Lang>
void writeHindiIn(const Lang& lang, std::int64_t value, BasicWordBuffer<CharOf<Lang>>& words) {
    std::int64_t v = value;
    if (v < 0) {
        words.put(lang.minusWord);
        v = -v;
    }
    for (const auto& step : lang.steps) {
        if (step.value == 0) break;
        if (v < step.value) continue;
        const std::int64_t n = v / step.value;
        putGroup(lang, n, words);
        words.put(step.word);
        v -= n * step.value;
    }
    if (v != 0) putGroup(lang, v, words);

    while (!words.empty() && isBlankUnit(words.back())) words.popBack();
    std::size_t b = 0;
    while (b < words.size() && isBlankUnit(words.data()[b])) ++b;
    words.dropFront(b);
}

template void writeHindiIn(const Language&, std::int64_t, WordBuffer&);
template void writeHindiIn(const Utf8Language&, std::int64_t, Utf8WordBuffer&);

void writeHindi(const Session& s, std::int64_t value, WordBuffer& words) {
    writeHindiIn(s.currentLanguage, value, words);
}

}  // namespace vq::detail
