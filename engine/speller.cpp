#include "engine/speller.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "engine/number_reader.h"
#include "engine/speller_parts.h"

namespace vq {

namespace {

Gender resolve(const Session& s, GroupGender g) {
    return g == GroupGender::Current ? s.currentGender : static_cast<Gender>(g);
}

}  // namespace

namespace detail {

GroupCells groupCells(const Session& s, int n, GroupGender gender) {
    return groupCellsIn(s.currentLanguage, n, resolve(s, gender));
}

GroupCells groupCells(const Language& lang, int n, Gender g) { return groupCellsIn(lang, n, g); }

const WordCell& singularScaleCell(const Session& s, int k) {
    return singularScaleCellIn(s.currentLanguage, s.currentGender, k);
}

const WordCell& pluralScaleCell(const Session& s, int k, std::int32_t count) {
    return pluralScaleCellIn(s.currentLanguage, k, count);
}

}  // namespace detail

int countedForm(std::int64_t count) {
    const std::int64_t u = count % 10, t = count % 100 / 10;
    if (t != 1 && u == 1) return 0;
    if (t != 1 && u >= 2 && u <= 4) return 1;
    return 2;
}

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
    stripNumberSeparators(s.userThousandSeparator, s.userDecimalSeparator, text);
    if (text.empty()) return NumberReading{};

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
    if (reading.outOfRange || (!isPlainIntegerForm(text) && reading.value != 0))
        s.statusText = kCheckThousandSeparatorNote;
    return reading;
}

}  // namespace

void stripNumberSeparators(char16_t thousand, char16_t decimal, std::u16string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isWhiteAroundNumber(text[b])) ++b;
    while (e > b && isWhiteAroundNumber(text[e - 1])) --e;
    text.erase(e);
    text.erase(0, b);
    if (text.empty()) return;
    if (text.front() == decimal || isThousandSeparator(thousand, text.front())) text.erase(0, 1);
    if (!text.empty() && (isThousandSeparator(thousand, text.back()) || text.back() == decimal)) text.pop_back();
    if (isSpaceSeparator(thousand))
        std::erase_if(text, isSpaceSeparator);  // a number copied from elsewhere may mix the three spaces
    else if (text.find(thousand) != std::u16string::npos)
        std::erase(text, thousand);
}

std::u16string& cleanNumberText(Session& s, std::u16string& text) {
    cleanAndRead(s, text);
    return text;
}

namespace {

// The value of a text that is an optional sign and 1 to 18 digits, nothing else, when neither
// separator is a digit, a sign or white space: cleaning leaves such a text as it is and reads it
// as its plain value, with no note. Most numbers come this way.
std::optional<std::int64_t> plainValue(const Session& s, std::u16string_view text) {
    auto special = [](char16_t c) { return c <= u' ' || c == u'+' || c == u'-' || isAsciiDigit(c); };
    if (special(s.userThousandSeparator) || special(s.userDecimalSeparator)) return std::nullopt;
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == u'-';
    if (!text.empty() && (text[0] == u'-' || text[0] == u'+')) i = 1;
    const std::size_t digits = text.size() - i;
    if (digits == 0 || digits > 18) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const unsigned d = static_cast<unsigned>(text[i]) - u'0';
        if (d > 9) return std::nullopt;
        value = value * 10 + static_cast<std::int64_t>(d);
    }
    return negative ? -value : value;
}

}  // namespace

void appendSpelledInteger(Session& s, std::u16string& text, std::u16string& out) {
    appendSpelledInteger(s, text, s.currentGender, out);
}

void appendSpelledInteger(Session& s, std::u16string& text, Gender gender, std::u16string& out) {
    if (const std::optional<std::int64_t> value = plainValue(s, text)) {
        appendSpelledValue(s, *value, gender, out);
        return;
    }
    const std::optional<NumberReading> read = cleanAndRead(s, text);
    if (!read) {
        const std::size_t from = text.find(text[readNumber(text).stop]);
        out += u"(\"";
        out.append(text, from);
        out += u"\" is not a valid number)\r\n";
        return;
    }
    if (read->outOfRange) {
        out += kOutOfRangeNote;
        return;
    }
    appendSpelledValue(s, read->value, gender, out);
}

