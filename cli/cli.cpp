#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <clocale>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "clipboard/numbers.h"
#include "currency/amount.h"
#include "currency/countries.h"
#include "data/language_source.h"
#include "engine/engine.h"
#include "velquorant/version.h"

namespace vq::cli {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::optional<int> smallNumber(std::string_view s, int limit) {
    if (s.empty() || s.size() > 3) return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v < limit ? std::optional<int>(v) : std::nullopt;
}

std::optional<LanguageId> parseLanguage(std::string_view text) {
    if (auto n = smallNumber(text, kLanguageCount)) return static_cast<LanguageId>(*n);
    const std::string wanted = lower(text);
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto id = static_cast<LanguageId>(i);
        if (lower(toUtf8(data::languageName(id))) == wanted) return id;
    }
    return std::nullopt;
}

std::optional<Gender> parseGender(std::string_view text) {
    if (auto n = smallNumber(text, kGenderCount)) return static_cast<Gender>(*n);
    const std::string g = lower(text);
    if (g == "feminine") return Gender::Feminine;
    if (g == "masculine") return Gender::Masculine;
    if (g == "neuter") return Gender::Neuter;
    return std::nullopt;
}

std::optional<int> parseCountry(std::string_view text) {
    if (auto n = smallNumber(text, kCountryCount)) return *n;
    const std::string wanted = lower(text);
    for (int i = 0; i < kCountryCount; ++i)
        if (lower(toUtf8(countryName(i))) == wanted) return i;
    return std::nullopt;
}

// One UTF-16 unit, or nothing.
std::optional<char16_t> singleUnit(std::string_view utf8) {
    const std::u16string u = fromUtf8(utf8);
    if (u.size() != 1 || u[0] == kReplacement) return std::nullopt;
    return u[0];
}

struct SystemSeparators {
    char16_t thousand = u',';
    char16_t decimal = u'.';
};

// The regional separators, each falling back to "," and "." when the locale has none or one that
// is not a single UTF-16 unit.
SystemSeparators systemSeparators() {
    SystemSeparators r;
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "")) {
        const std::lconv* conv = std::localeconv();
        if (conv && conv->thousands_sep)
            if (auto c = singleUnit(conv->thousands_sep)) r.thousand = *c;
        if (conv && conv->decimal_point)
            if (auto c = singleUnit(conv->decimal_point)) r.decimal = *c;
    }
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (r.thousand == r.decimal) r.thousand = r.decimal == u',' ? u'.' : u',';
    return r;
}

// Collects UTF-8 output and writes it in large pieces; CR LF pairs become the chosen line break.
class Output {
  public:
    Output(std::ostream& out, bool crlf) : out_(out), crlf_(crlf) {}
    ~Output() { flush(); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void text(std::u16string_view t) {
        if (crlf_) {
            appendUtf8(buffer_, t);
        } else {
            // Each CR LF of the text becomes a LF.
            for (std::size_t cr; (cr = t.find(u"\r\n")) != std::u16string_view::npos; t.remove_prefix(cr + 2)) {
                appendUtf8(buffer_, t.substr(0, cr));
                buffer_ += '\n';
            }
            appendUtf8(buffer_, t);
        }
        if (buffer_.size() > kFlushSize) flush();
    }
    void endLine() { buffer_ += crlf_ ? "\r\n" : "\n"; }
    void flush() {
        out_ << buffer_;
        buffer_.clear();
    }

  private:
    static constexpr std::size_t kFlushSize = 1 << 16;
    std::ostream& out_;
    bool crlf_;
    std::string buffer_;
};

void stripLineBreaks(std::u16string& text) {
    while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r')) text.pop_back();
}

}  // namespace

