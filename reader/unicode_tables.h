#pragma once
// Unicode data the reader compares words with: lowercase mappings and canonical compositions for
// the Latin and Cyrillic letters (unicode_tables.cpp).

#include <cstddef>

namespace vq::reader_detail {

struct CaseMapping {
    char16_t from;
    char16_t to;
};

// A lowercase letter followed by one combining mark, and the precomposed letter they make.
struct Composition {
    char16_t base;
    char16_t mark;
    char16_t composed;
};

extern const CaseMapping kLowercase[];
extern const std::size_t kLowercaseCount;
extern const Composition kCompositions[];  // sorted by base, then mark
extern const std::size_t kCompositionCount;

}  // namespace vq::reader_detail
