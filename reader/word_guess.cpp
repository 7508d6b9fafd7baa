#include "reader/word_guess.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "engine/speller.h"
#include "reader/text_key.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vq::reader_detail {

void WordGuess::rebuild(std::size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    mask_ = static_cast<std::uint32_t>(size - 1);
    for (const Slot& s : old) {
        if (s.length == 0) continue;
        std::uint32_t i = keyOf(pool_.data() + s.begin, s.length).hash & mask_;
        while (slots_[i].length != 0) i = (i + 1) & mask_;
        slots_[i] = s;
    }
}

void WordGuess::add(std::u16string_view word, WordMeaning meaning) {
    if (word.empty() || word.size() > 0xFFFF || find(word) != nullptr) return;
    if (2 * (used_ + 1) > slots_.size()) rebuild(slots_.empty() ? 64 : 2 * slots_.size());
    const Key key = keyOf(word.data(), word.size());
    Slot s;
    s.head = key.head;
    s.tail = key.tail;
    s.begin = static_cast<std::uint32_t>(pool_.size());
    s.length = static_cast<std::uint16_t>(word.size());
    s.meaning = meaning;
    pool_ += word;
    std::uint32_t i = key.hash & mask_;
    while (slots_[i].length != 0) i = (i + 1) & mask_;
    slots_[i] = s;
    ++used_;
}

void WordGuess::words(std::u16string_view text, std::vector<std::u16string_view>& out) const {
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBreak(text[i])) {
            ++i;
            continue;
        }
        const std::size_t b = i;
        if (isCjk(text[i]))
            ++i;
        else
            while (i < text.size() && !isBreak(text[i]) && !isCjk(text[i])) ++i;
        out.push_back(text.substr(b, i - b));
    }
}

