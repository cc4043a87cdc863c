// The residue under a pointer, and what the page shows of it.
#include "explain/point_panel.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "explain/explanation.h"
#include "explain/json.h"
#include "explain/language.h"
#include "figure/geometry.h"
#include "numtheory/arith.h"

namespace explain {

namespace {

// The centre of the circle of points, as residue_point places them.
constexpr double kCentreX = 319.0;
constexpr double kCentreY = 240.0;

void append_point(std::string& out, std::int32_t n, std::int32_t v) {
  const ScreenPoint p = residue_point(n, v);
  out.append(out.size() > 1 ? "," : "").append(std::to_string(p.x)).append(",").append(std::to_string(p.y));
}

std::string points_json(std::int32_t n, const std::vector<std::int32_t>& residues) {
  std::string out = "[";
  for (const std::int32_t v : residues) append_point(out, n, v);
  return out + "]";
}

// The remainders from r on, up to the first one met again: those before
// it lead from r to its cycle (or to 0, which leads only to itself).
std::vector<std::int32_t> path_to_cycle(std::int32_t n, std::int32_t base, std::int32_t r) {
  std::vector<std::int32_t> seen_at(static_cast<std::size_t>(n), -1);
  std::vector<std::int32_t> walk;
  for (std::int32_t x = r; seen_at[static_cast<std::size_t>(x)] < 0;
       x = static_cast<std::int32_t>(static_cast<std::int64_t>(x) * base % n)) {
    seen_at[static_cast<std::size_t>(x)] = static_cast<std::int32_t>(walk.size());
    walk.push_back(x);
  }
  const std::int32_t last = walk.back();
  const std::int32_t entry = static_cast<std::int32_t>(static_cast<std::int64_t>(last) * base % n);
  // The walk comes back to `entry`; r is on its cycle when that is r.
  if (entry == r && r != 0) return {};
  walk.resize(static_cast<std::size_t>(seen_at[static_cast<std::size_t>(entry)]) + 1);
  return walk;
}

}  // namespace

std::optional<std::int32_t> residue_at(std::int32_t n, double x, double y) {
  if (n < kMinNumber || n > kMaxNumber) return std::nullopt;
  const double dx = x - kCentreX;
  const double dy = kCentreY - y;
  const double distance = std::hypot(dx, dy);
  const double radius = points_radius(n);
  const double reach = n < kLabelLimit ? std::max(radius + kPointReach, kLabelsReach) : radius + kPointReach;
  if (distance < radius - kPointReach || distance > reach) return std::nullopt;
  // Clockwise from the top, as the residues run.
  double angle = std::atan2(dx, dy);
  if (angle < 0) angle += 2 * std::numbers::pi;
  return static_cast<std::int32_t>(std::lround(angle / (2 * std::numbers::pi) * n) % n);
}

std::string point_panel_json(std::int32_t n, std::int32_t base, double x, double y) {
  const std::optional<std::int32_t> r = residue_at(n, x, y);
  if (!r) return "null";
  const std::int32_t b = residue_of(n, base);
  const PairFacts facts = compute_facts(n, b);
  const PointFacts point = compute_point_facts(n, b, *r);
  std::string out = "{\"residue\":" + std::to_string(*r);
  out.append(",\"cycle\":").append(points_json(n, point.cycle));
  out.append(",\"path\":")
      .append(points_json(n, point.cycle.empty() ? path_to_cycle(n, b, *r) : std::vector<std::int32_t>{}));
  out += ",\"languages\":{";
  bool first = true;
  for (const Language language : kLanguages) {
    const Explanation e = explain_point(facts, point, language);
    out.append(first ? "\"" : ",\"").append(language_code(language)).append("\":{\"heading\":");
    out.append(json_string(e.heading)).append(",\"paragraphs\":[");
    for (std::size_t i = 0; i < e.paragraphs.size(); ++i)
      out.append(i ? "," : "").append(json_string(e.paragraphs[i]));
    out += "]}";
    first = false;
  }
  return out + "}}";
}

}  // namespace explain
