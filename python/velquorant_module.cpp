// The Python module: the library's calls with Python's conventions. Refusals become
// velquorant.Error carrying the note; warnings beside the words become velquorant.NumberWarning.
// Spellers made from the same arguments are kept (functools.lru_cache), so that a call by name costs
// no more than a call on a speller the caller keeps.

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "velquorant/velquorant.h"

namespace py = pybind11;
using namespace pybind11::literals;

namespace {

PyObject* errorType = nullptr;      // velquorant.Error
PyObject* warningType = nullptr;    // velquorant.NumberWarning
PyObject* readErrorType = nullptr;  // velquorant.ReadError

[[noreturn]] void raise(const std::string& note) {
    PyErr_SetObject(errorType, py::str(note).ptr());
    throw py::error_already_set();
}

// The words, or Error; a warning beside the words goes to Python's warnings.
std::string wordsOrRaise(const velquorant::Words& w) {
    if (!w.ok()) raise(w.note);
    if (!w.note.empty() && PyErr_WarnEx(warningType, w.note.c_str(), 2) < 0) throw py::error_already_set();
    return w.words;
}

// A str as UTF-8. Lone surrogates, which a str may hold and UTF-8 may not, pass through as the
// three bytes each that the library reads as one character it cannot read, so that the reading
// stops there instead of the call failing before it starts.
std::string utf8Of(const py::str& text) {
    PyObject* bytes = PyUnicode_AsEncodedString(text.ptr(), "utf-8", "surrogatepass");
    if (bytes == nullptr) throw py::error_already_set();
    std::string r(PyBytes_AS_STRING(bytes), static_cast<std::size_t>(PyBytes_GET_SIZE(bytes)));
    Py_DECREF(bytes);
    return r;
}

// An id given as an int, or the name, number or code given as a str.
std::string choiceText(const py::handle& value) {
    // A value of another type is the caller's mistake, a TypeError as Python's own calls raise.
    if (py::isinstance<py::bool_>(value)) throw py::type_error("expected a str or an int, not a bool");
    // Any int, however large, is refused by the library with the note that names it.
    if (py::isinstance<py::int_>(value)) return py::str(value);
    if (py::isinstance<py::str>(value)) return utf8Of(py::reinterpret_borrow<py::str>(value));
    throw py::type_error("expected a str or an int, not " + std::string(py::str(value.get_type().attr("__name__"))));
}

velquorant::Gender genderOf(const py::handle& value) {
    const velquorant::Lookup g = velquorant::findGender(choiceText(value));
    if (!g.ok()) raise(g.note);
    return static_cast<velquorant::Gender>(g.id);
}

std::string optionalText(const py::object& value) {
    if (value.is_none()) return std::string();
    if (!py::isinstance<py::str>(value))
        throw py::type_error("expected a str or None, not " + std::string(py::str(value.get_type().attr("__name__"))));
    return utf8Of(py::reinterpret_borrow<py::str>(value));
}

velquorant::IntegerSpeller makeIntegerSpeller(const py::object& language, const py::object& gender,
                                              const py::object& thousand, const py::object& decimal) {
    const std::string t = optionalText(thousand), d = optionalText(decimal), l = choiceText(language);
    velquorant::IntegerSpeller s(l, genderOf(gender), {t, d});
    if (!s.ok()) raise(s.note());
    return s;
}

velquorant::AmountSpeller makeAmountSpeller(const py::object& country, const py::object& language,
                                            const py::object& thousand, const py::object& decimal) {
    const std::string t = optionalText(thousand), d = optionalText(decimal), c = choiceText(country);
    const std::string l = language.is_none() ? std::string() : choiceText(language);
    velquorant::AmountSpeller s(c, l, {t, d});
    if (!s.ok()) raise(s.note());
    return s;
}

// A number found in a str: its place as str indices (code points), not UTF-8 bytes.
struct PyFound {
    std::size_t start, end;
    std::string number, words, note;
};

std::vector<PyFound> foundIn(const std::string& utf8, const velquorant::Findings& f) {
    if (!f.ok()) raise(f.note);
    std::vector<PyFound> r;
    r.reserve(f.numbers.size());
    std::size_t byte = 0, index = 0;
    auto advance = [&](std::size_t to) {
        for (; byte < to; ++byte)
            if ((static_cast<unsigned char>(utf8[byte]) & 0xC0) != 0x80) ++index;
    };
    for (const velquorant::Found& n : f.numbers) {
        advance(n.offset);
        const std::size_t start = index;
        advance(n.offset + n.length);
        r.push_back({start, index, n.result.number, n.result.words, n.result.note});
    }
    return r;
}

// The numbers of a str (a lone surrogate in it is a character like any other that is no digit).
template <class Speller>
std::vector<PyFound> findIn(const Speller& s, const py::str& text) {
    const std::string utf8 = utf8Of(text);
    return foundIn(utf8, s.find(utf8));
}

std::vector<std::int64_t> valuesOf(const py::iterable& values) {
    std::vector<std::int64_t> r;
    if (py::hasattr(values, "__len__")) r.reserve(py::len(values));
    for (py::handle v : values) {
        if (!py::isinstance<py::int_>(v) || py::isinstance<py::bool_>(v))
            raise("expected an int, not " + std::string(py::str(v.get_type().attr("__name__"))));
        int overflow = 0;
        const long long x = PyLong_AsLongLongAndOverflow(v.ptr(), &overflow);
        if (overflow != 0) raise(std::string(py::str(v)) + ": (out of range)");
        r.push_back(x);
    }
    return r;
}

// The words of every value, in order; the first refusal raises Error with the value in front. The
// values go through the speller a chunk at a time, the GIL released meanwhile, and each chunk's
// words become Python strings while they are still in the cache.
py::list spellMany(const velquorant::IntegerSpeller& s, const py::iterable& values) {
    constexpr std::size_t kChunk = 512;
    const std::vector<std::int64_t> v = valuesOf(values);
    py::list r(v.size());
    std::vector<velquorant::Words> words;
    for (std::size_t from = 0; from < v.size(); from += kChunk) {
        const std::span<const std::int64_t> chunk(v.data() + from, std::min(kChunk, v.size() - from));
        {
            py::gil_scoped_release unlocked;
            words = s.spell(chunk);
        }
        for (std::size_t i = 0; i < words.size(); ++i) {
            const velquorant::Words& w = words[i];
            if (!w.ok()) raise(std::to_string(chunk[i]) + ": " + w.note);
            PyObject* text = PyUnicode_DecodeUTF8(w.words.data(), static_cast<Py_ssize_t>(w.words.size()), nullptr);
            if (text == nullptr) throw py::error_already_set();
            PyList_SET_ITEM(r.ptr(), static_cast<Py_ssize_t>(from + i), text);
        }
    }
    return r;
}

std::string spellOne(const velquorant::IntegerSpeller& s, const py::handle& number) {
    if (py::isinstance<py::str>(number))
        return wordsOrRaise(s.spell(std::string_view(utf8Of(py::reinterpret_borrow<py::str>(number)))));
    if (!py::isinstance<py::int_>(number) || py::isinstance<py::bool_>(number))
        throw py::type_error("expected an int or a str, not " +
                             std::string(py::str(number.get_type().attr("__name__"))));
    int overflow = 0;
    const long long x = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
    if (overflow != 0) raise("(out of range)");
    return wordsOrRaise(s.spell(static_cast<std::int64_t>(x)));
}

// The str index of a byte offset into the UTF-8 of a str (surrogates passed through as above).
std::size_t indexOf(const std::string& utf8, std::size_t offset) {
    std::size_t index = 0;
    for (std::size_t i = 0; i < offset && i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) ++index;
    return index;
}

// Words that were not read raise ReadError: the note, and where reading stopped as a str index
// with the word there as the str holds it: the whole word that holds the place (the next one when
// it is a blank), as the library gives it, taken from the str so that a lone surrogate stays one.
[[noreturn]] void raiseNotRead(const py::str& text, const std::string& utf8, const velquorant::Reading& r) {
    const std::size_t stop = indexOf(utf8, r.offset);
    const auto blank = [&](Py_ssize_t i) {
        const Py_UCS4 c = PyUnicode_READ_CHAR(text.ptr(), i);
        // The tab and every space of Unicode, as the reader's; line breaks are blanks between words.
        return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
               c == 0x205F || c == 0x3000 || c == U'\r' || c == U'\n' || c == 0x2028 || c == 0x2029;
    };
    const Py_ssize_t n = PyUnicode_GET_LENGTH(text.ptr());
    Py_ssize_t begin = static_cast<Py_ssize_t>(stop) < n ? static_cast<Py_ssize_t>(stop) : n;
    while (begin < n && blank(begin)) ++begin;
    Py_ssize_t end = begin;
    if (begin < n) {
        while (begin > 0 && !blank(begin - 1)) --begin;
        while (end < n && !blank(end)) ++end;
    }
    py::object error = py::reinterpret_borrow<py::object>(readErrorType)(r.note);
    error.attr("offset") = stop;
    error.attr("word") = text[py::slice(begin, end, 1)];
    PyErr_SetObject(readErrorType, error.ptr());
    throw py::error_already_set();
}

template <class Speller>
velquorant::Reading readWith(const Speller& s, const py::str& words, std::string& utf8) {
    utf8 = utf8Of(words);
    velquorant::Reading r;
    {
        // The first words of a language may take a moment while the reader learns its words.
        py::gil_scoped_release unlocked;
        r = s.read(utf8);
    }
    // The Python spellers are refused when made, so every note here is about the words.
    if (!r.ok()) raiseNotRead(words, utf8, r);
    return r;
}

py::int_ readInteger(const velquorant::IntegerSpeller& s, const py::str& words) {
    std::string utf8;
    return py::int_(readWith(s, words, utf8).value);
}

// An amount as a decimal.Decimal with all the decimals of the currency: Decimal('-0.50').
py::object readAmount(const velquorant::AmountSpeller& s, const py::str& words) {
    std::string utf8;
    const velquorant::Reading r = readWith(s, words, utf8);
    // The number as the country writes it ends with the subunits, as many digits as the currency has.
    std::size_t width = 0;
    while (width < r.number.size() && r.number[r.number.size() - 1 - width] >= '0' &&
           r.number[r.number.size() - 1 - width] <= '9')
        ++width;
    std::string sub = std::to_string(r.subunits);
    if (sub.size() < width) sub.insert(0, width - sub.size(), '0');
    const std::int64_t units = r.value < 0 ? -r.value : r.value;
    const std::string plain = (r.negative ? "-" : "") + std::to_string(units) + "." + sub;
    return py::module_::import("decimal").attr("Decimal")(plain);
}

}  // namespace

