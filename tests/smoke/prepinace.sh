#!/usr/bin/env bash
# "--help" and "--version" print on the standard output and end with 0 at once, with no
# screen to open a window on (a window would need one), in an empty home; the help names
# every switch of the command line; a folder of "-D" that looks like a switch stays a folder.
set -u
exe="$1"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Each start is one step: a limit of HORTANA_HLIDAC seconds (300 by default) ends only a hang.
spust() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_CONFIG_HOME="$home/c" \
    XDG_DATA_HOME="$home/d" XDG_CACHE_HOME="$home/k" timeout -k 5 "${HORTANA_HLIDAC:-300}" "$exe" "$@" >"$home/out" 2>"$home/err"
}
spust --help || fail "--help ended with $?: $(cat "$home/err")"
for prepinac in "-D <složka>" "-C <složka>" "-Potlacit3D" "--help" "--version" "projekt.prj"; do
  grep -qF -- "$prepinac" "$home/out" || fail "the help does not name $prepinac: $(cat "$home/out")"
done
[ ! -s "$home/err" ] || fail "--help wrote errors: $(cat "$home/err")"
napoveda=$(cat "$home/out")
spust -h || fail "-h ended with $?"
[ "$(cat "$home/out")" = "$napoveda" ] || fail "-h prints something else than --help"
spust --version || fail "--version ended with $?: $(cat "$home/err")"
grep -qE '^Hortana [0-9]+\.[0-9]+$' "$home/out" || fail "--version printed: $(cat "$home/out")"
[ "$(wc -l <"$home/out")" = 1 ] || fail "--version printed more than its line"
verze=$(cat "$home/out")
# A switch behind project names and folders still answers; nothing was written to the home.
spust -D /neni/slozka zahrada.prj --version || fail "--version after a folder and a project ended with $?"
[ "$(cat "$home/out")" = "$verze" ] || fail "--version after other parameters printed: $(cat "$home/out")"
[ -z "$(find "$home" -mindepth 1 ! -name out ! -name err)" ] || fail "the program wrote into the home: $(find "$home" -mindepth 1)"
echo "help and version printed without a screen: $verze"
