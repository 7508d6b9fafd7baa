#pragma once
// Reading the words of a money amount back to the amount: the words line the amount speller
// writes for a country (the integer words, the unit word, the joining words, the subunit words),
// with the same tolerance and the same refusals as readWords (word_reader.h).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

struct AmountReading {
    bool ok = false;
    bool negative = false;        // also for an amount below one unit: "minus zero dollars and fifty cents"
    std::int64_t units = 0;       // the magnitude of the whole units
    std::int32_t subunits = 0;    // 0 up to the country's subunits per unit, less one
    std::size_t errorOffset = 0;  // as in WordReading
    std::u16string errorWord;
};

// The amount that the words line names in the country's language (country 0-98; another index
// reads as the default country, as buildCountry does). Safe to call from several threads.
AmountReading readAmountWords(std::u16string_view text, int countryIndex);

// The words line the amount speller writes for an amount of the country: what a check of
// "amount = words" compares with (firstDifference in word_reader.h marks where they part).
std::u16string amountWords(int countryIndex, bool negative, std::int64_t units, std::int32_t subunits);

}  // namespace vq
