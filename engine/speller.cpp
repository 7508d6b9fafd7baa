#include "engine/speller.h"

#include <optional>

#include "engine/number_text.h"

namespace vq {

namespace {

constexpr std::u16string_view kRussianOneFeminine = u" одна\u0301";  // before a thousand with more after it

bool isWhite(char16_t c) { return c <= u' '; }

int scaleStep(std::int64_t d) {
    switch (d) {
        case 1: return 0;
        case 1'000: return 1;
        case 1'000'000: return 2;
        case 1'000'000'000: return 3;
        default: return 4;
    }
}

Gender resolve(const Session& s, GroupGender g) {
    return g == GroupGender::Current ? s.currentGender : static_cast<Gender>(g);
}

// Words are joined with their spaces tidied as they go: no space at the start, and never two in a
// row. Trailing spaces stay. This is the same as tidying the plain concatenation afterwards,
// because the fragments hold no white space but single spaces (the language data tests see to it).
class TidyWords {
  public:
    explicit TidyWords(std::u16string& out) : out_(out), start_(out.size()) { out_.reserve(start_ + 160); }
    void add(std::u16string_view fragment) {
        if (!fragment.empty() && fragment.front() == u' ' && (out_.size() == start_ || out_.back() == u' '))
            fragment.remove_prefix(1);
        out_ += fragment;
    }

