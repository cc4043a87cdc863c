// The page of help.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

void Help();

// A piece of the page: where it is written (x = kHelpCentred for a piece
// centred on its line), its colour and its text in code page 437. Key names
// are in kHelpKeyColour, explanations in 7, titles in 2.
struct HelpPiece {
  std::int16_t x;
  std::int16_t y;
  std::int8_t colour;
  std::string_view text;
};
inline constexpr std::int16_t kHelpCentred = -1;
inline constexpr std::int8_t kHelpKeyColour = 15;

// The page's pieces in the order they are drawn.
std::span<const HelpPiece> help_pieces();
