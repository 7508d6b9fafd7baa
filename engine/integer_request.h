#pragma once
// The integer request of the Integers tab, and the small checks on typed numbers that the list
// translations reuse.

#include <string>
#include <string_view>

#include "engine/session.h"

namespace vq {

inline constexpr std::u16string_view kMisplacedSeparatorNote = u"(Misplaced Thousand separator)";
inline constexpr std::u16string_view kNotValidIntegerNote = u"(is not a valid integer)";
inline constexpr std::u16string_view kDifferentSpellingNote =
    u" *** Note the different spelling between your input and the output numbers.";
inline constexpr std::u16string_view kDifferentFormatNote =
    u" *** Note the differences between your input format and the output numbers.";

// A digit or the user's thousand separator; the decimal separator too where it belongs to the
// number (amounts). Only "0"-"9" count as digits: the number reading knows no others.
bool isNumberChar(const Session& s, char16_t c);

// Every user thousand separator is followed by a multiple of three digits plus the separators
// between them (3, 7, 11, 15 ... characters).
bool separatorsWellPlaced(const Session& s, std::u16string_view text);

// Inserts the separator before the last 3, 6, 9 and 12 characters (not counting a leading sign)
// where the text is longer than that; never more than four separators.
void insertThousandSeparators(std::u16string& text, char16_t separator);

// Cleans the text and regroups it with the language's separator; sets or clears the status line.
std::u16string& regroupNumber(Session& s, std::u16string& text);

// Builds outputText from inputText: the number line in the language's format and the words, or
// the input and a note.
void translateIntegerInput(Session& s);

}  // namespace vq

namespace vq {

enum class SeparatorField { Thousand, Decimal };

// What happens when the user changes one of the two separator fields.
struct SeparatorChange {
    bool clash = false;        // the two separators were equal after the change
    char16_t otherField = 0;   // with a clash: the text the other field must show now
    bool showMessage = false;  // with a clash neither "." nor ",": both stay equal until the user acts
    std::u16string_view message;
};

inline constexpr std::u16string_view kSeparatorClashTitle = u"Please change.";

// Applies a separator field's new text: its first character becomes the user's separator (an empty
// field keeps the old one). When both separators are then equal, "." moves the other one to ","
// and "," to "."; any other character asks the user to change one of them.
SeparatorChange applySeparatorField(Session& s, SeparatorField field, std::u16string_view fieldText);

}  // namespace vq

namespace vq {

// The input field's key filter: whether a typed character may go into the field whose text is
// `text` with the caret at `caret`. Control characters other than backspace, paste, copy and cut
// never get here: the window passes only characters that would be typed into the field.
bool acceptInputKey(const Session& s, std::u16string_view text, std::size_t caret, char16_t key);

}  // namespace vq
