#include "reader/vocabulary.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/speller.h"
#include "reader/text_key.h"

namespace vq::reader_detail {

PieceTrie::PieceTrie() {
    keys_.assign(1 << 12, kEmpty);
    children_.assign(keys_.size(), 0);
    mask_ = keys_.size() - 1;
    shift_ = 64 - 12;
}

void PieceTrie::grow() {
    std::vector<std::uint64_t> oldKeys = std::move(keys_);
    std::vector<std::uint32_t> oldChildren = std::move(children_);
    keys_.assign(oldKeys.size() * 2, kEmpty);
    children_.assign(keys_.size(), 0);
    mask_ = keys_.size() - 1;
    --shift_;
    for (std::size_t i = 0; i < oldKeys.size(); ++i) {
        if (oldKeys[i] == kEmpty) continue;
        std::size_t j = slot(oldKeys[i]);
        while (keys_[j] != kEmpty) j = (j + 1) & mask_;
        keys_[j] = oldKeys[i];
        children_[j] = oldChildren[i];
    }
}

void PieceTrie::insert(std::u16string_view letters, Piece piece) {
    if (letters.empty()) return;
    std::uint32_t node = 0;
    for (char16_t c : letters) {
        const std::uint64_t key = (static_cast<std::uint64_t>(node) << 16) | c;
        std::size_t i = slot(key);
        while (keys_[i] != kEmpty && keys_[i] != key) i = (i + 1) & mask_;
        if (keys_[i] == key) {
            node = children_[i];
            continue;
        }
        keys_[i] = key;
        children_[i] = nodeCount_++;
        node = children_[i];
        if (++used_ * 2 > keys_.size()) grow();
    }
    pending_.emplace_back(node, piece);
}

void PieceTrie::finish() {
    std::sort(pending_.begin(), pending_.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        const Piece& x = a.second;
        const Piece& y = b.second;
        if (x.kind != y.kind) return x.kind < y.kind;
        if (x.step != y.step) return x.step < y.step;
        return x.count < y.count;
    });
    pending_.erase(std::unique(pending_.begin(), pending_.end()), pending_.end());
    pieceBegin_.assign(static_cast<std::size_t>(nodeCount_) + 1, 0);
    pieces_.clear();
    pieces_.reserve(pending_.size());
    std::size_t p = 0;
    for (std::uint32_t node = 0; node < nodeCount_; ++node) {
        pieceBegin_[node] = static_cast<std::uint32_t>(pieces_.size());
        while (p < pending_.size() && pending_[p].first == node) pieces_.push_back(pending_[p++].second);
    }
    pieceBegin_[nodeCount_] = static_cast<std::uint32_t>(pieces_.size());
    pending_.clear();
    pending_.shrink_to_fit();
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
            bool same = false;
            for (int e : genders) same = same || alone[e] == alone[g];
            if (!same) genders.push_back(g);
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
                                voc_.trie.insert(std::u16string_view(both).substr(0, both.size() - tail.size()), piece);
                        // And what it shares with the words before two of the smaller step, where
                        // one of it is said differently after a larger step (Portuguese "mil um
                        // milhões" beside "um milhar de milhões").
                        const std::u16string two = letters(g, q * steps[i].value + 2 * steps[j].value);
                        voc_.trie.insert(std::u16string_view(both).substr(0, commonPrefix(both, two)), piece);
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

const Vocabulary& vocabulary(LanguageId id) {
    static std::once_flag once[kLanguageCount];
    static std::unique_ptr<Vocabulary> learnt[kLanguageCount];
    const int index = static_cast<int>(id) >= 0 && static_cast<int>(id) < kLanguageCount
                          ? static_cast<int>(id)
                          : static_cast<int>(LanguageId::EnglishUS);
    std::call_once(once[index], [index] {
        auto voc = std::make_unique<Vocabulary>();
        voc->languageId = static_cast<LanguageId>(index);
        for (int g = 0; g < kGenderCount; ++g) {
            voc->sessions[g].currentLanguage = buildIdioma(voc->languageId);
            voc->sessions[g].currentGender = static_cast<Gender>(g);
        }
        Learner(*voc).learn(stepsOf(voc->languageId));
        learnt[index] = std::move(voc);
    });
    return *learnt[index];
}

}  // namespace vq::reader_detail