PYBIND11_MODULE(velquorant, m) {
    m.doc() =
        "Integers and money amounts written out in words, exactly, in 22 languages and the currencies of 99 "
        "countries.\n\n"
        ">>> velquorant.spell(1101, language='de')\n'eintausendeinhunderteins'\n\n"
        "A number that cannot be spelled raises velquorant.Error with the program's note.";
    m.attr("__version__") = std::string(velquorant::version());

    static py::exception<void> error(m, "Error", PyExc_ValueError);
    errorType = error.ptr();
    error.doc() = "A number, language, country or gender that was refused; str(e) is the note that says why.";
    static py::exception<void> warning(m, "NumberWarning", PyExc_UserWarning);
    warningType = warning.ptr();
    warning.doc() = "The words were written, but the input read as something else (a fraction, an exponent).";
    static py::exception<void> readError(m, "ReadError", errorType);
    readErrorType = readError.ptr();
    readError.doc() =
        "Words that name no number: str(e) is the note, e.offset the str index where reading stopped (the end of the "
        "words when they end too soon) and e.word the word there (empty at the end).";

    py::class_<velquorant::Language>(m, "Language", "A language of the list: its number, BCP 47 tag and name.")
        .def_readonly("id", &velquorant::Language::id)
        .def_readonly("tag", &velquorant::Language::tag)
        .def_readonly("name", &velquorant::Language::name)
        .def("__repr__", [](const velquorant::Language& l) {
            return "Language(id=" + std::to_string(l.id) + ", tag='" + l.tag + "', name='" + l.name + "')";
        });
    py::class_<velquorant::Country>(m, "Country",
                                    "A country of the list: its number, name, ISO codes, language and separators.")
        .def_readonly("id", &velquorant::Country::id)
        .def_readonly("name", &velquorant::Country::name)
        .def_readonly("alpha2", &velquorant::Country::alpha2)
        .def_readonly("alpha3", &velquorant::Country::alpha3)
        .def_readonly("currency", &velquorant::Country::currency)
        .def_readonly("language", &velquorant::Country::language)
        .def_readonly("thousand", &velquorant::Country::thousand)
        .def_readonly("decimal", &velquorant::Country::decimal)
        .def("__repr__", [](const velquorant::Country& c) {
            return "Country(id=" + std::to_string(c.id) + ", alpha2='" + c.alpha2 + "', currency='" + c.currency +
                   "', name='" + c.name + "')";
        });
    py::class_<PyFound>(m, "Found",
                        "A number found in a text: text[start:end] is the number as written; words is empty and "
                        "note says why when it was refused.")
        .def_readonly("start", &PyFound::start)
        .def_readonly("end", &PyFound::end)
        .def_readonly("number", &PyFound::number)
        .def_readonly("words", &PyFound::words)
        .def_readonly("note", &PyFound::note)
        .def("__repr__", [](const PyFound& f) {
            return "Found(start=" + std::to_string(f.start) + ", end=" + std::to_string(f.end) + ", number='" +
                   f.number + "', words='" + f.words + "', note='" + f.note + "')";
        });

    py::class_<velquorant::IntegerSpeller>(
        m, "IntegerSpeller", "Integers in one language and gender; made once, used from any number of threads.")
        .def(py::init(&makeIntegerSpeller), "language"_a = "en-US", "gender"_a = "neuter", "thousand"_a = py::none(),
             "decimal"_a = py::none())
        .def_property_readonly("language", &velquorant::IntegerSpeller::languageId)
        .def("spell", &spellOne, "number"_a, "The words of an int, or of a number written as a str.")
        .def("spell_many", &spellMany, "values"_a, "The words of every int, in order, as a list.")
        .def(
            "find", [](const velquorant::IntegerSpeller& s, const py::str& text) { return findIn(s, text); }, "text"_a,
            "Every number of the text, translated.")
        .def("read", &readInteger, "words"_a,
             "The int that words in the language and gender name; raises ReadError where they stop making sense.");
    py::class_<velquorant::AmountSpeller>(m, "AmountSpeller",
                                          "Money amounts of one country; made once, used from any number of threads.")
        .def(py::init(&makeAmountSpeller), "country"_a, "language"_a = py::none(), "thousand"_a = py::none(),
             "decimal"_a = py::none())
        .def_property_readonly("country", &velquorant::AmountSpeller::countryId)
        .def(
            "spell",
            [](const velquorant::AmountSpeller& s, const py::str& amount) {
                return wordsOrRaise(s.spell(utf8Of(amount)));
            },
            "amount"_a, "The words of an amount written with the country's separators.")
        .def(
            "find", [](const velquorant::AmountSpeller& s, const py::str& text) { return findIn(s, text); }, "text"_a,
            "Every amount of the text, translated.")
        .def("read", &readAmount, "words"_a,
             "The amount that words of the country's amounts name, as a decimal.Decimal with the currency's "
             "decimals; raises ReadError where they stop making sense.");

    // The module's functions keep the spellers they make; typed, so that 1, 1.0 and True, equal as
    // keys, are each taken or refused as they are given.
    py::object cache = py::module_::import("functools").attr("lru_cache")("maxsize"_a = 256, "typed"_a = true);
    py::object integerSpeller = cache(m.attr("IntegerSpeller"));
    py::object amountSpeller = cache(m.attr("AmountSpeller"));
    m.attr("_integer_speller") = integerSpeller;
    m.attr("_amount_speller") = amountSpeller;

    m.def(
        "spell",
        [integerSpeller](const py::object& number, const py::object& language, const py::object& gender,
                         const py::object& thousand, const py::object& decimal) {
            const auto& s =
                integerSpeller(language, gender, thousand, decimal).cast<const velquorant::IntegerSpeller&>();
            return spellOne(s, number);
        },
        "number"_a, "language"_a = "en-US", "gender"_a = "neuter", "thousand"_a = py::none(), "decimal"_a = py::none(),
        "The words of an integer (an int, or a str written with the language's separators unless thousand and "
        "decimal say otherwise).\n\nlanguage: a name, its number 0-21 or a BCP 47 tag ('de', 'pt-BR').\n"
        "gender: 'feminine', 'masculine', 'neuter', 'f', 'm', 'n' or 0-2.\n"
        "Raises Error with the note for a number that cannot be spelled.");
    m.def(
        "spell_many",
        [integerSpeller](const py::iterable& values, const py::object& language, const py::object& gender) {
            const auto& s =
                integerSpeller(language, gender, py::none(), py::none()).cast<const velquorant::IntegerSpeller&>();
            return spellMany(s, values);
        },
        "values"_a, "language"_a = "en-US", "gender"_a = "neuter",
        "The words of every int of a list, in order: the fast way for many numbers.\n"
        "Raises Error at the first value that cannot be spelled.");
    m.def(
        "amount",
        [amountSpeller](const py::str& amount, const py::object& country, const py::object& language,
                        const py::object& thousand, const py::object& decimal) {
            const auto& s =
                amountSpeller(country, language, thousand, decimal).cast<const velquorant::AmountSpeller&>();
            return wordsOrRaise(s.spell(utf8Of(amount)));
        },
        "amount"_a, "country"_a, "language"_a = py::none(), "thousand"_a = py::none(), "decimal"_a = py::none(),
        "The words of a money amount, written with the country's separators unless thousand and decimal say "
        "otherwise.\n\ncountry: a name, its number 0-98, an ISO 3166 code ('ES', 'ESP') or an ISO 4217 code "
        "where one country has it ('GBP').");
    m.def(
        "find",
        [integerSpeller, amountSpeller](const py::str& text, const py::object& language, const py::object& country) {
            // With a country, a language chooses among its rows (Canada in English or French).
            if (!country.is_none()) {
                const auto& s =
                    amountSpeller(country, language, py::none(), py::none()).cast<const velquorant::AmountSpeller&>();
                return findIn(s, text);
            }
            const auto& s =
                integerSpeller(language.is_none() ? py::str("en-US") : language, "neuter", py::none(), py::none())
                    .cast<const velquorant::IntegerSpeller&>();
            return findIn(s, text);
        },
        "text"_a, "language"_a = py::none(), "country"_a = py::none(),
        "Every number of a text, translated (amounts of the country when one is given), as a list of Found.\n\n"
        "language: without a country the language of the numbers (English (US) when none is given); with one, "
        "which of the country's languages (where it has two, as Canada).");
    m.def(
        "read",
        [integerSpeller, amountSpeller](const py::str& words, const py::object& language, const py::object& gender,
                                        const py::object& country) -> py::object {
            if (!country.is_none()) {
                // An amount's words take the gender of its currency; a language chooses among the
                // country's rows (Canada in English or French), and one it does not have is refused.
                if (!gender.is_none())
                    raise("an amount takes the gender of its currency: give no gender with a country");
                const auto& s =
                    amountSpeller(country, language, py::none(), py::none()).cast<const velquorant::AmountSpeller&>();
                return readAmount(s, words);
            }
            const auto& s = integerSpeller(language.is_none() ? py::str("en-US") : language,
                                           gender.is_none() ? py::str("neuter") : gender, py::none(), py::none())
                                .cast<const velquorant::IntegerSpeller&>();
            return readInteger(s, words);
        },
        "words"_a, "language"_a = py::none(), "gender"_a = py::none(), "country"_a = py::none(),
        "The number that words name: an int in the language (English (US) when none is given) and gender (neuter), "
        "or with a country the amount as a decimal.Decimal, in the country's language (or the one given, where it has "
        "two); an amount takes no gender.\n\nLetter case, runs of blanks (line breaks count as blanks), a hyphen for "
        "the space between two words "
        "(in the languages written in Latin letters), "
        "the stress mark U+0301 (of Russian and Serbian, and anywhere it accents no letter) and NFC or NFD forms do "
        "not matter; words that name no number raise ReadError with where they stop making sense.");
    m.def("languages", &velquorant::languages, "The 22 languages, in the order of their numbers.");
    m.def("countries", &velquorant::countries, "The 99 countries, in the order of their numbers.");
}
