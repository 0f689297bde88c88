#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, like "xvfb-run -a [-s args] command...".
# The server picks a free display number itself (-displayfd) and names it only once it accepts
# connections, so tests started at the same moment never race for one number and need no lock
# between them: the OpenGL and scripted-user tests run side by side.
set -u
server_args=(-screen 0 1280x1024x24)
while [ $# -gt 0 ]; do
  case $1 in
    -a) shift ;;
    -s) read -r -a server_args <<<"$2"; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
if [ $# -eq 0 ]; then echo "usage: xvfb.sh [-a] [-s \"server args\"] command..." >&2; exit 2; fi

dir=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
mkfifo "$dir/display"
Xvfb -displayfd 3 -nolisten tcp "${server_args[@]}" 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
if ! read -r -t 60 display <"$dir/display" || [ -z "$display" ]; then
  echo "xvfb.sh: the X server did not start:" >&2
  cat "$dir/log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
