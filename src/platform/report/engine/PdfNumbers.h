#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace report {

// Numbers as a PDF writes them, many per page: fixed point with at most
// decimals places, trailing zeros left out, without a locale or a format
// string to interpret.
inline void AppendNumber(std::string& out, double value, int decimals = 2) {
  static constexpr int64_t kScales[] = {1, 10, 100, 1000, 10000};
  const int64_t scale = kScales[decimals];
  int64_t scaled = std::llround(value * static_cast<double>(scale));
  // Put together here and appended at once: a page writes thousands.
  char text[48];
  char* at = text;
  if (scaled < 0) {
    *at++ = '-';
    scaled = -scaled;
  }
  at = std::to_chars(at, text + 24, scaled / scale).ptr;
  int64_t fraction = scaled % scale;
  if (fraction != 0) {
    int places = decimals;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --places;
    }
    *at++ = '.';
    char digits[8];
    const char* end = std::to_chars(digits, digits + sizeof digits, fraction).ptr;
    for (auto zeros = places - (end - digits); zeros > 0; --zeros) *at++ = '0';
    for (const char* digit = digits; digit != end; ++digit) *at++ = *digit;
  }
  out.append(text, static_cast<size_t>(at - text));
}

inline void AppendInteger(std::string& out, int64_t value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, static_cast<size_t>(end - digits));
}

// A glyph number as four hexadecimal digits, as an Identity-H string holds it.
inline void AppendGlyph(std::string& out, uint16_t glyph) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const char digits[4] = {kHex[glyph >> 12], kHex[(glyph >> 8) & 15], kHex[(glyph >> 4) & 15], kHex[glyph & 15]};
  out.append(digits, 4);
}

}  // namespace report
