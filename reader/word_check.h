#pragma once
// A check of "number = words" as the window's Check words dialog shows it: the words a number
// needs in the session's language and gender (an amount of the session's country where the
// session reads amounts), set against words the user pasted. When they part, the check says where
// in both texts, and what the pasted words say instead: another number, or the place where they
// stop making sense. The window only shows this; every decision is here, testable without one.
//
//     const WordCheck c = checkWords(session, u"1234", u"one thousand two hundred thirty-five");
//     // c.verdict == WordCheckVerdict::Differ, c.said == u"1,235",
//     // c.neededWords.substr(c.neededMark.begin, c.neededMark.size()) == u"four"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/session.h"
#include "reader/amount_reader.h"
#include "reader/invisible_characters.h"

namespace vq {

enum class WordCheckVerdict {
    Incomplete,       // the number or the words are empty: nothing to compare yet
    NumberRefused,    // the number cannot be spelled; numberNote says why
    Agree,            // the words are the number's (letter case, blanks, stress marks aside)
    Differ,           // the words name another number: said
    WordsUnreadable,  // the words name no number: stopOffset and stopWord say where reading stopped
};

// A range of UTF-16 units [begin, end) of a text.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t size() const { return end - begin; }
    bool empty() const { return begin == end; }
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

struct WordCheck {
    WordCheckVerdict verdict = WordCheckVerdict::Incomplete;
    bool amount = false;         // the number was read as an amount of the session's country
    std::u16string number;       // the number as the language (the country) writes it; the input when refused
    std::u16string numberNote;   // NumberRefused: the program's note; otherwise a warning beside the words
                                 // (the number read as a fraction or an exponent, an amount's decimals
                                 // beyond its subunits), or empty
    std::u16string neededWords;  // the words the number needs (empty when the number is refused)
    // An amount typed with decimals its words do not say (see cutDecimalsNote, which numberNote then
    // holds): the decimal digits the words say; 0 otherwise.
    int spelledDecimals = 0;

    // Differ and WordsUnreadable: where the two texts first part. The marks cover the piece (a
    // word, or the part of a hyphenated word, or one Chinese or Japanese character) that holds the
    // first difference; a mark is empty at the end of its text, where that text stops short.
    std::size_t differenceAt = 0;  // UTF-16 offset in the words given
    TextSpan wordsMark;            // in the words given
    TextSpan neededMark;           // in neededWords

    std::u16string said;  // Differ: the number the words say, as the language (the country) writes it

    // WordsUnreadable: the UTF-16 offset in the words given where reading stopped (their size when
    // they end too soon) and the blank-delimited word there as written (empty at the end).
    std::size_t stopOffset = 0;
    std::u16string stopWord;

