/*
 * Resolves typed text to a language, a gender or a country row, trying a plain number first and
 * then text equality after both sides pass through the same lower-casing. A chooser returns as
 * soon as it has a single answer; otherwise it fills in the problem text, which lists the
 * ambiguous rows, suggests near ones by edit distance or states what may be given. Language and
 * country rows are identified by their index in the data tables, so the number a user types, the
 * loop counter and the returned value are the same thing. Nothing is kept between calls.
 */
#include "cli/choices.h"

#include <algorithm>
#include <vector>

#include "cli/utf8.h"
#include "currency/countries.h"
#include "data/codes.h"
#include "data/language_source.h"
#include "engine/country.h"
#include "reader/word_check.h"

namespace vq::cli {

namespace {

// Typed text and table text must both pass through here before they are compared, or equal names
// would differ. Only ASCII letters change, so the bytes of longer UTF-8 characters stay intact.
std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c == '_') c = '-';  // "pt_BR", as locale names write it
    }
    return r;
}

// Gives a value only for one to three digits that make a number below the limit. With a limit of
// 22, "21" and "021" both give 21, while "22", "+1" and "0021" give nothing and go on to be tried
// as names.
std::optional<int> smallNumber(std::string_view s, int limit) {
    // Three digits at most keep v at 999 or below, so the sum cannot overflow however long the
    // typed text is.
    if (s.empty() || s.size() > 3) return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v < limit ? std::optional<int>(v) : std::nullopt;
}

// The parts are views into the tag, so its text must outlive them. There is at least one part even
// for empty text, which lets callers read element 0 unchecked: "pt-br" gives "pt" and "br", ""
// gives one empty part.
std::vector<std::string_view> subtags(std::string_view tag) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t dash = tag.find('-');
        parts.push_back(tag.substr(0, dash));
        if (dash == std::string_view::npos) return parts;
        tag.remove_prefix(dash + 1);
    }
}

// Expects text already lower-cased, and is true for empty text, as isDigits is; callers check the
// length or emptiness themselves.
bool isAlpha(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
bool isDigits(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool isRegion(std::string_view s) { return (s.size() == 2 && isAlpha(s)) || (s.size() == 3 && isDigits(s)); }

// Levenshtein distance in bytes, kept in one row instead of a full table: row[j] is the cost of
// turning the part of a read so far into the first j bytes of b. For "ab" and "b" the row goes
// from 0 1 to 1 1 to 2 1, so the distance is 1.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is saved before it is overwritten, because the next column needs it
            // as its diagonal, the cost before both current bytes.
            const std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}

// The few candidates nearest to the typed text, each listed once, best first.
template <typename Describe>
std::string nearest(std::string_view typed, const std::vector<std::pair<std::string, int>>& keys, Describe describe) {
    const std::string wanted = lower(typed);
    std::vector<std::pair<std::size_t, int>> scored;  // distance, candidate
    for (const auto& [key, candidate] : keys) scored.emplace_back(editDistance(wanted, key), candidate);
    // The stable sort keeps equal distances in key order, so ties go to the lower row and the
    // message is the same on each run.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::string list;
    std::vector<int> shown;
    for (const auto& [distance, candidate] : scored) {
        if (shown.size() == 3) break;
        // A row has several keys (name and codes), so it can turn up again at a greater distance;
        // only its best place counts towards the three.
        if (std::find(shown.begin(), shown.end(), candidate) != shown.end()) continue;
        shown.push_back(candidate);
        list += list.empty() ? "" : ", ";
        list += describe(candidate);
    }
    return list;
}

// "typed", built by appending: GCC 12 at -O3 warns falsely about "..." + std::string. As every
// note shows what it quotes: bytes that are no UTF-8 as U+FFFD, control characters as \xHH and
// invisible ones as \uHHHH, so that the note is UTF-8 and nothing in it drives a terminal.
std::string quoted(std::string_view typed) {
    std::string r;
    r += '"';
    r += toUtf8(shownText(fromUtf8(typed)));
    r += '"';
    return r;
}

// Nothing typed, or a number (no name is one): the nearest names would be any three.
bool outOfList(std::string_view typed) {
    // One sign is dropped so that "-5" and "+" count as out of the list too, not as misspelt
    // names.
    if (!typed.empty() && (typed[0] == '-' || typed[0] == '+')) typed.remove_prefix(1);
    return typed.empty() || isDigits(typed);
}

std::string languageNameUtf8(LanguageId id) { return toUtf8(data::languageName(id)); }

}  // namespace

