#pragma once
// Small pieces the word and amount readers share.

#include <cstddef>
#include <string>
#include <string_view>

#include "reader/text_key.h"

namespace vq::reader_detail {

std::size_t commonLength(std::u16string_view a, std::u16string_view b);

// The blank-delimited word of the text at an offset (the next word when the offset is on a
// blank; empty at the end).
std::u16string wordAt(std::u16string_view text, std::size_t offset);

// The text offset of a key unit or letter; the text's length past the last one.
std::size_t keyOffset(const TextKey& key, std::size_t unit, std::size_t textSize);
std::size_t letterOffset(const TextKey& key, std::size_t letter, std::size_t textSize);

}  // namespace vq::reader_detail