    // WordsUnreadable, words of an integer: where they are the words of a number in another gender
    // (the first of masculine, feminine and neuter that reads them), that gender and the number as
    // the language writes it; otherGenderSaid is empty where no gender reads them.
    Gender otherGender = Gender::Neuter;
    std::u16string otherGenderSaid;
};

// Checks words against a number typed with the session's separators. Reads the session's
// language and gender, or, where decimalSeparatorInNumber is set (the Currency tab), its country;
// changes nothing in it. Blanks and line breaks at either end of either text are not part of it
// (a pasted text often ends with a line break), and a line break inside the words is a blank, as
// it is to a reader of a wrapped paragraph; offsets stay those of the words as given.
WordCheck checkWords(const Session& s, std::u16string_view number, std::u16string_view words);

// Learns what checkWords reads with the session (the language's words, or the country's amount
// words) ahead of the first check, which would otherwise take that time. Safe on any thread, also
// while checks run.
void prepareWordCheck(const Session& s);

// A number read from words as a language writes numbers: its thousand separator, a leading minus.
std::u16string integerAsWritten(const Language& language, std::int64_t value);
// An amount read from words as the country writes amounts: "-1.234,56", three decimals where the
// unit has 1000 subunits.
std::u16string amountAsWritten(const Country& country, const AmountReading& amount);

// The 1-based character (code point) at a UTF-16 offset: where an editor puts it.
std::size_t characterNumberAt(std::u16string_view text, std::size_t offset);

// The refusal of a number typed without a single digit (a separator or a sign alone): the speller
// spells it as zero, but it names no number to check words against. Empty for any other text.
std::u16string_view noDigitsNote(std::u16string_view typed, bool amount);

// The warning for a number whose whole part (all of it before the decimal separator) the speller
// reads as a fraction or an exponent: "0.5" or "1e3" typed with "," for decimals is spelled as
// the whole number it rounds down to. The speller's own warning leaves out a fraction of a value
// under 1 ("0.5" reads 0 either way); this one does not. Empty for any other number.
std::u16string_view wholePartFractionNote(const Session& s, std::u16string_view typed);

// The warning for an integer typed with decimals other than zeros: the integer speller spells the
// whole number before the decimal separator and leaves them out. Empty for any other integer.
inline constexpr std::u16string_view kDecimalsLeftOutNote =
    u"(only the whole number is spelled: its decimals are left out)";
std::u16string_view droppedDecimalsNote(const Session& s, std::u16string_view typed);

// The warning for an amount typed with decimals its words do not say: more decimal digits than
// the country's subunits have (other than zeros), or decimals that are not digits; the speller
// spells the amount without them. Empty for any other amount.
std::u16string cutDecimalsNote(const Session& s, std::u16string_view typed);

// The note for a number that reads only with the two separators swapped ("1.234,56" typed with
// "," for thousands): it is refused, never read as another number.
std::u16string swappedNote(char16_t thousand, char16_t decimal);

// A speller's refusal note alone: for an amount it could not spell the amount speller writes the
// unit and subunit words after it ("(out of range) de euros, con cero céntimos"), which say
// nothing of why the number was refused.
inline std::u16string_view refusalNote(std::u16string_view note) {
    if (!note.starts_with(u'(')) return note;
    const std::size_t close = note.find(u')');
    return close == std::u16string_view::npos ? note : note.substr(0, close + 1);
}

// Whether a number typed with the session's separators reads only with the two swapped (see
// engine/separator_fit.h); an amount with as many decimals as the country's subunits have.
bool readsOnlySwapped(const Session& s, std::u16string_view typed, bool amount);

// A text as the notes show what they quote: control characters as \xHH and invisible characters
// as \uHHHH (one beyond U+FFFF as the two halves of its pair, \uDB40\uDC41, as JSON writes it),
// so that nothing in it can drive a terminal or hide.
std::u16string shownText(std::u16string_view text);

// A word for a note: a very long one (a pasted line of 100,000 letters) cut to its first 40
// characters, never inside a surrogate pair, and "…" after it.
std::u16string quotedWord(std::u16string_view word);

// Words as pasted, or given to the library: the blanks and line breaks at either end are no part
// of them, and a line break between two words is a blank, as to a reader of a wrapped paragraph.
// Unit for unit, so that offsets stay those of the words as given.
std::u16string_view trimmedEnds(std::u16string_view text);
void readLineBreaksAsBlanks(std::u16string& words);

// Both at once, as the reader is given pasted words: the words' line breaks made blanks in place,
// and the part between the ends, with the number of units before it (which an offset into the
// part adds to be one into the words).
struct PastedWords {
    std::u16string_view words;  // all of them, line breaks made blanks
    std::u16string_view body;
    std::size_t lead = 0;
};
PastedWords readAsPasted(std::u16string& words);

// Where reading the text stopped, as the notes say it: "zwei" at character 5, or, where there is
// no word (the text ended), the words end too soon, at character 12; "no words" for a text of
// blanks alone.
void appendStopPlace(std::u16string& note, std::u16string_view text, std::size_t offset, std::u16string_view word);

}  // namespace vq
