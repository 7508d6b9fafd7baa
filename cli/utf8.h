#pragma once
// UTF-8 <-> UTF-16 at the companion's edge. The words come from the speller as UTF-16; they are
// converted once, straight into the output buffer, with fast paths for the ASCII and two-byte
// letters that most languages' words are made of.

#include <cstddef>
#include <string>
#include <string_view>

namespace vq::cli {

// Invalid UTF-8 (a stray byte, a cut sequence, an overlong form, an encoded surrogate) becomes one
// U+FFFD per bad piece.
std::u16string fromUtf8(std::string_view text);
void assignFromUtf8(std::u16string& out, std::string_view text);  // the same into a reused string

// A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
void appendUtf8(std::string& out, std::u16string_view text);

// The most bytes writeUtf8 writes for a text of n units.
constexpr std::size_t utf8Room(std::size_t units) { return 3 * units; }

// Writes the text at `to`, which has utf8Room(text.size()) bytes, and returns the end.
char* writeUtf8(char* to, std::u16string_view text);

}  // namespace vq::cli
