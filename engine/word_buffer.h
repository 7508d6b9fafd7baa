#pragma once
// The spellers gather a number's words in a fixed buffer on the stack and hand them on with one
// append. Word cells are copied whole (their 30 units at once, a fixed-size copy the compiler
// turns into a few vector moves) and the length then set from the cell's cached length, so no
// fragment costs a call, an allocation or a scan.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace vq::detail {

class WordBuffer {
  public:
    // No number needs more: at most five groups, each with a hundreds word, a units word, a
    // scale word and one extra word (29 units each), plus a sign word and the fillers of the
    // myriad writers.
    static constexpr std::size_t kCapacity = 1024;

    // Only the unit in front of the words is set; the rest is written before it is read.
    WordBuffer() { units_[0] = u' '; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    char16_t back() const { return text()[size_ - 1]; }
    const char16_t* data() const { return text(); }
    char16_t* data() { return text(); }
    std::u16string_view view() const { return {text(), size_}; }

    // Appends the cell's text as it stands.
    template <std::size_t N>
    void put(const FixedText<N>& cell) {
        copyCell(cell, text() + size_);
        size_ += cell.length;
    }
    void put(char16_t c) { text()[size_++] = c; }

    // Appends a text of at most Width units as it stands, copying Width units at once (half as
    // many when it fits them): the text's first unit must be followed by that many readable units.
    template <std::size_t Width>
    void putPadded(std::u16string_view t) {
        static_assert(Width <= kSpare);
        if (t.size() <= Width / 2)
            std::memcpy(text() + size_, t.data(), Width / 2 * sizeof(char16_t));
        else
            std::memcpy(text() + size_, t.data(), Width * sizeof(char16_t));
        size_ += t.size();
    }

    // Room behind the words for one whole copy.
    static constexpr std::size_t kSpare = 64;

    void eraseAt(std::size_t i) {
        std::memmove(text() + i, text() + i + 1, (size_ - i - 1) * sizeof(char16_t));
        --size_;
    }
    void popBack() { --size_; }
    // Keeps the first n units, for the rules that reshape the words once they are all written.
    void truncate(std::size_t n) { size_ = n; }
    // Drops the first n units.
    void dropFront(std::size_t n) {
        std::memmove(text(), text() + n, (size_ - n) * sizeof(char16_t));
        size_ -= n;
    }

  private:
    friend class WordCursor;

    template <std::size_t N>
    static void copyCell(const FixedText<N>& cell, char16_t* to) {
        static_assert(N <= kSpare, "the room behind the words holds one word cell");
        std::memcpy(to, cell.units.data(), sizeof(cell.units));
    }
    char16_t* text() { return units_ + 1; }
    const char16_t* text() const { return units_ + 1; }

    // One spare unit in front (see WordCursor::append), a space, and room behind for a whole copy
    // past the last word.
    char16_t units_[1 + kCapacity + kSpare];
    std::size_t size_ = 0;
};

// Appends tidied words to a WordBuffer through a pointer and a flag that the compiler can keep in
// registers while one number is written: kept in the buffer instead, they would go through
// memory after every copy (a copy into the buffer might, for all the compiler knows, change its
// size), and each fragment would wait for the one before it. The buffer learns its new size when
// the cursor goes.
class WordCursor {
  public:
    explicit WordCursor(WordBuffer& buffer)
        : buffer_(buffer), at_(buffer.text() + buffer.size_), spaceBefore_(buffer.units_[buffer.size_] == u' ') {}
    ~WordCursor() { buffer_.size_ = static_cast<std::size_t>(at_ - buffer_.text()); }
    WordCursor(const WordCursor&) = delete;
    WordCursor& operator=(const WordCursor&) = delete;

    // Appends the cell's text tidied: its leading space is dropped at the start of the words and
    // after a space, so that words never start with a space nor hold two in a row. Worked out
    // without branches: whether a fragment starts with a space follows no pattern a branch
    // predictor could learn.
    template <std::size_t N>
    void add(const FixedText<N>& cell) {
        static_assert(N <= WordBuffer::kSpare, "the room behind the words holds one word cell");
        append<N>(cell.units.data(), cell.length);
    }
    // The same for a text of at most Width units, copying Width units at once (half as many when
    // it fits them): the text's first unit must be followed by that many readable units.
    template <std::size_t Width>
    void addPadded(std::u16string_view t) {
        static_assert(Width <= WordBuffer::kSpare);
        if (t.size() <= Width / 2)
            append<Width / 2>(t.data(), t.size());
        else
            append<Width>(t.data(), t.size());
    }

    // Appends one unit as it stands.
    void put(char16_t c) {
        *at_++ = c;
        spaceBefore_ = c == u' ';
    }
    // Drops the last unit if it is c (a letter, never a space).
    void dropLast(char16_t c) {
        if (at_[-1] == c) --at_;
    }

  private:
    // Copies Copy units and keeps length of them, less a leading space where one is dropped. A
    // dropped space lands on the unit before, which is a space already (or the spare unit in
    // front of the words).
    template <std::size_t Copy>
    void append(const char16_t* from, std::size_t length) {
        const std::size_t skip = static_cast<std::size_t>(length != 0) & static_cast<std::size_t>(from[0] == u' ') &
                                 static_cast<std::size_t>(spaceBefore_);
        std::memcpy(at_ - skip, from, Copy * sizeof(char16_t));
        at_ += length - skip;
        // The words now end as the fragment does, unless nothing of it was kept.
        const bool endsWithSpace = from[length - (length != 0)] == u' ';
        spaceBefore_ = length > skip ? endsWithSpace : spaceBefore_;
    }

    WordBuffer& buffer_;
    char16_t* at_;
    bool spaceBefore_;
};

}  // namespace vq::detail
