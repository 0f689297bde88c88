# Sourced by the scripted-user tests after they set $sample: a private home with a copy of the
# sample data, the output folder the scripted user writes its log and dumps into, the folder
# the garden is saved in, and fail() that shows that log (and the log of a program the script
# started itself, "$home/first.log"). A program the script starts in the background is named
# in $pid, so that a test ending early kills it before the home goes.
home=$(mktemp -d)
pid=
uklid_scenare() { [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; rm -rf "$home"; }
trap uklid_scenare EXIT
fail() {
  echo "FAIL: $*"
  local l
  for l in "$home/out/dialogy.log" "$home/first.log"; do [ -f "$l" ] && cat "$l"; done
  exit 1
}
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
cp -r "$sample" "$home/sample-data"
mkdir -p "$home/out" "$home/zahrady"
export HORTANA_E2E_VYSTUP="$home/out" HORTANA_E2E_SOUBOR="$home/zahrady/Zahrada.prj"

# The program hands files and addresses to the desktop's opener; zachytavat_otevirani puts one
# in its place that notes what it was given in out/otevreno.log, and makes the private home's
# tmp the temporary folder (where the exported spreadsheets are written and opened from).
zachytavat_otevirani() {
  mkdir -p "$home/bin" "$home/tmp"
  printf '#!/bin/sh\necho "$1" >>"%s"\n' "$home/out/otevreno.log" >"$home/bin/xdg-open"
  chmod +x "$home/bin/xdg-open"
  export PATH="$home/bin:$PATH" TMPDIR="$home/tmp"
}