std::u16string fromUtf8(std::string_view text) {
    // One UTF-16 unit per byte at most; the text is written through a pointer and cut to size.
    std::u16string out(text.size(), u'\0');
    char16_t* w = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned c = p[i];
        if (c < 0x80) {
            *w++ = static_cast<char16_t>(c);
            ++i;
            continue;
        }
        int extra = 0;
        char32_t cp = 0, min = 0;
        if ((c & 0xE0) == 0xC0)
            extra = 1, cp = c & 0x1F, min = 0x80;
        else if ((c & 0xF0) == 0xE0)
            extra = 2, cp = c & 0x0F, min = 0x800;
        else if ((c & 0xF8) == 0xF0)
            extra = 3, cp = c & 0x07, min = 0x10000;
        else {
            *w++ = kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || (p[j] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[j] & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            *w++ = kReplacement;
            i = ok ? j : (j > i + 1 ? j : i + 1);
            continue;
        }
        if (cp >= 0x10000) {  // four bytes give two units
            cp -= 0x10000;
            *w++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *w++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *w++ = static_cast<char16_t>(cp);
        }
        i = j;
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
    return out;
}

void appendUtf8(std::string& out, std::u16string_view text) {
    // Three bytes per UTF-16 unit at most (a surrogate pair's four bytes come from two units).
    const std::size_t from = out.size();
    out.resize(from + 3 * text.size());
    char* w = out.data() + from;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp < 0x80) {
            *w++ = static_cast<char>(cp);
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = kReplacement;
        }
        if (cp < 0x800) {
            *w++ = static_cast<char>(0xC0 | (cp >> 6));
        } else if (cp < 0x10000) {
            *w++ = static_cast<char>(0xE0 | (cp >> 12));
            *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        } else {
            *w++ = static_cast<char>(0xF0 | (cp >> 18));
            *w++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            *w++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        }
        *w++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 3 / 2 + 8);
    appendUtf8(out, text);
    return out;
}

