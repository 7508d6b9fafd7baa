#include "reader/word_check.h"

#include <algorithm>
#include <string>

#include "currency/amount.h"
#include "engine/integer_request.h"
#include "engine/number_reader.h"
#include "engine/separator_fit.h"
#include "engine/speller.h"
#include "reader/amount_reader.h"
#include "reader/text_key.h"
#include "reader/word_reader.h"

namespace vq {

namespace {

bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\u2028' || c == u'\u2029'; }

// What either end of a pasted text may carry that is no part of it: blanks and line breaks. A
// control character there is read, and refused where it stands.
bool isEndBlank(char16_t c) { return c == u' ' || c == u'\t' || isLineBreak(c); }

}  // namespace

std::u16string_view trimmedEnds(std::u16string_view t) {
    while (!t.empty() && isEndBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isEndBlank(t.back())) t.remove_suffix(1);
    return t;
}

void readLineBreaksAsBlanks(std::u16string& words) {
    for (char16_t& u : words)
        if (isLineBreak(u)) u = u' ';
}

PastedWords readAsPasted(std::u16string& words) {
    readLineBreaksAsBlanks(words);
    const std::u16string_view body = trimmedEnds(words);
    return {words, body, static_cast<std::size_t>(body.data() - words.data())};
}

namespace {

// Where one piece of words ends and the next starts: the blanks and hyphens the reader reads as
// breaks between words.
bool isPieceBreak(char16_t c) { return reader_detail::isKeyBlank(c) || c == u'-' || c == u'\u2010' || c == u'\u2011'; }

// Chinese and Japanese numerals are written without blanks, one character to a numeral: each is
// a piece of its own, so that a mark falls on the character that differs, not on the whole line.
bool isOwnPiece(char16_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF);
}

// The piece of a text that holds an offset (the next piece when the offset is on a break); empty
// at the end of the text.
TextSpan pieceAt(std::u16string_view text, std::size_t offset) {
    std::size_t b = offset < text.size() ? offset : text.size();
    while (b < text.size() && isPieceBreak(text[b])) ++b;
    if (b == text.size()) return {text.size(), text.size()};
    if (isOwnPiece(text[b])) return {b, b + 1};
    std::size_t start = b, end = b;
    while (start > 0 && !isPieceBreak(text[start - 1]) && !isOwnPiece(text[start - 1])) --start;
    while (end < text.size() && !isPieceBreak(text[end]) && !isOwnPiece(text[end])) ++end;
    return {start, end};
}

std::u16string digitsOf(std::int64_t magnitude) {
    std::u16string d;
    for (char c : std::to_string(magnitude)) d += static_cast<char16_t>(c);
    return d;
}

// The speller's entry for the number ("number line", CR LF, the words or a note in parentheses)
// split into the check's number, words and note.
void takeEntry(std::u16string_view entry, std::u16string_view statusText, WordCheck& c) {
    const std::size_t cut = entry.find(u"\r\n");
    std::u16string_view second;
    if (cut != std::u16string_view::npos) second = entry.substr(cut + 2);
    if (const std::size_t more = second.find(u"\r\n"); more != std::u16string_view::npos)
        second = second.substr(0, more);
    while (!second.empty() && (second.back() == u'\r' || second.back() == u'\n')) second.remove_suffix(1);
    c.number = entry.substr(0, cut);
    if (second.empty() || second.front() == u'(') {
        c.verdict = WordCheckVerdict::NumberRefused;
        c.numberNote = second.empty() ? kNotValidIntegerNote : refusalNote(second);
        return;
    }
    c.neededWords = second;
    // The integer part was spelled, but the text read as a fraction or an exponent.
    if (statusText == kCheckThousandSeparatorNote) c.numberNote = statusText;
}

// The words the number needs, or the note why it has none.
void spellNumber(const Session& base, std::u16string_view typed, WordCheck& c) {
    Session s = base;
    s.statusText.clear();
    // Read with the chosen separators this is another number, or none; with the two swapped it is a
    // number. Which one was meant is the user's to say, so neither is checked.
    if (readsOnlySwapped(s, typed, c.amount)) {
        c.verdict = WordCheckVerdict::NumberRefused;
        c.number = typed;
        c.numberNote = swappedNote(s.userThousandSeparator, s.userDecimalSeparator);
        return;
    }
    if (const std::u16string_view none = noDigitsNote(typed, c.amount); !none.empty()) {
        c.verdict = WordCheckVerdict::NumberRefused;
        c.number = typed;
        c.numberNote = none;
        return;
    }
    if (c.amount) {
        const std::u16string entry = spellAmount(s, typed);
        takeEntry(entry, s.statusText, c);
        if (c.verdict != WordCheckVerdict::NumberRefused && c.numberNote.empty()) {
            c.numberNote = cutDecimalsNote(s, typed);
            if (!c.numberNote.empty()) c.spelledDecimals = s.currentCountry.subunitDigits();
        }
    } else {
        s.inputText = typed;
        s.outputText.clear();
        translateIntegerInput(s);
        takeEntry(s.outputText, s.statusText, c);
        if (c.verdict != WordCheckVerdict::NumberRefused && c.numberNote.empty())
            c.numberNote = droppedDecimalsNote(s, typed);
    }
    if (c.verdict != WordCheckVerdict::NumberRefused && c.numberNote.empty())
        c.numberNote = wholePartFractionNote(s, typed);
}

}  // namespace

