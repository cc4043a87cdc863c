// rosace --explain N B [--at R] [--json] [--lang fr|en]: the explanation of
// a pair on standard output, without a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace explain {

// The command as the entry point lists it among its options.
inline constexpr std::string_view kName = "--explain";
inline constexpr std::string_view kArguments = "N B [--at R] [--json] [--lang fr|en]";
inline constexpr std::string_view kHelp =
    "what the figure of N in base B shows, in words\n(--at: the residue R of the circle; --json: its facts; "
    "--lang: French or English)";

// argv[0] is the command's name, the words after it its own. Prints the
// explanation, or one line naming a bad value on standard error; gives the
// exit status (0; 1 when standard output could not be written; 2 for a bad
// command line).
int command_main(int argc, char** argv);

// The pair's words as the command takes them, for the other commands that
// name a pair the same way: the number a whole number (its range checked
// by the caller), the base any whole number, however long, taken modulo n
// into 0 .. n - 1; each an optional sign, then digits. nullopt for a word
// that is not a whole number (or a number outside 32 bits).
std::optional<std::int32_t> parse_number(std::string_view text);
std::optional<std::int32_t> parse_base(std::string_view text, std::int32_t n);

}  // namespace explain
