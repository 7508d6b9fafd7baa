#!/usr/bin/python3
"""Numbers and amounts in words from Python (the python3-velquorant package)."""

import velquorant

print(velquorant.spell(1101, language="de"))  # eintausendeinhunderteins
print(velquorant.spell(1234, language="de", gender="feminine"))
print(velquorant.amount("1.234,56", country="ES"))
print(velquorant.spell_many([1, 2, 3], language="es", gender="f"))  # many numbers in one call
for found in velquorant.find("Pay 1,234 now and 56 later", language="en"):
    print(found.number, "->", found.words)
try:
    velquorant.spell(10**15)
except velquorant.Error as refused:
    print("refused:", refused)  # (out of range)