std::u16string spellInteger(Session& s, std::u16string& text) { return spellInteger(s, text, s.currentGender); }

std::u16string spellInteger(Session& s, std::u16string& text, Gender gender) {
    std::u16string out;
    appendSpelledInteger(s, text, gender, out);
    return out;
}

std::u16string spellValue(const Session& s, std::int64_t value) {
    std::u16string out;
    appendSpelledValue(s, value, out);
    return out;
}

namespace detail {

namespace {

// A group count whose hundreds and units words take different genders: Serbian thousands and
// milliards count in the Feminine ("две хиљаде") with the Masculine hundreds ("двеста").
struct MixedGender {
    Gender hundreds;
    Gender units;
};

// The words of groups 1-999 from the record's table, or cell by cell for a record without one.
template <typename Lang>
class GroupWriter {
  public:
    using Char = CharOf<Lang>;
    explicit GroupWriter(const Lang& lang) : lang_(lang), table_(groupTableOf(lang)) {}
    void write(int n, Gender g, BasicWordCursor<Char>& words) const {
        if (table_ != nullptr && n > 0 && n <= 999) {
            words.template addPadded<BasicGroupWords<Char>::kLongest>(table_->text(g, n));
            return;
        }
        const GroupCellsOf<Lang> cells = groupCellsIn(lang_, n, g);
        words.add(*cells.hundreds);
        words.add(*cells.units);
    }
    void write(int n, MixedGender g, BasicWordCursor<Char>& words) const {
        words.add(*groupCellsIn(lang_, n, g.hundreds).hundreds);
        words.add(*groupCellsIn(lang_, n, g.units).units);
    }