std::u16string_view noDigitsNote(std::u16string_view typed, bool amount) {
    if (std::any_of(typed.begin(), typed.end(), isAsciiDigit)) return {};
    return amount ? kNotValidInLanguageNote : kNotValidIntegerNote;
}

std::u16string_view wholePartFractionNote(const Session& s, std::u16string_view typed) {
    std::u16string whole(typed.substr(0, typed.find(s.userDecimalSeparator)));
    stripNumberSeparators(s.userThousandSeparator, s.userDecimalSeparator, whole);
    // Nothing, or no number at all, which is refused where it is spelled.
    if (whole.empty() || readNumber(whole).stop < whole.size()) return {};
    return isPlainIntegerForm(whole) ? std::u16string_view() : kCheckThousandSeparatorNote;
}

std::u16string_view droppedDecimalsNote(const Session& s, std::u16string_view typed) {
    const std::size_t point = typed.find(s.userDecimalSeparator);
    if (point == std::u16string_view::npos) return {};
    for (std::size_t i = point + 1; i < typed.size(); ++i)
        if (typed[i] != u'0') return kDecimalsLeftOutNote;
    return {};
}

std::u16string cutDecimalsNote(const Session& s, std::u16string_view typed) {
    const std::size_t point = typed.find(s.userDecimalSeparator);
    if (point == std::u16string_view::npos) return {};
    const auto spelled = static_cast<std::size_t>(s.currentCountry.subunitDigits());
    bool cut = false;
    for (std::size_t i = point + 1; i < typed.size(); ++i) {
        const char16_t c = typed[i];
        if (c < u'0' || c > u'9' || (i - point > spelled && c != u'0')) cut = true;
    }
    if (!cut) return {};
    std::u16string note = u"(only ";
    note += digitsOf(static_cast<std::int64_t>(spelled));  // 2 or 3
    note += u" decimal digits are spelled: the rest, and decimals that are not digits, are left out)";
    return note;
}

std::u16string swappedNote(char16_t thousand, char16_t decimal) {
    std::u16string note = u"(not a number with the thousand separator \"";
    note += thousand;
    note += u"\" and the decimal separator \"";
    note += decimal;
    note += u"\"; it is one with the two swapped)";
    return note;
}

bool readsOnlySwapped(const Session& s, std::u16string_view typed, bool amount) {
    const std::size_t maxDecimals =
        amount ? static_cast<std::size_t>(s.currentCountry.subunitDigits()) : std::u16string::npos;
    return readsOnlySwapped(typed, s.userThousandSeparator, s.userDecimalSeparator, maxDecimals, amount);
}

std::u16string shownText(std::u16string_view text) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string shown;
    shown.reserve(text.size());
    const auto hexUnit = [&](char16_t c) {
        shown += u"\\u";
        for (int shift = 12; shift >= 0; shift -= 4) shown += kHex[c >> shift & 0xF];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
            shown += u"\\x";
            shown += kHex[c >> 4 & 0xF];
            shown += kHex[c & 0xF];
        } else if (isInvisibleCharacter(c)) {
            hexUnit(c);
        } else if (i + 1 < text.size() && isInvisiblePair(c, text[i + 1])) {
            hexUnit(c);  // both halves, as JSON writes a character beyond U+FFFF
            hexUnit(text[++i]);
        } else {
            shown += c;
        }
    }
    return shown;
}

std::u16string quotedWord(std::u16string_view word) {
    constexpr std::size_t kMost = 40;
    std::size_t end = 0;
    for (std::size_t n = 0; end < word.size() && n < kMost; ++n)
        end += word[end] >= 0xD800 && word[end] <= 0xDBFF && end + 1 < word.size() ? 2 : 1;
    std::u16string quoted(word.substr(0, end));
    if (end < word.size()) quoted += u'\u2026';
    return quoted;
}

