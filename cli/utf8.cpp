/*
 * Converts between UTF-8 and UTF-16 in one forward pass each way, replacing bad input rather than
 * reporting it. The functions that fill a string size it for the worst case, write through a raw
 * pointer and then cut it to the length reached. writeUtf8 does no bounds checks, so whoever calls
 * it directly must supply the full room beforehand.
 */
#include "cli/utf8.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vq::cli {

namespace {

constexpr char16_t kReplacement = 0xFFFD;

}  // namespace

void assignFromUtf8(std::u16string& out, std::string_view text) {
    // One UTF-16 unit per byte at most; the text is written through a pointer and cut to size.
    out.resize(text.size());
    char16_t* w = out.data();
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned c = p[i];
        if (c < 0x80) {
            *w++ = static_cast<char16_t>(c);
            ++i;
            continue;
        }
        int extra = 0;
        // min is the smallest code point that needs this many bytes, which exposes overlong forms
        // after decoding: C0 AF gives 0x2F, below 0x80.
        char32_t cp = 0, min = 0;
        if ((c & 0xE0) == 0xC0)
            extra = 1, cp = c & 0x1F, min = 0x80;
        else if ((c & 0xF0) == 0xE0)
            extra = 2, cp = c & 0x0F, min = 0x800;
        else if ((c & 0xF8) == 0xF0)
            extra = 3, cp = c & 0x07, min = 0x10000;
        else {
            *w++ = kReplacement;
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < extra; ++k, ++j) {
            if (j >= n || (p[j] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (p[j] & 0x3F);
        }
        if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            *w++ = kReplacement;
            // A complete but forbidden sequence is skipped whole. A cut one resumes at the byte
            // that broke it, so E2 82 41 gives one U+FFFD and then the letter A.
            i = ok ? j : (j > i + 1 ? j : i + 1);
            continue;
        }
        if (cp >= 0x10000) {  // four bytes give two units
            // The 20 bits left are split in two halves of ten: U+1F600 leaves 0xF600, giving D83D
            // DE00.
            cp -= 0x10000;
            *w++ = static_cast<char16_t>(0xD800 + (cp >> 10));
            *w++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            *w++ = static_cast<char16_t>(cp);
        }
        i = j;
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

std::u16string fromUtf8(std::string_view text) {
    std::u16string out;
    assignFromUtf8(out, text);
    return out;
}

char* writeUtf8(char* w, std::u16string_view text) {
    const char16_t* p = text.data();
    const char16_t* const end = p + text.size();
    while (p != end) {
#if defined(__SSE2__)
        // Eight ASCII units at once, narrowed to eight bytes: the words of most languages are
        // mostly ASCII. SSE2 is part of every x86-64 processor.
        while (end - p >= 8) {
            const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            // A unit is ASCII when no bit above the low seven is set. All eight must pass, because
            // the narrowing below would clamp a wider unit to a wrong byte.
            const __m128i high = _mm_and_si128(eight, _mm_set1_epi16(static_cast<short>(0xFF80)));
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF) break;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(w), _mm_packus_epi16(eight, eight));
            w += 8;
            p += 8;
        }
#endif
        while (end - p >= 4) {
            // The same test on four units in one word. The mask repeats per unit, so byte order
            // does not matter, and memcpy avoids an unaligned read.
            std::uint64_t four;
            std::memcpy(&four, p, sizeof four);
            if ((four & 0xFF80FF80FF80FF80u) != 0) break;
            w[0] = static_cast<char>(p[0]);
            w[1] = static_cast<char>(p[1]);
            w[2] = static_cast<char>(p[2]);
            w[3] = static_cast<char>(p[3]);
            w += 4;
            p += 4;
        }
        // The fast loops may have used up the text, so the end is checked again before reading a
        // unit.
        if (p == end) break;
        char32_t cp = *p++;
        if (cp < 0x80) {
            *w++ = static_cast<char>(cp);
            continue;
        }
        if (cp < 0x800) {  // Latin accents, Cyrillic, U+0301
            w[0] = static_cast<char>(0xC0 | (cp >> 6));
            w[1] = static_cast<char>(0x80 | (cp & 0x3F));
            w += 2;
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            if (cp <= 0xDBFF && p != end && *p >= 0xDC00 && *p <= 0xDFFF) {
                // D83D DE00 gives back 0x1F600, written as F0 9F 98 80: four bytes for two units,
                // within the six reserved.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (*p++ - 0xDC00);
                w[0] = static_cast<char>(0xF0 | (cp >> 18));
                w[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                w[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                w[3] = static_cast<char>(0x80 | (cp & 0x3F));
                w += 4;
                continue;
            }
            // Only the lone surrogate is consumed; the unit after it is read normally on the next
            // turn. The replacement falls through to the three-byte form.
            cp = kReplacement;
        }
        w[0] = static_cast<char>(0xE0 | (cp >> 12));
        w[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        w[2] = static_cast<char>(0x80 | (cp & 0x3F));
        w += 3;
    }
    return w;
}

void appendUtf8(std::string& out, std::u16string_view text) {
    const std::size_t from = out.size();
    // The old end is kept as an offset because resizing may move the buffer.
    out.resize(from + utf8Room(text.size()));
    char* end = writeUtf8(out.data() + from, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    appendUtf8(out, text);
    return out;
}

}  // namespace vq::cli
