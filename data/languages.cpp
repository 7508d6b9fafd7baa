// The registry of the languages: one line per language, in the order of LanguageId (the language
// list's positions). Each record lives in its language's file.
#include <cstddef>
#include <iterator>

#include "data/language_source.h"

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

namespace vq::data {

#define VQ_DECLARE_SOURCE(name) extern const LanguageSource k##name##Source;
VQ_LANGUAGES(VQ_DECLARE_SOURCE)
#undef VQ_DECLARE_SOURCE

namespace {

#define VQ_SOURCE_ADDRESS(name) &k##name##Source,
constexpr const LanguageSource* kSources[] = {VQ_LANGUAGES(VQ_SOURCE_ADDRESS)};
#undef VQ_SOURCE_ADDRESS

// The lines are in LanguageId order, one for each language.
#define VQ_LANGUAGE_ID(name) LanguageId::name,
constexpr LanguageId kRegisteredIds[] = {VQ_LANGUAGES(VQ_LANGUAGE_ID)};
#undef VQ_LANGUAGE_ID

constexpr bool inLanguageIdOrder() {
    for (std::size_t i = 0; i < std::size(kRegisteredIds); ++i)
        if (kRegisteredIds[i] != static_cast<LanguageId>(i)) return false;
    return true;
}

static_assert(std::size(kSources) == kLanguageCount, "one registry line per language");
static_assert(inLanguageIdOrder(), "the registry lists the languages in LanguageId order");

}  // namespace

const LanguageSource& languageSource(LanguageId id) { return *kSources[static_cast<int>(id)]; }

std::u16string_view languageName(LanguageId id) { return languageSource(id).name; }

}  // namespace vq::data
