"""The Python module: the library's words with Python's conventions (Error with the note, lists,
str indices), and a batch call that gives what single calls give."""

import threading
import warnings
from decimal import Decimal

import pytest

import velquorant


def test_the_words_of_1101_in_german():
    assert velquorant.spell(1101, language="de") == "eintausendeinhunderteins"


@pytest.mark.parametrize(
    "call, words",
    [
        (lambda: velquorant.spell(1234, language="de", gender="feminine"), "eintausendzweihundertvierunddreißig"),
        (lambda: velquorant.spell(1, language="es", gender="f"), "una"),
        (lambda: velquorant.spell(1, language="Spanish"), "uno"),
        (lambda: velquorant.spell(1, language=20, gender=1), "un"),
        (lambda: velquorant.spell("1.101", language="de"), "eintausendeinhunderteins"),
        (lambda: velquorant.spell("1,101", language="de", thousand=",", decimal="."), "eintausendeinhunderteins"),
        (lambda: velquorant.spell(-7, language="en-GB"), "minus seven"),
        (
            lambda: velquorant.amount("1.234,56", country="ES"),
            "mil doscientos treinta y cuatro euros, con cincuenta y seis céntimos",
        ),
        (
            lambda: velquorant.amount("1.234,56", country="ESP"),
            "mil doscientos treinta y cuatro euros, con cincuenta y seis céntimos",
        ),
        (lambda: velquorant.amount("7", country="CA", language="fr"), velquorant.AmountSpeller("CA", "fr").spell("7")),
    ],
)
def test_words(call, words):
    assert call() == words


@pytest.mark.parametrize(
    "call, note",
    [
        (lambda: velquorant.spell(10**15), "(out of range)"),
        (lambda: velquorant.spell(10**40), "(out of range)"),
        (lambda: velquorant.spell("12a4"), "(is not a valid integer)"),
        (lambda: velquorant.spell(1, language="xx"), 'unknown language "xx"'),
        (lambda: velquorant.spell(1, gender="plural"), 'unknown gender "plural"'),
        (lambda: velquorant.spell(1, thousand="ab"), "the thousand separator must be one character"),
        (lambda: velquorant.spell("-123", thousand="-"), "the thousand separator cannot be a digit, a sign"),
        (lambda: velquorant.amount("1", country="EUR"), '"EUR" matches 12 countries'),
        (lambda: velquorant.amount("1,234.56", country="ES"), "(not a number with the thousand separator"),
        (lambda: velquorant.amount("abc", country="US"), "(is not a valid number in this language)"),
        (lambda: velquorant.spell_many([1, 2, 10**15]), "1000000000000000: (out of range)"),
        (lambda: velquorant.spell_many([1, 2**70]), "(out of range)"),
        (lambda: velquorant.find("1", country="Atlantis"), 'unknown country "Atlantis"'),
    ],
)
def test_refusals_raise_error_with_the_note(call, note):
    with pytest.raises(velquorant.Error) as refused:
        call()
    assert note in str(refused.value)
    assert isinstance(refused.value, ValueError)


def test_wrong_types_are_refused_not_converted():
    for call in (lambda: velquorant.spell(1.5), lambda: velquorant.spell(True), lambda: velquorant.spell_many([1, "2"])):
        with pytest.raises((velquorant.Error, TypeError)):
            call()
    # A choice of another type is a TypeError, whatever the type.
    for call in (
        lambda: velquorant.spell(1, language=True),
        lambda: velquorant.read("one", gender=1.0),
        lambda: velquorant.read("one", language=["en"]),
        lambda: velquorant.IntegerSpeller(b"de"),
        lambda: velquorant.spell(None),
        lambda: velquorant.spell(1, thousand=5),
    ):
        with pytest.raises(TypeError):
            call()
    # Not even once a speller made from an equal value is kept: True, 1.0 and Decimal(1) equal 1.
    assert velquorant.spell(1, language=1) == "壹"
    assert velquorant.read("壹", language=1) == 1
    assert velquorant.amount("1", country=95) == "one dollar and zero cents"
    for call in (
        lambda: velquorant.spell(1, language=True),
        lambda: velquorant.read("壹", language=1.0),
        lambda: velquorant.read("one", gender=2.0),
        lambda: velquorant.amount("1", country=Decimal(95)),
    ):
        with pytest.raises(TypeError):
            call()


