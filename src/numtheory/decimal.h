// A whole number written in decimal, of any length, as a command line or a
// link gives it: an optional sign, then digits only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DecimalText {
  bool negative = false;  // never for zero
  std::string digits;     // without leading zeros: "0" for zero
  // The text as a reader is shown it back: "-12", "0", "170".
  std::string text() const { return (negative ? "-" : "") + digits; }
};

// The number of `text` ('+' or '-' then at least one digit), or nothing.
std::optional<DecimalText> read_decimal(std::string_view text);

// The value when it fits a signed 64-bit integer.
std::optional<std::int64_t> decimal_value(const DecimalText& number);

// The number taken modulo `modulus` (>= 1) into 0 .. modulus - 1, digit by
// digit, however long it is.
std::int64_t decimal_residue(const DecimalText& number, std::int64_t modulus);
