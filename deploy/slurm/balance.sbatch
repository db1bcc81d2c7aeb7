#!/usr/bin/env bash
#SBATCH --job-name=pebblemoor-balance
# A balance run of Pebblemoor spread over a Slurm cluster: one array task per
# shard (`pebblemoor balance --shard K/N`), and a merge job that starts once
# every shard has succeeded (afterok) and joins them into the one-machine
# run's CSV, table and chart.
#
#   PEBBLEMOOR=/shared/pebblemoor BALANCE_OUT=/shared/balance BALANCE_RUNS=100000 \
#   BALANCE_SHARDS=64 deploy/slurm/balance.sbatch submit
#
# Run it with `submit` on a machine that can call sbatch; Slurm itself runs
# the copies of it that play a shard (`shard`) and merge (`merge`). Settings,
# from the environment (sbatch hands them on to the jobs):
#   PEBBLEMOOR              the game's binary, on a path every node sees (default: pebblemoor on the PATH)
#   BALANCE_OUT             a folder every node sees (required): shard-K.csv, balance.csv, balance.png,
#                           the merge's table in balance.txt, and the jobs' logs
#   BALANCE_RUNS            levels per level index (default 20)
#   BALANCE_SEED            the run's seed (default 1)
#   BALANCE_SHARDS          array tasks, N (default 4)
#   BALANCE_CPUS            CPUs, and worker threads, per task (default 4)
#   BALANCE_REMOTE_VALUES   a remote-values file to play, on a shared path (default: the built-in tables)
#   BALANCE_PARTITION       the partition to run in (default: the cluster's default)
set -euo pipefail

pebblemoor="${PEBBLEMOOR:-pebblemoor}"
out="${BALANCE_OUT:?BALANCE_OUT must name a folder every node sees}"
runs="${BALANCE_RUNS:-20}"
seed="${BALANCE_SEED:-1}"
shards="${BALANCE_SHARDS:-4}"
cpus="${BALANCE_CPUS:-4}"
values=()
if [ -n "${BALANCE_REMOTE_VALUES:-}" ]; then values=(--remote-values "$BALANCE_REMOTE_VALUES"); fi

case "${1:-}" in
  submit)
    # The jobs start in other folders, maybe on other machines: absolute paths.
    mkdir -p "$out"
    export BALANCE_OUT="$(cd "$out" && pwd)"
    out="$BALANCE_OUT"
    if [[ "$pebblemoor" == */* ]]; then export PEBBLEMOOR="$(realpath "$pebblemoor")"; fi
    partition=()
    if [ -n "${BALANCE_PARTITION:-}" ]; then partition=(--partition "$BALANCE_PARTITION"); fi
    array="$(sbatch --parsable "${partition[@]}" --array="0-$((shards - 1))" --cpus-per-task="$cpus" \
      --output="$out/slurm-%A_%a.out" "$0" shard)"
    array="${array%%;*}"
    # A shard that fails cancels the merge rather than leaving it pending.
    merge="$(sbatch --parsable "${partition[@]}" --dependency="afterok:$array" --kill-on-invalid-dep=yes \
      --output="$out/slurm-%j-merge.out" "$0" merge)"
    merge="${merge%%;*}"
    echo "balance: shards in job array $array (0-$((shards - 1))), merge in job $merge once they all succeed"
    echo "shards=$array merge=$merge"
    ;;
  shard)
    k="${SLURM_ARRAY_TASK_ID:?the shard role runs as a task of a Slurm job array}"
    exec "$pebblemoor" balance --runs "$runs" --seed "$seed" --shard "$k/$shards" \
      --jobs "${SLURM_CPUS_PER_TASK:-1}" "${values[@]}" --csv "$out/shard-$k.csv"
    ;;
  merge)
    files=()
    for ((k = 0; k < shards; k++)); do files+=("$out/shard-$k.csv"); done
    "$pebblemoor" balance-merge "${files[@]}" --csv "$out/balance.csv" --plot "$out/balance.png" \
      | tee "$out/balance.txt"
    ;;
  *)
    echo "usage: deploy/slurm/balance.sbatch submit   (the jobs run it with 'shard' and 'merge')" >&2
    exit 2
    ;;
esac
