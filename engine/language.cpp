/*
 * Turns the constant per-language source tables into the full records the spellers read.
 * buildLanguage checks the id, finds that language's cache slot and, on the first request, has
 * expandLanguage fill a record, which is kept and handed out by copy. expandLanguage works in
 * layers, so its order matters: rules derive words from cells filled earlier, and listed rows then
 * overwrite the derived ones. The cache is shared between threads: a mutex guards the building,
 * and an atomic pointer lets later calls skip the lock.
 */
#include "engine/language.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "data/language_source.h"

namespace vq {

namespace {

void setRow(GenderRow& row, const data::SourceRow& source) {
    for (int g = 0; g < kGenderCount; ++g) row[g].assign(source.cells[g]);
}

std::u16string_view withoutLeadingSpace(std::u16string_view word) {
    if (!word.empty() && word.front() == u' ') word.remove_prefix(1);
    return word;
}

}  // namespace

bool isValidLanguage(std::int64_t id) { return id >= 0 && id < kLanguageCount; }

Language expandLanguage(const data::LanguageSource& source) {
    Language r;
    r.languageId = source.id;
    r.thousandSeparator = source.thousandSeparator;
    r.decimalSeparator = source.decimalSeparator;
    r.zeroWord.assign(source.zeroWord);
    r.minusWord.assign(source.minusWord);
    r.andWord.assign(source.andWord);
    r.thousandMillions = source.thousandMillions;

    for (const auto& row : source.units) setRow(r.units[row.n], row);

    // Decade rule first, so that rows listed whole replace what it built.
    for (const auto& rule : source.decades) {
        // Round tens have no unit to build on, so u starts at 1 and they can only come from listed
        // rows. With t = 2 and u = 3, units[23] becomes `before`, the word of 3 without its
        // leading space, then `after`.
        for (int u = 1; u <= 9; ++u) {
            const int n = rule.t * 10 + u;
            for (int g = 0; g < kGenderCount; ++g) {
                const WordCell& unit = r.units[u][g];
                // A gender without a unit word gets no compound either, so pickGender can still
                // fall back to another column.
                if (unit.empty()) continue;
                std::u16string word(rule.before);
                word += withoutLeadingSpace(unit.view());
                word += rule.after;
                r.units[n][g].assign(word);
            }
        }
    }
    for (const auto& row : source.unitsWhole) setRow(r.units[row.n], row);

    for (const auto& row : source.hundreds) setRow(r.hundreds[row.n], row);
    switch (source.joinedRule) {
        // Copies the hundreds as they stand now, so they must be filled before this switch.
        case data::JoinedRule::SameAsHundreds: r.hundredsJoined = r.hundreds; break;
        case data::JoinedRule::HundredsWithSuffix:
            for (int h = 0; h < 10; ++h) {
                for (int g = 0; g < kGenderCount; ++g) {
                    const WordCell& cell = r.hundreds[h][g];
                    // Empty cells stay empty; otherwise the bare suffix would pass for a word.
                    if (cell.empty()) continue;
                    std::u16string word(cell.view());
                    word += source.joinedSuffix;
                    r.hundredsJoined[h][g].assign(word);
                }
            }
            break;
        case data::JoinedRule::Listed: break;
    }
    for (const auto& row : source.joinedRows) setRow(r.hundredsJoined[row.n], row);

    for (const auto& row : source.scaleSingular) setRow(r.scaleSingular[row.n], row);
    for (int k = 0; k < 5; ++k) r.scalePlural[k].assign(source.scalePlural[k]);

    for (int k = 0; k < 5; ++k)
        for (int form = 0; form < 3; ++form) r.countedScales[k][form].assign(source.countedScales[k][form]);
    r.oneBeforeThousands.assign(source.oneBeforeThousands);
    r.lastGroupAnd.assign(source.lastGroupAnd);
    // The lists are cut at the record's room; the data tests check that none is longer.
    for (std::size_t i = 0; i < source.standApart.size() && i < r.standApart.size(); ++i)
        r.standApart[i].assign(source.standApart[i]);
    for (std::size_t i = 0; i < source.steps.size() && i < r.steps.size(); ++i) {
        r.steps[i].value = source.steps[i].value;
        r.steps[i].word.assign(source.steps[i].word);
    }
    // A zero character gives an empty cell, not a text holding one NUL.
    auto mark = [](char16_t c) { return MarkCell(std::u16string_view(&c, c != 0 ? 1 : 0)); };
    r.skippedPlace = mark(source.skippedPlace);
    r.hundredsMark = mark(source.hundredsMark);
    r.tensMark = mark(source.tensMark);
    for (int d = 0; d < 10; ++d) r.fusedThousands[d].assign(source.fusedThousands[d]);
    for (std::size_t i = 0; i < source.fusedWithLargest.size() && i < r.fusedWithLargest.size(); ++i)
        r.fusedWithLargest[i] = {WordCell(source.fusedWithLargest[i].ending),
                                 WordCell(source.fusedWithLargest[i].fused)};
    // writeSpelledValueUtf8 takes its UTF-8 record from this slot; a record without one has its
    // words converted instead.
    r.groupWords.slot = std::make_shared<detail::GroupWordsSlot>();
    return r;
}

Language buildLanguage(LanguageId id) {
    // Each language is expanded the first time it is asked for and kept for the run; every later
    // build is a plain copy. A run that needs one language (the companion) expands only that one:
    // expanding all of them costs more than the rest of a short run's start.
    struct Expanded {
        // Points to what `owned` holds and is set only after that record is complete.
        std::atomic<const Language*> record{nullptr};
        std::unique_ptr<const Language> owned;
    };
    static std::array<Expanded, kLanguageCount> expanded;
    static std::mutex mutex;
    if (!isValidLanguage(static_cast<int>(id))) id = LanguageId::EnglishUS;
    Expanded& slot = expanded[static_cast<std::size_t>(id)];
    // The acquire load pairs with the release store below: a thread that sees the pointer also
    // sees the whole record.
    if (const Language* r = slot.record.load(std::memory_order_acquire)) return *r;
    const std::lock_guard lock(mutex);
    // Checked again under the lock, since another thread may have built the record while this one
    // waited.
    if (!slot.owned) {
        slot.owned = std::make_unique<const Language>(expandLanguage(data::languageSource(id)));
        slot.record.store(slot.owned.get(), std::memory_order_release);
    }
    return *slot.owned;
}

}  // namespace vq