void WordGuess::learn(std::span<const Session> sessions, bool hyphenIsBlank, int groupLargest,
                      std::span<const std::int64_t> steps) {
    hyphenIsBlank_ = hyphenIsBlank;
    rebuild(64);
    using Kind = WordMeaning::Kind;
    std::u16string spelled;
    std::vector<std::u16string_view> ws;
    std::vector<std::pair<std::u16string, int>> oneWordCounts;  // a step's word, the count it said alone
    const auto wordsOf = [&](const Session& s, std::int64_t v) {
        spelled.clear();
        appendSpelledValue(s, v, spelled);
        ws.clear();
        words(spelled, ws);
    };
    // Counts said in one word ("twelve", "doscientos", "十").
    for (const Session& s : sessions) {
        wordsOf(s, 0);
        if (ws.size() == 1) add(ws[0], {Kind::Zero, 0});
        for (int n = 1; n <= groupLargest; ++n) {
            wordsOf(s, n);
            if (ws.size() == 1) add(ws[0], {Kind::Add, n});
        }
    }
    // The counts said before a step: up to 999, and below the next larger step (99 before a Hindi
    // thousand, whose hundred thousands are a lakh).
    const auto largestBefore = [&](std::int64_t step) {
        std::int64_t largest = step == 1 ? groupLargest : std::min(groupLargest, 999);
        for (const std::int64_t larger : steps)
            if (larger > step) largest = std::min(largest, larger / step - 1);
        return static_cast<int>(largest);
    };
    for (const Session& s : sessions) {
        // The minus words: those before the words of one.
        wordsOf(s, 1);
        const std::size_t positive = ws.size();
        wordsOf(s, -1);
        for (std::size_t i = 0; positive < ws.size() && i < ws.size() - positive; ++i) add(ws[i], {Kind::Minus, 0});
        // Multipliers within a group ("hundred", "cents", "百"), from a few times them.
        for (std::int64_t m = 10; m <= groupLargest; m *= 10)
            for (int k = 1; k <= 9; ++k) {
                wordsOf(s, k * m);
                learnUnknown(ws, k * m);  // "hundred" in "two hundred", "vingts" in "quatre-vingts"
            }
        // Steps in all their counted forms: the last word of every count of them.
        // The smallest step first: "millones" is the million's word, "mil millones" a thousand of them.
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
            const std::int64_t step = *it;
            if (step == 1) continue;
            for (int k = 1; k <= largestBefore(step); ++k) {
                wordsOf(s, k * step);
                if (ws.empty() || find(ws.back()) != nullptr) continue;
                add(ws.back(), {Kind::Step, step});
                // The count and the step in one word, maybe: see the end.
                if (ws.size() == 1) oneWordCounts.push_back({std::u16string(ws.back()), k});
            }
        }
    }
    // The steps written inside words: what the one-word words of two to nine of a step end with.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (*it == 1) continue;
        for (const Session& s : sessions) {
            std::u16string common;
            bool first = true;
            for (int k = 2; k <= 9 && k <= largestBefore(*it); ++k) {
                wordsOf(s, k * *it);
                if (ws.size() != 1) continue;
                if (first) {
                    common = ws[0];
                    first = false;
                } else {
                    std::size_t shared = 0;
                    while (shared < common.size() && shared < ws[0].size() &&
                           common[common.size() - 1 - shared] == ws[0][ws[0].size() - 1 - shared])
                        ++shared;
                    common.erase(0, common.size() - shared);
                }
            }
            // And the word of one of the step, where it is a word alone ("tuhat", "mille").
            wordsOf(s, *it);
            const std::u16string one = ws.size() == 1 ? std::u16string(ws[0]) : std::u16string();
            for (const std::u16string& step : {common, one}) {
                bool known = step.size() < 3;
                for (const auto& [suffix, meaning] : glued_) known = known || suffix == step;
                if (!known) glued_.push_back({step, {Kind::Step, *it}});
            }
        }
    }
    // The longer first: "tuhatta" before "tuhat", which starts it.
    std::stable_sort(glued_.begin(), glued_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    // A step that ends with a shorter one of the same value ("eintausend", "tausend") is found by
    // the shorter: the words up to its end are then looked up whole. One search per word, not two.
    std::erase_if(glued_, [this](const std::pair<std::u16string, WordMeaning>& longer) {
        return std::any_of(glued_.begin(), glued_.end(), [&](const std::pair<std::u16string, WordMeaning>& shorter) {
            return shorter.first.size() < longer.first.size() && shorter.second.value == longer.second.value &&
                   longer.first.ends_with(shorter.first);
        });
    });
    // What a step written inside a word leaves after it in the word of two of the step and a
    // count below a hundred: the count, in the form it may take only there ("duemilatré", where
    // three alone is "tre"; larger counts end with these). Learnt where the word reads as that
    // value with it.
    for (const Session& s : sessions)
        for (const auto& [step, meaning] : glued_) {
            const std::int64_t twice = 2 * meaning.value;
            if (twice > kLargestSpelled || largestBefore(meaning.value) < 2) continue;
            for (std::int64_t n = 1; n <= 99 && n < meaning.value; ++n) {
                wordsOf(s, twice + n);
                if (ws.size() != 1) continue;
                const std::u16string_view word = ws[0];
                const std::size_t at = word.rfind(step);
                if (at == 0 || at == std::u16string_view::npos || at + step.size() == word.size()) continue;
                const std::u16string_view rest = word.substr(at + step.size());
                const WordMeaning* two = find(word.substr(0, at));
                if (find(rest) != nullptr || two == nullptr || two->kind != Kind::Add || two->value != 2) continue;
                add(rest, {Kind::Add, n});
            }
        }
    // The words left in the words of counts and steps: the forms a count takes beside others
    // ("ciento" in "ciento uno", "veintiún" in "veintiún mil") and the words that join them ("and",
    // "y", "et"), each learnt only where the words then add up to the value.
    for (int round = 0; round < 2; ++round)
        for (const Session& s : sessions)
            for (auto it = steps.rbegin(); it != steps.rend(); ++it)  // the counts alone first
                for (int k = 1; k <= largestBefore(*it); ++k) {
                    wordsOf(s, k * *it);
                    learnStepPhrase(ws, *it, k * *it);
                    learnUnknown(ws, k * *it);
                }
    // A step's word that said a count of it alone ("itchou", "hatchou", "zyutchou") says that
    // count where it ends other counts' words too ("nana zyuu itchou", seventy-one of the step);
    // but "ты́сяча" is one thousand alone and no more than the count before it in "два́дцать одна́
    // ты́сяча". Each such word keeps its count where that makes more of those words add up.
    std::vector<std::array<int, 2>> right(oneWordCounts.size(), {0, 0});  // right with no count, with it
    std::unordered_map<std::u16string, std::size_t> candidateOf;
    for (std::size_t i = 0; i < oneWordCounts.size(); ++i) candidateOf.emplace(oneWordCounts[i].first, i);
    const auto sumsTo = [&](std::int64_t value) {
        Sum sum;
        for (const std::u16string_view w : ws) {
            const WordMeaning* m = find(w);
            if (m == nullptr || !sum.add(*m)) return false;
        }
        std::int64_t total = 0;
        return sum.result(total) && total == value;
    };
    for (const Session& s : sessions)
        for (auto it = steps.rbegin(); it != steps.rend() && !oneWordCounts.empty(); ++it) {
            if (*it == 1) continue;
            for (int k = 1; k <= largestBefore(*it); ++k) {
                wordsOf(s, k * *it);
                if (ws.empty()) continue;
                const auto candidate = candidateOf.find(std::u16string(ws.back()));
                if (candidate == candidateOf.end()) continue;
                const std::size_t i = candidate->second;
                WordMeaning* m = findMutable(ws.back());
                if (m == nullptr || m->kind != Kind::Step || m->value != *it) continue;
                for (int with = 0; with < 2; ++with) {
                    m->count = with ? oneWordCounts[i].second : 0;
                    right[i][with] += sumsTo(k * *it);
                }
                m->count = 0;
            }
        }
    for (std::size_t i = 0; i < oneWordCounts.size(); ++i)
        if (right[i][1] > right[i][0])
            if (WordMeaning* m = findMutable(oneWordCounts[i].first)) m->count = oneWordCounts[i].second;
}

