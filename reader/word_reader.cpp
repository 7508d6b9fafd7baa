#include "reader/word_reader.h"

#include <algorithm>

#include "engine/speller.h"
#include "reader/reading_parts.h"
#include "reader/text_key.h"
#include "reader/vocabulary.h"

namespace vq {

namespace reader_detail {

std::size_t commonLength(std::u16string_view a, std::u16string_view b) {
    std::size_t n = 0;
    const std::size_t end = a.size() < b.size() ? a.size() : b.size();
    while (n < end && a[n] == b[n]) ++n;
    return n;
}

std::size_t wordStartAt(std::u16string_view text, std::size_t offset) {
    std::size_t b = offset < text.size() ? offset : text.size();
    while (b > 0 && !isKeyBlank(text[b - 1])) --b;
    return b;
}

namespace {

// Whether the words before `start` (a word's start) begin the words of a number as the speller
// writes them, a word following them: "ciento" begins "ciento uno", "deux cent" begins "deux cent
// un", while "kaksi miljoona" begins no number's words ("kaksi miljoonaa yksi"). Such words are
// right as far as they go, though no count's words end with them. Tried, in the compared form, on
// the values one to nine above what the words add up to: a count's words that need more after them
// are followed by its units. Not where a step's word follows them: before a step the count's words
// are whole, and "trois cent millions" is wrong at "cent" ("trois cents millions").
bool beginsSpelledWords(std::u16string_view text, const TextKey& key, std::size_t start, const WordGuess& words,
                        bool hyphenIsBlank, const Session& session) {
    if (words.isStep(wordAt(text, start))) return false;
    const auto units = static_cast<std::size_t>(
        std::lower_bound(key.origin.begin(), key.origin.end(), static_cast<std::uint32_t>(start)) - key.origin.begin());
    // The blank before the word at start is the unit there (a blank's origin is the word after it).
    if (units == 0 || units >= key.units.size() || key.units[units] != u' ') return false;
    const std::u16string_view before = std::u16string_view(key.units).substr(0, units + 1);
    std::int64_t sum = 0;
    std::size_t rest = 0;
    const std::u16string_view head = text.substr(0, start);
    if (!words.guessLeading(head, sum, rest) || rest < head.size() || sum == 0) return false;
    std::u16string spelled, spelledKey;
    const std::int64_t magnitude = sum < 0 ? -sum : sum;
    for (std::int64_t more = 1; more <= 9 && magnitude + more <= kLargestSpelled; ++more) {
        spelled.clear();
        appendSpelledValue(session, sum < 0 ? -(magnitude + more) : magnitude + more, spelled);
        spelledKey.clear();
        appendKeyUnits(spelled, hyphenIsBlank, spelledKey);
        if (std::u16string_view(spelledKey).starts_with(before)) return true;
    }
    return false;
}

}  // namespace

std::size_t stopAfterJoin(std::u16string_view text, const TextKey& key, std::size_t stop, std::size_t begun,
                          const WordGuess& words, bool hyphenIsBlank, const Session& session) {
    const std::size_t start = wordStartAt(text, letterOffset(key, begun, text.size()));
    if (start <= stop) return stop;
    if (beginsSpelledWords(text, key, start, words, hyphenIsBlank, session)) return start;
    // The words from the one holding the stop up to that start must each be a joining word of
    // the speller's: a word cut short ("cen" of "cent") or in another form is where reading
    // stopped, though the letters after it carry on the piece it begins.
    const auto breaks = [&](char16_t c) { return isKeyBlank(c) || (hyphenIsBlank && c == u'-'); };
    // Past joining words the first other word is the wrong one ("ochenta y cuatr pesos": "cuatr").
    std::size_t b = stop;
    while (b > 0 && !breaks(text[b - 1])) --b;
    while (b < start) {
        std::size_t e = b;
        while (e < start && !breaks(text[e])) ++e;
        if (e > b && !words.joins(text.substr(b, e - b))) return b > stop ? b : stop;
        b = e + 1;
    }
    return start;
}

std::size_t partingOffset(const TextKey& key, std::u16string_view expected, std::size_t common, std::size_t textSize) {
    const std::u16string_view units = key.units;
    const bool wordCut = common > 0 && common < expected.size() && expected[common] != u' ' &&
                         units[common - 1] != u' ' && (common == units.size() || units[common] == u' ');
    // Only where the text has words before this one: a text of one word (Chinese and Japanese
    // write no blanks) that the expected words go on from simply ends too soon.
    const std::size_t blank = wordCut ? units.rfind(u' ', common - 1) : std::u16string_view::npos;
    return keyOffset(key, blank != std::u16string_view::npos ? blank + 1 : common, textSize);
}

std::u16string_view wordAt(std::u16string_view text, std::size_t offset) {
    if (offset >= text.size()) return {};
    std::size_t b = offset;
    while (b < text.size() && isKeyBlank(text[b])) ++b;  // a difference at a blank is shown in the next word
    if (b == text.size()) return {};
    std::size_t e = b;
    while (b > 0 && !isKeyBlank(text[b - 1])) --b;
    while (e < text.size() && !isKeyBlank(text[e])) ++e;
    return text.substr(b, e - b);
}

std::size_t keyOffset(const TextKey& key, std::size_t unit, std::size_t textSize) {
    return unit < key.origin.size() ? key.origin[unit] : textSize;
}

std::size_t letterOffset(const TextKey& key, std::size_t letter, std::size_t textSize) {
    return letter < key.letterOrigin.size() ? key.letterOrigin[letter] : textSize;
}

}  // namespace reader_detail

using namespace reader_detail;

namespace {

// Values offered by the search are spelled again at most this many times for one text: the
// search finds the right split first unless the text is not the speller's.
constexpr int kMostChecks = 16;

WordReading refusedAt(std::u16string_view text, std::size_t offset) {
    WordReading r;
    r.errorOffset = offset;
    r.errorWord.assign(wordAt(text, offset));
    return r;
}

// Words the guesses did not read as the speller writes them: the search, then the compared form.
// Out of line, so that the guesses' way in is a small function.
[[gnu::noinline]] WordReading readBySearch(std::u16string_view text, const Vocabulary& voc, const Session& session) {
    thread_local std::u16string letters, spelled, spelledKey;
    thread_local TextKey key;
    letters.clear();
    const std::size_t refused = appendKeyLetters(text, voc.hyphenIsBlank, letters);
    if (refused != kNoOffset) return refusedAt(text, refused);
    if (letters.empty()) return refusedAt(text, text.size());

    WordReading reading;
    bool offered = false;
    // First each value offered is spelled and compared with the text as it stands: words as the
    // speller writes them agree at once, with no compared form made of either.
    std::int64_t values[kMostChecks];
    int checks = 0;
    auto check = [&](const Offer& offer) {
        offered = true;
        if (offer.magnitude > kLargestSpelled) return false;
        const std::int64_t value = offer.negative ? -offer.magnitude : offer.magnitude;
        if (spellsValue(session, value, text)) {
            reading.ok = true;
            reading.value = value;
            return true;
        }
        values[checks] = value;
        return ++checks >= kMostChecks;
    };
    PieceSearch search(voc, letters, true, false, check);
    const SearchResult result = search.run(0);
    if (reading.ok) return reading;

    // Then the same values compared in the compared form, which forgives case, blanks, marks.
    makeTextKey(text, voc.hyphenIsBlank, key);
    std::size_t agreed = 0;                 // the most key units any offered value's words shared with the text
    thread_local std::u16string agreedKey;  // those words
    agreedKey.clear();
    for (int i = 0; i < checks; ++i) {
        spelled.clear();
        appendSpelledValue(session, values[i], spelled);
        spelledKey.clear();
        appendKeyUnits(spelled, voc.hyphenIsBlank, spelledKey);
        if (spelledKey == key.units) {
            reading.ok = true;
            reading.value = values[i];
            return reading;
        }
        const std::size_t common = commonLength(spelledKey, key.units);
        if (common > agreed || agreedKey.empty()) {
            agreed = common;
            agreedKey = spelledKey;
        }
    }
    if (offered) return refusedAt(text, partingOffset(key, agreedKey, agreed, text.size()));
    const std::size_t stop = letterOffset(key, result.furthest, text.size());
    return refusedAt(text, result.begun > result.furthest
                               ? stopAfterJoin(text, key, stop, result.begun, voc.guess, voc.hyphenIsBlank, session)
                               : stop);
}

}  // namespace

WordReading readWords(std::u16string_view text, LanguageId language, Gender gender) {
    const Vocabulary& voc = vocabulary(language);
    const int g =
        static_cast<int>(gender) >= 0 && static_cast<int>(gender) < kGenderCount ? static_cast<int>(gender) : 2;
    const Session& session = voc.sessions[g];
    // Words as the speller writes them: those of a number below a thousand found whole; else the
    // value their stretches (or else their words) add up to, spelled once and compared unit for
    // unit. Any other text (or a wrong guess) goes on to the search.
    const auto spelledAs = [&](std::int64_t guessed) {
        return guessed >= -kLargestSpelled && guessed <= kLargestSpelled && spellsValue(session, guessed, text);
    };
    if (std::int64_t value = 0; voc.wholeWordsFor(g).find(text, value) ||
                                (voc.stretches.guess(text, value) && spelledAs(value)) ||
                                (voc.guess.guess(text, value) && spelledAs(value))) {
        WordReading reading;
        reading.ok = true;
        reading.value = value;
        return reading;
    }
    return readBySearch(text, voc, session);
}

OtherGenderReading readInAnotherGender(std::u16string_view text, LanguageId language, Gender refusedIn) {
    OtherGenderReading other;
    const Vocabulary& voc = vocabulary(language);
    const auto wordsOf = [&](Gender g) {
        const int i = static_cast<int>(g);
        return i >= 0 && i < kGenderCount ? voc.wordsOf[i] : -1;
    };
    for (const Gender g : {Gender::Masculine, Gender::Feminine, Gender::Neuter}) {
        // A gender with the same words refuses them as well: no reading again.
        if (wordsOf(g) == wordsOf(refusedIn)) continue;
        const WordReading r = readWords(text, language, g);
        if (!r.ok) continue;
        other.found = true;
        other.gender = g;
        other.value = r.value;
        break;
    }
    return other;
}

std::size_t firstDifference(std::u16string_view words, std::u16string_view expected, LanguageId language) {
    const Vocabulary& voc = vocabulary(language);
    TextKey key;
    makeTextKey(words, voc.hyphenIsBlank, key);
    std::u16string expectedKey;
    appendKeyUnits(expected, voc.hyphenIsBlank, expectedKey);
    if (key.refusedAt == kNoOffset && key.units == expectedKey) return std::u16string_view::npos;
    std::size_t common = commonLength(key.units, expectedKey);
    // A refused unit differs from whatever the expected words hold there.
    if (key.refusedAt != kNoOffset && common >= key.units.size()) return key.refusedAt;
    return keyOffset(key, common, words.size());
}

}  // namespace vq
