#pragma once
// The registry of the languages: one line per language, in the order of the language list (the
// positions the settings file stores, so a new language is appended, never inserted). LanguageId
// (engine/types.h) is made from these lines, and each line's record, k<Name>Source, lives in the
// language's own file in data/.

// clang-format off
#define VQ_LANGUAGES(LANGUAGE) \
    LANGUAGE(Catalan)          \
    LANGUAGE(Chinese)          \
    LANGUAGE(Danish)           \
    LANGUAGE(Dutch)            \
    LANGUAGE(EnglishGB)        \
    LANGUAGE(EnglishUS)        \
    LANGUAGE(Esperanto)        \
    LANGUAGE(Finnish)          \
    LANGUAGE(French)           \
    LANGUAGE(German)           \
    LANGUAGE(Hindi)            \
    LANGUAGE(Hungarian)        \
    LANGUAGE(Italian)          \
    LANGUAGE(JapaneseRomaji)   \
    LANGUAGE(JapaneseKanji)    \
    LANGUAGE(Norwegian)        \
    LANGUAGE(PortugueseBr)     \
    LANGUAGE(PortuguesePt)     \
    LANGUAGE(Russian)          \
    LANGUAGE(Serbian)          \
    LANGUAGE(Spanish)          \
    LANGUAGE(Swedish)
// clang-format on