inline bool WordGuess::Sum::count(std::int64_t v, bool multiply) {
    // A smaller count before a larger one is multiplied by it ("quatre-vingts", "二十", "two
    // hundred"); a larger one before a smaller one is added to.
    if (last_ != 0 && (multiply || last_ < v)) {
        std::int64_t product = 0;
        if (__builtin_mul_overflow(last_, v, &product)) return false;
        small_ += product - last_;
        last_ = product;
    } else {
        small_ += v;
        last_ = v;
    }
    return true;
}

inline bool WordGuess::Sum::add(const WordMeaning& m) {
    using Kind = WordMeaning::Kind;
    const std::int64_t v = m.value;
    switch (m.kind) {
        case Kind::Minus:
            if (any_ || negative_) return false;
            negative_ = true;
            break;
        case Kind::Zero: any_ = true; break;
        case Kind::Glue: break;
        case Kind::Add:
        case Kind::Multiply:
            any_ = true;
            if (!count(v, m.kind == Kind::Multiply)) return false;
            break;
        case Kind::Step: {
            any_ = true;
            // The count said in the step's word goes with the counts before it as a count word
            // would: "yon zyutchou" is forty of the step, "zyuu hatchou" eighteen.
            if (m.count != 0 && !count(m.count, false)) return false;
            if (!addStepCount(small_, v, total_, lastStep_)) return false;
            small_ = 0;
            last_ = 0;
            break;
        }
    }
    return total_ <= kGuessLimit && small_ <= kGuessLimit;
}

bool WordGuess::Sum::result(std::int64_t& value) const {
    if (!any_ || total_ + small_ > kGuessLimit) return false;
    value = negative_ ? -(total_ + small_) : total_ + small_;
    return true;
}

