#pragma once
// What the reader knows of one language, learnt from the speller itself: the words of every
// count at every step of the language's number (a group of 1-999 before a thousand, a million
// ...; 1-9999 before a myriad; 1-99 before a Hindi lakh or crore), each in the forms the speller
// gives it alone, after a larger step and before a smaller one. Nothing here holds a word of its
// own, so the reader follows the word tables and the speller's rules as they are.
//
// A text is read in two stages. The search splits its letters (spaces and hyphens left out) into
// pieces of the vocabulary, larger steps first, and offers each value that such a split adds up
// to; the caller then spells that value again and accepts it only if the words are the text's,
// as compared by the text key. The search is loose, the check is exact.

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/session.h"
#include "reader/stretch_guess.h"
#include "reader/whole_words.h"
#include "reader/word_guess.h"

namespace vq::reader_detail {

enum class PieceKind : std::uint8_t { Count, Minus, Zero };

// The meaning of one piece: count times the step's value.
struct Piece {
    PieceKind kind = PieceKind::Count;
    std::uint8_t step = 0;
    std::uint16_t count = 0;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// The pieces' letters in a trie whose single-child chains are merged into labelled edges: a walk
// costs one hash lookup per branch and a compare of the label's letters, not a lookup per
// letter. A node may stand for several pieces.
class PieceTrie {
  public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    // rank 0 for the pieces read first at a node (a count alone or after a larger step), 1 for
    // those tried after them (a count written short before a smaller step).
    void insert(std::u16string_view letters, Piece piece, int rank = 0);
    void finish();  // after the last insert: builds the trie

    // Calls found(node, end) for each node with pieces on the path that letters[from...] spell,
    // the shortest first, while found returns true. Returns how far the letters follow the trie:
    // the end of the last piece found, or past it where they are the start of a longer piece.
    template <class Found>
    std::size_t walk(std::u16string_view letters, std::size_t from, Found&& found) const {
        std::uint32_t node = 0;
        std::size_t i = from;
        const std::size_t size = letters.size();
        const char16_t* text = letters.data();
        while (i < size) {
            const Edge* edge = find(node, text[i]);
            if (edge == nullptr) return i;
            const std::size_t length = edge->labelLength < size - i ? edge->labelLength : size - i;
            const char16_t* label = labels_.data() + edge->labelBegin;
            for (std::size_t k = 1; k < length; ++k)
                if (label[k] != text[i + k]) return i + k;
            if (length < edge->labelLength) return size;
            i += length;
            node = edge->child & ~kHasPieces;
            if ((edge->child & kHasPieces) != 0 && !found(node, i)) return i;
        }
        return i;
    }
    std::span<const Piece> pieces(std::uint32_t node) const {
        return {pieces_.data() + nodes_[node].pieceBegin, nodes_[node].pieceCount};
    }
    std::size_t nodeCount() const { return nodes_.size(); }

