#pragma once
// Helpers shared by the core tests: a session for a language and gender, and a readable form of
// UTF-16 texts for trace messages (UTF-8, with combining marks and control characters escaped so
// that invisible differences show).

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace vq::test {

inline Session sessionFor(LanguageId id, Gender g = Gender::Neuter, char16_t thousand = u',', char16_t decimal = u'.') {
    Session s;
    s.currentLanguage = buildLanguage(id);
    s.currentGender = g;
    s.userThousandSeparator = thousand;
    s.userDecimalSeparator = decimal;
    return s;
}

// The words spellInteger gives for the text in that language and gender.
inline std::u16string words(LanguageId id, Gender g, std::u16string text) {
    Session s = sessionFor(id, g);
    return spellInteger(s, text);
}

inline std::string readable(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        const bool invisible = c < 0x20 || c == 0x7F || (c >= 0x300 && c <= 0x36F) || (c >= 0xD800 && c <= 0xDFFF) ||
                               c == 0xA0 || c == 0x202F || c == 0xFEFF;
        if (invisible) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Whether a word of the text (a run between spaces and hyphens) mixes Latin and Cyrillic letters,
// as a Cyrillic word with a Latin "e" does: the two look alike and a reader cannot see it.
inline bool mixesScripts(std::u16string_view text) {
    bool latin = false, cyrillic = false;
    for (char16_t c : text) {
        if (c == u' ' || c == u'-') {
            latin = cyrillic = false;
            continue;
        }
        latin = latin || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= 0xC0 && c <= 0x24F);
        cyrillic = cyrillic || (c >= 0x400 && c <= 0x4FF);
        if (latin && cyrillic) return true;
    }
    return false;
}

// One number of a language's word table test: the text typed, the gender, the words expected.
struct WordCase {
    std::u16string text;
    Gender gender;
    std::u16string expected;
};

inline const char* genderName(Gender g) {
    switch (g) {
        case Gender::Feminine: return "Feminine";
        case Gender::Masculine: return "Masculine";
        case Gender::Neuter: return "Neuter";
    }
    return "?";
}

inline void expectWords(LanguageId id, const std::vector<WordCase>& cases) {
    for (const WordCase& c : cases) {
        SCOPED_TRACE("input " + readable(c.text) + ", " + genderName(c.gender));
        const std::u16string got = words(id, c.gender, c.text);
        EXPECT_EQ(got, c.expected) << "got \"" << readable(got) << "\", expected \"" << readable(c.expected) << "\"";
    }
}

}  // namespace vq::test

// The shorthand of the per-language word tests: `using namespace vq::test::word_tables;`.
namespace vq::test::word_tables {

using vq::Gender;
using vq::LanguageId;
inline constexpr Gender F = Gender::Feminine;
inline constexpr Gender M = Gender::Masculine;
inline constexpr Gender N = Gender::Neuter;
using vq::test::expectWords;

}  // namespace vq::test::word_tables
