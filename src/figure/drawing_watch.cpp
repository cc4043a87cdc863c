/*
 * Keeps one non-owning pointer to the watcher; setting it replaces the last.
 */
#include "figure/drawing_watch.h"

namespace {

DrawingWatch* g_watch = nullptr;

}  // namespace

void watch_drawing(DrawingWatch* watch) { g_watch = watch; }
DrawingWatch* drawing_watch() { return g_watch; }
