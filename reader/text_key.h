#pragma once
// The form in which the reader compares words: what a reader would call the same text. Letters
// are lowercased, and ß (or ẞ) is "ss", as the capitals SS and Swiss German write it; a letter
// and a combining mark become the precomposed letter where Unicode has one (NFD and NFC read
// alike, Devanagari letters with a nukta the other way round, as NFC keeps them apart); a stress
// mark U+0301 left over after that is dropped; every run of blanks is one space, and none stands
// at either end. In the languages written in Latin letters, where a hyphen and a space are the
// same break, a hyphen between two letters is such a space; one anywhere else (before the first
// word, where it would read as a minus sign, after the last, or beside a blank or another
// hyphen) is refused.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vq::reader_detail {

inline constexpr std::size_t kNoOffset = static_cast<std::size_t>(-1);

// The blanks of the compared form, and the breaks between words wherever the reader names one:
// the tab and every space of Unicode (the no-break ones, the thin, figure and em spaces a word
// processor puts in, the ideographic one). A run of them is one space.
inline constexpr bool isKeyBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u1680' || (c >= u'\u2000' && c <= u'\u200A') ||
           c == u'\u202F' || c == u'\u205F' || c == u'\u3000';
}

struct TextKey {
    std::u16string units;               // the compared form: words with one space between them
    std::vector<std::uint32_t> origin;  // for each unit, where it starts in the text
    std::u16string letters;             // the same without the spaces: what the vocabulary matches
    std::vector<std::uint32_t> letterOrigin;
    std::size_t refusedAt = kNoOffset;  // a control character or a lone surrogate: nothing is read
};

// Makes the key of a text. The key stops at the first unit no reader would accept.
void makeTextKey(std::u16string_view text, bool hyphenIsBlank, TextKey& key);

// The compared form alone (no origins), appended to out; for the words the speller writes.
void appendKeyUnits(std::u16string_view text, bool hyphenIsBlank, std::u16string& out);

// The compared form without its spaces, appended to out. Returns the offset of the first unit no
// reader would accept, where it stops (kNoOffset when there is none).
std::size_t appendKeyLetters(std::u16string_view text, bool hyphenIsBlank, std::u16string& out);

}  // namespace vq::reader_detail
