#!/usr/bin/env bash
# Names a file manager hands over as they are: the data folder of -D, a project on the command
# line and a project handed to the running program all hold double quotes, "<", ">", "|",
# "*", "?", blanks and Czech letters, which a file name here may hold. The program starts with
# the first project open (its name in the main window's title), opens the handed one the same
# way, and Ctrl+S writes each back under its own name with the elements it was given.
set -u
unset QT_QPA_PLATFORM
exe="$1"
. "$(dirname "$0")/../common/projektovat.sh"
helper="$2"
sample="$3"
. "$(dirname "$0")/scenar.sh"
data="$home/data \"vzor\" <1>|*?"
mv "$home/sample-data" "$data"
# The news of this version count as seen, as after an earlier start: the test drives the main window.
echo 627 >"$data/HTW.VER"
zahrady="$home/zahrady \"Novák\" |*?"
mkdir -p "$zahrady"
prvni='Zahrada "Novák" <2>|*?'
druha="Předzahrádka 'Dvořák' <3> ?*"
QT_QPA_PLATFORM=offscreen "$helper" plan "$zahrady/$prvni.prj" 12 "$home/prvni.seznam" || fail "the first project was not written"
QT_QPA_PLATFORM=offscreen "$helper" plan "$zahrady/$druha.prj" 7 "$home/druha.seznam" || fail "the second project was not written"

hlavni_okno() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    case "$(xdotool getwindowname "$w" 2>/dev/null)" in
      *" - Hortana" | "Hortana") echo "$w"; return 0 ;;
    esac
  done
  return 1
}
je_okno() { hlavni_okno >/dev/null; }
titulek() { local w; w=$(hlavni_okno) && xdotool getwindowname "$w"; }
titulek_s() { case "$(titulek)" in *"$1"*) return 0 ;; esac; return 1; }

"$exe" -D "$data/" "$zahrady/$prvni.prj" >"$home/first.log" 2>&1 &
pid=$!
cekej_na_okno "$pid" je_okno || { wait "$pid"; fail "the program ended with $? before its window showed"; }
projektovat "$pid" || fail "the switch panel was not answered"
cekej_na_okno "$pid" titulek_s "$prvni" || fail "the project of the command line did not open"
titulky="$(titulek)"

# Ctrl+S in the main window saves the open project under its own name: the elements come back.
ulozeno() { [ "$(stat -c %.9Y "$1" 2>/dev/null)" != "$2" ]; }
uloz() {
  local soubor="$1" pred
  pred=$(stat -c %.9Y "$soubor")
  xdotool windowactivate --sync "$(hlavni_okno)" 2>/dev/null || xdotool windowfocus --sync "$(hlavni_okno)"
  xdotool key ctrl+s
  cekej_na_okno "$pid" ulozeno "$soubor" "$pred" || fail "Ctrl+S did not save \"$soubor\""
}
uloz "$zahrady/$prvni.prj"

# A second start, in the projects' folder, hands the other project over by its relative name.
(cd "$zahrady" && "$exe" -D "$data/" "$druha.prj") >"$home/second.log" 2>&1
rc=$?
[ "$rc" = 0 ] || fail "the second start ended with $rc: $(cat "$home/second.log")"
cekej_na_okno "$pid" titulek_s "$druha" || fail "the handed project did not open: $(titulek)"
titulky="$titulky | $(titulek)"
uloz "$zahrady/$druha.prj"

kill -TERM "$pid"
cekej_na_konec "$pid"
wait "$pid"; rc=$?; pid=
[ "$rc" = 0 ] || fail "the program ended with $rc"
# Saved under their own names, not under names with characters replaced.
[ "$(find "$zahrady" -name '*.prj' | wc -l)" = 2 ] || fail "other project files appeared: $(ls "$zahrady")"
for p in prvni druha; do
  soubor="$zahrady/${!p}.prj"
  QT_QPA_PLATFORM=offscreen "$helper" ctiplan "$soubor" "$home/$p.zpet" || fail "the saved \"$soubor\" does not open"
  cmp -s "$home/$p.seznam" "$home/$p.zpet" || fail "the saved \"$soubor\" lost its elements"
done
echo "titles seen: $titulky"
echo "names with quotes, <>|*? and Czech letters: both projects opened (command line, hand-off) and saved back"
