#pragma once
// The words of every group 0-999 in each gender, ready to copy: the hundreds word and the units
// word joined with their spaces tidied between them. A language record makes the table from its
// own words the first time a number is spelled and shares it with its copies; a record's words
// are never changed once it is built.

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

struct GroupWords {
    // Room for a hundreds word and a units word; copies read this many units at once, so the
    // pool ends with as many spare units.
    static constexpr std::size_t kLongest = 2 * WordCell::capacity;

    std::vector<char16_t> pool;
    std::array<std::uint32_t, kGenderCount * 1000> entries{};  // offset << 8 | length

    std::u16string_view text(Gender g, int n) const {
        const std::uint32_t e = entries[static_cast<std::size_t>(g) * 1000 + static_cast<std::size_t>(n)];
        return {pool.data() + (e >> 8), e & 0xFF};
    }
};

class GroupWordsSlot {
  public:
    const GroupWords& get(const Language& lang) {
        if (const GroupWords* t = table_.load(std::memory_order_acquire)) return *t;
        return build(lang);
    }

  private:
    const GroupWords& build(const Language& lang);

    std::atomic<const GroupWords*> table_{nullptr};
    std::mutex mutex_;
    std::unique_ptr<GroupWords> owned_;
};

}  // namespace detail

// The slot a record and its copies share; it takes no part in comparing records.
struct SharedGroupWords {
    std::shared_ptr<detail::GroupWordsSlot> slot;
    friend bool operator==(const SharedGroupWords&, const SharedGroupWords&) { return true; }
};

}  // namespace vq