void WordGuess::learnStepPhrase(const std::vector<std::u16string_view>& ws, std::int64_t step, std::int64_t value) {
    const std::size_t n = ws.size();
    if (n < 3 || find(ws[n - 3]) != nullptr) return;
    const WordMeaning* joint = find(ws[n - 2]);  // learnt already from another count, or not yet
    if (joint != nullptr && joint->kind != WordMeaning::Kind::Glue) return;
    const WordMeaning* last = find(ws[n - 1]);
    if (last == nullptr || last->kind != WordMeaning::Kind::Step || last->value >= step || step % last->value != 0)
        return;
    const WordMeaning larger{WordMeaning::Kind::Step, step / last->value}, glue{WordMeaning::Kind::Glue, 0};
    Sum sum;
    for (std::size_t i = 0; i < n; ++i)
        if (!sum.add(i == n - 3 ? larger : i == n - 2 ? glue : *find(ws[i]))) return;
    std::int64_t total = 0;
    if (!sum.result(total) || total != value) return;
    add(ws[n - 3], larger);
    add(ws[n - 2], glue);  // kept as it was where it is known
}

void WordGuess::learnUnknown(const std::vector<std::u16string_view>& ws, std::int64_t value) {
    std::size_t unknown = ws.size();
    for (std::size_t i = 0; i < ws.size(); ++i)
        if (find(ws[i]) == nullptr) {
            if (unknown != ws.size()) return;  // two unknown words: nothing to tell them apart
            unknown = i;
        }
    if (unknown == ws.size()) return;
    const auto sumWith = [&](const WordMeaning& m, std::int64_t& sum) {
        Sum s;
        for (std::size_t i = 0; i < ws.size(); ++i)
            if (!s.add(i == unknown ? m : *find(ws[i]))) return false;
        return s.result(sum);
    };
    std::int64_t sum = 0;
    if (!sumWith({WordMeaning::Kind::Glue, 0}, sum)) return;
    // The count it stands for: "ciento" in "ciento uno" (the rest added to it), "vingts" in
    // "quatre-vingts" (the rest multiplied by it), "un" in "un millón" (the count of the step).
    std::vector<WordMeaning> candidates;
    if (value > sum) candidates.push_back({WordMeaning::Kind::Add, value - sum});
    if (sum > 0 && value % sum == 0 && value / sum > 1)
        candidates.push_back({WordMeaning::Kind::Multiply, value / sum});
    if (ws.size() == 2 && unknown == 0)
        if (const WordMeaning* step = find(ws[1]); step != nullptr && step->kind == WordMeaning::Kind::Step)
            candidates.push_back({WordMeaning::Kind::Add, value / step->value});
    for (const WordMeaning& m : candidates) {
        std::int64_t check = 0;
        if (m.value > 0 && sumWith(m, check) && check == value) return add(ws[unknown], m);
    }
    // Or a word that joins the others ("and", "y", "et").
    if (sum == value) add(ws[unknown], {WordMeaning::Kind::Glue, 0});
}

// Where a step (of three letters or more) first stands in a word of a padded text: its first
// letters are compared four at a time (three, masked, for a step of three), one load per place.
std::size_t WordGuess::findGlued(const char16_t* w, std::size_t n, std::u16string_view step) {
    const std::size_t size = step.size();
    if (size < 3 || size > n) return std::u16string_view::npos;
    const std::uint64_t mask = size >= 4 ? ~0ull : 0xFFFF'FFFF'FFFFull;
    std::uint64_t head = 0;
    std::memcpy(&head, step.data(), (size >= 4 ? 4 : 3) * sizeof(char16_t));
    for (std::size_t at = 0; at + size <= n; ++at)
        if ((fourAt(w + at) & mask) == head && std::memcmp(w + at, step.data(), size * sizeof(char16_t)) == 0)
            return at;
    return std::u16string_view::npos;
}

bool WordGuess::addGlued(const char16_t* w, std::size_t n, Sum& sum, int depth) const {
    if (depth > 4) return false;
    for (const auto& [step, meaning] : glued_) {
        const std::size_t at = findGlued(w, n, step);
        if (at == std::u16string_view::npos) continue;
        const std::size_t end = at + step.size();
        // The count and the step as one known word ("eintausend"), or the count and then the step.
        if (const WordMeaning* whole = findPadded(w, end)) {
            if (!sum.add(*whole)) return false;
        } else {
            const WordMeaning* count = at == 0 ? nullptr : findPadded(w, at);
            if ((at != 0 && (count == nullptr || !sum.add(*count))) || !sum.add(meaning)) return false;
        }
        if (end == n) return true;
        if (const WordMeaning* rest = findPadded(w + end, n - end)) return sum.add(*rest);
        return addGlued(w + end, n - end, sum, depth + 1);
    }
    return false;
}

