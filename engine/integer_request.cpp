/*
 * Turns the typed integer into the output text, and keeps the separator settings and keystrokes it
 * depends on in order. The separators the user types and those of the current language are
 * separate settings: input is checked and cleaned by the first, then shown with the second.
 * Grouping has to be checked before cleaning, since cleaning removes the separators.
 */
#include "engine/integer_request.h"

#include <algorithm>

#include "engine/number_reader.h"
#include "engine/speller.h"

namespace vq {

// A sign is not counted as a number character here, unless it is itself set as a separator.
bool isNumberChar(const Session& s, char16_t c) {
    if (isAsciiDigit(c) || isThousandSeparator(s.userThousandSeparator, c)) return true;
    return s.decimalSeparatorInNumber && c == s.userDecimalSeparator;
}

bool separatorsWellPlaced(const Session& s, std::u16string_view text) {
    // Groups are counted from the last character the number is read with: what follows it up to
    // U+0020 (a blank or a control character before the decimal separator, say) is cleaned away
    // before reading, and counted here it would pass "12,34 .50" and refuse "12,345 .50".
    std::size_t end = text.size();
    while (end > 0 && isWhiteAroundNumber(text[end - 1])) --end;
    // In "1,234,567" the commas stand 8 and 4 characters from the end and pass; in "12,34" the
    // distance is 3 and it fails. Separators may be left out, so "1234,567" passes too.
    for (std::size_t i = 0; i < end; ++i) {
        if (isThousandSeparator(s.userThousandSeparator, text[i]) && (end - i) % 4 != 0) return false;
    }
    return true;
}

// Expects digits without separators, after at most one sign. Working from the leftmost place keeps
// the distances from the end valid: "-1234567" becomes "-1,234567", then "-1,234,567". The strict
// comparison keeps "123" from getting a leading separator. Four places cover 15 digits.
void insertThousandSeparators(std::u16string& text, char16_t separator) {
    const bool sign = !text.empty() && (text.front() == u'-' || text.front() == u'+');
    const std::size_t digits = text.size() - (sign ? 1 : 0);
    for (std::size_t group = 4; group >= 1; --group) {
        if (digits > group * 3) text.insert(text.size() - group * 3, 1, separator);
    }
}

// Edits the caller's text in place and returns it; the status line is either set or cleared.
std::u16string& regroupNumber(Session& s, std::u16string& text) {
    cleanNumberText(s, text);
    insertThousandSeparators(text, s.currentLanguage.thousandSeparator);
    if (s.currentLanguage.thousandSeparator != s.userThousandSeparator)
        s.statusText = kDifferentFormatNote;
    else
        s.statusText.clear();
    return text;
}

void translateIntegerInput(Session& s) {
    s.statusText.clear();
    // Empty input clears the status but leaves the previous output standing.
    if (s.inputText.empty()) return;
    std::u16string text = s.inputText;
    if (const auto cut = text.find(s.userDecimalSeparator); cut != std::u16string::npos) text.erase(cut);
    if (!separatorsWellPlaced(s, text)) {
        s.outputText = text;
        s.outputText += u"\r\n";
        s.outputText += kMisplacedSeparatorNote;
        return;
    }
    cleanNumberText(s, text);
    // The reader stopping before the end means some character is not part of a number.
    if (readNumber(text).stop < text.size()) {
        s.outputText = text;
        s.outputText += u"\r\n";
        s.outputText += kNotValidIntegerNote;
        return;
    }
    // A copy gets the separators, because the speller is given the plain digits.
    std::u16string line = text;
    insertThousandSeparators(line, s.currentLanguage.thousandSeparator);
    if (s.currentLanguage.thousandSeparator != s.userThousandSeparator) s.statusText = kDifferentSpellingNote;
    s.outputText = std::move(line);
    s.outputText += u"\r\n";
    appendSpelledInteger(s, text, s.outputText);
}

}  // namespace vq

namespace vq {

// The field just edited wins and the other one gives way: typing ',' as thousand separator while
// ',' is the decimal one turns the decimal one into '.'. An empty field keeps its setting, but the
// clash test still runs.
SeparatorChange applySeparatorField(Session& s, SeparatorField field, std::u16string_view fieldText) {
    const bool thousand = field == SeparatorField::Thousand;
    char16_t& mine = thousand ? s.userThousandSeparator : s.userDecimalSeparator;
    char16_t& other = thousand ? s.userDecimalSeparator : s.userThousandSeparator;
    if (!fieldText.empty()) mine = fieldText.front();
    SeparatorChange change;
    if (mine != other) return change;
    change.clash = true;
    if (mine == u'.') {
        other = u',';
    } else if (mine == u',') {
        other = u'.';
    } else {
        change.showMessage = true;
        // The thousand field's message has always ended with a space; the decimal field's has not.
        change.message = thousand ? u"Decimal and thousand separators cannot be the same "
                                  : u"Decimal and thousand separators cannot be the same";
    }
    change.otherField = other;
    return change;
}

}  // namespace vq

namespace vq {

bool acceptInputKey(const Session& s, std::u16string_view text, std::size_t caret, char16_t key) {
    constexpr char16_t kBackspace = 0x08, kPaste = 0x16, kCopy = 0x03, kCut = 0x18;
    if (key == kBackspace || key == kPaste || key == kCopy || key == kCut) return true;
    if (isAsciiDigit(key) || key == u'-') return true;
    if (isThousandSeparator(s.userThousandSeparator, key)) {
        // Neighbouring thousand separators must stand whole groups apart (4, 8, ... positions).
        std::u16string after(text);
        // The caret is capped because insert() throws on a position past the end.
        after.insert(std::min(caret, after.size()), 1, key);
        std::size_t previous = std::u16string::npos;
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (!isThousandSeparator(s.userThousandSeparator, after[i])) continue;
            // Only gaps between separators count here; the distance to the end is tested on
            // translation. In "1,234", a comma at the end gives a gap of 4 and is accepted, one
            // before the 4 gives 3 and is refused.
            if (previous != std::u16string::npos && (i - previous) % 4 != 0) return false;
            previous = i;
        }
        return true;
    }
    if (key == s.userDecimalSeparator) return text.find(key) == std::u16string_view::npos;
    return false;
}

}  // namespace vq