std::string describeLanguage(LanguageId id) {
    return languageNameUtf8(id) + " (" + std::string(data::languageTags(id).preferred) + ")";
}

std::string describeCountry(int row) {
    const data::CountryCodes& codes = data::countryCodes(row);
    std::string d = toUtf8(countryName(row)) + " (" + std::string(codes.alpha2) + ", " + std::string(codes.alpha3);
    if (!codes.currency.empty()) d += ", " + std::string(codes.currency);
    return d + ")";
}

Choice<LanguageId> chooseLanguage(std::string_view typed) {
    if (auto n = smallNumber(typed, kLanguageCount)) return {static_cast<LanguageId>(*n), {}};
    const std::string wanted = lower(typed);
    std::vector<LanguageId> sameLanguageSubtag;
    // These views point into wanted, which must stay unchanged while the loop runs.
    const std::vector<std::string_view> parts = subtags(wanted);
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        if (lower(languageNameUtf8(id)) == wanted) return {id, {}};
        const data::LanguageTags& tags = data::languageTags(id);
        if (lower(tags.preferred) == wanted) return {id, {}};
        for (std::string_view also : tags.also)
            if (lower(also) == wanted) return {id, {}};
        // A region (and the language's own script) added to a language subtag that names only
        // this language: "de-AT", "fr-Latn-CA".
        if (!tags.anyRegionLanguage.empty() && parts[0] == tags.anyRegionLanguage && parts.size() <= 3) {
            // k counts the subtags accounted for. For "de-at" the script test fails, the region
            // test moves k from 1 to 2, and 2 parts means a match; for "de-1996" k stays at 1 and
            // the row is not taken.
            std::size_t k = 1;
            if (k < parts.size() && parts[k] == lower(tags.anyRegionScript)) ++k;
            if (k < parts.size() && isRegion(parts[k])) ++k;
            if (k == parts.size()) return {id, {}};
        }
        // Gathering a row does not end the search, since a later row may still match exactly.
        if (subtags(lower(tags.preferred))[0] == parts[0]) sameLanguageSubtag.push_back(id);
    }
    Choice<LanguageId> miss;
    if (!sameLanguageSubtag.empty()) {
        // "en", "pt", "pt-AO", "sr-Latn", "zh-Hans": the language is there, but which one (or that
        // writing) is not.
        miss.problem = quoted(typed) + " names no single language here; choose one of: ";
        for (std::size_t k = 0; k < sameLanguageSubtag.size(); ++k) {
            if (k) miss.problem += ", ";
            miss.problem += describeLanguage(sameLanguageSubtag[k]);
        }
        return miss;
    }
    std::vector<std::pair<std::string, int>> keys;
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        keys.emplace_back(lower(languageNameUtf8(id)), i);
        keys.emplace_back(lower(data::languageTags(id).preferred), i);
    }
    // Tested before nearest is called, so a number past the end is answered with the valid range.
    if (outOfList(typed)) {
        miss.problem = "unknown language " + quoted(typed) + "; give a name, a tag or a number 0-" +
                       std::to_string(kLanguageCount - 1);
        return miss;
    }
    miss.problem = "unknown language " + quoted(typed) + "; nearest: " + nearest(typed, keys, [](int i) {
                       return describeLanguage(static_cast<LanguageId>(i));
                   });
    return miss;
}

Choice<Gender> chooseGender(std::string_view typed) {
    // The number is cast straight to the enum, so the Gender values must stay numbered from 0
    // without gaps.
    if (auto n = smallNumber(typed, kGenderCount)) return {static_cast<Gender>(*n), {}};
    const std::string g = lower(typed);
    if (g == "feminine" || g == "f") return {Gender::Feminine, {}};
    if (g == "masculine" || g == "m") return {Gender::Masculine, {}};
    if (g == "neuter" || g == "n") return {Gender::Neuter, {}};
    return {std::nullopt, "unknown gender " + quoted(typed) + "; use feminine, masculine, neuter, f, m, n or 0-2"};
}

