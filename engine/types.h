#pragma once
// The small value types that every part of the core shares: language and gender numbers and the
// fixed-size text cells that hold word fragments.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/language_list.h"

namespace vq {

// The language number; also the index of the language list. The numbers are the lines of the
// registry, data/language_list.h, in their order: what the settings file stores.
#define VQ_LANGUAGE_ENUMERATOR(name) name,
enum class LanguageId : std::int32_t { VQ_LANGUAGES(VQ_LANGUAGE_ENUMERATOR) };
#undef VQ_LANGUAGE_ENUMERATOR
#define VQ_LANGUAGE_ONE(name) +1
inline constexpr int kLanguageCount = 0 VQ_LANGUAGES(VQ_LANGUAGE_ONE);
#undef VQ_LANGUAGE_ONE

// Also the index of the gender list.
enum class Gender : std::int32_t { Feminine, Masculine, Neuter };
inline constexpr int kGenderCount = 3;

// A zero-terminated text of at most N-1 UTF-16 units in a fixed field. Only the units before the
// terminator count; an empty text has the terminator first.
template <std::size_t N>
struct FixedText {
    std::array<char16_t, N> units{};
    std::uint8_t length = 0;  // cached so that reading a fragment never scans for the terminator

    static constexpr std::size_t capacity = N - 1;

    constexpr FixedText() = default;
    // Longer texts are cut at the capacity; the tables are checked by tests never to need that.
    constexpr explicit FixedText(std::u16string_view text) { assign(text); }

    constexpr void assign(std::u16string_view text) {
        units = {};
        const std::size_t n = text.size() < capacity ? text.size() : capacity;
        for (std::size_t i = 0; i < n; ++i) units[i] = text[i];
        // A zero unit inside the text ends it, as it would in the field.
        std::size_t len = 0;
        while (len < n && units[len] != 0) ++len;
        length = static_cast<std::uint8_t>(len);
    }
    constexpr std::u16string_view view() const { return {units.data(), length}; }
    constexpr bool empty() const { return units[0] == 0; }
    friend constexpr bool operator==(const FixedText& a, const FixedText& b) { return a.view() == b.view(); }
};

// One word fragment of a word table: 30 units, so at most 29 characters.
using WordCell = FixedText<30>;

}  // namespace vq
