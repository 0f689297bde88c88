#!/usr/bin/env bash
# The tests on a busy machine: each core given (BUSY_CORES, default 4-7) is shared with one
# busy loop of its own, and CTest runs on those cores RUNS times in a row (default 3), -j as
# many as the cores, with the arguments given (e.g. -R 'e2e_prikazy_pudorys|planview_gl' or
# -LE fuzz for the whole suite). Each run prints the load (uptime) and its result; the script
# ends with the number of failed runs as its status. The loops end with the script.
#   BUSY_CORES=4-7 RUNS=20 bash scripts/busy-test.sh -R e2e_prikazy_pudorys
set -u
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cores=${BUSY_CORES:-4-7}
runs=${RUNS:-3}
# The cores of the list ("4-7", "0,2,5", "0-1,6").
seznam=()
IFS=, read -r -a casti <<<"$cores"
for c in "${casti[@]}"; do
  if [[ $c == *-* ]]; then for ((i = ${c%-*}; i <= ${c#*-}; i++)); do seznam+=("$i"); done
  else seznam+=("$c"); fi
done
smycky=()
zastav() { local p; for p in "${smycky[@]}"; do kill "$p" 2>/dev/null; done; }
trap zastav EXIT
trap 'exit 143' TERM INT
for c in "${seznam[@]}"; do
  taskset -c "$c" sh -c 'while :; do :; done' &
  smycky+=("$!")
done
echo "busy loops on cores ${seznam[*]} (pids ${smycky[*]}); ctest -j${#seznam[@]} $* on the same cores, $runs runs"
selhalo=0
for ((run = 1; run <= runs; run++)); do
  echo "--- run $run of $runs, load: $(uptime | sed 's/.*load average: //')"
  t0=$SECONDS
  if (cd "$BUILD_DIR" && taskset -c "$cores" ctest --output-on-failure -j "${#seznam[@]}" "$@"); then
    echo "--- run $run passed in $((SECONDS - t0)) s"
  else
    selhalo=$((selhalo + 1))
    echo "--- run $run FAILED in $((SECONDS - t0)) s"
  fi
done
echo "busy machine: $((runs - selhalo)) of $runs runs passed (load at the end: $(uptime | sed 's/.*load average: //'))"
exit "$selhalo"
