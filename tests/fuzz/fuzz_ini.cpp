// The settings file reader on any bytes, and what is written reads back the same.

#include <string>

#include "fuzz_input.h"
#include "settings/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const vq::IniFile file = vq::IniFile::parse(bytes);
    const std::string once = file.serialize();
    if (vq::IniFile::parse(once).serialize() != once) vq::fuzz::fail();  // a written file reads back whole

    // Section, key and value out of the same bytes, split at the first two NULs.
    const std::size_t a = bytes.find('\0');
    const std::size_t b = a == std::string_view::npos ? a : bytes.find('\0', a + 1);
    if (b == std::string_view::npos) return 0;
    const std::string section(bytes.substr(0, a)), key(bytes.substr(a + 1, b - a - 1)), value(bytes.substr(b + 1));
    vq::IniFile written = file;
    if (written.writeString(section, key, value)) {
        if (written.readString(section, key) != value) vq::fuzz::fail();
        const vq::IniFile reread = vq::IniFile::parse(written.serialize());
        if (reread.readString(section, key) != value) vq::fuzz::fail();
    }
    return 0;
}
