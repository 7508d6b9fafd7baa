#include "reader/word_reader.h"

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

std::u16string wordAt(std::u16string_view text, std::size_t offset) {
    const auto blank = [](char16_t c) {
        return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u202F' || c == u'\u3000';
    };
    if (offset >= text.size()) return {};
    std::size_t b = offset;
    while (b < text.size() && blank(text[b])) ++b;  // a difference at a blank is shown in the next word
    if (b == text.size()) return {};
    std::size_t e = b;
    while (b > 0 && !blank(text[b - 1])) --b;
    while (e < text.size() && !blank(text[e])) ++e;
    return std::u16string(text.substr(b, e - b));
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
    r.errorWord = wordAt(text, offset);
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
    std::size_t agreed = 0;  // the most key units any offered value's words shared with the text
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
        if (common > agreed) agreed = common;
    }
    if (offered) return refusedAt(text, keyOffset(key, agreed, text.size()));
    return refusedAt(text, letterOffset(key, result.furthest, text.size()));
}

}  // namespace

WordReading readWords(std::u16string_view text, LanguageId language, Gender gender) {
    const Vocabulary& voc = vocabulary(language);
    const int g =
        static_cast<int>(gender) >= 0 && static_cast<int>(gender) < kGenderCount ? static_cast<int>(gender) : 2;
    const Session& session = voc.sessions[g];
    // Words as the speller writes them: the value their stretches (or else their words) add up to,
    // spelled once and compared unit for unit. Any other text (or a wrong guess) goes on to the
    // search.
    const auto spelledAs = [&](std::int64_t guessed) {
        return guessed >= -kLargestSpelled && guessed <= kLargestSpelled && spellsValue(session, guessed, text);
    };
    if (std::int64_t guessed = 0; (voc.stretches.guess(text, guessed) && spelledAs(guessed)) ||
                                  (voc.guess.guess(text, guessed) && spelledAs(guessed))) {
        WordReading reading;
        reading.ok = true;
        reading.value = guessed;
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