std::string_view genderName(Gender gender) {
    switch (gender) {
        case Gender::Feminine: return "feminine";
        case Gender::Masculine: return "masculine";
        default: return "neuter";
    }
}

Choice<int> chooseCountry(std::string_view typed, std::optional<LanguageId> language,
                          std::string_view howToGiveALanguage) {
    if (auto n = smallNumber(typed, kCountryCount)) return {*n, {}};
    const std::string wanted = lower(typed);
    for (int i = 0; i < kCountryCount; ++i)
        if (lower(toUtf8(countryName(i))) == wanted) return {i, {}};

    // Codes are collected rather than returned at the first hit, because several rows can share a
    // currency or a country code.
    std::vector<int> matches;
    for (int i = 0; i < kCountryCount; ++i) {
        const data::CountryCodes& codes = data::countryCodes(i);
        if (wanted == lower(codes.alpha2) || wanted == lower(codes.alpha3) ||
            (!codes.currency.empty() && wanted == lower(codes.currency)))
            matches.push_back(i);
    }
    if (matches.size() > 1 && language) {
        std::vector<int> inLanguage;
        for (int i : matches)
            if (buildCountry(i).languageId == *language) inLanguage.push_back(i);
        // If no matching row uses the language, the matches stay as they were, and the caller can
        // report the conflict or the ambiguity.
        if (!inLanguage.empty()) matches = inLanguage;
    }
    if (matches.size() > 1) {
        // One country in two languages (Japan): its preferred row, if it has one.
        const bool oneCountry = std::all_of(matches.begin(), matches.end(), [&](int i) {
            return data::countryCodes(i).alpha2 == data::countryCodes(matches[0]).alpha2;
        });
        // The preferred row settles the choice only between rows of one country; a currency shared
        // by different countries stays ambiguous.
        const auto preferred = std::find_if(matches.begin(), matches.end(),
                                            [](int i) { return data::countryCodes(i).preferredOfCountry; });
        if (oneCountry && preferred != matches.end()) matches = {*preferred};
    }
    if (matches.size() == 1) return {matches[0], {}};

    Choice<int> miss;
    if (matches.size() > 1) {
        miss.problem =
            quoted(typed) + " matches " + std::to_string(matches.size()) + " countries; give a name or number: ";
        for (std::size_t k = 0; k < matches.size(); ++k) {
            if (k) miss.problem += ", ";
            miss.problem += std::to_string(matches[k]);
            miss.problem += ' ';
            miss.problem += describeCountry(matches[k]);
        }
        // Computed afresh because it decides the hint: naming a language is suggested only when
        // the rows left are one country's.
        const bool oneCountry = std::all_of(matches.begin(), matches.end(), [&](int i) {
            return data::countryCodes(i).alpha2 == data::countryCodes(matches[0]).alpha2;
        });
        if (oneCountry) {
            miss.problem += " (or ";
            miss.problem += howToGiveALanguage;
            miss.problem += " to choose)";
        }
        return miss;
    }
    std::vector<std::pair<std::string, int>> keys;
    for (int i = 0; i < kCountryCount; ++i) {
        const data::CountryCodes& codes = data::countryCodes(i);
        keys.emplace_back(lower(toUtf8(countryName(i))), i);
        keys.emplace_back(lower(codes.alpha2), i);
        keys.emplace_back(lower(codes.alpha3), i);
        if (!codes.currency.empty()) keys.emplace_back(lower(codes.currency), i);
    }
    if (outOfList(typed)) {
        miss.problem = "unknown country " + quoted(typed) + "; give a name, a code or a number 0-" +
                       std::to_string(kCountryCount - 1);
        return miss;
    }
    miss.problem = "unknown country " + quoted(typed) +
                   "; nearest: " + nearest(typed, keys, [](int i) { return describeCountry(i); });
    return miss;
}

}  // namespace vq::cli
