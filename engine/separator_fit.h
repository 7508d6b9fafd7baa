#pragma once
// Whether a number text fits a pair of separators, and whether it would read as another number
// with the pair swapped ("1.234,56" given "," and "."). Reading such a text with the chosen pair
// gives another amount, or none; the caller refuses it instead, so nothing is read as a number the
// user did not write.

#include <cstddef>
#include <string_view>

namespace vq {

// A sign, digits whose thousand separators each stand before a whole group of three, then at most
// maxDecimals digits after the decimal separator; nothing else.
bool fitsSeparators(std::u16string_view text, char16_t thousand, char16_t decimal, std::size_t maxDecimals);

// Whether the chosen separators cannot read the text but the swapped pair can. For integers
// (amounts false) only a text with both separators counts: one without is left to the integer
// request, whose own notes say what is wrong.
bool readsOnlySwapped(std::u16string_view text, char16_t thousand, char16_t decimal, std::size_t maxDecimals,
                      bool amounts);

}  // namespace vq
