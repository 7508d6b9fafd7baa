#pragma once
// Velquorant as a library: integers and money amounts written out in words, exactly, in 22
// languages and the currencies of 99 countries.
//
//     #include <velquorant/velquorant.h>
//     velquorant::spell(1101, "de").words  // "eintausendeinhunderteins"
//     velquorant::read("dos mil veintiuno", "es").value  // 2021
//
// Texts are UTF-8 on both sides. Bad input never throws: every call returns the words, or the note
// that says why there are none (the same notes the program and velquorant-cli show). Nothing here
// keeps global state: a speller is built once, never changes afterwards, and its calls may run on
// any number of threads at once.
//
// The free functions resolve their language or country on every call. Where many numbers go the
// same way, build an IntegerSpeller or an AmountSpeller once and call it.
//
// This header is the whole interface, and it is stable within a SONAME (libvelquorant.so.1): new
// functions may come, none changes. Everything else in the sources is internal.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#if defined(_WIN32)
#define VELQUORANT_API
#else
#define VELQUORANT_API __attribute__((visibility("default")))
#endif

namespace velquorant {

// "2.5.0.0"
VELQUORANT_API std::string_view version() noexcept;

enum class Gender { feminine, masculine, neuter };

// One translated number.
struct Words {
    std::string number;  // as the language (or the country) writes it; the input as given when refused
    std::string words;   // empty when refused
    std::string note;    // why there are no words, or a warning beside them; empty when none
    bool ok() const noexcept { return !words.empty(); }
};

// The separators a number text is written with: one character each. Left empty, the language's
// (or, for amounts, the country's) own.
struct Separators {
    std::string_view thousand;
    std::string_view decimal;
};

// One number found in a text.
struct Found {
    std::size_t offset = 0;  // in bytes, into the text given
    std::size_t length = 0;  // in bytes
    Words result;
};

// Words read back into the number they name: the words as the library writes them, read
// strictly. Letter case, runs of blanks (line breaks count as blanks), a hyphen for the space
// between two words (languages in Latin letters), the stress mark U+0301 (of Russian and Serbian,
// and anywhere it accents no letter) and NFC or NFD forms do not matter; anything else stops the
// reading, and the result says where, never a guess.
struct Reading {
    std::int64_t value = 0;     // integers: the value; amounts: the whole units, negative for a negative amount
    std::int32_t subunits = 0;  // amounts: the subunits (cents), 0 up to the subunits per unit less one
    bool negative = false;      // the words say minus (for an amount below one unit too, where value is 0)
    std::string number;         // as the language (the country) writes it: "2.021", "-0,50"; empty when not read
    std::size_t offset = 0;     // when not read: in bytes, into the words given, where reading stopped (the
                                // end of the words when they end too soon)
    std::string word;           // when not read: the blank-delimited word there, as written (bytes that are
                                // not UTF-8 as U+FFFD); empty at the end
    std::string note;           // when not read: why, as velquorant-cli says it ("cannot read: \"zwei\" at
                                // character 5"), and the gender that reads the words where they are a
                                // number's in another ("(in the feminine they read as 1)"); empty when read
    bool ok() const noexcept { return note.empty(); }
};

struct Findings {
    std::vector<Found> numbers;  // in the order of the text
    std::string note;            // a refused language or country; empty otherwise
    bool ok() const noexcept { return note.empty(); }
};

struct Language {
    int id = 0;        // 0-21, the order of the program's language list
    std::string tag;   // BCP 47: "de", "en-GB", "ja-Latn"
    std::string name;  // "German"
};

struct Country {
    int id = 0;            // 0-98, the order of the program's country list
    std::string name;      // "Spain"
    std::string alpha2;    // ISO 3166-1: "ES"
    std::string alpha3;    // "ESP"
    std::string currency;  // ISO 4217: "EUR"; empty where the currency has no code
    int language = 0;      // the language its amounts are spelled in
    std::string thousand;  // the country's separators, as amounts are read by default
    std::string decimal;
};

VELQUORANT_API std::vector<Language> languages();
VELQUORANT_API std::vector<Country> countries();

// A name, number or code matched against the lists: the id, or the note with the nearest matches.
struct Lookup {
    int id = -1;
    std::string note;
    bool ok() const noexcept { return id >= 0; }
};

// A name as languages() gives it (any letter case), its number "0"-"21" or a BCP 47 tag ("de-AT").
// A bare "en" is English (US) and a bare "pt" Portuguese (Brazil), as CLDR's likely subtags have it.
VELQUORANT_API Lookup findLanguage(std::string_view language);
// "feminine", "masculine", "neuter", "f", "m", "n" or "0"-"2".
VELQUORANT_API Lookup findGender(std::string_view gender);
// A name, its number "0"-"98", an ISO 3166 alpha-2 or alpha-3 code, or an ISO 4217 code where one
// country has it; the language, when given, chooses among a country's rows ("CA" with "fr").
VELQUORANT_API Lookup findCountry(std::string_view country, std::string_view language = {});

// Integers in one language and gender.
class VELQUORANT_API IntegerSpeller {
  public:
    // language as findLanguage takes it.
    explicit IntegerSpeller(std::string_view language = "en-US", Gender gender = Gender::neuter, Separators input = {});
    // languageId 0-21.
    explicit IntegerSpeller(int languageId, Gender gender = Gender::neuter, Separators input = {});

