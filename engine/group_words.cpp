/*
 * Fills a slot with a record's group words: once in UTF-16, and once more as a UTF-8 twin copied
 * from that first table. Both builds run under one mutex and publish their result through an
 * atomic pointer, so readers that find the pointer set take no lock. Each table is one long pool
 * of characters plus an entry per gender and number that says where its text lies. The record
 * passed by the first caller decides the content, and later calls get the same table back.
 */
#include "engine/group_words.h"

#include "engine/language.h"
#include "engine/speller_parts.h"
#include "engine/utf8_language.h"

namespace vq::detail {

// Defined here because destroying the owned twin needs the complete Utf8Language, which the header
// only declares.
GroupWordsSlot::GroupWordsSlot() = default;
GroupWordsSlot::~GroupWordsSlot() = default;

// Reached from get() while no table is published. Several threads may arrive together: the first
// builds, and those that waited for the mutex find the pointer set and return that table. A
// relaxed load is enough because the mutex already orders it.
const GroupWords& GroupWordsSlot::build(const Language& lang) {
    const std::lock_guard lock(mutex_);
    if (const GroupWords* t = table_.load(std::memory_order_relaxed)) return *t;
    auto table = std::make_unique<GroupWords>();
    table->pool.reserve(kGenderCount * 1000 * 24);
    for (int g = 0; g < kGenderCount; ++g) {
        // Entry 0 is never written here and stays zero, which text() reads as an empty view.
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
                // The view points into the pool, so it is taken after the inserts above, which may
                // have moved the storage. Shrinking the pool below does not reallocate, so the
                // view can still be turned into an offset.
                const std::u16string_view before = table->text(static_cast<Gender>(earlier), n);
                if (before == std::u16string_view(table->pool.data() + offset, length)) {
                    table->pool.resize(offset);
                    offset = static_cast<std::size_t>(before.data() - table->pool.data());
                    break;
                }
            }
            // Offset in the upper 24 bits, length in the lower 8: offset 300 with length 12 is
            // stored as 76812. A text must therefore stay below 256 units. Offsets, unlike
            // pointers, stay right when the pool grows.
            table->entries[static_cast<std::size_t>(g) * 1000 + static_cast<std::size_t>(n)] =
                static_cast<std::uint32_t>(offset << 8 | length);
        }
    }
    table->pool.resize(table->pool.size() + GroupWords::kLongest);  // the copies' spare units
    owned_ = std::move(table);
    // Stored last, with release order, so a thread that sees the pointer through the acquire load
    // in get() also sees the finished table.
    table_.store(owned_.get(), std::memory_order_release);
    return *owned_;
}

namespace {

// The target must have at least as many rows as the source; rows keep their index.
template <typename Row, typename Utf8Row>
void convertRows(const Row& rows, Utf8Row& to) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (int g = 0; g < kGenderCount; ++g) to[i][g] = toUtf8Cell(rows[i][g]);
}

}  // namespace

const Utf8Language& GroupWordsSlot::buildUtf8(const Language& lang) {
    // Must come before the lock: get() may call build(), which takes the same mutex, and a
    // std::mutex cannot be locked twice by one thread.
    const GroupWords& table = get(lang);
    const std::lock_guard lock(mutex_);
    if (const Utf8Language* t = utf8_.load(std::memory_order_relaxed)) return *t;
    auto r = std::make_unique<Utf8Language>();
    r->languageId = lang.languageId;
    r->thousandMillions = lang.thousandMillions;
    r->zeroWord = toUtf8Cell(lang.zeroWord);
    r->minusWord = toUtf8Cell(lang.minusWord);
    convertRows(lang.units, r->units);
    convertRows(lang.hundreds, r->hundreds);
    convertRows(lang.hundredsJoined, r->hundredsJoined);
    convertRows(lang.scaleSingular, r->scaleSingular);
    for (int k = 0; k < 5; ++k) r->scalePlural[k] = toUtf8Cell(lang.scalePlural[k]);
    for (int k = 0; k < 5; ++k)
        for (int form = 0; form < 3; ++form) r->countedScales[k][form] = toUtf8Cell(lang.countedScales[k][form]);
    r->oneBeforeThousands = toUtf8Cell(lang.oneBeforeThousands);
    r->lastGroupAnd = toUtf8Cell(lang.lastGroupAnd);
    for (std::size_t i = 0; i < lang.standApart.size(); ++i) r->standApart[i] = toUtf8Cell(lang.standApart[i]);
    for (std::size_t i = 0; i < lang.steps.size(); ++i)
        r->steps[i] = {lang.steps[i].value, toUtf8Cell(lang.steps[i].word)};
    r->skippedPlace = toUtf8Cell(lang.skippedPlace);
    r->hundredsMark = toUtf8Cell(lang.hundredsMark);
    r->tensMark = toUtf8Cell(lang.tensMark);
    for (int d = 0; d < 10; ++d) r->fusedThousands[d] = toUtf8Cell(lang.fusedThousands[d]);
    for (std::size_t i = 0; i < lang.fusedWithLargest.size(); ++i)
        r->fusedWithLargest[i] = {toUtf8Cell(lang.fusedWithLargest[i].ending),
                                  toUtf8Cell(lang.fusedWithLargest[i].fused)};

    // The group table entry by entry from the UTF-16 one, texts alike in several genders shared
    // as there.
    BasicGroupWords<char>& t = r->groupTable;
    t.pool.reserve(table.pool.size() * 2);
    for (int g = 0; g < kGenderCount; ++g) {
        for (int n = 0; n <= 999; ++n) {
            const std::u16string_view text = table.text(static_cast<Gender>(g), n);
            std::size_t offset = t.pool.size();
            // Makes room for the worst case, three bytes for each UTF-16 unit (a surrogate pair
            // needs only four for its two), then cuts back to the bytes written. For " åtta", 5
            // units reserve 15 bytes and 6 remain.
            t.pool.resize(offset + 3 * text.size());
            const char* end = encodeUtf8(text, t.pool.data() + offset);
            const auto length = static_cast<std::size_t>(end - (t.pool.data() + offset));
            t.pool.resize(offset + length);
            for (int earlier = 0; earlier < g; ++earlier) {
                const std::string_view before = t.text(static_cast<Gender>(earlier), n);
                if (before == std::string_view(t.pool.data() + offset, length)) {
                    t.pool.resize(offset);
                    offset = static_cast<std::size_t>(before.data() - t.pool.data());
                    break;
                }
            }
            t.entries[static_cast<std::size_t>(g) * 1000 + static_cast<std::size_t>(n)] =
                static_cast<std::uint32_t>(offset << 8 | length);
        }
    }
    t.pool.resize(t.pool.size() + BasicGroupWords<char>::kLongest);
    ownedUtf8_ = std::move(r);
    utf8_.store(ownedUtf8_.get(), std::memory_order_release);
    return *ownedUtf8_;
}

}  // namespace vq::detail
