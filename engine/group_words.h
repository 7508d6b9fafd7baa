#pragma once
// The words of every group 0-999 in each gender, ready to copy: the hundreds word and the units
// word joined with their spaces tidied between them. A language record makes the table from its
// own words the first time a number is spelled and shares it with its copies; a record's words
// are never changed once it is built. The same slot holds the record's UTF-8 twin for the
// companion, made from the record's words the first time it is asked for.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace vq {

struct Language;

namespace detail {

template <typename Char>
struct BasicGroupWords {
    // Room for a hundreds word and a units word; copies read this many units at once, so the
    // pool ends with as many spare units. UTF-8 takes up to three bytes a unit.
    static constexpr std::size_t kLongest = sizeof(Char) == 1 ? 176 : 2 * WordCell::capacity;

    std::vector<Char> pool;
    std::array<std::uint32_t, kGenderCount * 1000> entries{};  // offset << 8 | length

    std::basic_string_view<Char> text(Gender g, int n) const {
        const std::uint32_t e = entries[static_cast<std::size_t>(g) * 1000 + static_cast<std::size_t>(n)];
        return {pool.data() + (e >> 8), e & 0xFF};
    }
};
using GroupWords = BasicGroupWords<char16_t>;

// The record's words in UTF-8 (utf8_language.h), made from the record the first time the companion
// writes UTF-8.
struct Utf8Language;

class GroupWordsSlot {
  public:
    GroupWordsSlot();
    ~GroupWordsSlot();
    GroupWordsSlot(const GroupWordsSlot&) = delete;
    GroupWordsSlot& operator=(const GroupWordsSlot&) = delete;

    const GroupWords& get(const Language& lang) {
        if (const GroupWords* t = table_.load(std::memory_order_acquire)) return *t;
        return build(lang);
    }
    const Utf8Language& utf8(const Language& lang) {
        if (const Utf8Language* t = utf8_.load(std::memory_order_acquire)) return *t;
        return buildUtf8(lang);
    }

  private:
    const GroupWords& build(const Language& lang);
    const Utf8Language& buildUtf8(const Language& lang);

    std::atomic<const GroupWords*> table_{nullptr};
    std::atomic<const Utf8Language*> utf8_{nullptr};
    std::mutex mutex_;
    std::unique_ptr<GroupWords> owned_;
    std::unique_ptr<Utf8Language> ownedUtf8_;
};

}  // namespace detail

// The slot a record and its copies share; it takes no part in comparing records.
struct SharedGroupWords {
    std::shared_ptr<detail::GroupWordsSlot> slot;
    friend bool operator==(const SharedGroupWords&, const SharedGroupWords&) { return true; }
};

}  // namespace vq
