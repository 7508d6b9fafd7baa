#pragma once
// The spellers gather a number's words in a fixed buffer on the stack and hand them on with one
// append. Word cells are copied whole (their 30 units at once, a fixed-size copy the compiler
// turns into a few vector moves) and the length then set from the cell's cached length, so no
// fragment costs a call, an allocation or a scan.
//
// The same writers fill a buffer of UTF-16 units (the program's words) or of UTF-8 bytes (the
// companion's output, from UTF-8 copies of the same word tables); Char is the unit.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "engine/types.h"

namespace vq::detail {

// Whether a unit is a space or a control character. UTF-8 bytes are read unsigned, so that the
// bytes of a letter beyond ASCII never count as blanks.
template <typename Char>
constexpr bool isBlankUnit(Char c) {
    return static_cast<std::make_unsigned_t<Char>>(c) <= u' ';
}

template <typename Char>
class BasicWordBuffer {
  public:
    // No number needs more: at most five groups, each with a hundreds word, a units word, a
    // scale word and one extra word (29 units each), plus a sign word and the fillers of the
    // myriad writers; in UTF-8 three bytes for each of those units.
    static constexpr std::size_t kCapacity = sizeof(Char) == 1 ? 3 * 1024 : 1024;
    // Room behind the words for one whole copy: a word cell, or a group's words in UTF-8.
    static constexpr std::size_t kSpare = sizeof(Char) == 1 ? 192 : 64;

    // Only the unit in front of the words is set; the rest is written before it is read.
    BasicWordBuffer() { units_[0] = Char(' '); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Char back() const { return text()[size_ - 1]; }
    const Char* data() const { return text(); }
    Char* data() { return text(); }
    std::basic_string_view<Char> view() const { return {text(), size_}; }

    // Appends the cell's text as it stands.
    template <typename Cell>
    void put(const Cell& cell) {
        copyCell(cell, text() + size_);
        size_ += cell.length;
    }
    void put(Char c) { text()[size_++] = c; }

    // Appends a text of at most Width units as it stands, copying Width units at once (half as
    // many when it fits them): the text's first unit must be followed by that many readable units.
    template <std::size_t Width>
    void putPadded(std::basic_string_view<Char> t) {
        static_assert(Width <= kSpare);
        if (sizeof(Char) == 1 && t.size() <= Width / 4)
            std::memcpy(text() + size_, t.data(), Width / 4);
        else if (t.size() <= Width / 2)
            std::memcpy(text() + size_, t.data(), Width / 2 * sizeof(Char));
        else
            std::memcpy(text() + size_, t.data(), Width * sizeof(Char));
        size_ += t.size();
    }

    // Drops the n units from i on.
    void erase(std::size_t i, std::size_t n = 1) {
        std::memmove(text() + i, text() + i + n, (size_ - i - n) * sizeof(Char));
        size_ -= n;
    }
    void popBack() { --size_; }
    // Keeps the first n units, for the rules that reshape the words once they are all written.
    void truncate(std::size_t n) { size_ = n; }
    // Drops the first n units.
    void dropFront(std::size_t n) {
        std::memmove(text(), text() + n, (size_ - n) * sizeof(Char));
        size_ -= n;
    }

  private:
    template <typename>
    friend class BasicWordCursor;

    template <typename Cell>
    static void copyCell(const Cell& cell, Char* to) {
        static_assert(std::is_same_v<typename decltype(cell.units)::value_type, Char>);
        static_assert(sizeof(cell.units) <= kSpare * sizeof(Char), "the room behind the words holds one word cell");
        std::memcpy(to, cell.units.data(), sizeof(cell.units));
    }
    Char* text() { return units_ + 1; }
    const Char* text() const { return units_ + 1; }

    // One spare unit in front (see WordCursor::append), a space, and room behind for a whole copy
    // past the last word.
    Char units_[1 + kCapacity + kSpare];
    std::size_t size_ = 0;
};

using WordBuffer = BasicWordBuffer<char16_t>;
using Utf8WordBuffer = BasicWordBuffer<char>;

// Appends tidied words to a WordBuffer through a pointer and a flag that the compiler can keep in
// registers while one number is written: kept in the buffer instead, they would go through
// memory after every copy (a copy into the buffer might, for all the compiler knows, change its
// size), and each fragment would wait for the one before it. The buffer learns its new size when
// the cursor goes.
template <typename Char>
class BasicWordCursor {
  public:
    using Buffer = BasicWordBuffer<Char>;
    explicit BasicWordCursor(Buffer& buffer)
        : buffer_(buffer), at_(buffer.text() + buffer.size_), spaceBefore_(buffer.units_[buffer.size_] == u' ') {}
    ~BasicWordCursor() { buffer_.size_ = static_cast<std::size_t>(at_ - buffer_.text()); }
    BasicWordCursor(const BasicWordCursor&) = delete;
    BasicWordCursor& operator=(const BasicWordCursor&) = delete;

    // Appends the cell's text tidied: its leading space is dropped at the start of the words and
    // after a space, so that words never start with a space nor hold two in a row. Worked out
    // without branches: whether a fragment starts with a space follows no pattern a branch
    // predictor could learn.
    template <typename Cell>
    void add(const Cell& cell) {
        constexpr std::size_t kUnits = std::tuple_size_v<decltype(cell.units)>;
        static_assert(kUnits <= Buffer::kSpare, "the room behind the words holds one word cell");
        if constexpr (sizeof(Char) == 1 && kUnits > 32) {
            // A UTF-8 cell has room for three bytes a unit; most words need far less.
            if (cell.length <= 32) {
                append<32>(cell.units.data(), cell.length);
                return;
            }
        }
        append<kUnits>(cell.units.data(), cell.length);
    }
    // The same for a text of at most Width units, copying Width units at once (half as many when
    // it fits them): the text's first unit must be followed by that many readable units.
    template <std::size_t Width>
    void addPadded(std::basic_string_view<Char> t) {
        static_assert(Width <= Buffer::kSpare);
        if constexpr (sizeof(Char) == 1) {
            if (t.size() <= Width / 4) {
                append<Width / 4>(t.data(), t.size());
                return;
            }
        }
        if (t.size() <= Width / 2)
            append<Width / 2>(t.data(), t.size());
        else
            append<Width>(t.data(), t.size());
    }

    // Appends one unit as it stands.
    void put(Char c) {
        *at_++ = c;
        spaceBefore_ = c == u' ';
    }
    // Drops the last unit if it is c (a letter, never a space).
    void dropLast(Char c) {
        if (at_[-1] == c) --at_;
    }

  private:
    // Copies Copy units and keeps length of them, less a leading space where one is dropped. A
    // dropped space lands on the unit before, which is a space already (or the spare unit in
    // front of the words).
    template <std::size_t Copy>
    void append(const Char* from, std::size_t length) {
        const std::size_t skip = static_cast<std::size_t>(length != 0) & static_cast<std::size_t>(from[0] == u' ') &
                                 static_cast<std::size_t>(spaceBefore_);
        std::memcpy(at_ - skip, from, Copy * sizeof(Char));
        at_ += length - skip;
        // The words now end as the fragment does, unless nothing of it was kept.
        const bool endsWithSpace = from[length - (length != 0)] == u' ';
        spaceBefore_ = length > skip ? endsWithSpace : spaceBefore_;
    }

    Buffer& buffer_;
    Char* at_;
    bool spaceBefore_;
};

using WordCursor = BasicWordCursor<char16_t>;

}  // namespace vq::detail
