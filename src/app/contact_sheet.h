// The printable sheet of the gallery: `rosace --contact-sheet OUT.png
// [PORTRAIT_FILE]` writes the 24 portraits' pictures into one RGB PNG,
// without a window.
#pragma once

// The entry point's command, as --help lists it.
inline constexpr const char* kContactSheetCommand = "--contact-sheet";
inline constexpr const char* kContactSheetArguments = "OUT.png [PORTRAIT_FILE]";
inline constexpr const char* kContactSheetHelp = "write the figures of the gallery's 24 portraits into\n"
                                                 "OUT.png for printing, without a window; the gallery is\n"
                                                 "PORTRAIT_FILE, else PORTRAIT.GAL";

// Makes the sheet: argv[0] is the command, the words after it OUT.png and
// the portrait file. Returns the exit status: 0 when written (its path on
// standard output), 2 for a bad command line or a portrait file that is
// missing or would not load as it stands, 1 when the sheet cannot be
// written.
int contact_sheet_main(int argc, char** argv);
