#include "currency/amount.h"

#include <limits>

#include "engine/integer_request.h"
#include "engine/number_text.h"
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

// The Russian choice among three forms by the last two digits.
int russianForm(std::int64_t n) {
    if (n <= 1) return 0;
    const std::int64_t u = n % 10, t = (n % 100) / 10;
    if (t != 1 && u == 1) return 0;
    if (t == 1 || u < 2 || u > 4) return 2;
    return 1;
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

std::u16string_view joiningWord(const Session& s) {
    switch (s.currentCurrency.languageId) {
        case LanguageId::Spanish:
        case LanguageId::PortugueseBr:
        case LanguageId::PortuguesePt: return u" de";
        case LanguageId::Italian: return u" di";
        case LanguageId::French: return s.currentCurrency.countryIndex == 35 ? u" d'" : u" de";
        default: return {};
    }
}

}  // namespace

std::u16string_view rubleWord(std::int64_t count) {
    static constexpr std::u16string_view kForms[3] = {u" рубль", u" рубля\u0301", u" рубле\u0301й"};
    return kForms[russianForm(count)];
}

std::u16string_view kopeckWord(std::int64_t count) {
    static constexpr std::u16string_view kForms[3] = {u" копейка", u" копейки", u" копеек"};
    return kForms[russianForm(count)];
}

std::u16string spellChineseFraction(const Session& s, std::u16string_view countText) {
    const std::int64_t a = subunitCount(countText);
    if (a == 0) return u"整";
    const int j = static_cast<int>((a % 100) / 10), f = static_cast<int>(a % 10);
    std::u16string out;
    if (j == 0) {
        appendGroup(s, f, GroupGender::Feminine, out);
        out += u"分";
    } else if (f == 0) {
        appendGroup(s, j, GroupGender::Feminine, out);
        out += u"角整";
    } else {
        appendGroup(s, j, GroupGender::Feminine, out);
        out += u"角";
        appendGroup(s, f, GroupGender::Feminine, out);
        out += u"分";
    }
    return out;
}

std::u16string spellAmount(Session& s, std::u16string_view amount) {
    const Pais& country = s.currentCurrency;
    const std::size_t cut = amount.find(s.userDecimalSeparator);
    const bool hasDecimals = cut != std::u16string_view::npos;
    std::u16string integerPart(amount.substr(0, cut));
    std::u16string_view decimals;
    if (hasDecimals) decimals = amount.substr(cut + 1, country.subunitsPerUnit == 1000 ? 3 : 2);

    s.currentGender = country.unitGender;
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

    // The unit word and the joining word agree with the value that is spelled, which may come
    // from an exponent ("1e6") or lie beyond the spelled range.
    std::u16string line = spellInteger(s, integerPart);
    std::int64_t v = reading.value;
    if (reading.outOfRange)
        v = integerPart.starts_with(u'-') ? std::numeric_limits<std::int64_t>::min()
                                          : std::numeric_limits<std::int64_t>::max();
    const bool wholeMillions = v != 0 && v % kMillion == 0 && !reading.outOfRange;
    if (wholeMillions) join(line, joiningWord(s));
    if (s.currentLanguage.languageId == LanguageId::Russian)
        join(line, rubleWord(v));
    else if (v > 1)
        join(line, wholeMillions && country.countryIndex == 35 ? u"euros" : country.unitPlural.view());
    else
        join(line, country.unitSingular.view());

    const std::int32_t count = hasDecimals ? subunitCount(decimals) : 0;
    std::u16string countText = count == 0 ? std::u16string(u"0") : std::u16string(decimals);
    join(line, s.currentLanguage.andWord.view());
    s.currentGender = country.subunitGender;
    if (country.subunitsPerUnit == 100 && countText.size() == 1) countText += u'0';

    if (country.languageId == LanguageId::Chinese) {
        join(line, spellChineseFraction(s, countText));
    } else {
        const std::int64_t c = subunitCount(countText);
        join(line, spellInteger(s, countText));
        if (c <= 1)
            join(line, country.subunitSingular.view());
        else if (s.currentLanguage.languageId == LanguageId::Russian)
            join(line, kopeckWord(c));
        else
            join(line, country.subunitPlural.view());
    }
    result += line;
    return result;
}

}  // namespace vq
