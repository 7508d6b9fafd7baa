#include "reader/vocabulary.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

#include "engine/speller.h"
#include "reader/text_key.h"

namespace vq::reader_detail {

std::uint64_t PieceTrie::pendingHash(std::u16string_view letters, Piece piece) {
    std::uint64_t h = 0xCBF29CE484222325ull ^ (static_cast<std::uint64_t>(piece.kind) << 40 |
                                               static_cast<std::uint64_t>(piece.step) << 32 | piece.count);
    // Four letters at a time: the learning inserts a few hundred thousand pieces.
    std::size_t i = 0;
    for (; i + 4 <= letters.size(); i += 4) {
        std::uint64_t four;
        std::memcpy(&four, letters.data() + i, sizeof four);
        h = (h ^ four) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 32;
    }
    for (; i < letters.size(); ++i) h = (h ^ letters[i]) * 0x100000001B3ull;
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ h >> 31;
}

void PieceTrie::growSeen() {
    seen_.assign(seen_.empty() ? 1024 : 2 * seen_.size(), 0);
    const std::size_t mask = seen_.size() - 1;
    for (std::size_t k = 0; k < pending_.size(); ++k) {
        std::size_t i = pendingHash(lettersOf(pending_[k]), pending_[k].piece) & mask;
        while (seen_[i] != 0) i = (i + 1) & mask;
        seen_[i] = static_cast<std::uint32_t>(k + 1);
    }
}

void PieceTrie::insert(std::u16string_view letters, Piece piece, int rank) {
    if (letters.empty()) return;
    if (2 * (pending_.size() + 1) > seen_.size()) growSeen();
    const std::size_t mask = seen_.size() - 1;
    std::size_t i = pendingHash(letters, piece) & mask;
    for (; seen_[i] != 0; i = (i + 1) & mask) {
        Pending& p = pending_[seen_[i] - 1];
        if (p.piece == piece && lettersOf(p) == letters) {
            if (rank < p.rank) p.rank = static_cast<std::uint8_t>(rank);
            return;
        }
    }
    seen_[i] = static_cast<std::uint32_t>(pending_.size() + 1);
    pending_.push_back({static_cast<std::uint32_t>(pendingLetters_.size()), static_cast<std::uint32_t>(letters.size()),
                        piece, static_cast<std::uint8_t>(rank)});
    pendingLetters_ += letters;
}

void PieceTrie::finish() {
    // By letters, then by meaning (each piece is there once).
    std::sort(pending_.begin(), pending_.end(), [this](const Pending& a, const Pending& b) {
        if (const int order = lettersOf(a).compare(lettersOf(b)); order != 0) return order < 0;
        const Piece& x = a.piece;
        const Piece& y = b.piece;
        if (x.kind != y.kind) return x.kind < y.kind;
        if (x.step != y.step) return x.step < y.step;
        return x.count < y.count;
    });
    seen_.clear();
    seen_.shrink_to_fit();
    nodes_.clear();
    built_.clear();
    pieces_.clear();
    labels_.clear();
    build(0, pending_.size(), 0);
    pending_.clear();
    pending_.shrink_to_fit();
    pendingLetters_.clear();
    pendingLetters_.shrink_to_fit();

    std::size_t size = 16;
    shift_ = 64 - 4;
    while (size < 2 * built_.size()) {
        size *= 2;
        --shift_;
    }
    edges_.assign(size, Edge{});
    mask_ = size - 1;
    for (Edge& e : built_) {
        if (nodes_[e.child].pieceCount != 0) e.child |= kHasPieces;
        std::size_t i = slot(e.from, e.first);
        while (edges_[i].from != kNone) i = (i + 1) & mask_;
        edges_[i] = e;
    }
    built_.clear();
    built_.shrink_to_fit();
}

// The node for pending_[lo, hi), whose letters share their first `depth`; its pieces are those
// with no more letters (sorted first), rank 0 before rank 1; its edges one per next letter,
// labelled with all the letters the entries past that edge share. The labels are laid down
// depth first, so a walk reads them from one stretch of memory.
std::uint32_t PieceTrie::build(std::size_t lo, std::size_t hi, std::size_t depth) {
    const auto id = static_cast<std::uint32_t>(nodes_.size());
    nodes_.emplace_back();
    Node node;
    node.pieceBegin = static_cast<std::uint32_t>(pieces_.size());
    std::size_t p = lo;
    for (int rank = 0; rank < 2; ++rank)
        for (std::size_t q = lo; q < hi && pending_[q].length == depth; ++q)
            if (pending_[q].rank == rank) pieces_.push_back(pending_[q].piece);
    while (p < hi && pending_[p].length == depth) ++p;
    node.pieceCount = static_cast<std::uint32_t>(pieces_.size() - node.pieceBegin);
    nodes_[id] = node;

    for (std::size_t g = p; g < hi;) {
        const char16_t c = lettersOf(pending_[g])[depth];
        std::size_t e = g;
        while (e < hi && lettersOf(pending_[e])[depth] == c) ++e;
        const std::u16string_view a = lettersOf(pending_[g]);
        const std::u16string_view b = lettersOf(pending_[e - 1]);
        std::size_t shared = depth + 1;
        while (shared < a.size() && shared < b.size() && a[shared] == b[shared]) ++shared;
        Edge edge;
        edge.from = id;
        edge.first = c;
        edge.labelLength = static_cast<std::uint16_t>(shared - depth);
        edge.labelBegin = static_cast<std::uint32_t>(labels_.size());
        labels_.append(a.substr(depth, shared - depth));
        edge.child = build(g, e, shared);
        built_.push_back(edge);
        g = e;
    }
    return id;
}

namespace {

// The steps of each way of counting, largest first, with the largest count said before each.
struct Step {
    std::int64_t value;
    int largestCount;
};

std::vector<Step> stepsOf(LanguageId id) {
    switch (id) {
        case LanguageId::Chinese:
        case LanguageId::JapaneseRomaji:
        case LanguageId::JapaneseKanji:  // myriads
            return {{1'000'000'000'000, 999}, {100'000'000, 9999}, {10'000, 9999}, {1, 9999}};
        case LanguageId::Hindi:  // lakh, crore and the steps a hundred times above
            return {{10'000'000'000'000, 99},
                    {100'000'000'000, 99},
                    {1'000'000'000, 99},
                    {10'000'000, 99},
                    {100'000, 99},
                    {1'000, 99},
                    {1, 999}};
        default: return {{1'000'000'000'000, 999}, {1'000'000'000, 999}, {1'000'000, 999}, {1'000, 999}, {1, 999}};
    }
}

std::size_t commonPrefix(std::u16string_view a, std::u16string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

class Learner {
  public:
    explicit Learner(Vocabulary& voc) : voc_(voc) {}

    void learn(const std::vector<Step>& steps) {
        const std::size_t stepCount = steps.size();
        for (const Step& s : steps) voc_.steps.push_back(s.value);
        // A language written in Latin letters joins words with a hyphen or a space alike.
        std::u16string one;
        appendSpelledValue(voc_.sessions[0], 1, one);
        voc_.hyphenIsBlank = !one.empty() && one.front() < 0x0250;

        // Each gender whose words differ from the genders before it: the Hindi, Chinese and
        // Japanese words, for one, have a single gender.
        std::vector<std::vector<std::u16string>> alone(kGenderCount);
        std::vector<int> genders;
        for (int g = 0; g < kGenderCount; ++g) {
            for (std::size_t i = 0; i < stepCount; ++i)
                for (int q = 1; q <= steps[i].largestCount; ++q) alone[g].push_back(letters(g, q * steps[i].value));
            voc_.wordsOf[g] = g;
            for (int e : genders)
                if (alone[e] == alone[g]) {
                    voc_.wordsOf[g] = e;
                    break;
                }
            if (voc_.wordsOf[g] == g) genders.push_back(g);
        }

        for (int g : genders) {
            voc_.trie.insert(letters(g, 0), Piece{PieceKind::Zero, 0, 0});
            std::u16string minus;
            appendKeyLetters(voc_.sessions[g].currentLanguage.minusWord.view(), voc_.hyphenIsBlank, minus);
            voc_.trie.insert(minus, Piece{PieceKind::Minus, 0, 0});
            for (std::int64_t v : {std::int64_t{1}, std::int64_t{2}, steps[0].value}) {
                const std::u16string negative = letters(g, -v), positive = letters(g, v);
                if (negative.size() > positive.size() && negative.ends_with(positive))
                    voc_.trie.insert(std::u16string_view(negative).substr(0, negative.size() - positive.size()),
                                     Piece{PieceKind::Minus, 0, 0});
            }

            // Alone, and after a larger step (whose words may change the count's, as glue words
            // and zero fillers do): the letters past what the larger step says alone.
            std::vector<std::vector<std::u16string>> formsOfOne(stepCount);
            // How one of each step begins when a smaller step follows: alone, or what its words
            // before one and before two of a smaller step share (Portuguese "mil" in "mil um
            // milhões" beside "um milhar de milhões" alone).
            std::vector<std::vector<std::u16string>> headsOfOne(stepCount);
            for (std::size_t h = 0; h < stepCount; ++h) {
                headsOfOne[h].push_back(letters(g, steps[h].value));
                for (std::size_t j = h + 1; j < stepCount; ++j) {
                    const std::u16string once = letters(g, steps[h].value + steps[j].value);
                    const std::u16string two = letters(g, steps[h].value + 2 * steps[j].value);
                    headsOfOne[h].push_back(once.substr(0, commonPrefix(once, two)));
                }
            }
            std::size_t a = 0;
            for (std::size_t i = 0; i < stepCount; ++i) {
                for (int q = 1; q <= steps[i].largestCount; ++q) {
                    const Piece piece{PieceKind::Count, static_cast<std::uint8_t>(i), static_cast<std::uint16_t>(q)};
                    const std::u16string& single = alone[g][a++];
                    voc_.trie.insert(single, piece);
                    if (q == 1) formsOfOne[i].push_back(single);
                    for (std::size_t h = 0; h < i; ++h) {
                        const std::u16string both = letters(g, steps[h].value + q * steps[i].value);
                        for (const std::u16string& head : headsOfOne[h]) {
                            // Past the head where the words start with it, else past what they
                            // share with it.
                            const std::size_t cut = both.starts_with(head) ? head.size() : commonPrefix(both, head);
                            const std::u16string_view after = std::u16string_view(both).substr(cut);
                            voc_.trie.insert(after, piece);
                            if (q == 1) formsOfOne[i].emplace_back(after);
                        }
                    }
                }
            }
            // Before a smaller step (Russian "одна́ ты́сяча", the Spanish thousand of millions): the
            // letters before what one of the smaller step says after a larger one.
            for (std::size_t i = 0; i + 1 < stepCount; ++i) {
                for (int q = 1; q <= steps[i].largestCount; ++q) {
                    const Piece piece{PieceKind::Count, static_cast<std::uint8_t>(i), static_cast<std::uint16_t>(q)};
                    for (std::size_t j = i + 1; j < stepCount; ++j) {
                        const std::u16string both = letters(g, q * steps[i].value + steps[j].value);
                        for (const std::u16string& tail : formsOfOne[j])
                            if (!tail.empty() && both.size() > tail.size() && both.ends_with(tail))
                                voc_.trie.insert(std::u16string_view(both).substr(0, both.size() - tail.size()), piece,
                                                 1);
                        // And what it shares with the words before two of the smaller step, where
                        // one of it is said differently after a larger step (Portuguese "mil um
                        // milhões" beside "um milhar de milhões").
                        const std::u16string two = letters(g, q * steps[i].value + 2 * steps[j].value);
                        voc_.trie.insert(std::u16string_view(both).substr(0, commonPrefix(both, two)), piece, 1);
                        // The same before a count joined without a glue word (Portuguese "mil e um
                        // milhões" beside "mil trezentos e dezassete milhões").
                        if (steps[j].largestCount >= 211) {
                            const std::u16string x = letters(g, q * steps[i].value + 111 * steps[j].value);
                            const std::u16string y = letters(g, q * steps[i].value + 211 * steps[j].value);
                            voc_.trie.insert(std::u16string_view(x).substr(0, commonPrefix(x, y)), piece, 1);
                        }
                    }
                }
            }
        }
        voc_.trie.finish();
    }

  private:
    std::u16string letters(int g, std::int64_t value) {
        spelled_.clear();
        appendSpelledValue(voc_.sessions[g], value, spelled_);
        std::u16string out;
        appendKeyLetters(spelled_, voc_.hyphenIsBlank, out);
        return out;
    }

    Vocabulary& voc_;
    std::u16string spelled_;
};

}  // namespace

std::atomic<const Vocabulary*> learntVocabularies[kLanguageCount];

const Vocabulary& learnVocabulary(int index) {
    static std::once_flag once[kLanguageCount];
    static std::unique_ptr<Vocabulary> learnt[kLanguageCount];
    std::call_once(once[index], [index] {
        auto voc = std::make_unique<Vocabulary>();
        voc->languageId = static_cast<LanguageId>(index);
        for (int g = 0; g < kGenderCount; ++g) {
            voc->sessions[g].currentLanguage = buildLanguage(voc->languageId);
            voc->sessions[g].currentGender = static_cast<Gender>(g);
        }
        const std::vector<Step> steps = stepsOf(voc->languageId);
        Learner(*voc).learn(steps);
        std::vector<int> largestCounts;
        for (const Step& step : steps) largestCounts.push_back(step.largestCount);
        const int groupLargest =
            largestCounts.empty() ? 0 : *std::max_element(largestCounts.begin(), largestCounts.end());
        voc->guess.learn(voc->sessions, voc->hyphenIsBlank, groupLargest, voc->steps);
        voc->stretches.learn(voc->sessions, voc->steps, largestCounts, voc->guess);
        for (int g = 0; g < kGenderCount; ++g) {
            voc->wholeWords[g].learn(voc->sessions[g]);
            for (int e = 0; e < g; ++e)
                if (voc->wholeWordsOf[e] == e && voc->wholeWords[e] == voc->wholeWords[g]) {
                    voc->wholeWords[g] = WholeWords();  // g reads e's
                    voc->wholeWordsOf[g] = e;
                    break;
                }
        }
        learnt[index] = std::move(voc);
        learntVocabularies[index].store(learnt[index].get(), std::memory_order_release);
    });
    return *learnt[index];
}

}  // namespace vq::reader_detail
