/*
 * Gives other source files access to the language tables by name without pulling in their words.
 * These are declarations without storage, so a new language needs a line here and a definition in
 * a source file, or code that uses it fails to link.
 */
#pragma once
// The per-language data objects, defined in the language-group sources and indexed in languages.cpp.

#include "data/language_source.h"

namespace vq::data {

// Without extern, a const object declared here would be a definition private to each including
// file.
extern const LanguageSource kCatalanSource;
extern const LanguageSource kChineseSource;
extern const LanguageSource kDanishSource;
extern const LanguageSource kDutchSource;
extern const LanguageSource kEnglishGBSource;
extern const LanguageSource kEnglishUSSource;
extern const LanguageSource kEsperantoSource;
extern const LanguageSource kFinnishSource;
extern const LanguageSource kFrenchSource;
extern const LanguageSource kGermanSource;
extern const LanguageSource kHindiSource;
extern const LanguageSource kHungarianSource;
extern const LanguageSource kItalianSource;
extern const LanguageSource kJapaneseRomajiSource;
extern const LanguageSource kJapaneseKanjiSource;
extern const LanguageSource kNorwegianSource;
extern const LanguageSource kPortugueseBrSource;
extern const LanguageSource kPortuguesePtSource;
extern const LanguageSource kRussianSource;
extern const LanguageSource kSerbianSource;
extern const LanguageSource kSpanishSource;
extern const LanguageSource kSwedishSource;

}  // namespace vq::data