  private:
    const Lang& lang_;
    const BasicGroupWords<Char>* table_;
};

// Marks where a Hungarian group meets the one before it; joinHungarianGroups resolves it.
constexpr char kGroupJoint = '\x01';

// Hungarian writes the groups of a number solid up to 2000 and hyphenated above: the spaces on
// both sides of each joint go, and the joint becomes "-" or nothing.
template <typename Char>
void joinHungarianGroups(BasicWordBuffer<Char>& buffer, bool hyphenated) {
    Char* w = buffer.data();
    std::size_t to = 0;
    for (std::size_t from = 0; from < buffer.size(); ++from) {
        if (w[from] != kGroupJoint) {
            w[to++] = w[from];
            continue;
        }
        while (to > 0 && w[to - 1] == u' ') --to;
        while (from + 1 < buffer.size() && w[from + 1] == u' ') ++from;
        if (hyphenated) w[to++] = Char('-');
    }
    buffer.truncate(to);
}

// Whether the word is one of the record's words that stand apart from their neighbours.
template <typename Lang>
bool standsApart(const Lang& lang, std::basic_string_view<CharOf<Lang>> word) {
    for (const auto& apart : lang.standApart) {
        if (apart.empty()) break;
        if (apart.view() == word) return true;
    }
    return false;
}

// Where the next space at or after i is, or n; eight bytes at a time where they are there to read
// (the copy the Italian pass reads has that much room behind the words).
template <typename Char>
std::size_t nextSpace(const Char* r, std::size_t i, std::size_t n) {
    constexpr std::uint64_t kOnes = sizeof(Char) == 1 ? 0x0101010101010101u : 0x0001000100010001u;
    constexpr std::uint64_t kHighs = sizeof(Char) == 1 ? 0x8080808080808080u : 0x8000800080008000u;
    constexpr std::size_t kUnits = 8 / sizeof(Char);
    static_assert(std::endian::native == std::endian::little, "the first unit is the lowest");
    for (; i < n; i += kUnits) {
        std::uint64_t eight;
        std::memcpy(&eight, r + i, 8);
        const std::uint64_t x = eight ^ (kOnes * ' ');  // a space becomes a zero unit
        const std::uint64_t zero = (x - kOnes) & ~x & kHighs;
        if (zero != 0) {
            const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(zero)) / (8 * sizeof(Char));
            return at < n ? at : n;
        }
    }
    return n;
}

// Italian writes a number as one word; only the record's standApart words ("meno" and the nouns
// milione, miliardo and bilione) stand apart. A word that then ends in "tre" after other letters takes the accent:
// ventitré. The words are read from a copy and written back word by word (in UTF-8 the é takes one byte more than the
// e).
template <typename Lang>
void joinItalianWords(const Lang& lang, BasicWordBuffer<CharOf<Lang>>& buffer) {
    using Char = CharOf<Lang>;
    const std::size_t n = buffer.size();
    constexpr std::size_t kChunk = 32 / sizeof(Char);
    Char copy[BasicWordBuffer<Char>::kCapacity + kChunk];
    std::memcpy(copy, buffer.data(), n * sizeof(Char));
    std::memset(copy + n, 0, kChunk * sizeof(Char));
    const Char* r = copy;
    Char* w = buffer.data();
    std::size_t to = 0;
    // Copies whole chunks: what lands past the word is overwritten or cut off.
    auto copyWord = [&](std::size_t from, std::size_t end) {
        for (std::size_t i = from; i < end; i += kChunk) std::memcpy(w + to + (i - from), r + i, kChunk * sizeof(Char));
        to += end - from;
    };
    auto endWord = [&](std::size_t wordStart) {
        const std::size_t length = to - wordStart;
        if (length > 3 && w[to - 3] == Char('t') && w[to - 2] == Char('r') && w[to - 1] == Char('e')) {
            if constexpr (sizeof(Char) == 1) {
                w[to - 1] = static_cast<char>(0xC3);  // é in UTF-8
                w[to++] = static_cast<char>(0xA9);
            } else {
                w[to - 1] = u'\u00E9';
            }
        }
    };
    std::size_t wordStart = 0;
    std::size_t from = nextSpace(r, 0, n);
    copyWord(0, from);
    while (from < n) {  // at a space
        std::size_t next = from;
        while (next < n && r[next] == Char(' ')) ++next;
        const std::size_t nextEnd = nextSpace(r, next, n);
        const std::basic_string_view<Char> nextWord(r + next, nextEnd - next);
        // the last word written, as it stands in its new place
        const std::basic_string_view<Char> previous(w + wordStart, to - wordStart);
        // Spaces between two words go unless one of them stands apart; a trailing space stays.
        if (nextWord.empty() || standsApart(lang, previous) || standsApart(lang, nextWord)) {
            endWord(wordStart);
            w[to++] = Char(' ');
            wordStart = to;
        }
        copyWord(next, nextEnd);
        from = nextEnd;
    }
    endWord(wordStart);
    buffer.truncate(to);
}

}  // namespace

