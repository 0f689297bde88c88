#!/usr/bin/env bash
# Under a real X server: the program starts on a copy of the sample data, every menu of the
# menu bar opens (one more window of the program is mapped while it is open), and Alt+X ends
# the program with code 0 and no complaint about an ambiguous shortcut.
set -u
exe="$1"
. "$(dirname "$0")/../common/projektovat.sh"
sample="$2"
# A real window whatever the caller's environment says.
unset QT_QPA_PLATFORM
home=$(mktemp -d)
export HOME="$home"
export XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
cp -r "$sample" "$home/sample-data"
# The news of this version count as seen, as after an earlier start: the test drives the main window.
echo 627 >"$home/sample-data/HTW.VER"
"$exe" -D "$home/sample-data/" >"$home/out.log" 2>&1 &
pid=$!
konec() { cat "$home/out.log"; kill -9 "$pid" 2>/dev/null; rm -rf "$home"; exit 1; }
hlavni=""
najdi_hlavni() { hlavni=$(xdotool search --onlyvisible --name '(^| - )Hortana$' 2>/dev/null | head -1); [ -n "$hlavni" ]; }
cekej_na_okno "$pid" najdi_hlavni || { echo "the main window did not appear"; konec; }
projektovat "$pid" || konec
mapovana() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort; }
zaklad=$(mapovana)
# A menu dropped down: a mapped window of the program that was not there before and is no
# earlier menu, which the X server knows as a menu.
menu=""
videna="$zaklad"
nove_menu() {
  local w
  for w in $(comm -13 <(echo "$videna") <(mapovana)); do
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -qE '_NET_WM_WINDOW_TYPE_(DROPDOWN|POPUP)_MENU'; then
      menu=$w
      return 0
    fi
  done
  return 1
}
xdotool windowactivate --sync "$hlavni" 2>/dev/null || xdotool windowfocus "$hlavni"
# Ten menus: the first opens with its access key, the next ones with the Right arrow.
xdotool key --window "$hlavni" alt+s
for i in $(seq 1 10); do
  cekej_na_okno "$pid" nove_menu || { echo "menu $i did not open"; konec; }
  videna=$(printf '%s\n%s\n' "$videna" "$menu" | sort)
  [ "$i" -lt 10 ] && xdotool key Right
done
# Closed again: the program shows only what it showed before the menus.
xdotool key Escape Escape
zavreno() { [ "$(mapovana)" = "$zaklad" ]; }
cekej_na_okno "$pid" zavreno || { echo "the menus did not close"; konec; }
xdotool key --window "$hlavni" alt+x
cekej_na_konec "$pid"
wait "$pid"; rc=$?
cat "$home/out.log"
if grep -q "Ambiguous shortcut" "$home/out.log"; then echo "ambiguous shortcut"; rm -rf "$home"; exit 1; fi
rm -rf "$home"
[ "$rc" = 0 ] || { echo "exit code $rc"; exit 1; }
echo "smoke: ten menus opened, Alt+X ended the program"
