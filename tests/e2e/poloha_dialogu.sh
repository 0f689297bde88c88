#!/usr/bin/env bash
# Under a real window manager (openbox) on a 1280 × 800 screen, the selection-by-kind dialog
# opened again and again from the sample garden's layout window and plan window, as the user
# opens it (Ctrl+Shift+K), and the file dialogs of "Uložit jako" (F12) and "Otevřít" (Ctrl+O)
# stand wholly on the screen and centred on the main window every time, never in the
# screen's corner over the menu bar. A dialog that changed its size once it was on the screen let the
# window manager's first answer put it at the corner now and then, so it is opened many times.
# The main window's own frame stands on the screen too when the user restores it from maximised
# (a double click on its title bar) and when it starts at a placement saved at the screen's edges.
set -u
unset QT_QPA_PLATFORM
exe="$1"
. "$(dirname "$0")/../common/projektovat.sh"
sample="$2"
kolikrat=${3:-12}
home=$(mktemp -d)
pid=
wm=
konec() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  rm -rf "$home"
}
trap konec EXIT
fail() { echo "FAIL: $*"; cat "$home/program.log" 2>/dev/null; exit 1; }
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache"
cp -r "$sample" "$home/sample-data"
# The news of this version count as seen, as after an earlier start: the test drives the main window.
echo 627 >"$home/sample-data/HTW.VER"

command -v openbox >/dev/null || fail "openbox is not installed (scripts/install-deps.sh)"
openbox --sm-disable >"$home/openbox.log" 2>&1 &
wm=$!
# The window manager is there once it has named itself on the root window.
spravce() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
cekej_na_okno "$wm" spravce || fail "openbox did not start: $(cat "$home/openbox.log")"

"$exe" -D "$home/sample-data/" "$home/sample-data/Ukazka.prj" >"$home/program.log" 2>&1 &
pid=$!

okno_s_titulkem() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    case "$(xdotool getwindowname "$w" 2>/dev/null)" in
      $1) echo "$w"; return 0 ;;
    esac
  done
  return 1
}
hlavni_okno() { okno_s_titulkem "*Hortana"; }
titulek_s() { local w; w=$(hlavni_okno) && case "$(xdotool getwindowname "$w")" in *"$1"*) return 0 ;; esac; return 1; }
je_okno() { okno_s_titulkem "$1" >/dev/null; }
neni_okno() { ! okno_s_titulkem "$1" >/dev/null; }
aktivni() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# A window is placed once the window manager has framed it and given it the keyboard.
oramovano() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q "="; }
umisteno() { oramovano "$1" && aktivni "$1"; }
# X, Y, width and height of a window's frame as the window manager placed it.
ramecek() {
  local x y s v l p h d
  eval "$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\)/x=\1/p; s/.*Absolute upper-left Y: *\(-\?[0-9]*\)/y=\1/p; s/.*Width: *\([0-9]*\)/s=\1/p; s/.*Height: *\([0-9]*\)/v=\1/p')"
  read -r l p h d < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= *//; s/,//g')
  echo "$((x - l)) $((y - h)) $((s + l + p)) $((v + h + d))"
}
# The main window's id into w: looked for again while a closing dialog's window goes (a search
# meeting it fails).
najdi_hlavni() { w=$(hlavni_okno); }
stisk() {
  local w
  cekej_na_okno "$pid" najdi_hlavni || fail "the main window is gone"
  xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w"
  xdotool key "$1"
}

cekej_na_okno "$pid" je_okno "*Hortana*" || fail "the program ended with $? before its window showed"
projektovat "$pid" || fail "the switch panel was not answered"
cekej_na_okno "$pid" titulek_s "Ukazka - půdorys" || fail "the sample garden's plan did not open"

# A dialog opened by its key and closed with Esc, its frame wholly on the screen and centred
# on the main window's frame each time (within the title bar's height the centring cannot
# know before the frame exists).
na_stredu() {
  local kde="$1" klavesa="$2" titulek="$3" i d hx hy hs hv dx dy ds dv sx sy
  local w
  cekej_na_okno "$pid" najdi_hlavni || fail "$kde: the main window is gone"
  read -r hx hy hs hv < <(ramecek "$w")
  read -r sx sy < <(xdotool getdisplaygeometry)
  for i in $(seq 1 "$kolikrat"); do
    stisk "$klavesa"
    cekej_na_okno "$pid" je_okno "$titulek" || fail "$kde, $titulek, opening $i: the dialog did not open"
    d=$(okno_s_titulkem "$titulek")
    cekej_na_okno "$pid" umisteno "$d" || fail "$kde, $titulek, opening $i: the dialog was not placed"
    read -r dx dy ds dv < <(ramecek "$d")
    if [ "$dx" -lt 0 ] || [ "$dy" -lt 0 ] || [ $((dx + ds)) -gt "$sx" ] || [ $((dy + dv)) -gt "$sy" ]; then
      fail "$kde, $titulek, opening $i: the dialog's frame at ${dx},${dy} ${ds}×${dv} leaves the ${sx}×${sy} screen"
    fi
    local odchylka_x=$(((dx + ds / 2) - (hx + hs / 2))) odchylka_y=$(((dy + dv / 2) - (hy + hv / 2)))
    if [ "${odchylka_x#-}" -gt 30 ] || [ "${odchylka_y#-}" -gt 30 ]; then
      fail "$kde, $titulek, opening $i: the dialog's frame is at ${dx},${dy} ${ds}×${dv}, not centred on the main window's ${hx},${hy} ${hs}×${hv}"
    fi
    xdotool windowactivate --sync "$d" 2>/dev/null
    xdotool key Escape
    cekej_na_okno "$pid" neni_okno "$titulek" || fail "$kde, $titulek, opening $i: Esc did not close the dialog"
  done
  echo "$kde: \"$titulek\" stood centred on the main window $kolikrat times"
}
vyber_podle_kategorie() { na_stredu "$1" ctrl+shift+k "Výběr prvků podle kategorie"; }

