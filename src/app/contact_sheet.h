// The printable sheet of the gallery: `rosace --contact-sheet OUT.png
// [PORTRAIT_FILE]` writes the 24 portraits' pictures into one RGB PNG,
// without a window.
#pragma once

// The entry point's command, as --help lists it.
inline constexpr const char* kContactSheetCommand = "--contact-sheet";
inline constexpr const char* kContactSheetArguments = "OUT.png [PORTRAIT_FILE]";
inline constexpr const char* kContactSheetHelp = "write the figures of the gallery's 24 portraits into\n"
                                                 "OUT.png for printing, without a window (- for standard\n"
                                                 "output); the gallery is PORTRAIT_FILE, else PORTRAIT.GAL";

// Makes the sheet: argv[0] is the command, the words after it OUT.png and
// the portrait file. OUT.png "-" is standard output, and a pipe or a device
// is written to as it stands, each in full. Returns the exit status: 0 when
// written (a file's path on standard output), 2 for a bad command line, a
// portrait file that is missing or would not load as it stands, or an
// OUT.png that would replace INIT.TXT, the gallery, a folder or a file that
// is not a PNG; 1 when the sheet cannot be written (the reason said).
int contact_sheet_main(int argc, char** argv);
