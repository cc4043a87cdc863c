// Decimal numbers of any length.
#include "numtheory/decimal.h"

#include <algorithm>
#include <limits>

std::optional<DecimalText> read_decimal(std::string_view text) {
  DecimalText number;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    number.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
  number.digits = std::string(text);
  if (number.digits == "0") number.negative = false;
  return number;
}

std::optional<std::int64_t> decimal_value(const DecimalText& number) {
  // Summed towards the sign so that the most negative value fits too.
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  std::int64_t value = 0;
  for (const char c : number.digits) {
    const int d = c - '0';
    if (value < (kMin + d) / 10) return std::nullopt;
    value = value * 10 - d;
  }
  if (!number.negative) {
    if (value == kMin) return std::nullopt;
    value = -value;
  }
  return value;
}

std::int64_t decimal_residue(const DecimalText& number, std::int64_t modulus) {
  std::int64_t value = 0;
  for (const char c : number.digits) value = (value * 10 + (c - '0')) % modulus;
  return number.negative && value != 0 ? modulus - value : value;
}
