#include "reader/stretch_guess.h"

#include <algorithm>
#include <array>
#include <random>
#include <unordered_set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/speller.h"

namespace vq::reader_detail {

template <typename Cut>
bool StretchGuess::stretches(const char16_t* p, std::size_t n, std::size_t from, Cut cut) const {
    std::size_t b = from;
    // A step's word may end at a unit that one ends with, before a blank or the end where they
    // are never glued on.
    const auto at = [&](std::size_t j, bool known) VQ_GUESS_INLINE {
        if (j < b || (!known && !isEnd(endKey(p, j)))) return true;
        if (!blankAfterStep_ && j + 1 < n && p[j + 1] != u' ') {
            // Glued onto what follows only where the step's word is ("tausendeins"; "Billion" is
            // not a step's word in "Billionen")...
            if (!gluedEnd(endKey(p, j))) return true;
            // ...and not where a longer one goes on ("tuhat" in "kaksituhattayksi").
            for (const std::u16string& more : longer_) {
                // A unit at a time: these are a few units, and std::equal would call memcmp.
                std::size_t k = 0;
                while (k < more.size() && j + 1 + k < n && p[j + 1 + k] == more[k]) ++k;
                if (k == more.size()) return true;
            }
        }
        if (!cut(b, j + 1)) return false;
        b = j + 1;
        if (b < n && p[b] == u' ') ++b;  // the blank after the step's word
        return true;
    };
    // Where the blocks' units tell a step word's end apart, that is all; where, besides, a blank
    // or the end follows every step word, each end the blocks find is a cut, with no more tests.
    const auto take = [&](std::size_t base, std::uint64_t ends, bool told) VQ_GUESS_INLINE {
        for (; ends != 0; ends &= ends - 1) {
            const std::size_t j = base + static_cast<std::size_t>(__builtin_ctzll(ends));
            if (told && blankAfterStep_) {
                if (j < b) continue;
                if (!cut(b, j + 1)) return false;
                b = j + 2;
            } else if (!at(j, told)) {
                return false;
            }
        }
        return true;
    };
    if (wideFinder_ != nullptr && n >= kWideShortest && n <= kWideLongest) {
        // Sixteen units at a time where the processor can, all the units that tell a step's
        // word apart compared.
        EndBits bits[kMostEndBits];
        const std::size_t filled =
            wideFinder_(p, n, {widePatternUnits_, widePatterns_, endUnits_, blankAfterStep_}, bits);
        for (std::size_t i = 0; i < filled; ++i)
            if (!take(bits[i].base, bits[i].ends, true)) return false;
        return b >= n || cut(b, n);
    }
#if defined(__SSE2__)
    if (n >= 8 && patterns_ != 0) {
        const bool told = endUnits_ == patternLength();
        // Eight units at a time, the last eight read where they end with the text: a step's word
        // ends where its last two or three units stand, before a blank or the end where the words
        // are never glued on; where that many units tell it apart, that is all.
        const auto scan = [&]<std::size_t kPatterns, bool kBlankAfter, std::size_t kUnits>() {
            constexpr bool kThree = kUnits == 3;
            __m128i last[kPatterns], before[kPatterns], first[kPatterns];
            for (std::size_t k = 0; k < kPatterns; ++k) {  // past the patterns, the first again
                const EndPattern& pattern = patternUnits_[k < patterns_ ? k : 0];
                last[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern.last));
                before[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern.before));
                first[k] = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern.first));
            }
            const __m128i space = _mm_set1_epi16(u' ');
            // The ends in eight units, given the units one and two before each and the one after.
            const auto endsAt = [&](__m128i v, __m128i prev, __m128i prev2, __m128i next) {
                const auto one = [&](std::size_t k) {
                    if constexpr (kUnits == 1) return _mm_cmpeq_epi16(v, last[k]);
                    const __m128i m = _mm_and_si128(_mm_cmpeq_epi16(v, last[k]), _mm_cmpeq_epi16(prev, before[k]));
                    if constexpr (kThree) return _mm_and_si128(m, _mm_cmpeq_epi16(prev2, first[k]));
                    return m;
                };
                __m128i m = one(0);
                for (std::size_t k = 1; k < kPatterns; ++k) m = _mm_or_si128(m, one(k));
                if constexpr (kBlankAfter) m = _mm_and_si128(m, _mm_cmpeq_epi16(next, space));
                return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(m, _mm_setzero_si128())));
            };
            // The units before those at start, with blanks for what lies before the text.
            const auto before1 = [&](std::size_t start, __m128i v) {
                return start > 0 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + start - 1))
                                 : _mm_insert_epi16(_mm_slli_si128(v, 2), u' ', 0);
            };
            const auto before2 = [&](std::size_t start, __m128i prev) {
                return start > 1 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + start - 2))
                                 : _mm_insert_epi16(_mm_slli_si128(prev, 2), u' ', 0);
            };
            // Blocks whose next unit lies in the text, their ends gathered 64 units at a time and
            // then taken: no jump per block on whether it holds one. The first block, with blanks
            // for what lies before the text, is read on its own, so that the others read the units
            // before them with no test.
            const auto load = [&](std::size_t place) {
                return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + place));
            };
            std::size_t j = 0;
            std::uint64_t ends = 0;
            if (n >= 9) {
                const __m128i v = load(0);
                const __m128i prev = before1(0, v);
                ends = endsAt(v, prev, kThree ? before2(0, prev) : prev, load(1));
                j = 8;
            }
            for (std::size_t base = 0;; base = j, ends = 0) {
                for (; j + 9 <= n && j < base + 64; j += 8) {
                    const __m128i v = load(j);
                    const __m128i prev = load(j - 1);
                    const __m128i prev2 = kThree ? load(j - 2) : prev;
                    ends |= static_cast<std::uint64_t>(endsAt(v, prev, prev2, load(j + 1))) << (j - base);
                }
                if (!take(base, ends, told)) return false;
                if (j + 9 > n) break;
            }
            // The last eight units, read where they end with the text (the units before j done);
            // the end counts as a blank.
            const std::size_t block = n - 8;
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + block));
            const __m128i prev = before1(block, v);
            const __m128i prev2 = kThree ? before2(block, prev) : prev;
            const __m128i next = _mm_insert_epi16(_mm_srli_si128(v, 2), u' ', 7);
            return take(block, endsAt(v, prev, prev2, next) & (~0u << (j - block)), told);
        };
        const auto byPatterns = [&]<bool kBlankAfter, std::size_t kUnits>() {
            switch (patterns_) {
                case 1: return scan.template operator()<1, kBlankAfter, kUnits>();
                case 2: return scan.template operator()<2, kBlankAfter, kUnits>();
                case 3: return scan.template operator()<3, kBlankAfter, kUnits>();
                case 4: return scan.template operator()<4, kBlankAfter, kUnits>();
                case 5:
                case 6: return scan.template operator()<6, kBlankAfter, kUnits>();
                default: return scan.template operator()<8, kBlankAfter, kUnits>();
            }
        };
        const auto byUnits = [&]<bool kBlankAfter>() {
            switch (patternLength()) {
                case 1: return byPatterns.template operator()<kBlankAfter, 1>();
                case 2: return byPatterns.template operator()<kBlankAfter, 2>();
                default: return byPatterns.template operator()<kBlankAfter, 3>();
            }
        };
        const bool read = blankAfterStep_ ? byUnits.template operator()<true>() : byUnits.template operator()<false>();
        return read && (b >= n || cut(b, n));
    }