  private:
    static constexpr std::uint32_t kHasPieces = 0x80000000;
    struct Node {
        std::uint32_t pieceBegin = 0;
        std::uint32_t pieceCount = 0;
    };
    // An edge, kept in the hash table under the node it leaves and its first letter, so that a
    // step along the walk reads one slot and then the label.
    struct Edge {
        std::uint32_t from = kNone;  // kNone: a free slot
        char16_t first = 0;
        std::uint16_t labelLength = 0;
        std::uint32_t labelBegin = 0;  // in labels_, the first letter included
        std::uint32_t child = 0;       // with kHasPieces set when the child stands for pieces
    };
    // A piece waiting for finish(): its letters in pendingLetters_. Each (letters, piece) is kept
    // once, with its best rank, as it is inserted: the learning offers the same piece many times.
    struct Pending {
        std::uint32_t begin = 0;
        std::uint32_t length = 0;
        Piece piece;
        std::uint8_t rank = 0;
    };
    std::u16string_view lettersOf(const Pending& p) const {
        return std::u16string_view(pendingLetters_).substr(p.begin, p.length);
    }
    static std::uint64_t pendingHash(std::u16string_view letters, Piece piece);
    void growSeen();
    std::size_t slot(std::uint32_t node, char16_t c) const {
        const std::uint64_t key = static_cast<std::uint64_t>(node) << 16 | c;
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    const Edge* find(std::uint32_t node, char16_t c) const {
        for (std::size_t i = slot(node, c);; i = (i + 1) & mask_) {
            const Edge& e = edges_[i];
            if (e.from == node && e.first == c) return &e;
            if (e.from == kNone) return nullptr;
        }
    }
    std::uint32_t build(std::size_t lo, std::size_t hi, std::size_t depth);

    std::vector<Pending> pending_;
    std::u16string pendingLetters_;
    std::vector<std::uint32_t> seen_;  // open addressing over pending_: index + 1, 0 for a free slot
    std::vector<Node> nodes_;
    std::vector<Edge> built_;  // while building: the edges in the order made
    std::vector<Edge> edges_;  // open addressing on (from, first)
    std::size_t mask_ = 0;
    int shift_ = 64;
    std::vector<Piece> pieces_;
    std::u16string labels_;
};

struct Vocabulary {
    LanguageId languageId = LanguageId::EnglishUS;
    bool hyphenIsBlank = false;
    std::vector<std::int64_t> steps;  // step values, largest first
    PieceTrie trie;
    StretchGuess stretches;  // the first guess, where the language allows it
    WordGuess guess;         // the fast guess, tried before the search
    // The words of -999...999 whole, a table for each gender whose words of these values are its
    // own; wholeWordsOf[g]: the first gender with the same words as g (g itself where none before
    // it has them), whose table g reads. Not wordsOf: that compares the words' letters, and these
    // tables hold the words unit for unit, blanks and marks included.
    std::array<WholeWords, kGenderCount> wholeWords;
    std::array<int, kGenderCount> wholeWordsOf{0, 1, 2};
    const WholeWords& wholeWordsFor(int gender) const { return wholeWords[wholeWordsOf[gender]]; }
    std::array<Session, kGenderCount> sessions;  // one per gender, to spell a value again
    // For each gender, the first gender whose words for every count of every step are its own
    // (itself where none before it has them): genders alike here read the same words.
    std::array<int, kGenderCount> wordsOf{0, 1, 2};
};

// The vocabularies learnt so far, by language; learnVocabulary fills them.
extern std::atomic<const Vocabulary*> learntVocabularies[kLanguageCount];
const Vocabulary& learnVocabulary(int index);

// The vocabulary of a language, learnt the first time it is asked for; safe from any thread.
// Once learnt, a language is found with one load, in the caller.
inline const Vocabulary& vocabulary(LanguageId id) {
    const int index = static_cast<int>(id) >= 0 && static_cast<int>(id) < kLanguageCount
                          ? static_cast<int>(id)
                          : static_cast<int>(LanguageId::EnglishUS);
    if (const Vocabulary* known = learntVocabularies[index].load(std::memory_order_acquire)) return *known;
    return learnVocabulary(index);
}

// A value the search offers: its magnitude and sign, and where in the letters it ends.
struct Offer {
    std::int64_t magnitude = 0;
    bool negative = false;
    std::size_t end = 0;
};

struct SearchResult {
    bool exhausted = true;     // false: the search gave up, having found too many ways to split
    std::size_t furthest = 0;  // the furthest letter that any split reached
    // The furthest letter reached by the start of a piece that a split could have gone on with
    // ("treinta y" of "treinta y tres"): a joining word is not where reading stopped when the
    // word after it is wrong.
    std::size_t begun = 0;
};

// Splits letters[from...] into pieces: an optional minus, then counts of ever smaller steps (or
// the zero word). With wholeText only splits that use every letter are offered; otherwise every
// split of a prefix, the longest first. offer(const Offer&) returns true to stop the search.
template <class OfferFn>
class PieceSearch {
  public:
    PieceSearch(const Vocabulary& voc, std::u16string_view letters, bool wholeText, bool allowMinusZero, OfferFn& offer)
        : voc_(voc), letters_(letters), wholeText_(wholeText), allowMinusZero_(allowMinusZero), offer_(offer) {}

