// The film: `rosace --film OUT.gif N B [--walk KEY] [--frames K] [--delay
// MS]` writes, without a window, an animated GIF of the screens the program
// shows from the figure of N in base B on, one frame after each press of
// KEY; `rosace --film OUT.gif N B --draw [--delay MS]` the figure's slow
// drawing instead.
#pragma once

// The entry point's command, as --help lists it.
inline constexpr const char* kFilmCommand = "--film";
inline constexpr const char* kFilmArguments = "OUT.gif N B [--walk KEY] [--frames K] [--delay MS] | --draw";
inline constexpr const char* kFilmHelp = "write an animated GIF of the figure of N in base B, then\n"
                                         "one frame after each of K - 1 presses of KEY (a key\n"
                                         "script word, default Right; K 2 to 500, default 24;\n"
                                         "MS a frame, 20 to 10000, default 700), or with --draw\n"
                                         "the figure's slow drawing, without a window";

// Makes the film: argv[0] is the command, the words after it its own.
// Returns the exit status: 0 when written (its path on standard output),
// 2 for a bad command line (nothing written), 1 when the film cannot be
// made or written (the reason on standard error).
int film_main(int argc, char** argv);