template <bool kLeading>
bool WordGuess::read(std::u16string_view text, std::int64_t& value, std::size_t* rest) const {
    const std::size_t n = text.size();
    if constexpr (kLeading) *rest = 0;
    if (n == 0 || slots_.empty()) return false;
    // The text with room past its end: a word's key is read with loads that may reach four units
    // past the word, with no branch on its length, and the compares below read eight units at a
    // time (texts of up to 512 units, nearly all, on the stack).
    constexpr std::size_t kRoom = 8;
    constexpr std::size_t kLocalUnits = 512;
    constexpr std::size_t kLocalBlocks = kLocalUnits / 64 + 1;
    char16_t localText[kLocalUnits + kRoom];
    std::uint64_t localBits[4 * kLocalBlocks];
    thread_local std::vector<char16_t> longText;
    thread_local std::vector<std::uint64_t> longBits;
    const std::size_t blocks = n / 64 + 1;
    char16_t* p = localText;
    std::uint64_t* letters = localBits;
    if (n > kLocalUnits) {
        longText.resize(n + kRoom);
        longBits.resize(4 * blocks);
        p = longText.data();
        letters = longBits.data();
    }
    std::memcpy(p, text.data(), n * sizeof(char16_t));
    std::memset(p + n, 0, kRoom * sizeof(char16_t));

    Sum sum;
    // Adds the word [b, e) to the sum; false ends the reading (with leading words: where the
    // number's words end, the sum left as it was before the word).
    bool wrong = false;
    const auto take = [&](std::size_t b, std::size_t e) {
        const WordMeaning* m = findPadded(p + b, e - b);
        if constexpr (kLeading) {
            const Sum before = sum;
            if (m == nullptr ? !addGlued(p + b, e - b, sum) : !sum.add(*m)) {
                sum = before;
                *rest = b;
                return false;
            }
        } else {
            if (m == nullptr ? !addGlued(p + b, e - b, sum) : !sum.add(*m)) {
                wrong = true;
                return false;
            }
        }
        return true;
    };
    const auto finish = [&] {
        if (wrong) return false;
        return sum.result(value);
    };
    if constexpr (kLeading) *rest = n;

    // Short texts (the Chinese and Japanese numerals, a few words) are cut in one pass of compares.
    if (n <= 32) {
        std::size_t i = 0;
        while (i < n) {
            if (isBreak(p[i])) {
                ++i;
                continue;
            }
            const std::size_t b = i;
            if (isCjk(p[i])) {
                ++i;
            } else {
                // Letters lie above the hyphen and below the ideographs: one compare for most.
                for (;;) {
                    while (i < n && p[i] > u'-' && p[i] < 0x3400) ++i;
                    if (i == n || isBreak(p[i]) || isCjk(p[i])) break;
                    ++i;
                }
            }
            if (!take(b, i)) return finish();
        }
        return finish();
    }

    // Longer ones by two bits per unit: a letter of a word, and an ideograph (a word alone). From
    // them two bit sets: where each word starts and where it ends. The words are then taken with a
    // bit scan each, with no branch per letter and no chain of dependent steps from one word to
    // the next.
    std::uint64_t* ideographs = letters + blocks;
    std::uint64_t* starts = ideographs + blocks;
    std::uint64_t* lasts = starts + blocks;
    const char16_t hyphen = hyphenIsBlank_ ? u'-' : u' ';
#if defined(__SSE2__)
    // Eight units at a time. SSE2 has only signed compares: a range of units is tested as
    // (c - low) ^ 0x8000 < size ^ 0x8000.
    const __m128i space = _mm_set1_epi16(u' ');
    const __m128i dash = _mm_set1_epi16(static_cast<short>(hyphen));
    const __m128i flip = _mm_set1_epi16(static_cast<short>(0x8000));
    const auto within = [&](__m128i v, int low, int size) {
        const __m128i shifted = _mm_xor_si128(_mm_sub_epi16(v, _mm_set1_epi16(static_cast<short>(low))), flip);
        return _mm_cmplt_epi16(shifted, _mm_set1_epi16(static_cast<short>(size ^ 0x8000)));
    };
    for (std::size_t block = 0; block < blocks; ++block) {
        std::uint64_t w = 0, c = 0;
        const std::size_t first = block * 64;
        const std::size_t end = n - first < 64 ? n : first + 64;
        for (std::size_t i = first; i < end; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i blank = _mm_or_si128(_mm_cmpeq_epi16(v, space), _mm_cmpeq_epi16(v, dash));
            const __m128i ideograph = _mm_or_si128(_mm_or_si128(within(v, 0x3400, 0x6C00), within(v, 0xF900, 0x200)),
                                                   _mm_cmpeq_epi16(v, _mm_set1_epi16(0x3007)));
            const auto bits = static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_packs_epi16(blank, ideograph)));
            w |= (~bits & 0xFF) << (i & 63);
            c |= (bits >> 8) << (i & 63);
        }
        letters[block] = w;
        ideographs[block] = c;
    }
    // What was read past the end is no letter.
    letters[n >> 6] &= ~(~0ull << (n & 63));
