#include "engine/group_words.h"

#include "engine/language.h"
#include "engine/speller_parts.h"

namespace vq::detail {

const GroupWords& GroupWordsSlot::build(const Language& lang) {
    const std::lock_guard lock(mutex_);
    if (const GroupWords* t = table_.load(std::memory_order_relaxed)) return *t;
    auto table = std::make_unique<GroupWords>();
    table->pool.reserve(kGenderCount * 1000 * 24);
    for (int g = 0; g < kGenderCount; ++g) {
        for (int n = 1; n <= 999; ++n) {
            const GroupCells cells = groupCells(lang, n, static_cast<Gender>(g));
            const std::u16string_view hundreds = cells.hundreds->view();
            std::u16string_view units = cells.units->view();
            // The units word's own space goes where the hundreds word already ends with one, as
            // the words are tidied when they are written one after the other.
            if (!hundreds.empty() && hundreds.back() == u' ' && !units.empty() && units.front() == u' ')
                units.remove_prefix(1);
            std::size_t offset = table->pool.size();
            table->pool.insert(table->pool.end(), hundreds.begin(), hundreds.end());
            table->pool.insert(table->pool.end(), units.begin(), units.end());
            const std::size_t length = table->pool.size() - offset;
            // Most languages say a group alike in every gender: one copy keeps the table small
            // enough to stay in the fastest cache.
            for (int earlier = 0; earlier < g; ++earlier) {
                const std::u16string_view before = table->text(static_cast<Gender>(earlier), n);
                if (before == std::u16string_view(table->pool.data() + offset, length)) {
                    table->pool.resize(offset);
                    offset = static_cast<std::size_t>(before.data() - table->pool.data());
                    break;
                }
            }
            table->entries[static_cast<std::size_t>(g) * 1000 + static_cast<std::size_t>(n)] =
                static_cast<std::uint32_t>(offset << 8 | length);
        }
    }
    table->pool.resize(table->pool.size() + GroupWords::kLongest);  // the copies' spare units
    owned_ = std::move(table);
    table_.store(owned_.get(), std::memory_order_release);
    return *owned_;
}

}  // namespace vq::detail
