#include "reader/amount_reader.h"

#include <algorithm>
#include <memory>
#include <mutex>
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
        s->activeTab = Tab::Currency;
        s->userThousandSeparator = u',';
        s->userDecimalSeparator = u'.';
        sessions[i] = std::move(s);
    });
    return *sessions[i];
}

// The amount as the amount speller reads it: sign, digits, "." and the subunit digits.
std::u16string amountText(const Pais& country, bool negative, std::int64_t units, std::int32_t subunits) {
    std::u16string text;
    if (negative) text += u'-';
    for (char c : std::to_string(units)) text += static_cast<char16_t>(c);
    text += u'.';
    const int width = country.subunitsPerUnit == 1000 ? 3 : 2;
    std::u16string digits;
    for (char c : std::to_string(subunits)) digits += static_cast<char16_t>(c);
    for (int i = static_cast<int>(digits.size()); i < width; ++i) text += u'0';
    text += digits;
    return text;
}

std::u16string wordsLine(Session& s, bool negative, std::int64_t units, std::int32_t subunits) {
    const std::u16string both = spellAmount(s, amountText(s.currentCurrency, negative, units, subunits));
    const std::size_t cut = both.find(u"\r\n");
    return cut == std::u16string::npos ? std::u16string() : both.substr(cut + 2);
}

template <class Keep>
std::vector<Offer> offersOf(const Vocabulary& voc, std::u16string_view letters, std::size_t from, std::size_t& furthest,
                            Keep keep) {
    std::vector<Offer> offers;
    auto collect = [&](const Offer& o) {
        if (keep(o)) offers.push_back(o);
        return offers.size() >= kMostOffers;
    };
    PieceSearch search(voc, letters, false, true, collect);
    const SearchResult result = search.run(from);
    if (result.furthest > furthest) furthest = result.furthest;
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
    Session s = countrySession(countryIndex);
    return wordsLine(s, negative, units, subunits);
}

AmountReading readAmountWords(std::u16string_view text, int countryIndex) {
    Session s = countrySession(countryIndex);
    const Vocabulary& voc = vocabulary(s.currentLanguage.languageId);
    const bool hyphen = voc.hyphenIsBlank;
    const std::int32_t perUnit = s.currentCurrency.subunitsPerUnit;
    TextKey key;
    makeTextKey(text, hyphen, key);
    AmountReading reading;
    const auto refuse = [&](std::size_t offset) {
        reading.errorOffset = offset;
        reading.errorWord = wordAt(text, offset);
        return reading;
    };
    if (key.refusedAt != kNoOffset) return refuse(key.refusedAt);
    if (key.letters.empty()) return refuse(text.size());

    std::size_t agreed = 0;
    std::size_t furthest = 0;
    // Spells the amount and compares it with the text; keeps the longest agreement.
    const auto matches = [&](bool negative, std::int64_t units, std::int32_t subunits) {
        std::u16string lineKey;
        appendKeyUnits(wordsLine(s, negative, units, subunits), hyphen, lineKey);
        if (lineKey == key.units) {
            reading.ok = true;
            reading.negative = negative;
            reading.units = units;
            reading.subunits = subunits;
            return true;
        }
        const std::size_t common = commonLength(lineKey, key.units);
        if (common > agreed) agreed = common;
        return false;
    };

    const std::vector<Offer> wholes =
        offersOf(voc, key.letters, 0, furthest, [](const Offer& o) { return o.magnitude <= kLargestSpelled; });
    for (const Offer& whole : wholes) {
        if (whole.end > furthest) furthest = whole.end;
        if (matches(whole.negative, whole.magnitude, 0)) return reading;
        // The subunit words start where the words for no subunit and for one part.
        std::u16string none, one;
        appendKeyLetters(wordsLine(s, whole.negative, whole.magnitude, 0), hyphen, none);
        appendKeyLetters(wordsLine(s, whole.negative, whole.magnitude, 1), hyphen, one);
        const std::size_t from = commonLength(none, one);
        if (commonLength(none, key.letters) < from) continue;  // the unit words differ already
        if (from > furthest) furthest = from;
        const std::vector<Offer> parts = offersOf(voc, key.letters, from, furthest, [&](const Offer& o) {
            return !o.negative && o.magnitude > 0 && o.magnitude < perUnit;
        });
        for (const Offer& part : parts)
            if (matches(whole.negative, whole.magnitude, static_cast<std::int32_t>(part.magnitude))) return reading;
        // Subunits not written as a count (the Chinese jiao and fen): every count, once.
        for (std::int32_t c = 1; c < perUnit; ++c)
            if (matches(whole.negative, whole.magnitude, c)) return reading;
    }
    if (agreed > 0 || !wholes.empty()) return refuse(keyOffset(key, agreed, text.size()));
    return refuse(letterOffset(key, furthest, text.size()));
}

}  // namespace vq