void appendStopPlace(std::u16string& note, std::u16string_view text, std::size_t offset, std::u16string_view word) {
    if (word.empty() && std::all_of(text.begin(), text.end(), reader_detail::isKeyBlank)) {
        note += u"no words";  // nothing to read, so no place where reading stopped
        return;
    }
    if (word.empty()) {
        note += u"the words end too soon, at character ";
    } else {
        note += u'"';
        note += quotedWord(word);
        note += u"\" at character ";
    }
    note += digitsOf(static_cast<std::int64_t>(characterNumberAt(text, offset)));
}

void prepareWordCheck(const Session& s) {
    // Any text makes the reader learn; one letter that is no word costs nothing beyond that.
    if (s.decimalSeparatorInNumber)
        readAmountWords(u"a", s.currentCountry.countryIndex);
    else
        readWords(u"a", s.currentLanguage.languageId, s.currentGender);
}

std::u16string integerAsWritten(const Language& language, std::int64_t value) {
    std::u16string text = digitsOf(value < 0 ? -value : value);
    insertThousandSeparators(text, language.thousandSeparator);
    if (value < 0) text.insert(0, 1, u'-');
    return text;
}

std::u16string amountAsWritten(const Country& country, const AmountReading& a) {
    std::u16string text = digitsOf(a.units);
    insertThousandSeparators(text, country.thousandSeparator);
    text += country.decimalSeparator;
    const std::u16string sub = digitsOf(a.subunits);
    const auto width = static_cast<std::size_t>(country.subunitDigits());
    if (sub.size() < width) text.append(width - sub.size(), u'0');
    text += sub;
    if (a.negative) text.insert(0, 1, u'-');
    return text;
}

std::size_t characterNumberAt(std::u16string_view text, std::size_t offset) {
    std::size_t n = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (!(text[i] >= 0xDC00 && text[i] <= 0xDFFF && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF)) ++n;
    return n;
}

WordCheck checkWords(const Session& s, std::u16string_view number, std::u16string_view words) {
    WordCheck c;
    c.amount = s.decimalSeparatorInNumber;
    const std::u16string_view typed = trimmedEnds(number);
    if (typed.empty()) return c;
    spellNumber(s, typed, c);
    if (c.verdict == WordCheckVerdict::NumberRefused) return c;

    // The words as given, with line breaks read as blanks, unit for unit, so that every offset is
    // one into the words as given; the ends trimmed off are counted back in.
    std::u16string unbroken(words);
    const auto [given, body, lead] = readAsPasted(unbroken);
    if (body.empty()) return c;

    const LanguageId language = c.amount ? s.currentCountry.languageId : s.currentLanguage.languageId;
    const std::size_t differs = firstDifference(body, c.neededWords, language);
    if (differs == std::u16string_view::npos) {
        c.verdict = WordCheckVerdict::Agree;
        return c;
    }
    c.differenceAt = lead + differs;
    c.wordsMark = pieceAt(given, c.differenceAt);
    if (c.wordsMark.begin >= lead + body.size()) c.wordsMark = {given.size(), given.size()};
    const std::size_t neededAt = firstDifference(c.neededWords, body, language);
    c.neededMark = pieceAt(c.neededWords, neededAt == std::u16string_view::npos ? c.neededWords.size() : neededAt);

    bool read = false;
    std::size_t stop = 0;
    std::u16string stopWord;
    if (c.amount) {
        AmountReading a = readAmountWords(body, s.currentCountry.countryIndex);
        read = a.ok;
        if (read) c.said = amountAsWritten(s.currentCountry, a);
        stop = a.errorOffset;
        stopWord = std::move(a.errorWord);
    } else {
        WordReading w = readWords(body, s.currentLanguage.languageId, s.currentGender);
        read = w.ok;
        if (read) c.said = integerAsWritten(s.currentLanguage, w.value);
        stop = w.errorOffset;
        stopWord = std::move(w.errorWord);
    }
    if (read) {
        c.verdict = WordCheckVerdict::Differ;
        return c;
    }
    c.verdict = WordCheckVerdict::WordsUnreadable;
    c.stopOffset = lead + stop;
    c.stopWord = std::move(stopWord);
    if (!c.amount) {
        if (const OtherGenderReading other = readInAnotherGender(body, s.currentLanguage.languageId, s.currentGender);
            other.found) {
            c.otherGender = other.gender;
            c.otherGenderSaid = integerAsWritten(s.currentLanguage, other.value);
        }
    }
    return c;
}

}  // namespace vq
