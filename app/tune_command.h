#pragma once

namespace app {

// `pebblemoor tune --target FILE [--runs N] [--jobs J] [--seed S] --out VALUES.json [--plot FILE.png]`:
// searches the level table's entry of every level index for the bot's win
// rate the target file asks for, playing each candidate N times with the
// seeds `balance` gives those levels (so `balance --remote-values VALUES.json`
// with the same runs and seed plays exactly what the tuner measured), and
// writes the tuned table as a remote-values file. Prints target, achieved
// and chosen values per index, and why an index cannot reach its target.
// Returns the exit code: 0 when every index is within 5 points of its
// target, 1 when one is not (the file is still written, with the closest
// entries found), 2 for a usage error (arguments, an unreadable or invalid
// target file, an unwritable output).
int RunTune(int argc, char** argv);

}  // namespace app