vyber_podle_kategorie "plan"
# The file dialogs every open and save goes through: "Uložit jako" (F12) and "Otevřít" (Ctrl+O).
na_stredu "plan" F12 "Uložení výkresu"
na_stredu "plan" ctrl+o "Otevření výkresu"

# The layout "Výkres zahrady" opened from the layout list (Ctrl+T, Enter).
stisk ctrl+t
cekej_na_okno "$pid" je_okno "Rozvržení tisku" || fail "Ctrl+T did not open the layout list"
seznam=$(okno_s_titulkem "Rozvržení tisku")
cekej_na_okno "$pid" umisteno "$seznam" || fail "the layout list was not placed"
xdotool key Return
cekej_na_okno "$pid" titulek_s "rozvržení Výkres zahrady" || fail "Enter in the layout list did not open the layout"

vyber_podle_kategorie "layout"

# The main window's frame, title bar and all, wholly on the screen.
hlavni_cela() {
  local hx hy hs hv sx sy w
  cekej_na_okno "$pid" najdi_hlavni || fail "$1: the main window is gone"
  read -r hx hy hs hv < <(ramecek "$w")
  read -r sx sy < <(xdotool getdisplaygeometry)
  if [ "$hx" -lt 0 ] || [ "$hy" -lt 0 ] || [ $((hx + hs)) -gt "$sx" ] || [ $((hy + hv)) -gt "$sy" ]; then
    fail "$1: the main window's frame at ${hx},${hy} ${hs}×${hv} leaves the ${sx}×${sy} screen"
  fi
  echo "$1: the main window's frame at ${hx},${hy} ${hs}×${hv} stands on the screen"
}
obnoveno() { ! xprop -id "$(hlavni_okno)" _NET_WM_STATE | grep -q MAXIMIZED; }

# The user double-clicks the maximised main window's title bar: the window comes back to its
# normal size, which was the whole screen's, and its frame stands on the screen (its title bar
# was above the screen's top, out of the user's reach). A dialog opened and closed after it
# (centred on the window now) tells that the program has answered the window manager.
cekej_na_okno "$pid" najdi_hlavni || fail "the main window is gone before the double click"
xdotool windowactivate --sync "$w" 2>/dev/null
read -r hx hy hs hv < <(ramecek "$w")
xdotool mousemove --sync $((hx + hs / 2)) $((hy + 8)) click --repeat 2 --delay 100 1
cekej_na_okno "$pid" obnoveno || fail "a double click on the title bar did not restore the main window"
kolikrat=1 vyber_podle_kategorie "layout, restored"
hlavni_cela "restored"

# Started again with the placement the user left at the screen's right and bottom edges in an
# earlier session (the window's inside up to the edges): its frame is brought onto the screen.
kill -9 "$pid"
wait "$pid" 2>/dev/null
conf="$XDG_CONFIG_HOME/HTW/Hortana.conf"
mkdir -p "$(dirname "$conf")"
[ -f "$conf" ] && sed -i '/MainForm/d' "$conf"
grep -q '^\[SOFTWARE\]' "$conf" 2>/dev/null || echo '[SOFTWARE]' >>"$conf"
sed -i 's/^\[SOFTWARE\]$/[SOFTWARE]\nHTW\\MainForm\\Height=500\nHTW\\MainForm\\Left=880\nHTW\\MainForm\\Maximized=0\nHTW\\MainForm\\Top=300\nHTW\\MainForm\\Width=400/' "$conf"
"$exe" -D "$home/sample-data/" "$home/sample-data/Ukazka.prj" >"$home/program.log" 2>&1 &
pid=$!
cekej_na_okno "$pid" je_okno "*Hortana*" || fail "the program ended with $? before its window showed again"
projektovat "$pid" || fail "the switch panel was not answered"
cekej_na_okno "$pid" titulek_s "Ukazka - půdorys" || fail "the sample garden's plan did not open again"
# A dialog opened and closed tells that the program has answered the window manager (the
# window, low on the screen, has no room to centre it).
stisk ctrl+shift+k
cekej_na_okno "$pid" je_okno "Výběr prvků podle kategorie" || fail "placed at the edges: Ctrl+Shift+K did not open the choice of kinds"
d=$(okno_s_titulkem "Výběr prvků podle kategorie")
cekej_na_okno "$pid" umisteno "$d" || fail "placed at the edges: the choice of kinds was not placed"
xdotool key Escape
cekej_na_okno "$pid" neni_okno "Výběr prvků podle kategorie" || fail "placed at the edges: Esc did not close the choice of kinds"
hlavni_cela "placed at the edges"
