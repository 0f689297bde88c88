#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, like "xvfb-run -a [-s args] command...".
# The server picks a free display number itself (-displayfd) and names it only once it accepts
# connections, so tests started at the same moment never race for one number and need no lock
# between them: the OpenGL and scripted-user tests run side by side.
# The server never resets (-noreset). By default an X server resets whenever its last client
# leaves, and the reset drops every connection that has not finished its handshake yet: a
# program starting while a test's xwininfo or xdotool poll (or the check below) ends gets
# "could not connect to display" now and then, the more often the busier the machine.
# A client connection is tried before the command runs, so that a server that takes none is
# told as such; it is kept running (it holds its number) and another is started.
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
servers=()
cleanup() {
  local s
  for s in "${servers[@]}"; do kill "$s" 2>/dev/null; wait "$s" 2>/dev/null; done
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
display=""
for attempt in 1 2 3 4 5; do
  mkfifo "$dir/display$attempt"
  Xvfb -displayfd 3 -nolisten tcp -noreset "${server_args[@]}" 3>"$dir/display$attempt" >"$dir/log$attempt" 2>&1 &
  servers+=("$!")
  if ! read -r -t 60 display <"$dir/display$attempt" || [ -z "$display" ]; then
    echo "xvfb.sh: the X server did not start:" >&2
    cat "$dir/log$attempt" >&2
    exit 1
  fi
  if timeout 20 xdpyinfo -display ":$display" >/dev/null 2>&1; then break; fi
  echo "xvfb.sh: display :$display took no client connection, another server is started:" >&2
  cat "$dir/log$attempt" >&2
  display=""
done
if [ -z "$display" ]; then echo "xvfb.sh: no X server took a client connection" >&2; exit 1; fi
DISPLAY=":$display" "$@"
rc=$?
# A failure because the server itself went away is told as such, with the server's own words.
if [ "$rc" != 0 ] && ! kill -0 "${servers[-1]}" 2>/dev/null; then
  echo "xvfb.sh: the X server of display :$display ended while the command ran:" >&2
  cat "$dir/log$attempt" >&2
fi
exit "$rc"
