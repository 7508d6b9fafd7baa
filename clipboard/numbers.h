#pragma once
// Every number in a text (the clipboard's, a file's, the output area's), translated at once.
//
// A number starts at its first digit (separators before it are skipped) and runs over digits and
// the user's thousand separator (any of the three spaces where that is a space), for amounts also
// over the decimal separator, up to the first other character or the end of the line. A separator
// at its end stays part of it, except the spaces that end a number when the separator is a space.
// A minus sign is not part of it; numbers never span two lines (CR, LF or CR LF).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/integer_request.h"
#include "engine/number_reader.h"
#include "engine/session.h"

namespace vq {

inline constexpr std::u16string_view kNotConvertedNote = u"(not converted)";

// Calls onToken for every number of one line, in order.
template <typename OnToken>
void findNumbersInLine(const Session& s, std::u16string_view line, OnToken&& onToken);

// The numbers of a whole text, line by line.
std::vector<std::u16string_view> findNumbers(const Session& s, std::u16string_view text);

// Calls onLine for every line of the text (without its line break).
template <typename OnLine>
void forEachLine(std::u16string_view text, OnLine&& onLine);

// One entry of the integer list: the number in the language's format, its words and an empty
// line; or the token, the misplaced-separator note and an empty line.
void appendIntegerEntry(Session& s, std::u16string_view token, std::u16string& out);

// One entry of the amount list: the amount speller's two lines and an empty line.
void appendAmountEntry(Session& s, std::u16string_view token, std::u16string& out);

struct ListTranslation {
    bool found = false;    // whether the text held any number
    bool stopped = false;  // the progress hook asked to stop: found and text are empty
    std::u16string text;   // the output area's new text; empty when nothing was found or it went out in pieces
};

// Called between lines or entries, about every kListProgressStep units of a long text, with the units
// done and the text's length; false stops the translation (a Cancel button, a pending close).
using ListProgress = std::function<bool(std::size_t done, std::size_t total)>;
inline constexpr std::size_t kListProgressStep = 1 << 18;

// Takes the translation's text piece by piece instead of ListTranslation::text, so that a caller
// that shows or writes it never holds the whole text twice. The pieces come in order, each a few
// kListPieceSize units long and ending at the end of an entry (never inside a line break or a
// surrogate pair); joined, they are the text the translation would hold. After a stop, the pieces
// already given are to be dropped.
using ListPieces = std::function<void(std::u16string_view piece)>;
inline constexpr std::size_t kListPieceSize = 1 << 16;

// Integers in the current language.
ListTranslation translateIntegerList(Session& s, std::u16string_view source, const ListProgress& progress = {},
                                     const ListPieces& pieces = {});

// Amounts of the session's current country, read with the session's separators.
ListTranslation translateCurrencyList(Session& s, std::u16string_view source, const ListProgress& progress = {},
                                      const ListPieces& pieces = {});

// The output area read again after a change of language: every number in it, read with the
// outgoing language's separators, regrouped for the new language and spelled in it with the new
// language's own separators. The separators in force do not change; the status line ends with the
// last number's note.
ListTranslation retranslateIntegerList(Session& s, std::u16string_view source, char16_t oldThousand,
                                       char16_t oldDecimal);

// ---------------------------------------------------------------------------------------------

template <typename OnToken>
void findNumbersInLine(const Session& s, std::u16string_view line, OnToken&& onToken) {
    // A space after a number ends it: with a space as the thousand separator, the spaces at the end
    // of a token are the gap before the next word, not a separator.
    const bool spaceSeparator = isSpaceSeparator(s.userThousandSeparator);
    std::size_t start = 0, length = 0;
    auto giveToken = [&] {
        if (spaceSeparator)
            while (isSpaceSeparator(line[start + length - 1])) --length;  // the token starts with a digit
        onToken(line.substr(start, length));
        length = 0;
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char16_t c = line[i];
        if (length == 0 && (isThousandSeparator(s.userThousandSeparator, c) || c == s.userDecimalSeparator)) continue;
        if (isNumberChar(s, c)) {
            if (length == 0) start = i;
            ++length;
        } else if (length != 0) {
            giveToken();
        }
    }
    if (length != 0) giveToken();
}

template <typename OnLine>
void forEachLine(std::u16string_view text, OnLine&& onLine) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        onLine(text.substr(begin, i - begin));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        begin = i + 1;
    }
    if (begin < text.size()) onLine(text.substr(begin));
}

}  // namespace vq
