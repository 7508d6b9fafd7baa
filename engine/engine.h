#pragma once
// The number speller.
//
// The road of one integer, from the Translate button to the screen:
//
//  1. MainWindow::translateInput (app/main_window.cpp) copies the input field numberInput and
//     calls translateTyped (window_flow.h), which trims the text and, with the Integers tab in
//     front, calls translateIntegerInput (integer_request.h) on Session::inputText.
//  2. translateIntegerInput cuts the text at the user's decimal separator, checks that every
//     thousand separator ends a whole group of three digits (separatorsWellPlaced), and cleans
//     the text (cleanNumberText: separators at the ends and every thousand separator removed, an
//     unreadable rest quoted).
//  3. It regroups the cleaned digits with the language's own separator (insertThousandSeparators)
//     for the number line, and notes on the status line when that separator differs from the
//     user's.
//  4. appendSpelledInteger (speller.h, the list form of spellInteger) reads the value exactly
//     (readNumber, number_reader.h), answers a text that is no number or lies beyond
//     ±999,999,999,999,999 with a note, 0 with the zero word, hands Chinese and Japanese to
//     spellChineseJapanese and Hindi to spellHindi, and writes every other language by groups of
//     three digits from the largest scale down: a group's words (copied from a table made once
//     per language, group_words.h), singularScaleWord for a group of one, pluralScaleWord (with
//     the Russian and Serbian forms) for larger ones. The fragments carry their own spaces and are
//     tidied as they are gathered in a buffer on the stack (word_buffer.h), so that a number costs
//     one append to its caller's text.
//  5. outputText becomes the number line, CR LF and the words; translateTyped hands it back in a
//     WindowUpdate and MainWindow::showUpdate puts it into the output area, outputArea.
//
// The words come from the session's Language (language.h), built whole by buildLanguage from the
// constant tables in data/ whenever the language changes. Bad input never throws: the refusals
// are notes in the text.

#include "engine/integer_request.h"
#include "engine/language.h"
#include "engine/number_reader.h"
#include "engine/session.h"
#include "engine/speller.h"
