#pragma once

namespace app {

// `pebblemoor balance-merge SHARD.csv... [--csv ALL.csv] [--plot P.png]`:
// joins the CSVs of `balance --shard K/N` into the run they split, once they
// are shown to be its complete, disjoint set (one seed, one set of values,
// one N, every shard once), prints the run's table and writes its CSV byte
// for byte as one machine playing the whole run writes it. Returns the exit
// code: 0 merged, 1 the files are not one whole run (the reason printed), 2 a
// usage error (no file, an unreadable one, an unwritable output).
int RunBalanceMerge(int argc, char** argv);

}  // namespace app
