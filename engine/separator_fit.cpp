/*
 * Checks the form of a number text by counting the digits between its separators, without
 * computing a value. readsOnlySwapped runs that check with the pair as given and then with the
 * roles exchanged.
 */
#include "engine/separator_fit.h"

namespace vq {

namespace {

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

bool fitsSeparators(std::u16string_view t, char16_t thousand, char16_t decimal, std::size_t maxDecimals) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    std::size_t group = 0, groups = 0;
    for (; i < t.size() && t[i] != decimal; ++i) {
        if (isDigit(t[i])) {
            ++group;
        } else if (t[i] == thousand) {
            // The first group holds one to three digits, later ones exactly three: "1,234,567"
            // passes, "1234,567" and "1,23,456" do not.
            if (group == 0 || (groups > 0 && group != 3) || (groups == 0 && group > 3)) return false;
            ++groups, group = 0;
        } else {
            return false;
        }
    }
    // The last group has no separator after it, so it is checked here; ".5" fails for want of an
    // integer digit.
    if (group == 0 || (groups > 0 && group != 3)) return false;
    if (i == t.size()) return true;
    const std::size_t decimals = t.size() - i - 1;
    for (++i; i < t.size(); ++i)
        if (!isDigit(t[i])) return false;
    return decimals <= maxDecimals;
}

bool readsOnlySwapped(std::u16string_view t, char16_t thousand, char16_t decimal, std::size_t maxDecimals,
                      bool amounts) {
    if (!amounts && (t.find(thousand) == std::u16string_view::npos || t.find(decimal) == std::u16string_view::npos))
        return false;
    // With "," and "." and maxDecimals 2, "1.234" has a decimal too many, but swapped it is a
    // whole group: true for amounts.
    return !fitsSeparators(t, thousand, decimal, maxDecimals) && fitsSeparators(t, decimal, thousand, maxDecimals);
}

}  // namespace vq
