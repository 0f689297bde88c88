#!/usr/bin/env bash
# Proves the README's run command: runs scripts/run.sh on a virtual screen of 1280 x 800 in a
# private home, waits until the main window is shown, asks the program to end (SIGTERM) and
# expects a clean exit. CI calls it after the tests, so a run command that no longer builds
# or starts cannot land.
set -u
cd "$(dirname "$0")/.."
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
log="$home/run.log"
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
  env -u QT_QPA_PLATFORM bash scripts/xvfb.sh -s "-screen 0 1280x800x24" bash -c '
    bash scripts/run.sh >"$0" 2>&1 & pid=$!
    for _ in $(seq 1 1800); do
      if xwininfo -root -tree 2>/dev/null | grep -qE "\"([^\"]* - )?Hortana\""; then
        echo "start-check: the main window is shown"
        kill -TERM "$pid"
        for _ in $(seq 1 1800); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        if kill -0 "$pid" 2>/dev/null; then echo "start-check: the program did not end"; kill -9 "$pid"; exit 1; fi
        wait "$pid"; rc=$?
        [ "$rc" = 0 ] || { echo "start-check: exit code $rc"; exit 1; }
        exit 0
      fi
      if ! kill -0 "$pid" 2>/dev/null; then echo "start-check: the run command ended before a window was shown"; exit 1; fi
      sleep 0.5
    done
    echo "start-check: no main window within 15 minutes"; kill -9 "$pid"; exit 1' "$log"
rc=$?
if [ $rc != 0 ]; then tail -40 "$log"; fi
exit $rc