#else
    std::memset(letters, 0, 2 * blocks * sizeof(std::uint64_t));
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t c = p[i];
        letters[i >> 6] |= static_cast<std::uint64_t>(c != u' ' && c != hyphen) << (i & 63);
        ideographs[i >> 6] |= static_cast<std::uint64_t>(isCjk(c)) << (i & 63);
    }
#endif
    // A word starts at a letter after no letter, at an ideograph and after one; it ends likewise.
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::uint64_t w = letters[b], c = ideographs[b];
        const std::uint64_t wBefore = w << 1 | (b > 0 ? letters[b - 1] >> 63 : 0);
        const std::uint64_t cBefore = c << 1 | (b > 0 ? ideographs[b - 1] >> 63 : 0);
        const std::uint64_t wAfter = w >> 1 | (b + 1 < blocks ? letters[b + 1] << 63 : 0);
        const std::uint64_t cAfter = c >> 1 | (b + 1 < blocks ? ideographs[b + 1] << 63 : 0);
        starts[b] = w & (~wBefore | c | cBefore);
        lasts[b] = w & (~wAfter | c | cAfter);
    }

    std::size_t startBlock = 0, lastBlock = 0;
    std::uint64_t startBits = starts[0], lastBits = lasts[0];
    for (;;) {
        while (startBits == 0) {
            if (++startBlock == blocks) return finish();
            startBits = starts[startBlock];
        }
        while (lastBits == 0) lastBits = lasts[++lastBlock];  // a word that starts ends
        const std::size_t b = startBlock * 64 + static_cast<std::size_t>(__builtin_ctzll(startBits));
        const std::size_t e = lastBlock * 64 + static_cast<std::size_t>(__builtin_ctzll(lastBits)) + 1;
        startBits &= startBits - 1;
        lastBits &= lastBits - 1;
        if (!take(b, e)) return finish();
    }
}

template bool WordGuess::read<false>(std::u16string_view, std::int64_t&, std::size_t*) const;
template bool WordGuess::read<true>(std::u16string_view, std::int64_t&, std::size_t*) const;

bool WordGuess::means(std::u16string_view word, WordMeaning::Kind kind) const {
    const auto meant = [&](const WordMeaning* m) { return m != nullptr && m->kind == kind; };
    if (meant(find(word))) return true;
    // In the compared form: the speller writes its words in small letters.
    std::u16string compared;
    if (appendKeyLetters(word, hyphenIsBlank_, compared) != kNoOffset) return false;
    return compared != word && meant(find(compared));
}

bool WordGuess::joins(std::u16string_view word) const { return means(word, WordMeaning::Kind::Glue); }

bool WordGuess::isStep(std::u16string_view word) const { return means(word, WordMeaning::Kind::Step); }

}  // namespace vq::reader_detail