    SearchResult run(std::size_t from) {
        // One buffer per thread: a search runs to its end before the next starts.
        thread_local std::vector<std::uint8_t> dead;
        dead.assign(letters_.size() + 1, 0);
        dead_ = dead.data();
        result_.furthest = from;
        visit(from, 0, 0, false, Phase::Start);
        return result_;
    }

  private:
    enum class Phase { Start, AfterMinus, AfterCount };
    enum class Outcome { Nothing, Offered, Stop };
    static constexpr int kVisitBudget = 20000;
    static constexpr std::size_t kMaxMatches = 64;

    Outcome offerAt(std::size_t pos, std::int64_t value, bool negative) {
        if (wholeText_ && pos != letters_.size()) return Outcome::Nothing;
        return offer_(Offer{value, negative, pos}) ? Outcome::Stop : Outcome::Offered;
    }

    Outcome visit(std::size_t pos, int minStep, std::int64_t value, bool negative, Phase phase) {
        if (phase == Phase::AfterCount && (dead_[pos] >> minStep & 1)) return Outcome::Nothing;
        if (--budget_ < 0) {
            result_.exhausted = false;
            return Outcome::Stop;
        }
        // The pieces that start here, as trie nodes and where they end.
        std::uint32_t nodes[kMaxMatches];
        std::size_t ends[kMaxMatches];
        std::size_t found = 0;
        const std::size_t followed = voc_.trie.walk(letters_, pos, [&](std::uint32_t node, std::size_t end) {
            nodes[found] = node;
            ends[found++] = end;
            return found < kMaxMatches;
        });
        if (followed > (found != 0 ? ends[found - 1] : pos) && followed > result_.begun) result_.begun = followed;

        Outcome outcome = Outcome::Nothing;
        const auto note = [&](Outcome o) {
            if (o != Outcome::Nothing) outcome = o;
            return o == Outcome::Stop;
        };
        for (std::size_t m = found; m-- > 0;) {
            const std::size_t end = ends[m];
            for (const Piece& piece : voc_.trie.pieces(nodes[m])) {
                Outcome o = Outcome::Nothing;
                switch (piece.kind) {
                    case PieceKind::Minus:
                        if (phase != Phase::Start) continue;
                        o = visit(end, 0, 0, true, Phase::AfterMinus);
                        break;
                    case PieceKind::Zero:
                        if (phase == Phase::AfterCount || (phase == Phase::AfterMinus && !allowMinusZero_)) continue;
                        o = offerAt(end, 0, negative);
                        break;
                    case PieceKind::Count:
                        if (piece.step < minStep) continue;
                        o = visit(end, piece.step + 1,
                                  value + static_cast<std::int64_t>(piece.count) * voc_.steps[piece.step], negative,
                                  Phase::AfterCount);
                        break;
                }
                // Where the pieces read so far end: a letter past that is where reading stopped.
                if (end > result_.furthest) result_.furthest = end;
                if (note(o)) return Outcome::Stop;
            }
        }
        if (phase == Phase::AfterCount && note(offerAt(pos, value, negative))) return Outcome::Stop;
        if (outcome == Outcome::Nothing && phase == Phase::AfterCount)
            dead_[pos] |= static_cast<std::uint8_t>(1u << minStep);
        return outcome;
    }

    const Vocabulary& voc_;
    std::u16string_view letters_;
    bool wholeText_;
    bool allowMinusZero_;
    OfferFn& offer_;
    int budget_ = kVisitBudget;
    std::uint8_t* dead_ = nullptr;  // per letter, a bit per smallest step still allowed: no split from here
    SearchResult result_;
};

}  // namespace vq::reader_detail
