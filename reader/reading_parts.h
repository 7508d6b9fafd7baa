#pragma once
// Small pieces the word and amount readers share.

#include <cstddef>
#include <string>
#include <string_view>

#include "reader/text_key.h"
#include "reader/word_guess.h"

namespace vq::reader_detail {

std::size_t commonLength(std::u16string_view a, std::u16string_view b);

// The blank-delimited word of the text at an offset (the next word when the offset is on a
// blank; empty at the end).
std::u16string_view wordAt(std::u16string_view text, std::size_t offset);

// Where the blank-delimited word holding an offset starts (the last word's start at the end).
std::size_t wordStartAt(std::u16string_view text, std::size_t offset);

// Where reading stopped, given where the pieces read so far end (stop) and the furthest letter
// that the start of a further piece reached (SearchResult::begun): the start of the word that
// piece went wrong in, where that lies past the stop and the words between are the speller's
// joining words ("treinta y qqq": "qqq", not "y") or the start of a number's words as the speller
// writes them, with more words after them ("ciento qqq": "qqq"; the speller writes "ciento uno");
// else the stop ("sept cen quatre": "cen"). session: the language's, to spell with.
std::size_t stopAfterJoin(std::u16string_view text, const TextKey& key, std::size_t stop, std::size_t begun,
                          const WordGuess& words, bool hyphenIsBlank, const Session& session);

// Where a text whose key shares `common` units with the key of the words expected stops making
// sense: where they part, or, where a word of the text stops short of the expected word it begins
// ("dollar" of "dollars", "cent" at the end for "cents"), the start of that word.
std::size_t partingOffset(const TextKey& key, std::u16string_view expected, std::size_t common, std::size_t textSize);

// The text offset of a key unit or letter; the text's length past the last one.
std::size_t keyOffset(const TextKey& key, std::size_t unit, std::size_t textSize);
std::size_t letterOffset(const TextKey& key, std::size_t letter, std::size_t textSize);

}  // namespace vq::reader_detail
