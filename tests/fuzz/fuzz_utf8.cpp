// The companion's UTF-8 conversions on any bytes and any UTF-16 units: the result is valid UTF-8 or
// UTF-16, valid text goes round unchanged, and every way of writing gives the same bytes.

#include <string>

#include "cli/utf8.h"
#include "fuzz_input.h"

namespace {

bool validUtf16(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u < 0xDC00) {
            if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] >= 0xE000) return false;
            ++i;
        } else if (u >= 0xDC00 && u < 0xE000) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::u16string decoded = vq::cli::fromUtf8(bytes);
    if (!validUtf16(decoded)) vq::fuzz::fail();
    std::u16string reused = u"left over";
    vq::cli::assignFromUtf8(reused, bytes);
    if (reused != decoded) vq::fuzz::fail();
    const std::string encoded = vq::cli::toUtf8(decoded);
    if (vq::cli::fromUtf8(encoded) != decoded) vq::fuzz::fail();  // valid text goes round

    vq::fuzz::Input in(data, size);
    const std::u16string units = in.rest();
    const std::string out = vq::cli::toUtf8(units);
    std::string appended = "x";
    vq::cli::appendUtf8(appended, units);
    if (appended != "x" + out) vq::fuzz::fail();
    std::string room(vq::cli::utf8Room(units.size()), '\0');
    char* end = vq::cli::writeUtf8(room.data(), units);
    if (std::string_view(room.data(), static_cast<std::size_t>(end - room.data())) != out) vq::fuzz::fail();
    if (!validUtf16(vq::cli::fromUtf8(out))) vq::fuzz::fail();
    if (validUtf16(units) && vq::cli::fromUtf8(out) != units) vq::fuzz::fail();
    return 0;
}
