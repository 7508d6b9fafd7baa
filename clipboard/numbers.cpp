#include "clipboard/numbers.h"

#include "currency/amount.h"
#include "engine/integer_request.h"
#include "engine/speller.h"

namespace vq {

std::vector<std::u16string_view> findNumbers(const Session& s, std::u16string_view text) {
    std::vector<std::u16string_view> tokens;
    forEachLine(text, [&](std::u16string_view line) {
        findNumbersInLine(s, line, [&](std::u16string_view token) { tokens.push_back(token); });
    });
    return tokens;
}

namespace {

// The words of one entry (or the note that nothing came out), its line end and the empty line
// that separates it from the next entry.
void appendWords(const std::u16string& words, std::u16string& out) {
    out += words.empty() ? kNotConvertedNote : std::u16string_view(words);
    out += u"\r\n\r\n";
}

// The same for an integer entry, its words written straight into the list.
void appendEntryWords(Session& s, std::u16string& number, std::u16string& out) {
    const std::size_t before = out.size();
    appendSpelledInteger(s, number, out);
    if (out.size() == before) out += kNotConvertedNote;
    out += u"\r\n\r\n";
}

}  // namespace

void appendIntegerEntry(Session& s, std::u16string_view token, std::u16string& out) {
    std::u16string text(token);
    if (!separatorsWellPlaced(s, text)) {
        out += text;
        out += u"\r\n";
        out += kMisplacedSeparatorNote;
        out += u"\r\n\r\n";
        return;
    }
    std::u16string number = text;
    out += regroupNumber(s, number);
    out += u"\r\n";
    appendEntryWords(s, text, out);
}

void appendAmountEntry(Session& s, std::u16string_view token, std::u16string& out) {
    appendWords(spellAmount(s, token), out);
}

namespace {

template <typename AppendEntry>
ListTranslation translateList(Session& s, std::u16string_view source, AppendEntry appendEntry,
                              const ListProgress& progress, const ListPieces& pieces) {
    ListTranslation result;
    std::size_t estimateAt = source.size() + 1;
    if (pieces) {
        result.text.reserve(kListPieceSize + kListPieceSize / 4);
    } else {
        // Each entry is several times longer than its number; reserving ahead saves the early copies.
        // Once a sixteenth of a long text is done, the rest is reserved by what that part gave: growing
        // a text of a hundred megabytes copies it again and touches twice the memory.
        result.text.reserve(source.size() * 4);
        constexpr std::size_t kEstimateAbove = 1 << 20;
        if (source.size() >= kEstimateAbove) estimateAt = source.size() / 16;
    }
    // Progress is told before a line or an entry that starts a new step: a text of one long line
    // (no line breaks at all) is stopped as soon as one of many lines.
    std::size_t reportAt = kListProgressStep;
    auto keepGoing = [&](const char16_t* at) {
        if (!progress || result.stopped) return !result.stopped;
        const auto start = static_cast<std::size_t>(at - source.data());
        if (start < reportAt) return true;
        reportAt = start + kListProgressStep;
        result.stopped = !progress(start, source.size());
        return !result.stopped;
    };
    forEachLine(source, [&](std::u16string_view line) {
        if (!keepGoing(line.data())) return;
        findNumbersInLine(s, line, [&](std::u16string_view token) {
            if (!keepGoing(token.data())) return;
            result.found = true;
            appendEntry(s, token, result.text);
            if (pieces && result.text.size() >= kListPieceSize) {
                pieces(result.text);
                result.text.clear();
            }
        });
        const auto done = static_cast<std::size_t>(line.data() + line.size() - source.data());
        if (done >= estimateAt) {
            estimateAt = source.size() + 1;
            const double perUnit = static_cast<double>(result.text.size()) / static_cast<double>(done);
            result.text.reserve(static_cast<std::size_t>(perUnit * 1.1 * static_cast<double>(source.size())) + 1024);
        }
    });
    if (pieces && !result.stopped && !result.text.empty()) pieces(result.text);
    if (result.stopped) result.found = false;
    if (pieces || result.stopped) result.text = std::u16string();  // the memory back at once
    if (!result.found) result.text.clear();
    return result;
}

}  // namespace

ListTranslation translateIntegerList(Session& s, std::u16string_view source, const ListProgress& progress,
                                     const ListPieces& pieces) {
    return translateList(s, source, appendIntegerEntry, progress, pieces);
}

ListTranslation translateCurrencyList(Session& s, std::u16string_view source, const ListProgress& progress,
                                      const ListPieces& pieces) {
    return translateList(s, source, appendAmountEntry, progress, pieces);
}

namespace {

// The session as it reads and spells with other separators; integers end at the decimal one.
Session withSeparators(const Session& s, char16_t thousand, char16_t decimal) {
    Session copy = s;
    copy.userThousandSeparator = thousand;
    copy.userDecimalSeparator = decimal;
    copy.decimalSeparatorInNumber = false;
    return copy;
}

}  // namespace

ListTranslation retranslateIntegerList(Session& s, std::u16string_view source, char16_t oldThousand,
                                       char16_t oldDecimal) {
    // The old output is read with the outgoing separators; its regrouped numbers are then in the
    // new language's format and are spelled with the new language's separators. Each step leaves
    // its note on the status line, so that the last number's note is the one shown.
    Session reading = withSeparators(s, oldThousand, oldDecimal);
    Session spelling = withSeparators(s, s.currentLanguage.thousandSeparator, s.currentLanguage.decimalSeparator);
    ListTranslation result;
    result.text.reserve(source.size() * 2);
    forEachLine(source, [&](std::u16string_view line) {
        findNumbersInLine(reading, line, [&](std::u16string_view token) {
            result.found = true;
            std::u16string display(token);
            regroupNumber(reading, display);
            result.text += display;
            result.text += u"\r\n";
            spelling.statusText = reading.statusText;
            appendEntryWords(spelling, display, result.text);
            reading.statusText = spelling.statusText;
        });
    });
    if (result.found) s.statusText = std::move(spelling.statusText);
    if (!result.found) result.text.clear();
    return result;
}

}  // namespace vq
