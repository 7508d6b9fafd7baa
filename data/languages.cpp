#include <array>

#include "data/sources.h"

namespace vq::data {

namespace {

constexpr std::array<const LanguageSource*, kLanguageCount> kSources = {
    &kCatalanSource,   &kChineseSource,      &kDanishSource,       &kDutchSource,          &kEnglishGBSource,
    &kEnglishUSSource, &kEsperantoSource,    &kFinnishSource,      &kFrenchSource,         &kGermanSource,
    &kHindiSource,     &kHungarianSource,    &kItalianSource,      &kJapaneseRomajiSource, &kJapaneseKanjiSource,
    &kNorwegianSource, &kPortugueseBrSource, &kPortuguesePtSource, &kRussianSource,        &kSerbianSource,
    &kSpanishSource,   &kSwedishSource,
};

constexpr std::array<std::u16string_view, kLanguageCount> kNames = {
    u"Catalan",   u"Chinese",           u"Danish",           u"Dutch",     u"English (GB)",    u"English (US)",
    u"Esperanto", u"Finnish",           u"French",           u"German",    u"Hindi",           u"Hungarian",
    u"Italian",   u"Japanese (romaji)", u"Japanese (kanji)", u"Norwegian", u"Portuguese (Br)", u"Portuguese (Pt)",
    u"Russian",   u"Serbian",           u"Spanish",          u"Swedish",
};

}  // namespace

const LanguageSource& languageSource(LanguageId id) { return *kSources[static_cast<int>(id)]; }

std::u16string_view languageName(LanguageId id) { return kNames[static_cast<int>(id)]; }

}  // namespace vq::data
