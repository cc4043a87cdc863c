// rosace --explain N B [--json] [--lang fr|en]: the explanation of a pair on
// standard output, without a window.
#pragma once

#include <string_view>

namespace explain {

// The command as the entry point lists it among its options.
inline constexpr std::string_view kName = "--explain";
inline constexpr std::string_view kArguments = "N B [--json] [--lang fr|en]";
inline constexpr std::string_view kHelp =
    "what the figure of N in base B shows, in words\n(--json: its facts; --lang: French or English)";

// argv[0] is the command's name, the words after it its own. Prints the
// explanation, or one line naming a bad value on standard error; gives the
// exit status (0, or 2 for a bad command line).
int command_main(int argc, char** argv);

}  // namespace explain
