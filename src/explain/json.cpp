// A small JSON writer for the facts: integers, booleans, one double, arrays
// of integers and of pairs, and null.
#include "explain/json.h"

#include <cstdio>

#include "explain/colours.h"

namespace explain {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    // char may be signed, and then the bytes of a UTF-8 sequence would be negative and pass for
    // control characters below. As unsigned they are 0x80 or more and are copied unchanged.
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

namespace {

// Builds one object as text: the first key opens the brace, later ones put a comma before them,
// and finish() closes it. The overload of value() is chosen by the static type of the argument, so
// a new kind of fact needs an overload of its own.
class ObjectWriter {
 public:
  void key(const char* name) {
    out_ += first_ ? "{" : ",";
    first_ = false;
    out_ += json_string(name);
    out_ += ':';
  }
  void value(std::int32_t v) { out_ += std::to_string(v); }
  void value(std::int64_t v) { out_ += std::to_string(v); }
  // Takes text that is already JSON and adds no quotes, which is how nested objects go in. Plain
  // text must pass through json_string first. A character literal would not come here at all: it
  // converts to bool and would be written as true.
  void value(const std::string& raw_json) { out_ += raw_json; }
  void value(bool v) { out_ += v ? "true" : "false"; }
  void value(double v) {
    // Seventeen significant digits give back the same double.
    char buffer[32];
    // v must be finite, since JSON has no form for the infinities or NaN.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    out_ += buffer;
  }
  template <typename T>
  void value(const std::vector<T>& list) {
    out_ += '[';
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i != 0) out_ += ',';
      // Calls the overload for the element, so a list of pairs becomes an array of arrays: the
      // factors of 12 give [[2,2],[3,1]].
      value(list[i]);
    }
    out_ += ']';
  }
  void value(const std::pair<std::int32_t, std::int32_t>& pair) {
    out_ += '[' + std::to_string(pair.first) + ',' + std::to_string(pair.second) + ']';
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
  // Without any key the brace was never opened, so both are written here.
  std::string finish() { return out_ + (first_ ? "{}" : "}"); }

 private:
  std::string out_;
  bool first_ = true;
};

std::string rgb_text(std::uint32_t rgb) {
  char buffer[8];
  // The mask limits the number to six hexadecimal digits; with the "#" and the closing zero they
  // fill the eight bytes exactly.
  std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(rgb & 0xFFFFFF));
  return buffer;
}

// The base as given: a number while it fits 64 bits, else its digits.
std::string base_given_json(const DecimalText& given) {
  if (const std::optional<std::int64_t> v = decimal_value(given)) return std::to_string(*v);
  return json_string(given.text());
}

std::string crossings_json(const PairFacts& f) {
  std::string out = "[";
  for (const CrossingColour& c : f.crossing_colours) {
    ObjectWriter w;
    w.field("crossings", static_cast<std::int32_t>(c.crossings));
    // The name is in English whatever the language of the explanation, so readers of the JSON see
    // one set of names.
    w.field("name", json_string(colour_word(Language::kEnglish, nearest_colour(c.rgb))));
    w.field("rgb", json_string(rgb_text(c.rgb)));
    // `out` already holds the opening bracket, so a length above 1 means that an object came
    // before.
    out.append(out.size() > 1 ? "," : "").append(w.finish());  // appended: GCC 12 -O3's false -Wrestrict
  }
  return out + "]";
}

std::string repetend_json(const PairFacts& f) {
  if (!f.repetend) return "null";
  ObjectWriter w;
  w.field("base", f.repetend->base);
  w.field("before", f.repetend->before);
  w.field("cycle", f.repetend->cycle);
  w.field("cycle_length", f.repetend->cycle_length);
  return w.finish();
}

std::string division_json(const PairFacts& f) {
  // Null means that there is no repetend; a repetend without stored rows gives an empty array.
  if (!f.repetend) return "null";
  std::string out = "[";
  for (const DivisionRow& row : f.division) {
    ObjectWriter w;
    w.field("remainder", row.remainder);
    w.field("times_base", row.times_base);
    w.field("digit", row.digit);
    w.field("next", row.next);
    out.append(out.size() > 1 ? "," : "").append(w.finish());  // appended: GCC 12 -O3's false -Wrestrict
  }
  return out + "]";
}

}  // namespace

std::string point_json(const PointFacts& p) {
  ObjectWriter w;
  w.field("residue", p.residue);
  w.field("times_base", p.times_base);
  w.field("digit", p.digit);
  w.field("next", p.next);
  // Only the length of the cycle is written, not its members.
  w.field("cycle_length", static_cast<std::int32_t>(p.cycle.size()));
  w.field("first_k", p.first_k);
  return w.finish();
}

std::string facts_json(const PairFacts& f, const std::optional<PointFacts>& point) {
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
  // The helpers return finished JSON, so their results go in through the raw text overload.
  // Another json_string around them would turn objects into quoted text.
  w.field("base_given", base_given_json(f.base_given));
  w.field("palette_level", static_cast<std::int32_t>(f.palette_level));
  w.field("crossing_colours", crossings_json(f));
  w.field("cycle_lengths", f.cycle_lengths);
  w.field("repetend", repetend_json(f));
  w.field("division", division_json(f));
  // The one key that is left out, not written as null, when it does not apply.
  if (point) w.field("at", point_json(*point));
  return w.finish();
}

}  // namespace explain