def test_hostile_arguments_get_a_note():
    # An int of any size is a number no list has.
    for big in (2**31, 2**63, 2**70, -(2**64)):
        with pytest.raises(velquorant.Error, match=f'unknown language "{big}"'):
            velquorant.spell(1, language=big)
        with pytest.raises(velquorant.Error, match=f'unknown country "{big}"'):
            velquorant.read("one dollar", country=big)
    # A lone surrogate or a control character in a name is shown in the note, which stays text.
    for call, shown in (
        (lambda: velquorant.read("one", language="x\ud800"), 'unknown language "x\ufffd"'),
        (lambda: velquorant.read("one dollar", country="\udc00\x1b"), 'unknown country "\ufffd\\x1B"'),
        (lambda: velquorant.spell(5, gender="f\ud800"), 'unknown gender "f\ufffd"'),
    ):
        with pytest.raises(velquorant.Error) as caught:
            call()
        assert str(caught.value).startswith(shown)
    # A lone surrogate is a character that is no digit: refused in a number, passed over by find.
    with pytest.raises(velquorant.Error, match="is not a valid integer"):
        velquorant.spell("1\ud800")
    with pytest.raises(velquorant.Error):
        velquorant.amount("\ud8001", country="US")
    found = velquorant.find("\ud800 12")
    assert [(f.start, f.end, f.words) for f in found] == [(2, 4, "twelve")]


def test_an_exponent_gives_the_words_with_a_warning():
    with warnings.catch_warnings(record=True) as caught:
        warnings.simplefilter("always")
        assert velquorant.spell("1e3", language="en-US") == "one thousand"
    assert [(w.category, str(w.message)) for w in caught] == [
        (velquorant.NumberWarning, '*** Check your "Thousand separator"')
    ]
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        with pytest.raises(velquorant.NumberWarning):
            velquorant.spell("1e3")


def test_batch_gives_what_single_calls_give():
    values = list(range(-1500, 1500, 7)) + [10**12 + 1, -999_999_999_999_999]
    for language, gender in (("de", "neuter"), ("ru", "feminine"), ("hi", "masculine"), ("ja", "neuter")):
        batch = velquorant.spell_many(values, language=language, gender=gender)
        assert batch == [velquorant.spell(v, language=language, gender=gender) for v in values]
    assert velquorant.spell_many(iter([1, 2])) == ["one", "two"]
    assert velquorant.spell_many([]) == []


def test_find_gives_str_indices():
    text = "Ünïcödé 😀 1.234,5 und 7\n-12"
    found = velquorant.find(text, country="DE")
    assert [text[f.start : f.end] for f in found] == ["1.234,5", "7", "12"]
    assert found[0].words.startswith("eintausendzweihundertvierunddreißig Euro")
    integers = velquorant.find("a 1,234 b 1,2345", language="en")
    assert [f.words for f in integers] == ["one thousand two hundred thirty-four", ""]
    assert integers[1].note == "(Misplaced Thousand separator)"
    assert velquorant.find("no numbers") == []


def test_lists_with_codes():
    languages = velquorant.languages()
    assert len(languages) == 22
    assert (languages[9].id, languages[9].tag, languages[9].name) == (9, "de", "German")
    countries = velquorant.countries()
    assert len(countries) == 99
    spain = next(c for c in countries if c.alpha2 == "ES")
    assert (spain.alpha3, spain.currency, spain.thousand, spain.decimal) == ("ESP", "EUR", ".", ",")
    assert velquorant.languages()[spain.language].tag == "es"
    for language in languages:
        assert velquorant.IntegerSpeller(language.tag).language == language.id


def test_threads_share_a_speller():
    speller = velquorant.IntegerSpeller("ru", "feminine")
    values = list(range(0, 100_000, 37))
    expected = speller.spell_many(values)
    results = [None] * 6

    def run(i):
        results[i] = speller.spell_many(values)

    threads = [threading.Thread(target=run, args=(i,)) for i in range(6)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert all(r == expected for r in results)


def test_docstrings_and_hints():
    assert "22 languages" in velquorant.__doc__
    assert velquorant.spell.__doc__ and "language" in velquorant.spell.__doc__
    assert velquorant.__version__ == "2.5.0.0"