  private:
    std::u16string& out_;
    std::size_t start_;
};

}  // namespace

namespace {

// The two fragments of a group: its hundreds (or nothing) and its last two digits (or nothing).
std::pair<std::u16string_view, std::u16string_view> groupFragments(const Session& s, int n, GroupGender gender) {
    if (n <= 0 || n > 999) return {};
    const Gender g = resolve(s, gender);
    const Idioma& lang = s.currentLanguage;
    const int h = n / 100, r = n % 100;
    std::u16string_view hundreds;
    if (h != 0) hundreds = pickCell(r != 0 ? lang.hundredsJoined[h] : lang.hundreds[h], g).view();
    // Russian 10 and 12-19 have one form for every gender, kept in the Feminine column.
    if (lang.languageId == LanguageId::Russian && (r == 10 || (r >= 12 && r <= 19)))
        return {hundreds, lang.units[r][0].view()};
    return {hundreds, pickCell(lang.units[r], g).view()};
}

}  // namespace

std::int64_t largestScale(std::int64_t value) {
    if (value >= 1'000'000'000'000) return 1'000'000'000'000;
    if (value >= 1'000'000'000) return 1'000'000'000;
    if (value >= 1'000'000) return 1'000'000;
    if (value >= 1'000) return 1'000;
    return 1;
}

namespace {

// Cleans the text as cleanNumberText does and hands back the reading it made on the way; nothing
// when the text did not read as a number (it then holds the quoted rest).
std::optional<NumberReading> cleanAndRead(Session& s, std::u16string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isWhite(text[b])) ++b;
    while (e > b && isWhite(text[e - 1])) --e;
    text.erase(e);
    text.erase(0, b);
    if (text.empty()) return NumberReading{};

    const char16_t thousand = s.userThousandSeparator;
    const char16_t decimal = s.userDecimalSeparator;
    if (text.front() == decimal || text.front() == thousand) text.erase(0, 1);
    if (!text.empty() && (text.back() == thousand || text.back() == decimal)) text.pop_back();
    if (text.find(thousand) != std::u16string::npos) std::erase(text, thousand);

    const NumberReading reading = readNumber(text);
    if (reading.stop < text.size()) {
        std::u16string quoted;
        quoted.reserve(text.size() - reading.stop + 2);
        quoted += u'"';
        quoted.append(text, reading.stop);
        quoted += u'"';
        text = std::move(quoted);
        return std::nullopt;
    }
    // A fraction, an exponent or a value past 64 bits: the user probably meant another separator.
    // A text of sign and digits only reads the same both ways unless it lies past 64 bits; any
    // other text has no plain reading, which counts as 0.
    std::size_t i = !text.empty() && (text[0] == u'-' || text[0] == u'+') ? 1 : 0;
    bool plainForm = i < text.size();
    for (; i < text.size() && plainForm; ++i) plainForm = isAsciiDigit(text[i]);
    if (reading.outOfRange || (!plainForm && reading.value != 0)) s.statusText = kCheckThousandSeparatorNote;
    return reading;
}

}  // namespace

std::u16string& cleanNumberText(Session& s, std::u16string& text) {
    cleanAndRead(s, text);
    return text;
}

std::u16string spellInteger(Session& s, std::u16string& text) {
    const std::optional<NumberReading> read = cleanAndRead(s, text);
    if (!read) {
        const std::size_t from = text.find(text[readNumber(text).stop]);
        std::u16string note = u"(\"";
        note.append(text, from);
        note += u"\" is not a valid number)\r\n";
        return note;
    }
    const NumberReading& reading = *read;
    if (reading.outOfRange) return std::u16string(kOutOfRangeNote);
    return spellValue(s, reading.value);
}

std::u16string spellValue(const Session& s, std::int64_t value) {
    std::u16string out;
    appendSpelledValue(s, value, out);
    return out;
}

void appendSpelledValue(const Session& s, std::int64_t value, std::u16string& out) {
    if (value > kLargestSpelled || value < -kLargestSpelled) {
        out += kOutOfRangeNote;
        return;
    }
    const Idioma& lang = s.currentLanguage;
    if (value == 0) {
        out += lang.zeroWord.view();
        return;
    }
    switch (lang.languageId) {
        case LanguageId::Chinese:
        case LanguageId::JapaneseRomaji:
        case LanguageId::JapaneseKanji: out += spellChineseJapanese(s, value); return;
        case LanguageId::Hindi: out += spellHindi(s, value); return;
        default: break;
    }

    const bool russian = lang.languageId == LanguageId::Russian;
    TidyWords words(out);
    auto addGroup = [&](int n, GroupGender g) {
        const auto [hundreds, units] = groupFragments(s, n, g);
        words.add(hundreds);
        words.add(units);
    };
    std::int64_t v = value;
    if (v < 0) {
        words.add(lang.minusWord.view());
        v = -v;
    }
    bool merge = false;  // the 10^9 group was said as thousands; a millions group of one follows
    for (std::int64_t d = largestScale(v); v != 0 && d != 0; d /= 1000) {
        const std::int64_t q = v / d;
        v -= q * d;
        const std::int64_t rest = v;
        const int k = scaleStep(d);
        const int group = static_cast<int>(q);
        const bool saidAsThousands = lang.thousandMillions && k == 3 && rest / 1'000'000 != 0;
        if (q == 0) continue;
        if (q == 1) {
            switch (k) {
                case 0: words.add(singularScaleWord(s, 0)); break;
                case 1:
                    if (russian && rest != 0) words.add(kRussianOneFeminine);
                    words.add(singularScaleWord(s, 1));
                    break;
                case 2:
                    if (merge) {
                        addGroup(1, GroupGender::Masculine);
                        words.add(pluralScaleWord(s, 2, 0));
                    } else {
                        words.add(singularScaleWord(s, 2));
                    }
                    break;
                case 3:
                    words.add(singularScaleWord(s, saidAsThousands ? 1 : 3));
                    merge = saidAsThousands;
                    break;
                default: words.add(singularScaleWord(s, 4)); break;
            }
            continue;
        }
        switch (k) {
            case 0: addGroup(group, GroupGender::Current); break;
            case 1:
                addGroup(group, russian ? GroupGender::Feminine : GroupGender::Masculine);
                words.add(pluralScaleWord(s, 1, group));
                break;
            case 3:
                addGroup(group, GroupGender::Masculine);
                // Two or more thousands of millions take the plural thousand word: the singular
                // one carries its own "one" in some languages (Dutch "eenduizend").
                words.add(saidAsThousands ? pluralScaleWord(s, 1, group) : pluralScaleWord(s, 3, group));
                merge = saidAsThousands;
                break;
            default:
                addGroup(group, GroupGender::Masculine);
                words.add(pluralScaleWord(s, k, group));
                break;
        }
    }
}

std::u16string spellGroup(const Session& s, int n, GroupGender gender) {
    std::u16string out;
    appendGroup(s, n, gender, out);
    return out;
}

void appendGroup(const Session& s, int n, GroupGender gender, std::u16string& out) {
    const auto [hundreds, units] = groupFragments(s, n, gender);
    out += hundreds;
    out += units;
}

std::u16string_view singularScaleWord(const Session& s, int k) {
    if (k < 0 || k > 4) return {};
    const Idioma& lang = s.currentLanguage;
    // Russian millions and above are masculine whatever the number's gender ("оди́н миллио́н").
    const Gender g = lang.languageId == LanguageId::Russian && k >= 2 ? Gender::Masculine : s.currentGender;
    return pickCell(lang.scaleSingular[k], g).view();
}

std::u16string_view pluralScaleWord(const Session& s, int k, std::int32_t count) {
    const Idioma& lang = s.currentLanguage;
    if (lang.languageId == LanguageId::Russian) {
        static constexpr std::u16string_view kForms[4][3] = {
            {u" ты\u0301сяча", u" ты\u0301сячи", u" ты\u0301сяч"},
            {u" миллио\u0301н", u" миллио\u0301на", u" миллио\u0301нов"},
            {u" миллиа\u0301рд", u" миллиа\u0301рда", u" миллиа\u0301рдов"},
            {u" триллио\u0301н", u" триллио\u0301на", u" триллио\u0301нов"},
        };
        if (k < 1 || k > 4) return {};
        const int t = (count % 100) / 10, u = count % 10;
        int form = 2;
        if (t != 1 && u == 1)
            form = 0;
        else if (t != 1 && u >= 2 && u <= 4)
            form = 1;
        return kForms[k - 1][form];
    }
    if (lang.languageId == LanguageId::Serbian) {
        // The milliard's few-form ends in a Latin "e", as the language data has always stored it.
        if (k == 1) return count < 5 ? u" хиљаде" : u" хиљада";
        if (k == 3) return count < 5 ? u" милијардe" : u" милијарди";
    }
    if (k < 0 || k > 4) return {};
    return lang.scalePlural[k].view();
}

}  // namespace vq
