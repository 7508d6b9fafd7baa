#pragma once
// Turns a fuzzer's bytes into the choices and texts of one call: leading bytes choose the
// language, gender, country and separators, the rest are UTF-16 units (two bytes each), so lone
// surrogates, NULs and every other unit reach the code.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/session.h"

namespace vq::fuzz {

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }

    // A separator: mostly the usual ones, sometimes any unit.
    char16_t separator() {
        static constexpr char16_t kUsual[] = {u',', u'.', u' ', u'\'', u'-', u'0', u'e', 0x202F};
        const std::uint8_t b = byte();
        if (b < 224) return kUsual[b % 8];
        return static_cast<char16_t>(byte() | (byte() << 8));
    }

    // The rest of the bytes as UTF-16 units.
    std::u16string rest() {
        std::u16string text;
        while (pos_ + 1 < size_) {
            text += static_cast<char16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
            pos_ += 2;
        }
        pos_ = size_;
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A session in the language and gender the next bytes choose, reading with the separators after them.
inline Session languageSession(Input& in) {
    Session s;
    s.currentLanguage = buildLanguage(static_cast<LanguageId>(in.byte() % kLanguageCount));
    s.currentGender = static_cast<Gender>(in.byte() % kGenderCount);
    s.userThousandSeparator = in.separator();
    s.userDecimalSeparator = in.separator();
    return s;
}

// Stops the run with a report; the fuzzer keeps the input that led here.
[[noreturn]] inline void fail() { __builtin_trap(); }

}  // namespace vq::fuzz