template <typename Lang>
void writeValueIn(const Lang& lang, Gender currentGender, std::int64_t value, BasicWordBuffer<CharOf<Lang>>& buffer) {
    using Char = CharOf<Lang>;
    const LanguageId id = lang.languageId;
    switch (id) {
        case LanguageId::Chinese:
        case LanguageId::JapaneseRomaji:
        case LanguageId::JapaneseKanji: writeChineseJapaneseIn(lang, value, buffer); return;
        case LanguageId::Hindi: writeHindiIn(lang, value, buffer); return;
        default: break;
    }

    const bool russian = id == LanguageId::Russian;
    const bool serbian = id == LanguageId::Serbian;
    const bool portuguese = id == LanguageId::PortugueseBr || id == LanguageId::PortuguesePt;
    // Portuguese says "e" before a last group below 100 or of whole hundreds.
    const bool lastGroupAnd = !lang.lastGroupAnd.empty();
    const bool french = id == LanguageId::French;
    const bool hungarian = id == LanguageId::Hungarian;
    // Russian and Serbian scale words change with the count; the others have one plural.
    const bool countedScales = !lang.countedScales[1][0].empty();
    // The gender of the count before "thousand": Russian counts thousands in the Feminine; in
    // Catalan, Portuguese and Spanish "mil" agrees with a feminine noun ("doscientas mil").
    Gender thousandsGender = Gender::Masculine;
    if (russian ||
        (currentGender == Gender::Feminine && (id == LanguageId::Catalan || portuguese || id == LanguageId::Spanish)))
        thousandsGender = Gender::Feminine;
    const GroupWriter<Lang> groupWords(lang);
    {
        BasicWordCursor<Char> words(buffer);
        std::int64_t v = value;
        if (v < 0) {
            words.add(lang.minusWord);
            v = -v;
        }
        // The groups of three digits by constant divisions (a division by a variable costs tens of
        // cycles); groups[k] counts 1000^k.
        const std::int64_t groups[5] = {v % 1000, v / 1'000 % 1000, v / 1'000'000 % 1000, v / 1'000'000'000 % 1000,
                                        v / 1'000'000'000'000};
        int k = v >= 1'000'000'000'000 ? 4 : v >= 1'000'000'000 ? 3 : v >= 1'000'000 ? 2 : v >= 1'000 ? 1 : 0;
        bool merge = false;         // the 10^9 group was said as thousands; a millions group of one follows
        bool earlierGroup = false;  // a nonzero group is written already
        for (; k >= 0; --k) {
            const int group = static_cast<int>(groups[k]);
            if (group == 0) continue;
            if (lastGroupAnd && (group < 100 || group % 100 == 0) && ((k == 0 && v >= 1'000) || (k == 2 && merge)))
                words.add(lang.lastGroupAnd);  // "mil e um", "um milhão e duzentos"
            if (hungarian && earlierGroup) words.put(Char(kGroupJoint));
            earlierGroup = true;
            // A 10^9 group before a millions group, in a language that says it as thousands.
            const bool saidAsThousands = lang.thousandMillions && k == 3 && groups[2] != 0;
            if (group >= 2) {
                if (k == 0) {
                    groupWords.write(group, currentGender, words);
                    break;
                }
                if (serbian && (k == 1 || k == 3))
                    groupWords.write(group, MixedGender{Gender::Masculine, Gender::Feminine}, words);
                else
                    groupWords.write(group, k == 1 ? thousandsGender : Gender::Masculine, words);
                // French "cent" and "vingt" lose the plural s before "mille": deux cent mille.
                if (french && k == 1 && (group % 100 == 0 || group % 100 == 80)) words.dropLast(Char('s'));
                if (saidAsThousands) {
                    // Two or more thousands of millions take the plural thousand word: the singular
                    // one carries its own "one" in some languages (Dutch "eenduizend").
                    words.add(pluralScaleCellIn(lang, 1, group));
                    merge = true;
                } else {
                    words.add(countedScales ? pluralScaleCellIn(lang, k, group) : lang.scalePlural[k]);
                    merge = false;
                }
                continue;
            }
            switch (k) {  // a group of one
                case 0: words.add(singularScaleCellIn(lang, currentGender, 0)); break;
                case 1:
                    // Russian says "одна́" before a thousand with more groups after it.
                    if (groups[0] != 0 && !lang.oneBeforeThousands.empty()) words.add(lang.oneBeforeThousands);
                    words.add(singularScaleCellIn(lang, currentGender, 1));
                    break;
                case 2:
                    if (merge) {
                        groupWords.write(1, Gender::Masculine, words);
                        words.add(pluralScaleCellIn(lang, 2, 0));
                    } else {
                        words.add(singularScaleCellIn(lang, currentGender, 2));
                    }
                    break;
                case 3:
                    words.add(singularScaleCellIn(lang, currentGender, saidAsThousands ? 1 : 3));
                    merge = saidAsThousands;
                    break;
                default: words.add(singularScaleCellIn(lang, currentGender, 4)); break;
            }
        }
    }
    if (hungarian) joinHungarianGroups(buffer, value > 2'000 || value < -2'000);
    if (id == LanguageId::Italian) joinItalianWords(lang, buffer);
}

template void writeValueIn(const Language&, Gender, std::int64_t, WordBuffer&);
template void writeValueIn(const Utf8Language&, Gender, std::int64_t, Utf8WordBuffer&);

void writeValue(const Session& s, std::int64_t value, WordBuffer& buffer) {
    writeValueIn(s.currentLanguage, s.currentGender, value, buffer);
}

}  // namespace detail

void appendSpelledValue(const Session& s, std::int64_t value, std::u16string& out) {
    appendSpelledValue(s, value, s.currentGender, out);
}

void appendSpelledValue(const Session& s, std::int64_t value, Gender gender, std::u16string& out) {
    if (value > kLargestSpelled || value < -kLargestSpelled) {
        out += kOutOfRangeNote;
        return;
    }
    if (value == 0) {
        out += s.currentLanguage.zeroWord.view();
        return;
    }
    detail::WordBuffer words;
    detail::writeValueIn(s.currentLanguage, gender, value, words);
    out += words.view();
}

bool spellsValue(const Session& s, std::int64_t value, std::u16string_view text) {
    if (value > kLargestSpelled || value < -kLargestSpelled) return text == kOutOfRangeNote;
    if (value == 0) return text == s.currentLanguage.zeroWord.view();
    detail::WordBuffer words;
    detail::writeValueIn(s.currentLanguage, s.currentGender, value, words);
    // memcmp: the traits' compare of char16_t goes a unit at a time.
    const std::u16string_view made = words.view();
    return made.size() == text.size() && std::memcmp(made.data(), text.data(), text.size() * sizeof(char16_t)) == 0;
}

char* writeSpelledValueUtf8(const Session& s, std::int64_t value, char* to) {
    const Language& lang = s.currentLanguage;
    if (value > kLargestSpelled || value < -kLargestSpelled || !lang.groupWords.slot) {
        // A record built field by field has no UTF-8 twin: its words are converted.
        std::u16string words;
        appendSpelledValue(s, value, words);
        return detail::encodeUtf8(words, to);
    }
    const detail::Utf8Language& utf8 = lang.groupWords.slot->utf8(lang);
    if (value == 0) {
        std::memcpy(to, utf8.zeroWord.units.data(), utf8.zeroWord.length);
        return to + utf8.zeroWord.length;
    }
    detail::Utf8WordBuffer words;
    detail::writeValueIn(utf8, s.currentGender, value, words);
    std::memcpy(to, words.data(), words.size());
    return to + words.size();
}

std::u16string spellGroup(const Session& s, int n, GroupGender gender) {
    std::u16string out;
    appendGroup(s, n, gender, out);
    return out;
}

void appendGroup(const Session& s, int n, GroupGender gender, std::u16string& out) {
    const detail::GroupCells cells = detail::groupCells(s, n, gender);
    out += cells.hundreds->view();
    out += cells.units->view();
}

std::u16string_view singularScaleWord(const Session& s, int k) { return detail::singularScaleCell(s, k).view(); }

std::u16string_view pluralScaleWord(const Session& s, int k, std::int32_t count) {
    return detail::pluralScaleCell(s, k, count).view();
}

std::u16string spellHindi(const Session& s, std::int64_t value) {
    detail::WordBuffer words;
    detail::writeHindi(s, value, words);
    return std::u16string(words.view());
}

std::u16string spellChineseJapanese(const Session& s, std::int64_t value) {
    detail::WordBuffer words;
    detail::writeChineseJapanese(s, value, words);
    return std::u16string(words.view());
}

}  // namespace vq