int runCli(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err) {
    CLI::App app{"Writes integers and money amounts out in words, in 22 languages.", "velquorant-cli"};
    app.set_version_flag("--version", std::string("velquorant-cli ") + VELQUORANT_VERSION);
    std::string languageText = "English (US)", genderText = "neuter", thousandText, decimalText, countryText;
    bool wordsOnly = false, find = false, crlf = false, listLanguages = false, listCountries = false;
    std::vector<std::string> numbers;
    app.add_option("-l,--language", languageText,
                   "Language, as the language list names it (case-insensitive) or its number 0-21")
        ->capture_default_str();
    app.add_option("-g,--gender", genderText, "feminine, masculine, neuter, or 0-2")->capture_default_str();
    const auto* thousandOption =
        app.add_option("--thousand", thousandText, "Thousand separator of the input (one character)");
    const auto* decimalOption =
        app.add_option("--decimal", decimalText, "Decimal separator of the input (one character)");
    auto* countryOption =
        app.add_option("-c,--country", countryText,
                       "Translate money amounts of this country (a name as the country list shows it, or 0-98); "
                       "the country decides the language");
    auto* wordsOption = app.add_flag("--words", wordsOnly, "Print only the words, one line per input line");
    app.add_flag("--find", find, "Translate every number found in the text on standard input");
    app.add_flag("--crlf", crlf, "End lines with CR LF instead of LF");
    app.add_flag("--list-languages", listLanguages, "List the languages with their numbers");
    app.add_flag("--list-countries", listCountries, "List the countries with their numbers");
    auto* numbersOption = app.add_option(
        "NUMBER", numbers, "Numbers to translate; without any, one number per line is read from standard input");
    app.get_option("--words")->excludes(countryOption);
    app.get_option("--find")->excludes(wordsOption)->excludes(numbersOption);
    app.footer(
        "Without NUMBER, standard input is read line by line. A blank line gives a blank line with --words\n"
        "and nothing otherwise. Separators default to the system's, falling back to \",\" and \".\".\n"
        "A number that cannot be translated gets a note in the output; status notes go to standard error.\n"
        "Exit status: 0 on success, 2 for a usage error.");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        out << app.version() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "velquorant-cli: " << e.what() << "\nRun with --help for usage.\n";
        return 2;
    }

    const char* eol = crlf ? "\r\n" : "\n";
    if (listLanguages || listCountries) {
        if (listLanguages)
            for (int i = 0; i < kLanguageCount; ++i)
                out << i << '\t' << toUtf8(data::languageName(static_cast<LanguageId>(i))) << eol;
        if (listCountries)
            for (int i = 0; i < kCountryCount; ++i) out << i << '\t' << toUtf8(countryName(i)) << eol;
        return 0;
    }

    const auto language = parseLanguage(languageText);
    if (!language) {
        err << "velquorant-cli: unknown language \"" << languageText
            << "\"; --list-languages shows the names and numbers.\n";
        return 2;
    }
    const auto gender = parseGender(genderText);
    if (!gender) {
        err << "velquorant-cli: unknown gender \"" << genderText << "\"; use feminine, masculine, neuter or 0-2.\n";
        return 2;
    }
    std::optional<int> country;
    if (countryOption->count() > 0) {
        country = parseCountry(countryText);
        if (!country) {
            err << "velquorant-cli: unknown country \"" << countryText
                << "\"; --list-countries shows the names and numbers.\n";
            return 2;
        }
    }

    Session session;
    session.currentLanguage = buildIdioma(*language);
    session.currentGender = *gender;
    if (country) {
        session.decimalSeparatorInNumber = true;
        applyCountry(session, *country);
    }
    const SystemSeparators system = systemSeparators();
    session.userThousandSeparator = system.thousand;
    session.userDecimalSeparator = system.decimal;
    const bool thousandGiven = thousandOption->count() > 0, decimalGiven = decimalOption->count() > 0;
    if (thousandGiven) {
        const auto c = singleUnit(thousandText);
        if (!c) {
            err << "velquorant-cli: --thousand takes exactly one character.\n";
            return 2;
        }
        session.userThousandSeparator = *c;
    }
    if (decimalGiven) {
        const auto c = singleUnit(decimalText);
        if (!c) {
            err << "velquorant-cli: --decimal takes exactly one character.\n";
            return 2;
        }
        session.userDecimalSeparator = *c;
    }
    if (session.userThousandSeparator == session.userDecimalSeparator) {
        // With one separator given, the other one makes way as the window's fields do: "." and ","
        // swap; any other equal pair is refused.
        const SeparatorChange change =
            thousandGiven && decimalGiven
                ? SeparatorChange{.clash = true, .otherField = 0, .showMessage = true, .message = {}}
                : applySeparatorField(
                      session, thousandGiven ? SeparatorField::Thousand : SeparatorField::Decimal,
                      std::u16string(1, thousandGiven ? session.userThousandSeparator : session.userDecimalSeparator));
        if (change.showMessage) {
            err << "velquorant-cli: Decimal and thousand separators cannot be the same.\n";
            return 2;
        }
    }

    Output output(out, crlf);
    auto note = [&] {
        if (!session.statusText.empty()) err << toUtf8(session.statusText) << '\n';
    };

    if (find) {
        // Every number of the text, line by line, as the clipboard command finds them.
        bool found = false;
        std::u16string entries;
        std::string line;
        while (std::getline(in, line)) {
            const std::u16string text = fromUtf8(line);
            findNumbersInLine(session, text, [&](std::u16string_view token) {
                found = true;
                entries.clear();
                if (country)
                    appendAmountEntry(session, token, entries);
                else
                    appendIntegerEntry(session, token, entries);
                output.text(entries);
            });
        }
        output.flush();
        if (!found) err << "velquorant-cli: the text does not contain numbers.\n";
        return out ? 0 : 1;
    }

    auto translate = [&](std::string_view bytes) {
        std::u16string text = fromUtf8(bytes);
        session.statusText.clear();
        if (wordsOnly) {
            if (text.find_first_not_of(u" \t\r\n\f\v") != std::u16string::npos) {
                std::u16string words = spellInteger(session, text);
                stripLineBreaks(words);
                output.text(words);
            }
            output.endLine();
            note();
            return;
        }
        std::size_t b = 0, e = text.size();
        while (b < e && text[b] <= u' ') ++b;
        while (e > b && text[e - 1] <= u' ') --e;
        if (b == e) return;  // nothing typed, nothing shown
        session.inputText = text.substr(b, e - b);
        std::u16string shown;
        if (country) {
            shown = spellAmount(session, session.inputText);
        } else {
            session.outputText.clear();
            translateIntegerInput(session);
            shown = session.outputText;
        }
        stripLineBreaks(shown);
        output.text(shown);
        output.endLine();
        output.endLine();
        note();
    };

    if (!numbers.empty()) {
        for (const std::string& n : numbers) translate(n);
    } else {
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            translate(line);
        }
    }
    output.flush();
    out.flush();
    return out ? 0 : 1;
}

}  // namespace vq::cli
