#include "reader/amount_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "currency/amount.h"
#include "currency/countries.h"
#include "engine/speller.h"
#include "reader/reading_parts.h"
#include "reader/text_key.h"
#include "reader/vocabulary.h"

namespace vq {

using namespace reader_detail;

namespace {

// The search offers at most this many integer words (and as many subunit counts for each);
// they are tried the longest first, and a wrong one costs three amounts spelled.
constexpr std::size_t kMostOffers = 64;

const Session& countrySession(int countryIndex) {
    static std::once_flag once[kCountryCount];
    static std::unique_ptr<Session> sessions[kCountryCount];
    const int i = isValidCountry(countryIndex) ? countryIndex : kDefaultCountry;
    std::call_once(once[i], [i] {
        auto s = std::make_unique<Session>();
        applyCountry(*s, i);
        s->decimalSeparatorInNumber = true;
        s->userThousandSeparator = u',';
        s->userDecimalSeparator = u'.';
        sessions[i] = std::move(s);
    });
    return *sessions[i];
}

// A copy of the country's session for this thread to spell with (the amount speller sets its
// gender and status line, which it sets again on every call): one copy per change of country,
// rather than one of the whole session, word tables and all, per amount.
Session& workSession(int countryIndex) {
    thread_local std::unique_ptr<Session> work;
    thread_local int held = -1;
    const int i = isValidCountry(countryIndex) ? countryIndex : kDefaultCountry;
    if (work == nullptr) work = std::make_unique<Session>();
    if (held != i) {
        *work = countrySession(i);
        held = i;
    }
    return *work;
}

// The amount as the amount speller reads it: sign, digits, "." and the subunit digits.
std::u16string amountText(const Country& country, bool negative, std::int64_t units, std::int32_t subunits) {
    std::u16string text;
    if (negative) text += u'-';
    for (char c : std::to_string(units)) text += static_cast<char16_t>(c);
    text += u'.';
    const int width = country.subunitDigits();
    std::u16string digits;
    for (char c : std::to_string(subunits)) digits += static_cast<char16_t>(c);
    for (int i = static_cast<int>(digits.size()); i < width; ++i) text += u'0';
    text += digits;
    return text;
}

std::u16string wordsLine(Session& s, bool negative, std::int64_t units, std::int32_t subunits) {
    const std::u16string both = spellAmount(s, amountText(s.currentCountry, negative, units, subunits));
    const std::size_t cut = both.find(u"\r\n");
    return cut == std::u16string::npos ? std::u16string() : both.substr(cut + 2);
}

// The letters of the subunit words for each count, as they follow no unit and one unit, and what
// the words for no subunit and for one subunit say past the same point (the Chinese "整" and
// "零壹分" after one unit, "壹分" after none): learnt once per country from the amount speller, so
// that subunits not written as a count (the Chinese jiao and fen) are found with one lookup
// rather than by spelling every count, and the subunit words of an amount are found with no more
// spelled than the words for no subunit.
//
// And for the quick guess: the words the amount speller writes past the number's words (the unit,
// joining and subunit words), as written, each with its subunit count, learnt for counts of units
// that take every form of the unit word; and the words that make an amount negative.
struct SubunitTails {
    std::unordered_multimap<std::u16string, std::int32_t> count;
    std::vector<std::u16string> none;
    std::vector<std::u16string> one;
    std::unordered_map<std::u16string, std::int32_t> written;
    std::u16string minus;
};

// Counts of units that between them take the unit word in each form and after each kind of step
// ("one dollar", "два рубля", "пять рублей", "un millón de euros").
constexpr std::int64_t kUnitForms[] = {0,  1,   2,   3,    4,         5,         11,        21,           22,
                                       25, 100, 101, 1000, 1'000'000, 2'000'000, 5'000'000, 1'000'000'000};

// Where the subunit words start: past what the words for no subunit and for one share.
std::size_t subunitStart(Session& s, bool hyphen, bool negative, std::int64_t units, std::u16string_view none) {
    std::u16string one;
    appendKeyLetters(wordsLine(s, negative, units, 1), hyphen, one);
    return commonLength(none, one);
}

const SubunitTails& subunitTails(int countryIndex, const Vocabulary& voc) {
    static std::once_flag once[kCountryCount];
    static std::unique_ptr<SubunitTails> learnt[kCountryCount];
    const int i = isValidCountry(countryIndex) ? countryIndex : kDefaultCountry;
    std::call_once(once[i], [i, &voc] {
        const bool hyphen = voc.hyphenIsBlank;
        Session s = countrySession(i);
        auto tails = std::make_unique<SubunitTails>();
        const std::u16string negative = wordsLine(s, true, 1, 0), positive = wordsLine(s, false, 1, 0);
        if (negative.size() > positive.size() && negative.ends_with(positive))
            tails->minus = negative.substr(0, negative.size() - positive.size());
        for (const std::int64_t units : kUnitForms)
            for (std::int32_t c = 0; c < s.currentCountry.subunitsPerUnit; ++c) {
                const std::u16string line = wordsLine(s, false, units, c);
                std::int64_t guessed = 0;
                std::size_t rest = 0;
                if (voc.guess.guessLeading(line, guessed, rest) && guessed == units)
                    tails->written.emplace(line.substr(rest), c);
            }
        for (const std::int64_t units : {1, 0}) {
            std::u16string none, letters;
            appendKeyLetters(wordsLine(s, false, units, 0), hyphen, none);
            const std::size_t from = subunitStart(s, hyphen, false, units, none);
            tails->none.push_back(none.substr(from));
            for (std::int32_t c = 1; c < s.currentCountry.subunitsPerUnit; ++c) {
                letters.clear();
                appendKeyLetters(wordsLine(s, false, units, c), hyphen, letters);
                if (letters.size() < from) continue;
                if (c == 1) tails->one.push_back(letters.substr(from));
                const std::u16string tail = letters.substr(from);
                bool known = false;
                for (auto [it, end] = tails->count.equal_range(tail); it != end; ++it) known = known || it->second == c;
                if (!known) tails->count.emplace(tail, c);
            }
        }
        learnt[i] = std::move(tails);
    });
    return *learnt[i];
}

template <class Keep>
std::vector<Offer> offersOf(const Vocabulary& voc, std::u16string_view letters, std::size_t from, std::size_t& furthest,
                            std::size_t& begun, Keep keep) {
    std::vector<Offer> offers;
    auto collect = [&](const Offer& o) {
        if (keep(o)) offers.push_back(o);
        return offers.size() >= kMostOffers;
    };
    PieceSearch search(voc, letters, false, true, collect);
    const SearchResult result = search.run(from);
    if (result.furthest > furthest) furthest = result.furthest;
    if (result.begun > begun) begun = result.begun;
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.end > b.end; });
    offers.erase(std::unique(offers.begin(), offers.end(),
                             [](const Offer& a, const Offer& b) {
                                 return a.end == b.end && a.magnitude == b.magnitude && a.negative == b.negative;
                             }),
                 offers.end());
    return offers;
}

}  // namespace

