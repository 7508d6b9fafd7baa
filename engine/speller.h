#pragma once
// The integer speller and the pieces it is built from. Every operation reads the session's current
// language, gender and input separators; cleanNumberText may set the status line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/session.h"

namespace vq {

// The group gender "current" stands for the session's currentGender.
enum class GroupGender { Feminine, Masculine, Neuter, Current };

inline constexpr std::int64_t kLargestSpelled = 999'999'999'999'999;

inline constexpr std::u16string_view kOutOfRangeNote = u"(out of range)";
inline constexpr std::u16string_view kCheckThousandSeparatorNote = u"*** Check your \"Thousand separator\"";

// Cleans a typed number in place: trims white space, drops one separator at each end and every
// thousand separator, and wraps an unreadable rest in double quotes. Returns the text.
std::u16string& cleanNumberText(Session& s, std::u16string& text);

// The cleaning before the reading, with the given separators and no session: white space trimmed,
// one separator dropped at each end, every thousand separator removed.
void stripNumberSeparators(char16_t thousand, char16_t decimal, std::u16string& text);

// The words for a number text, or a note in place of them. The text is cleaned in place. The
// gender is the session's currentGender unless one is given.
std::u16string spellInteger(Session& s, std::u16string& text);
std::u16string spellInteger(Session& s, std::u16string& text, Gender gender);

// Appends what spellInteger gives to out, without a text of its own: the form for lists, which
// build their whole output in one place.
void appendSpelledInteger(Session& s, std::u16string& text, std::u16string& out);
void appendSpelledInteger(Session& s, std::u16string& text, Gender gender, std::u16string& out);

// The words for a value (steps after the reading): "(out of range)" beyond ±999,999,999,999,999.
std::u16string spellValue(const Session& s, std::int64_t value);

// Appends the words for a value to out; same result as spellValue.
void appendSpelledValue(const Session& s, std::int64_t value, std::u16string& out);
void appendSpelledValue(const Session& s, std::int64_t value, Gender gender, std::u16string& out);

// Whether text is, unit for unit, the words appendSpelledValue gives for the value (in the
// session's gender): the words are compared where they are made, never copied out.
bool spellsValue(const Session& s, std::int64_t value, std::u16string_view text);

// The words for a value as appendSpelledValue gives them, in UTF-8, written at `to`, which has
// kSpelledValueUtf8Room bytes; returns the end. They are made from UTF-8 copies of the language's
// words (the first call makes them), not converted word by word.
inline constexpr std::size_t kSpelledValueUtf8Room = 3 * 1024;
char* writeSpelledValueUtf8(const Session& s, std::int64_t value, char* to);

// The words for one group 0-999 (empty for 0), fragments' spaces kept.
std::u16string spellGroup(const Session& s, int n, GroupGender gender);
void appendGroup(const Session& s, int n, GroupGender gender, std::u16string& out);

std::u16string_view singularScaleWord(const Session& s, int k);
std::u16string_view pluralScaleWord(const Session& s, int k, std::int32_t count);

// Which of three forms a counted noun takes in Russian and Serbian, by the count's last two
// digits: 0 after 1, 21, 31, ... (not 11); 1 after 2-4, 22-24, ... (not 12-14); 2 otherwise.
// The count is not negative.
int countedForm(std::int64_t count);

// The largest of 1, 10^3, 10^6, 10^9, 10^12 not above the value (value at least 1).
std::int64_t largestScale(std::int64_t value);

// Hindi by lakh and crore steps; the value is nonzero and below 10^15 in magnitude.
std::u16string spellHindi(const Session& s, std::int64_t value);

// Chinese and Japanese by myriads; the value is nonzero and below 10^15 in magnitude.
std::u16string spellChineseJapanese(const Session& s, std::int64_t value);

}  // namespace vq
