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
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/session.h"

namespace vq::reader_detail {

enum class PieceKind : std::uint8_t { Count, Minus, Zero };

// The meaning of one piece: count times the step's value.
struct Piece {
    PieceKind kind = PieceKind::Count;
    std::uint8_t step = 0;
    std::uint16_t count = 0;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// A letter trie over the pieces' texts; a node may stand for several pieces.
class PieceTrie {
  public:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    PieceTrie();
    void insert(std::u16string_view letters, Piece piece);
    void finish();  // after the last insert: gathers each node's pieces

    std::uint32_t child(std::uint32_t node, char16_t c) const {
        const std::uint64_t key = (static_cast<std::uint64_t>(node) << 16) | c;
        for (std::size_t i = slot(key);; i = (i + 1) & mask_) {
            if (keys_[i] == key) return children_[i];
            if (keys_[i] == kEmpty) return kNone;
        }
    }
    std::span<const Piece> pieces(std::uint32_t node) const {
        return {pieces_.data() + pieceBegin_[node], pieceBegin_[node + 1] - pieceBegin_[node]};
    }
    bool hasPieces(std::uint32_t node) const { return pieceBegin_[node + 1] != pieceBegin_[node]; }
    std::size_t nodeCount() const { return nodeCount_; }

  private:
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    std::size_t slot(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void grow();

    std::vector<std::uint64_t> keys_;
    std::vector<std::uint32_t> children_;
    std::size_t mask_ = 0;
    int shift_ = 0;
    std::size_t used_ = 0;
    std::uint32_t nodeCount_ = 1;
    std::vector<std::pair<std::uint32_t, Piece>> pending_;
    std::vector<std::uint32_t> pieceBegin_;
    std::vector<Piece> pieces_;
};

struct Vocabulary {
    LanguageId languageId = LanguageId::EnglishUS;
    bool hyphenIsBlank = false;
    std::vector<std::int64_t> steps;  // step values, largest first
    PieceTrie trie;
    std::array<Session, kGenderCount> sessions;  // one per gender, to spell a value again
};

// The vocabulary of a language, learnt the first time it is asked for; safe from any thread.
const Vocabulary& vocabulary(LanguageId id);

// A value the search offers: its magnitude and sign, and where in the letters it ends.
struct Offer {
    std::int64_t magnitude = 0;
    bool negative = false;
    std::size_t end = 0;
};

struct SearchResult {
    bool exhausted = true;     // false: the search gave up, having found too many ways to split
    std::size_t furthest = 0;  // the furthest letter that any split reached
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
        dead_.assign(letters_.size() + 1, 0);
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
        std::uint32_t node = 0;
        std::size_t i = pos;
        for (; i < letters_.size() && found < kMaxMatches; ++i) {
            node = voc_.trie.child(node, letters_[i]);
            if (node == PieceTrie::kNone) break;
            if (voc_.trie.hasPieces(node)) {
                nodes[found] = node;
                ends[found++] = i + 1;
            }
        }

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
    std::vector<std::uint8_t> dead_;  // per letter, a bit per smallest step still allowed: no split from here
    SearchResult result_;
};

}  // namespace vq::reader_detail