    // False when the language or the separators were refused; every call then answers with note().
    bool ok() const noexcept;
    const std::string& note() const noexcept;
    int languageId() const noexcept;

    // A value; beyond ±999,999,999,999,999 the note "(out of range)".
    Words spell(std::int64_t value) const;
    // A number as typed ("1.234" in German), with the notes the program gives a typed number.
    Words spell(std::string_view number) const;
    // Many values, in order; the same as calling spell(value) for each.
    std::vector<Words> spell(std::span<const std::int64_t> values) const;
    // Every number of a text, as the program's Numbers from Clipboard finds them.
    Findings find(std::string_view text) const;

    // The integer that words in the speller's language and gender name: "zwei" at byte 0 is no
    // English number. Blanks and line breaks at either end are not part of the words.
    Reading read(std::string_view words) const;

  private:
    struct State;
    static std::shared_ptr<const State> build(Lookup language, Gender gender, Separators input);
    std::shared_ptr<const State> state_;
};

// Money amounts of one country, in its language and currency.
class VELQUORANT_API AmountSpeller {
  public:
    // country and language as findCountry takes them.
    explicit AmountSpeller(std::string_view country, std::string_view language = {}, Separators input = {});
    explicit AmountSpeller(int countryId, Separators input = {});

    bool ok() const noexcept;
    const std::string& note() const noexcept;
    int countryId() const noexcept;

    // "1.234,56" for Spain: the amount in the country's format and its words.
    Words spell(std::string_view amount) const;
    // Every amount of a text.
    Findings find(std::string_view text) const;

    // The amount that words of the country's amounts name: value, subunits and negative.
    Reading read(std::string_view words) const;

  private:
    struct State;
    static std::shared_ptr<const State> build(Lookup country, Separators input);
    std::shared_ptr<const State> state_;
};

// The same for one call each.
VELQUORANT_API Words spell(std::int64_t value, std::string_view language = "en-US", Gender gender = Gender::neuter);
VELQUORANT_API Words spell(std::string_view number, std::string_view language = "en-US",
                           Gender gender = Gender::neuter);
VELQUORANT_API Words amount(std::string_view amount, std::string_view country, std::string_view language = {});
VELQUORANT_API Findings find(std::string_view text, std::string_view language = "en-US");
VELQUORANT_API Findings findAmounts(std::string_view text, std::string_view country);
VELQUORANT_API Reading read(std::string_view words, std::string_view language = "en-US",
                            Gender gender = Gender::neuter);
VELQUORANT_API Reading readAmount(std::string_view words, std::string_view country, std::string_view language = {});

}  // namespace velquorant