std::u16string amountWords(int countryIndex, bool negative, std::int64_t units, std::int32_t subunits) {
    return wordsLine(workSession(countryIndex), negative, units, subunits);
}

AmountReading readAmountWords(std::u16string_view text, int countryIndex) {
    Session& s = workSession(countryIndex);
    const Vocabulary& voc = vocabulary(s.currentLanguage.languageId);
    const bool hyphen = voc.hyphenIsBlank;
    const std::int32_t perUnit = s.currentCountry.subunitsPerUnit;
    const SubunitTails& tails = subunitTails(countryIndex, voc);
    AmountReading reading;
    // Words as the amount speller writes them: the number's words guessed as for readWords, the
    // words past them looked up among those learnt, and the amount spelled once and compared unit
    // for unit. Any other text (or a wrong guess) goes on to the search below.
    {
        std::u16string_view body = text;
        bool negative = false;
        if (!tails.minus.empty() && body.starts_with(tails.minus)) {
            negative = true;
            body.remove_prefix(tails.minus.size());
        }
        std::int64_t units = 0;
        std::size_t rest = 0;
        if (voc.guess.guessLeading(body, units, rest) && units >= -kLargestSpelled && units <= kLargestSpelled) {
            if (units < 0) {
                negative = !negative;
                units = -units;
            }
            thread_local std::u16string past;  // the words past the number's, as a key with no allocation
            past.assign(body.substr(rest));
            if (const auto written = tails.written.find(past); written != tails.written.end()) {
                const std::u16string line = wordsLine(s, negative, units, written->second);
                if (line.size() == text.size() &&
                    std::memcmp(line.data(), text.data(), text.size() * sizeof(char16_t)) == 0) {
                    reading.ok = true;
                    reading.negative = negative;
                    reading.units = units;
                    reading.subunits = written->second;
                    return reading;
                }
            }
        }
    }

    thread_local TextKey key;
    thread_local std::u16string letters;
    letters.clear();
    const std::size_t refused = appendKeyLetters(text, hyphen, letters);
    const auto refuse = [&](std::size_t offset) {
        reading.errorOffset = offset;
        reading.errorWord.assign(wordAt(text, offset));
        return reading;
    };
    if (refused != kNoOffset) return refuse(refused);
    if (letters.empty()) return refuse(text.size());

    std::size_t agreed = 0;
    std::size_t furthest = 0;
    std::size_t begun = 0;  // see SearchResult::begun
    struct Amount {
        bool negative;
        std::int64_t units;
        std::int32_t subunits;
    };
    const auto accept = [&](const Amount& a) {
        reading.ok = true;
        reading.negative = a.negative;
        reading.units = a.units;
        reading.subunits = a.subunits;
        return reading;
    };
    // First each amount is spelled and compared with the text as it stands: words as the amount
    // speller writes them agree at once. The others are kept for a second look.
    std::vector<Amount> tried;
    std::u16string line;
    const auto matches = [&](bool negative, std::int64_t units, std::int32_t subunits) {
        line = wordsLine(s, negative, units, subunits);
        if (line.size() == text.size() && std::memcmp(line.data(), text.data(), text.size() * sizeof(char16_t)) == 0) {
            accept({negative, units, subunits});
            return true;
        }
        tried.push_back({negative, units, subunits});
        return false;
    };

    const std::vector<Offer> wholes =
        offersOf(voc, letters, 0, furthest, begun, [](const Offer& o) { return o.magnitude <= kLargestSpelled; });
    std::u16string head;
    for (const Offer& whole : wholes) {
        if (whole.end > furthest) furthest = whole.end;
        if (matches(whole.negative, whole.magnitude, 0)) return reading;
        // The words before the subunit words: those for no subunit up to where the learnt words
        // for none start; where those are not there (below one unit, the words for no subunit
        // carry no minus), the words for one subunit up to the learnt words for one.
        head.clear();
        appendKeyLetters(line, hyphen, head);
        const std::size_t noneSize = head.size();
        std::size_t from = kNoOffset;
        for (const std::u16string& t : tails.none)
            if (from == kNoOffset && head.ends_with(t) &&
                letters.starts_with(std::u16string_view(head).substr(0, noneSize - t.size())))
                from = noneSize - t.size();
        if (from == kNoOffset) {
            appendKeyLetters(wordsLine(s, whole.negative, whole.magnitude, 1), hyphen, head);
            const std::u16string_view none = std::u16string_view(head).substr(0, noneSize);
            const std::u16string_view one = std::u16string_view(head).substr(noneSize);
            for (const std::u16string& t : tails.one)
                if (from == kNoOffset && one.ends_with(t) && letters.starts_with(one.substr(0, one.size() - t.size())))
                    from = one.size() - t.size();
            if (from == kNoOffset) from = commonLength(none, one);
            if (!letters.starts_with(one.substr(0, from))) continue;  // the unit words differ already
        }
        if (from > furthest) furthest = from;
        // The subunit words as learnt for the country.
        for (auto [it, end] = tails.count.equal_range(letters.substr(from)); it != end; ++it)
            if (matches(whole.negative, whole.magnitude, it->second)) return reading;
        // And the counts the search finds there, for words that follow the units differently.
        const std::vector<Offer> parts = offersOf(voc, letters, from, furthest, begun, [&](const Offer& o) {
            return !o.negative && o.magnitude > 0 && o.magnitude < perUnit;
        });
        for (const Offer& part : parts)
            if (matches(whole.negative, whole.magnitude, static_cast<std::int32_t>(part.magnitude))) return reading;
    }

    // Then the same amounts compared in the compared form, which forgives case, blanks, marks.
    makeTextKey(text, hyphen, key);
    std::u16string lineKey, agreedKey;  // agreedKey: the words of the amount that agreed furthest
    for (const Amount& a : tried) {
        lineKey.clear();
        appendKeyUnits(wordsLine(s, a.negative, a.units, a.subunits), hyphen, lineKey);
        if (lineKey == key.units) return accept(a);
        const std::size_t common = commonLength(lineKey, key.units);
        if (common > agreed || agreedKey.empty()) {
            agreed = common;
            agreedKey = lineKey;
        }
    }
    // A number's words that go wrong after a joining word ("treinta y qqq euros") stop at the
    // word after it, not where the words of the amounts tried part from the text.
    const std::size_t stop = agreed > 0 || !wholes.empty() ? partingOffset(key, agreedKey, agreed, text.size())
                                                           : letterOffset(key, furthest, text.size());
    return refuse(begun > furthest ? stopAfterJoin(text, key, stop, begun, voc.guess, hyphen, s) : stop);
}

}  // namespace vq
