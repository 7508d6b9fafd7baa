"""Integers and money amounts written out in words, exactly, in 22 languages and the currencies of 99 countries."""

from decimal import Decimal
from typing import Iterable

__version__: str

class Error(ValueError):
    """A number, language, country or gender that was refused; str(e) is the note that says why."""

class NumberWarning(UserWarning):
    """The words were written, but the input read as something else (a fraction, an exponent)."""

class ReadError(Error):
    """Words that name no number: str(e) is the note, offset the str index where reading stopped (the end of the
    words when they end too soon) and word the word there (empty at the end)."""

    offset: int
    word: str

class Language:
    """A language of the list: its number, BCP 47 tag and name."""
    @property
    def id(self) -> int: ...
    @property
    def tag(self) -> str: ...
    @property
    def name(self) -> str: ...

class Country:
    """A country of the list: its number, name, ISO codes, language and separators."""
    @property
    def id(self) -> int: ...
    @property
    def name(self) -> str: ...
    @property
    def alpha2(self) -> str: ...
    @property
    def alpha3(self) -> str: ...
    @property
    def currency(self) -> str: ...
    @property
    def language(self) -> int: ...
    @property
    def thousand(self) -> str: ...
    @property
    def decimal(self) -> str: ...

class Found:
    """A number found in a text: text[start:end] is the number as written; words is empty and note says why when it
    was refused."""
    @property
    def start(self) -> int: ...
    @property
    def end(self) -> int: ...
    @property
    def number(self) -> str: ...
    @property
    def words(self) -> str: ...
    @property
    def note(self) -> str: ...

class IntegerSpeller:
    """Integers in one language and gender; made once, used from any number of threads."""
    def __init__(
        self,
        language: str | int = "en-US",
        gender: str | int = "neuter",
        thousand: str | None = None,
        decimal: str | None = None,
    ) -> None: ...
    @property
    def language(self) -> int: ...
    def spell(self, number: int | str) -> str:
        """The words of an int, or of a number written as a str."""
    def spell_many(self, values: Iterable[int]) -> list[str]:
        """The words of every int, in order, as a list."""
    def find(self, text: str) -> list[Found]:
        """Every number of the text, translated."""
    def read(self, words: str) -> int:
        """The int that words in the language and gender name; raises ReadError where they stop making sense."""

class AmountSpeller:
    """Money amounts of one country; made once, used from any number of threads."""
    def __init__(
        self,
        country: str | int,
        language: str | int | None = None,
        thousand: str | None = None,
        decimal: str | None = None,
    ) -> None: ...
    @property
    def country(self) -> int: ...
    def spell(self, amount: str) -> str:
        """The words of an amount written with the country's separators."""
    def find(self, text: str) -> list[Found]:
        """Every amount of the text, translated."""
    def read(self, words: str) -> Decimal:
        """The amount that words of the country's amounts name, with the currency's decimals; raises ReadError where
        they stop making sense."""

def spell(
    number: int | str,
    language: str | int = "en-US",
    gender: str | int = "neuter",
    thousand: str | None = None,
    decimal: str | None = None,
) -> str:
    """The words of an integer; raises Error with the note for a number that cannot be spelled."""

def spell_many(values: Iterable[int], language: str | int = "en-US", gender: str | int = "neuter") -> list[str]:
    """The words of every int of a list, in order; raises Error at the first value that cannot be spelled."""

def amount(
    amount: str,
    country: str | int,
    language: str | int | None = None,
    thousand: str | None = None,
    decimal: str | None = None,
) -> str:
    """The words of a money amount, written with the country's separators unless thousand and decimal say otherwise."""

def find(text: str, language: str | int | None = None, country: str | int | None = None) -> list[Found]:
    """Every number of a text, translated (amounts of the country when one is given). language: without a country
    the numbers' language (English (US) when none is given); with one, which of the country's languages."""

def read(
    words: str, language: str | int | None = None, gender: str | int | None = None, country: str | int | None = None
) -> int | Decimal:
    """The number that words name: an int in the language (English (US) when none is given) and gender (neuter), or
    with a country the amount as a Decimal, in the country's language (or the one given, where it has two); an
    amount takes no gender."""

def languages() -> list[Language]:
    """The 22 languages, in the order of their numbers."""

def countries() -> list[Country]:
    """The 99 countries, in the order of their numbers."""
