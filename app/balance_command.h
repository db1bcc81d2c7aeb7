#pragma once

namespace app {

// `pebblemoor balance [--remote-values FILE] [--runs N] [--seed S] [--jobs J]
// [--csv FILE] [--plot FILE.png]`: the bot plays N headless levels of each
// level index of the cycle against the level table in force (built in, or
// the remote values of FILE as the game would load them), on J worker
// threads with a runtime each, and the figures per index are printed (and
// written as CSV and as a chart). The same seed gives the same figures for
// any J. Returns the exit code: 0 after a run, 1 for a remote-values file the
// game would reject, 2 for a usage error. `argv[0]` is the subcommand.
int RunBalance(int argc, char** argv);

}  // namespace app
