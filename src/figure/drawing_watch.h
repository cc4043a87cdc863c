// Someone watching the figure's cycles being drawn: told as the cycles
// begin, as each new cycle begins, and after each chord or point. The slow
// drawing paces the figure from here; the figure draws the same whoever
// watches, and nobody does unless the slow drawing asks.
#pragma once

#include <cstdint>

class DrawingWatch {
 public:
  virtual ~DrawingWatch() = default;
  // The texts are written and the first cycle comes next; b in 1 .. n - 1.
  virtual void cycles_begin(std::int32_t n, std::int32_t b) = 0;
  // A cycle not drawn before begins at residue `start`, `length` residues
  // long (1 for a fixed residue).
  virtual void cycle_begins(std::int32_t start, std::int32_t length) = 0;
  // One more chord or point is on the screen.
  virtual void marked() = 0;
};

// The figure's watcher from now on; nullptr for none.
void watch_drawing(DrawingWatch* watch);
DrawingWatch* drawing_watch();
