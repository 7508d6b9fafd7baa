#pragma once
// The spellers' shared pieces, for the speller's own files: word cells in place of texts, and
// writers that gather a number's words in a WordBuffer.

#include <cstdint>

#include "engine/speller.h"
#include "engine/word_buffer.h"

namespace vq::detail {

// The two cells of a group 1-999: its hundreds word (or an empty cell) and its last two digits'
// word (or an empty cell). Both are empty outside 1-999.
struct GroupCells {
    const WordCell* hundreds;
    const WordCell* units;
};
GroupCells groupCells(const Language& lang, int n, Gender g);
GroupCells groupCells(const Session& s, int n, GroupGender gender);

const WordCell& singularScaleCell(const Session& s, int k);
const WordCell& singularScaleCell(const Session& s, int k, Gender gender);
const WordCell& pluralScaleCell(const Session& s, int k, std::int32_t count);

// The words of a nonzero value below 10^15 in magnitude, in the session's language and the given
// gender (the session's current one without it).
void writeValue(const Session& s, std::int64_t value, WordBuffer& words);
void writeValue(const Session& s, std::int64_t value, Gender gender, WordBuffer& words);
void writeHindi(const Session& s, std::int64_t value, WordBuffer& words);
void writeChineseJapanese(const Session& s, std::int64_t value, WordBuffer& words);

}  // namespace vq::detail
