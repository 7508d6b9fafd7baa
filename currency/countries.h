#pragma once
// The country records, built from the rows of the country table (data/countries.h).

#include <string_view>

#include "data/countries.h"
#include "engine/country.h"
#include "engine/session.h"

namespace vq {

inline constexpr int kDefaultCountry = 95;  // United States

inline constexpr bool isValidCountry(long long index) { return index >= 0 && index < kCountryCount; }

// The country's name as the country list shows it; empty outside 0-98.
std::u16string_view countryName(int countryIndex);

// The record of one row; an index outside 0-98 gets the default country's.
Country buildCountry(int countryIndex);

// Makes a country current: its record, and the language record for its language. The window
// shows the new symbol (currentCountry.symbol) beside the input.
void applyCountry(Session& s, int countryIndex);

}  // namespace vq
