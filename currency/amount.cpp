#include "currency/amount.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/language_source.h"
#include "engine/integer_request.h"
#include "engine/number_reader.h"
#include "engine/speller.h"

namespace vq {

namespace {

constexpr std::int64_t kMillion = 1'000'000;

// Joins a piece to the amount line. Pieces carry their own leading space, and some number words
// end with one (" millionen "): where the two meet, one space is enough.
void join(std::u16string& line, std::u16string_view piece) {
    if (!line.empty() && line.back() == u' ' && !piece.empty() && piece.front() == u' ') piece.remove_prefix(1);
    line += piece;
}

// The subunit count the decimals stand for: only plain digits count; anything else is no count.
std::int32_t subunitCount(std::u16string_view decimals) {
    if (decimals.empty()) return 0;
    std::int32_t n = 0;
    for (char16_t c : decimals) {
        if (!isAsciiDigit(c)) return 0;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The joining word between whole millions and the unit word, from the language's record: " de",
// " di", or for French and Catalan " d'" before a vowel or h ("un million d'euros"). Nothing in
// the other languages.
std::u16string_view joiningWord(LanguageId language, std::u16string_view unitWord) {
    const data::LanguageSource& source = data::languageSource(language);
    if (source.millionsJoinElided.empty()) return source.millionsJoin;
    if (!unitWord.empty() && unitWord.front() == u' ') unitWord.remove_prefix(1);
    const bool elided = !unitWord.empty() && source.elisionLetters.find(unitWord.front()) != std::u16string_view::npos;
    return elided ? source.millionsJoinElided : source.millionsJoin;
}

// Zero takes the singular in French, Hindi and Brazilian Portuguese ("zéro euro", "zero real")
// and the plural elsewhere ("zero dollars").
bool zeroIsSingular(LanguageId language) {
    return language == LanguageId::French || language == LanguageId::Hindi || language == LanguageId::PortugueseBr;
}

// The unit or subunit word for a count. A country whose words change with the count (Russia,
// Serbia) chooses among its three forms by the last two digits; the others take the singular for
// one (and for zero where zero is singular in the language) and the plural otherwise.
std::u16string_view countedWord(LanguageId language, std::uint64_t count, const std::array<WordCell, 3>& counted,
                                std::u16string_view singular, std::u16string_view plural) {
    if (!counted[0].empty()) return counted[countedForm(static_cast<std::int64_t>(count % 100))].view();
    if (count == 1 || (count == 0 && zeroIsSingular(language))) return singular;
    return plural;
}

std::uint64_t magnitude(std::int64_t count) {
    return count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
}

}  // namespace

std::u16string_view unitWord(const Country& country, std::int64_t count) {
    return countedWord(country.languageId, magnitude(count), country.unitCounted, country.unitSingular.view(),
                       country.unitPlural.view());
}

std::u16string_view subunitWord(const Country& country, std::int64_t count) {
    return countedWord(country.languageId, magnitude(count), country.subunitCounted, country.subunitSingular.view(),
                       country.subunitPlural.view());
}

std::u16string spellChineseFraction(const Session& s, std::u16string_view countText) {
    const Country& country = s.currentCountry;
    const std::int64_t a = subunitCount(countText);
    if (a == 0) return std::u16string(country.noSubunits.view());
    const int j = static_cast<int>((a % 100) / 10), f = static_cast<int>(a % 10);
    std::u16string out;
    if (j == 0) {
        appendGroup(s, f, GroupGender::Feminine, out);
        out += country.subunitSingular.view();
    } else if (f == 0) {
        appendGroup(s, j, GroupGender::Feminine, out);
        out += country.tenthSubunit.view();
        out += country.noSubunits.view();
    } else {
        appendGroup(s, j, GroupGender::Feminine, out);
        out += country.tenthSubunit.view();
        appendGroup(s, f, GroupGender::Feminine, out);
        out += country.subunitSingular.view();
    }
    return out;
}

std::u16string spellAmount(Session& s, std::u16string_view amount) {
    const Country& country = s.currentCountry;
    const std::size_t cut = amount.find(s.userDecimalSeparator);
    const bool hasDecimals = cut != std::u16string_view::npos;
    std::u16string integerPart(amount.substr(0, cut));
    std::u16string_view decimals;
    if (hasDecimals) {
        decimals = amount.substr(cut + 1, static_cast<std::size_t>(country.subunitDigits()));
        // A character outside the BMP is taken whole, never half of its pair.
        const std::size_t after = cut + 1 + decimals.size();
        if (!decimals.empty() && decimals.back() >= 0xD800 && decimals.back() <= 0xDBFF && after < amount.size() &&
            amount[after] >= 0xDC00 && amount[after] <= 0xDFFF)
            decimals = amount.substr(cut + 1, decimals.size() + 1);
    }

    // The one effect on the session's choices: the subunit gender is left current, as the window
    // and the amount lists have always found it after an amount.
    s.currentGender = country.subunitGender;
    if (!separatorsWellPlaced(s, integerPart)) {
        integerPart += u"\r\n";
        integerPart += kMisplacedSeparatorNote;
        return integerPart;
    }
    cleanNumberText(s, integerPart);
    const NumberReading reading = readNumber(integerPart);
    if (reading.stop < integerPart.size()) {
        integerPart += u"\r\n";
        integerPart += kNotValidInLanguageNote;
        return integerPart;
    }

    std::u16string result = integerPart;
    insertThousandSeparators(result, country.thousandSeparator);
    if (hasDecimals) {
        result += country.decimalSeparator;
        result += decimals;
    }
    if (country.thousandSeparator != s.userThousandSeparator)
        s.statusText = kAmountFormatNote;
    else
        s.statusText.clear();
    result += u"\r\n";

    const std::int32_t count = hasDecimals ? subunitCount(decimals) : 0;
    const LanguageId language = s.currentLanguage.languageId;
    const bool negative = integerPart.starts_with(u'-');

    // The unit word and the joining word agree with the value that is spelled, which may come
    // from an exponent ("1e6") or lie beyond the spelled range.
    std::u16string line;
    if (negative && reading.value == 0 && count != 0 && !reading.outOfRange) {
        // Below one unit the minus is still said: "minus zero dollars and fifty cents".
        line = s.currentLanguage.minusWord.view();
        if (language != LanguageId::Chinese && language != LanguageId::JapaneseKanji) line += u' ';
        line += s.currentLanguage.zeroWord.view();
        line.erase(std::unique(line.begin(), line.end(), [](char16_t a, char16_t b) { return a == u' ' && b == u' '; }),
                   line.end());
    } else {
        line = spellInteger(s, integerPart, country.unitGender);
    }
    const std::int64_t v = reading.value;
    // The size of the amount: beyond the 64-bit range it counts as the largest.
    std::uint64_t size = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    if (reading.outOfRange) size = std::numeric_limits<std::uint64_t>::max();
    std::u16string_view unitWord =
        countedWord(language, size, country.unitCounted, country.unitSingular.view(), country.unitPlural.view());
    const bool wholeMillions = v != 0 && v % kMillion == 0 && !reading.outOfRange;
    const std::u16string_view joining = wholeMillions ? joiningWord(language, unitWord) : std::u16string_view{};
    join(line, joining);
    if (joining.ends_with(u'\'') && unitWord.starts_with(u' ')) unitWord.remove_prefix(1);
    join(line, unitWord);

    std::u16string countText = count == 0 ? std::u16string(u"0") : std::u16string(decimals);
    join(line, s.currentLanguage.andWord.view());
    if (country.subunitsPerUnit == 100 && countText.size() == 1) countText += u'0';

    const std::int64_t c = subunitCount(countText);
    if (!country.tenthSubunit.empty()) {
        // A skipped jiao is said: 伍元零伍分.
        if (v != 0 && c % 100 / 10 == 0 && c % 10 != 0) line += s.currentLanguage.skippedPlace.view();
        join(line, spellChineseFraction(s, countText));
    } else {
        join(line, spellInteger(s, countText, country.subunitGender));
        join(line, countedWord(language, static_cast<std::uint64_t>(c), country.subunitCounted,
                               country.subunitSingular.view(), country.subunitPlural.view()));
    }
    result += line;
    return result;
}

}  // namespace vq
