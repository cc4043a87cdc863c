// A small JSON writer for the facts: integers, booleans, one double, arrays
// of integers and of pairs, and null.
#include "explain/json.h"

#include <cstdio>

namespace explain {

namespace {

// Builds one object in a string, from left to right. field() writes a key and then its value
// through the overload for its type; an optional unwraps to the overload of what it holds. Calling
// key() without a value after it would leave invalid JSON.
class ObjectWriter {
 public:
  void key(const char* name) {
    // The first key opens the object, the later ones are set off by a comma.
    out_ += first_ ? "{" : ",";
    first_ = false;
    out_ += json_string(name);
    out_ += ':';
  }
  void value(std::int32_t v) { out_ += std::to_string(v); }
  void value(bool v) { out_ += v ? "true" : "false"; }
  void value(double v) {
    // Seventeen significant digits give back the same double.
    char buffer[32];
    // JSON has no infinity or NaN, so the value must be finite; the one double here is a
    // percentage over n - 1, which is at least 1.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    out_ += buffer;
  }
  void value(const std::vector<std::int32_t>& list) {
    out_ += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i != 0) out_ += ',';
      value(list[i]);
    }
    out_ += ']';
  }
  void value(const Factorisation& factors) {
    out_ += '[';
    for (std::size_t i = 0; i < factors.size(); ++i) {
      if (i != 0) out_ += ',';
      out_ += '[' + std::to_string(factors[i].first) + ',' + std::to_string(factors[i].second) + ']';
    }
    out_ += ']';
  }
  template <typename T>
  void value(const std::optional<T>& v) {
    if (v) {
      value(*v);
    } else {
      out_ += "null";
    }
  }
  template <typename T>
  void field(const char* name, const T& v) {
    key(name);
    value(v);
  }
  // With no key written the opening brace is still missing, hence the pair.
  std::string finish() { return out_ + (first_ ? "{}" : "}"); }

 private:
  std::string out_;
  bool first_ = true;
};

}  // namespace

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, the bytes of a UTF-8 character are negative and would pass for control
    // characters below.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (u < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + '"';
}

// Facts that do not apply go through the optional overload and come out as null, so the set of
// keys is the same for each pair.
std::string facts_json(const PairFacts& f) {
  ObjectWriter w;
  w.field("n", f.n);
  w.field("base", f.base);
  w.field("prime", f.prime);
  w.field("factors", f.factors);
  w.field("factors_n_minus_1", f.factors_n_minus_1);
  w.field("gcd", f.gcd);
  w.field("inverse", f.inverse);
  w.field("period", f.period);
  w.field("preperiod", f.preperiod);
  w.field("total", f.total);
  w.field("cycles", f.cycles);
  w.field("single_period", f.single_period);
  w.field("primitive_root", f.primitive_root);
  w.field("exponent", f.exponent);
  w.field("inverse_exponent", f.inverse_exponent);
  w.field("single_period_bases", f.single_period_bases);
  w.field("abundance_percent", f.abundance_percent);
  w.field("remainders", f.remainders);
  w.field("digits", f.digits);
  return w.finish();
}

}  // namespace explain
