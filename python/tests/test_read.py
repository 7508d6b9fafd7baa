"""Reading words back from Python: ints and Decimal amounts, what spell writes read back, and
ReadError with a str index and the word where the words stop making sense."""

import threading
from decimal import Decimal

import pytest

import velquorant


def test_the_done_when_example():
    assert velquorant.read("dos mil veintiuno", language="es") == 2021


@pytest.mark.parametrize(
    "call, value",
    [
        (lambda: velquorant.read("one thousand two hundred thirty-four"), 1234),
        (lambda: velquorant.read("Minus  Seven"), -7),
        (lambda: velquorant.read("one thousand\ntwo hundred\r\nthirty-four"), 1234),  # wrapped words
        (lambda: velquorant.read("veintiuna", language="es", gender="f"), 21),
        (lambda: velquorant.read("dos mil veintido\u0301s", language="es"), 2022),
        (lambda: velquorant.IntegerSpeller("de").read("eintausendeinhunderteins"), 1101),
        (
            lambda: velquorant.read("mil doscientos treinta y cuatro euros, con cincuenta y seis céntimos", country="ES"),
            Decimal("1234.56"),
        ),
        (lambda: velquorant.AmountSpeller("US").read(velquorant.amount("-0.50", country="US")), Decimal("-0.50")),
    ],
)
def test_read(call, value):
    result = call()
    assert result == value
    assert type(result) is type(value)


def test_what_spell_writes_reads_back():
    values = [0, 1, -1, 21, 101, 1101, 2021, 12_345, -1_000_000, 999_999_999_999_999]
    for language in velquorant.languages():
        for gender in ("feminine", "masculine", "neuter"):
            speller = velquorant.IntegerSpeller(language.id, gender)
            assert [speller.read(speller.spell(v)) for v in values] == values, (language.tag, gender)


def test_amounts_keep_the_currencys_decimals():
    for country in velquorant.countries():
        speller = velquorant.AmountSpeller(country.id)
        amount = speller.read(speller.spell("12" + country.decimal + "05"))
        assert amount in (Decimal("12.05"), Decimal("12.050")), country.name
    # An amount with no subunits still has the currency's decimals.
    assert str(velquorant.read(velquorant.amount("7", country="US"), country="US")) == "7.00"


@pytest.mark.parametrize(
    "words, offset, word, note",
    [
        ("dos mil zwei 😀", 8, "zwei", 'cannot read: "zwei" at character 9'),
        ("😀 dos", 0, "😀", 'cannot read: "😀" at character 1'),
        ("veintidós 5", 10, "5", 'cannot read: "5" at character 11'),
        ("menos", 5, "", "cannot read: the words end too soon, at character 6"),
        ("dos \ud800 mil", 4, "\ud800", "at character 5"),
        ("dos \x07 mil", 4, "\x07", "at character 5"),
        ("dos mil\nzwei", 8, "zwei", 'cannot read: "zwei" at character 9'),  # a line break is a blank
        ("dos\u2003mil\u2009zwei", 8, "zwei", 'cannot read: "zwei" at character 9'),  # em and thin spaces
        ("", 0, "", "cannot read: no words"),
        # Reading that stops inside a word names the whole word, as the note does.
        ("dos milx", 7, "milx", 'cannot read: "milx" at character 8'),
        ("doscientos, uno", 10, "doscientos,", 'cannot read: "doscientos," at character 11'),
    ],
)
def test_words_that_name_no_number_raise_read_error(words, offset, word, note):
    with pytest.raises(velquorant.ReadError) as stopped:
        velquorant.read(words, language="es")
    assert note in str(stopped.value)
    assert (stopped.value.offset, stopped.value.word) == (offset, word)
    assert isinstance(stopped.value, velquorant.Error) and isinstance(stopped.value, ValueError)


def test_a_long_line_is_refused_where_it_goes_wrong():
    words = "dos mil " + "x" * 100_000
    with pytest.raises(velquorant.ReadError) as stopped:
        velquorant.read(words, language="es")
    assert stopped.value.offset == 8
    assert len(stopped.value.word) == 100_000
    assert len(str(stopped.value)) < 100


def test_refused_choices_and_types():
    with pytest.raises(velquorant.Error, match='unknown language "xx"'):
        velquorant.read("one", language="xx")
    with pytest.raises(velquorant.Error, match='unknown country "Atlantis"'):
        velquorant.read("one dollar", country="Atlantis")
    with pytest.raises(TypeError):
        velquorant.read(12)
    # With a country the language picks its row, or is refused where the country has no such row;
    # an amount takes its currency's gender.
    words = velquorant.amount("1 234,56", country="CA", language="fr")
    assert velquorant.read(words, country="CA", language="fr") == Decimal("1234.56")
    assert velquorant.read("rei yen, iti sen", country="JP", language="ja-Latn") == Decimal("0.01")
    with pytest.raises(velquorant.Error, match="spells its amounts in English"):
        velquorant.read("zero dollars and one cent", country="US", language="de")
    with pytest.raises(velquorant.Error, match="give no gender"):
        velquorant.read("zero dollars and one cent", country="US", gender="feminine")
    with pytest.raises(velquorant.Error, match="or give a language to choose"):
        velquorant.read(words, country="CA")
    assert [f.words for f in velquorant.find("12,50", country="CA", language="fr")] == ["douze dollars et cinquante cents"]


def test_words_of_another_gender_name_it():
    with pytest.raises(velquorant.ReadError) as stopped:
        velquorant.read("uno", language="es", gender="feminine")
    assert str(stopped.value) == 'cannot read: "uno" at character 3 (in the neuter they read as 1)'
    assert stopped.value.word == "uno"


def test_notes_spell_out_control_and_invisible_characters():
    with pytest.raises(velquorant.ReadError) as stopped:
        velquorant.read("\x1b[2Jone")
    assert str(stopped.value) == 'cannot read: "\\x1B[2Jone" at character 1'
    assert (stopped.value.offset, stopped.value.word) == (0, "\x1b[2Jone")


def test_threads_share_a_reader():
    speller = velquorant.IntegerSpeller("ru", "feminine")
    values = list(range(1, 200_000, 997))
    words = speller.spell_many(values)
    results = [None] * 4

    def run(i):
        results[i] = [speller.read(w) for w in words]

    threads = [threading.Thread(target=run, args=(i,)) for i in range(4)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert all(r == values for r in results)
