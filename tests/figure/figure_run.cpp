// Runs the figure driver through the test support, headless in a fresh
// folder, and reads back what the figure drew and left.
#include "figure_run.h"

#include <sstream>

namespace figure_test {
namespace {

bool starts_with(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

// Turns a setup into the driver's arguments, runs it and parses the figure.out it leaves. The
// driver looks for "divnb" only in third place after its name, so thresholds and divnb are not to
// be set together. It also takes thresholds only when all three are given, and a shorter list is
// ignored.
FigureResult run_figure(const FigureSetup& setup) {
  rosace_test::RunSetup run;
  run.keys = setup.keys;
  run.no_portrait = true;
  run.args = {std::to_string(setup.n), std::to_string(setup.b)};
  for (std::int32_t p : setup.thresholds) run.args.push_back(std::to_string(p));
  if (setup.divnb) {
    run.args.push_back("divnb");
    run.args.push_back(std::to_string(setup.divnb_k));
  }
  const rosace_test::RunResult done = rosace_test::run_program(ROSACE_FIGURE_DRIVER, run, true);

  FigureResult r;
  r.status = done.status;
  r.trace = done.trace;
  r.snapshot = done.snapshot;
  r.description = rosace_test::describe(done);
  // Without a figure.out there are no lines to parse, so the counters keep their -1 and the chord
  // keys stay empty.
  std::istringstream lines(done.file("figure.out").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    if (name == "counter") in >> r.period_counter;
    if (name == "stored") in >> r.stored_count;
    if (name == "long_period") in >> r.long_period;
    if (name == "returned") in >> r.returned;
    if (name == "chord_keys") {
      // The keys share one line with their name, and the first failed read at its end stops the
      // loop.
      for (std::int32_t k; in >> k;) r.chord_keys.push_back(k);
    }
  }
  return r;
}

rosace_test::Trace FigureResult::figure_lines() const { return trace.after_key(0); }

rosace_test::Trace FigureResult::texts() const { return figure_lines().lines_with("text "); }

std::string FigureResult::last_text_at(int x, int y) const {
  // The closing space keeps a search for y = 23 from matching a text at y = 239.
  const std::string prefix = "text " + std::to_string(x) + " " + std::to_string(y) + " ";
  std::string found;
  for (const std::string& line : figure_lines()) {
    // No early exit: a later text at the same place replaces the earlier one.
    if (starts_with(line, prefix)) found = line;
  }
  return found;
}

int FigureResult::texts_in_colour(int colour) const {
  int c = 0;
  for (const std::string& line : texts()) {
    std::istringstream in(line);
    std::string word;
    int x = 0, y = 0, col = -1;
    in >> word >> x >> y >> col;
    c += col == colour;
  }
  return c;
}

}  // namespace figure_test
