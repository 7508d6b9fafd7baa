// The registry of the languages: the record of each line of data/language_list.h, which lives in
// its language's file.
#include <iterator>

#include "data/language_source.h"

namespace vq::data {

#define VQ_DECLARE_SOURCE(name) extern const LanguageSource k##name##Source;
VQ_LANGUAGES(VQ_DECLARE_SOURCE)
#undef VQ_DECLARE_SOURCE

namespace {

#define VQ_SOURCE_ADDRESS(name) &k##name##Source,
constexpr const LanguageSource* kSources[] = {VQ_LANGUAGES(VQ_SOURCE_ADDRESS)};
#undef VQ_SOURCE_ADDRESS

static_assert(std::size(kSources) == kLanguageCount, "one registry line per language");

}  // namespace

const LanguageSource& languageSource(LanguageId id) { return *kSources[static_cast<int>(id)]; }

std::u16string_view languageName(LanguageId id) { return languageSource(id).name; }

}  // namespace vq::data