#endif
    for (std::size_t j = from; j < n; ++j) {
        const char16_t c = p[j];
        if ((lastUnits_[(c & 255) >> 6] >> (c & 63) & 1) == 0) continue;
        if (blankAfterStep_ && j + 1 < n && p[j + 1] != u' ') continue;
        if (!at(j, false)) return false;
        if (b > j + 1) j = b - 1;
    }
    return b >= n || cut(b, n);
}

bool wideEndsRun() {
#if defined(__x86_64__) || defined(__i386__)
    return kWideEndsBuilt && __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

void StretchGuess::insertEnd(std::uint64_t key) {
    std::size_t i = (key * 0x9E3779B97F4A7C15ull) >> endShift_;
    while (ends_[i] != 0 && ends_[i] != key) i = (i + 1) & endMask_;
    ends_[i] = key;
}

bool StretchGuess::build(const std::vector<std::pair<std::u16string, std::uint32_t>>& learnt) {
    std::size_t size = 1024;
    while (10 * learnt.size() > 7 * size) size *= 2;  // at most 70 % full
    std::vector<std::uint64_t> hashes(learnt.size());
    const auto hashAll = [&] {
        for (std::size_t k = 0; k < learnt.size(); ++k)
            hashes[k] = stretchHash(learnt[k].first.data(), learnt[k].first.size());
    };
    std::vector<std::size_t> homes;
    // Stretches hashed by their ends where no two share them (the hash sees the same units).
    sampled_ = true;
    salt_ = 0;
    hashAll();
    std::vector<std::uint64_t> sorted = hashes;
    std::sort(sorted.begin(), sorted.end());
    sampled_ = std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
    if (!sampled_) hashAll();
    for (int tries = 0; tries < 32; ++tries) {
        shift_ = 64 - __builtin_ctzll(size);
        table_.assign(size + kWindow, 0);  // a window never wraps round
        // Robin Hood: a stretch further from its place than the one it meets takes that one's
        // place, and that one goes on; so no stretch lies far from its own.
        homes.assign(size + kWindow, 0);
        bool placed = true;
        for (std::size_t k = 0; k < learnt.size() && placed; ++k) {
            std::uint32_t entry = tagOf(hashes[k]) | learnt[k].second;
            std::size_t home = hashes[k] >> shift_;
            for (std::size_t i = home;; ++i) {
                if (i >= home + kWindow) {
                    placed = false;
                    break;
                }
                if (table_[i] == 0) {
                    table_[i] = entry;
                    homes[i] = home;
                    break;
                }
                if (homes[i] > home) {  // nearer its own place than this one is
                    std::swap(table_[i], entry);
                    std::swap(homes[i], home);
                }
            }
        }
        if (!placed) {  // a crowded window: more room
            size *= 2;
            continue;
        }
        // Each stretch found where it was put, not at another with the same bits before it.
        bool apart = true;
        for (std::size_t k = 0; k < learnt.size() && apart; ++k) {
            const std::size_t home = hashes[k] >> shift_;
            std::size_t i = home;
            while (i < home + kWindow && (table_[i] & kTagBits) != tagOf(hashes[k])) ++i;
            apart = i < home + kWindow && (table_[i] & ~kTagBits) == learnt[k].second;
        }
        if (apart) return true;
        salt_ += 0xA0761D6478BD642Full;
        hashAll();
        if (tries % 8 == 7) size *= 2;  // windows that share tags however salted: more room
    }
    return false;
}

void StretchGuess::forget() {
    usable_ = false;
    wideFinder_ = nullptr;
    table_ = {};
    ends_ = {};
}

void StretchGuess::learn(std::span<const Session> sessions, std::span<const std::int64_t> steps,
                         std::span<const int> largestCounts, const WordGuess& words) {
    forget();
    salt_ = 0;
    sampled_ = false;
    if (sessions.empty() || steps.empty() || steps.size() != largestCounts.size() || steps.size() >= kZeroStep) return;
    std::fill(std::begin(stepValues_), std::end(stepValues_), 0);
    std::copy(steps.begin(), steps.end(), stepValues_);
    std::u16string spelled;
    const auto spell = [&](const Session& s, std::int64_t v) -> const std::u16string& {
        spelled.clear();
        appendSpelledValue(s, v, spelled);
        return spelled;
    };
    // The largest count said before a step.
    const auto largestBefore = [&](std::size_t i) { return static_cast<std::int64_t>(largestCounts[i]); };
    int groupLargest = 0;
    for (const int c : largestCounts) groupLargest = std::max(groupLargest, c);
    // The genders the language spells apart (most spell the same words in all three).
    std::vector<const Session*> kinds;
    for (const Session& s : sessions) {
        bool same = false;
        for (const Session* k : kinds) {
            same = true;
            for (const std::int64_t v : {1LL, 2LL, 21LL, 201LL, 2'000LL, 21'000LL, 200'000LL, 2'000'000LL}) {
                const std::u16string mine = spell(s, v);
                same = same && mine == spell(*k, v);
            }
            if (same) break;
        }
        if (!same) kinds.push_back(&s);
    }

    // The minus words: what the words of -1 hold before those of 1.
    const std::u16string one = spell(*kinds[0], 1);
    const std::u16string minusOne = spell(*kinds[0], -1);
    minus_.clear();
    if (minusOne.size() > one.size() && minusOne.ends_with(one))
        minus_ = minusOne.substr(0, minusOne.size() - one.size());

    // Whether a step's word is ever glued onto what follows it ("zweitausendeins").
    blankAfterStep_ = true;
    std::vector<std::u16string> stepForms;
    std::vector<bool> glued;
    for (const Session* s : kinds)
        for (std::size_t i = 0; i + 1 < steps.size(); ++i)
            for (std::int64_t k = 1; k <= largestBefore(i); ++k) {
                std::u16string form = spell(*s, k * steps[i]);
                // A blank the speller leaves after the last word is not the step word's.
                while (!form.empty() && form.back() == u' ') form.pop_back();
                const std::u16string& followed = spell(*s, k * steps[i] + 1);
                const bool gluedOn =
                    followed.starts_with(form) && followed.size() > form.size() && followed[form.size()] != u' ';
                if (gluedOn) blankAfterStep_ = false;
                glued.push_back(gluedOn);
                stepForms.push_back(form);
            }
    std::vector<std::u16string> countForms;
    for (const Session* s : kinds)
        for (int c = 1; c <= groupLargest; ++c) countForms.push_back(spell(*s, c));

    // The fewest last units that tell a step's word from the end of any count's word.
    usable_ = false;
    for (endUnits_ = 1; endUnits_ <= 4; ++endUnits_) {
        std::size_t size = 64;
        while (size < 4 * stepForms.size()) size *= 2;
        ends_.assign(size, 0);
        endMask_ = size - 1;
        endShift_ = 64 - __builtin_ctzll(size);
        gluedEnds_.clear();
        std::fill(std::begin(lastUnits_), std::end(lastUnits_), 0);
        // Each step word's last endUnits_ units (0 in the places before them), with blanks for what
        // lies before the words; the eight-unit blocks compare the last three of them at most.
        std::vector<std::array<char16_t, 4>> endings, shortEndings;
        const auto keep = [](std::vector<std::array<char16_t, 4>>& list, const std::array<char16_t, 4>& ending) {
            if (std::find(list.begin(), list.end(), ending) == list.end()) list.push_back(ending);
        };
        for (std::size_t f = 0; f < stepForms.size(); ++f) {
            const std::u16string& form = stepForms[f];
            if (form.size() < 1) continue;
            const std::uint64_t key = endKey(form.data(), form.size() - 1);
            insertEnd(key);
            if (glued[f] && !gluedEnd(key)) gluedEnds_.push_back(key);
            const char16_t last = form.back();
            lastUnits_[(last & 255) >> 6] |= 1ull << (last & 63);
            std::array<char16_t, 4> ending{};
            for (std::size_t back = 0; back < endUnits_; ++back)
                ending[3 - back] = back < form.size() ? form[form.size() - 1 - back] : u' ';
            keep(endings, ending);
            ending[0] = u'\0';
            keep(shortEndings, ending);
        }
        // Each ending in every lane, where there are eight at most (else none: the eight-unit way
        // then goes a unit at a time).
        const auto lay = [](const std::vector<std::array<char16_t, 4>>& list, EndPattern* patterns) -> std::size_t {
            if (list.size() > 8) return 0;
            for (std::size_t k = 0; k < list.size(); ++k)
                for (int lane = 0; lane < 8; ++lane) {
                    patterns[k].earliest[lane] = list[k][0];
                    patterns[k].first[lane] = list[k][1];
                    patterns[k].before[lane] = list[k][2];
                    patterns[k].last[lane] = list[k][3];
                }
            return list.size();
        };
        patterns_ = lay(shortEndings, patternUnits_);
        widePatterns_ = lay(endings, widePatternUnits_);
        useWide(true);
        // What makes a glued step word a longer one ("ta" after "tuhat"): the rest of a step's
        // word past a place where one ends.
        longer_.clear();
        for (const std::u16string& form : stepForms)
            for (std::size_t m = form.size() > 4 ? form.size() - 3 : 1; m + 1 < form.size(); ++m) {
                const std::uint64_t key = endKey(form.data(), m - 1);
                const std::u16string more = form.substr(m);
                if (isEnd(key) && gluedEnd(key) && more.find(u' ') == std::u16string::npos &&
                    std::find(longer_.begin(), longer_.end(), more) == longer_.end())
                    longer_.push_back(more);
            }
        bool clean = true;
        for (const std::u16string& form : countForms) {
            // A cut inside a count's words would part them; one at their end is harmless.
            clean =
                stretches(form.data(), form.size(), 0, [&](std::size_t, std::size_t e) { return e >= form.size(); });
            if (!clean) break;
        }
        if (clean) {
            usable_ = true;
            break;
        }
    }
    if (!usable_) {
        forget();
        return;
    }

    // The stretches of the speller's words: each step's counts alone, followed by more, and after
    // a larger step (and after one two steps larger, past a zero group).
    std::vector<std::pair<std::u16string, std::uint32_t>> learnt;
    std::unordered_set<std::u16string> seen;
    const auto learnText = [&](const std::u16string& text) {
        std::size_t from = 0;
        if (!minus_.empty() && text.starts_with(minus_)) from = minus_.size();
        struct Found {
            std::size_t b, e;
            std::int64_t count;
            unsigned step;
        };
        std::vector<Found> found;
        const bool cut = stretches(text.data(), text.size(), from, [&](std::size_t b, std::size_t e) {
            std::int64_t v = 0;
            if (!words.guess(std::u16string_view(text).substr(b, e - b), v) || v < 0) return false;
            if (v == 0) {
                found.push_back({b, e, 0, kZeroStep});
                return true;
            }
            // Its step: the largest whose count fits before it.
            for (std::size_t i = 0; i < steps.size(); ++i) {
                if (v % steps[i] != 0 || v / steps[i] > largestBefore(i)) continue;
                // A step's words with no count before them ("mil", "de milhões") count what is
                // said before them, not one.
                const std::u16string_view stretch = std::u16string_view(text).substr(b, e - b);
                const std::size_t lastBlank = stretch.rfind(u' ');
                std::int64_t before = 0;
                const bool bare = v == steps[i] && (lastBlank == std::u16string_view::npos ||
                                                    !words.guess(stretch.substr(0, lastBlank), before));
                const std::int64_t count = bare ? 0 : v / steps[i];
                if (count >= (1 << 14)) return false;
                found.push_back({b, e, count, static_cast<unsigned>(i)});
                return true;
            }
            return false;
        });
        if (!cut) return;
        for (const Found& f : found) {
            std::u16string stretch = text.substr(f.b, f.e - f.b);
            if (seen.insert(stretch).second)  // the first meaning learnt stays
                learnt.emplace_back(std::move(stretch), static_cast<std::uint32_t>(f.count) | f.step << 14);
        }
    };
    for (const Session* s : kinds) {
        learnText(spell(*s, 0));
        for (std::size_t i = 0; i < steps.size(); ++i)
            for (std::int64_t k = 1; k <= largestBefore(i); ++k) {
                const std::int64_t v = k * steps[i];
                learnText(spell(*s, v));
                if (i + 1 < steps.size()) {
                    learnText(spell(*s, v + 1));
                    learnText(spell(*s, v + steps[i + 1]));
                }
                if (i >= 1) learnText(spell(*s, steps[i - 1] + v));
                if (i >= 2) learnText(spell(*s, steps[i - 2] + v));
            }
    }

    if (!build(learnt)) {
        forget();
        return;
    }

    // Kept where it reads nearly all of a sample of the speller's words.
    std::mt19937_64 random(20261215);
    int tried = 0, missed = 0;
    for (const Session* s : kinds)
        for (int i = 0; i < 1500; ++i) {
            const int digits = 1 + static_cast<int>(random() % 15);
            std::int64_t high = 1;
            for (int d = 1; d < digits; ++d) high *= 10;
            const std::int64_t v = high + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(9 * high));
            std::int64_t got = 0;
            ++tried;
            if (!guess(spell(*s, i % 20 == 0 ? -v : v), got) || got != (i % 20 == 0 ? -v : v)) ++missed;
        }
    if (100 * missed > tried) forget();
}

bool StretchGuess::guess(std::u16string_view text, std::int64_t& value) const {
    const std::size_t n = text.size();
    if (!usable_ || n == 0) return false;
    const char16_t* p = text.data();
    std::size_t from = 0;
    bool negative = false;
    if (!minus_.empty() && p[0] == minus_[0] && n > minus_.size() &&
        std::memcmp(p, minus_.data(), minus_.size() * sizeof(char16_t)) == 0) {
        negative = true;
        from = minus_.size();
    }
    // Steps in falling order, as nearly all words say them, are added up with no jump on their
    // order; the meanings are kept, so that words in another order are added up again as they say.
    std::uint32_t meanings[kMostStretches];
    std::size_t count = 0;
    std::uint64_t sum = 0;  // unsigned: whatever a text says, never undefined; the reader checks
    int last = -1;          // the place of the last step said
    bool falling = true;
    const bool read = stretches(p, n, from, [&](std::size_t b, std::size_t e) VQ_GUESS_INLINE {
        const std::uint32_t place = find(p + b, e - b);
        if (place == 0 || count == kMostStretches) return false;
        const std::uint32_t meaning = place & ~kTagBits;
        meanings[count++] = meaning;
        const int step = static_cast<int>(meaning >> 14 & 15);
        const std::uint64_t said = meaning & 0x3FFF;
        const bool zero = step == static_cast<int>(kZeroStep);
        falling = falling && (zero || step > last);
        last = zero ? last : step;
        sum += (said + (said == 0)) * stepValues_[step];  // a step's word alone is one of it
        return true;
    });
    if (!read || count == 0) return false;
    std::int64_t total = 0;
    if (!falling) {
        std::int64_t lastStep = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned step = meanings[i] >> 14 & 15;
            if (step != kZeroStep &&
                !addStepCount(meanings[i] & 0x3FFF, static_cast<std::int64_t>(stepValues_[step]), total, lastStep))
                return false;
        }
    } else if (sum > static_cast<std::uint64_t>(kGuessLimit)) {
        return false;
    } else {
        total = static_cast<std::int64_t>(sum);
    }
    value = negative ? -total : total;
    return true;
}

}  // namespace vq::reader_detail
