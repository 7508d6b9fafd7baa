#pragma once
// Reading number words back: the words of a number in one of the 22 languages, as the speller
// writes them, to the integer they name; and the words of a money amount to the amount.
//
// The reader is strict: it accepts exactly the words the speller would write for some value in
// the given language and gender (for amounts: country), and forgives only what a reader would
// not call a difference: letter case, runs of blanks (space, tab, no-break and thin spaces),
// a hyphen for a space or the other way round in the languages written in Latin letters, the
// stress mark U+0301 present or absent, and a letter written precomposed or as a letter and a
// combining mark. Anything else gets no value but the place where the text stops making sense;
// the reader never guesses.
//
// It learns each language's words from the speller on first use (reader/vocabulary.h) and checks
// every value it finds by spelling it again, so it follows the word tables wherever they go. Words
// as the speller writes them are read by a quick guess from their stretches between step words
// (reader/stretch_guess.h) or else from their words (reader/word_guess.h), checked the same way;
// only other texts, and the rare guess that fails, go to the full search.
//
//     const WordReading r = readWords(u"two thousand twenty-one", LanguageId::EnglishUS, Gender::Neuter);
//     if (r.ok) use(r.value);                    // 2021
//     else report(r.errorOffset, r.errorWord);   // where and in which word reading stopped

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace vq {

struct WordReading {
    bool ok = false;
    std::int64_t value = 0;       // when ok: within ±999,999,999,999,999
    std::size_t errorOffset = 0;  // when not ok: UTF-16 units from the start of the text; the text's
                                  // length when it ends before the words are complete
    std::u16string errorWord;     // when not ok: the blank-delimited word at errorOffset, as written
                                  // (empty at the end of the text)
};

// The integer that the words name in the language and gender. Control characters, lone
// surrogates, digits and words of another language are refused at their offset. Safe to call
// from several threads.
WordReading readWords(std::u16string_view text, LanguageId language, Gender gender);

// For words readWords refuses in a gender: the first other gender of masculine, feminine and
// neuter in which they are the words of a number, and that number ("оди́н" refused in the
// feminine is 1 in the masculine). found is false where no gender reads them.
struct OtherGenderReading {
    bool found = false;
    Gender gender = Gender::Neuter;
    std::int64_t value = 0;
};
OtherGenderReading readInAnotherGender(std::u16string_view text, LanguageId language, Gender refusedIn);

// Where words and the expected words (usually the speller's words for a number) first differ,
// compared as readWords compares them: the offset in words, words.size() when words stop short,
// or npos when they agree. For a check of "number = words" that marks the first difference.
std::size_t firstDifference(std::u16string_view words, std::u16string_view expected, LanguageId language);

}  // namespace vq
