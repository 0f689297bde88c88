# Sourced by the tests that start the real program under an X server. The program's first show
# asks through the switch panel what the user wants to do; projektovat PID waits for that panel
# of the program PID, answers it with Enter (its default button "Projektovat") and waits until
# it has gone. It returns 1 when no panel came or it did not go.
#
# Every wait here waits for what the program does, however long a busy machine takes; its
# limit is a watchdog on progress: HLIDAC seconds (HORTANA_HLIDAC, 300 by default) in which the
# one step waited for did not come, which only a hang reaches. vyprselo T0 says whether a wait
# begun at T0 (bash's SECONDS) has passed it.
HLIDAC=${HORTANA_HLIDAC:-300}
vyprselo() { [ $((SECONDS - $1)) -ge "$HLIDAC" ]; }
panel_programu() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    case "$(xdotool getwindowname "$w" 2>/dev/null)" in
      "Hortana - přepínací panel") echo "$w"; return 0 ;;
    esac
  done
  return 1
}
projektovat() {
  local pid="$1" panel="" t0=$SECONDS
  # However long the start takes on a busy machine.
  until panel=$(panel_programu "$pid"); do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended before the switch panel appeared"; return 1; }
    vyprselo "$t0" && { echo "no switch panel came in $HLIDAC s (a hang)"; return 1; }
    sleep 0.05
  done
  t0=$SECONDS
  while panel_programu "$pid" >/dev/null; do
    vyprselo "$t0" && { echo "the switch panel did not go in $HLIDAC s (a hang)"; return 1; }
    kill -0 "$pid" 2>/dev/null || { echo "the program ended with the switch panel open"; return 1; }
    # Without a window manager the panel gets the keyboard only by being given the focus; the
    # key then goes the way a typed one does. Pressed again while the panel is still there
    # (a key sent before the panel had the focus is lost).
    xdotool windowactivate --sync "$panel" 2>/dev/null || xdotool windowfocus --sync "$panel" 2>/dev/null
    xdotool key Return 2>/dev/null
    for _ in $(seq 1 20); do
      panel_programu "$pid" >/dev/null || return 0
      sleep 0.05
    done
  done
  return 0
}

# Waits until the window test given after the program's PID succeeds, as long as the program
# lives; returns 1 when it has ended (or hangs: see above).
cekej_na_okno() {
  local pid="$1" t0=$SECONDS
  shift
  until "$@"; do
    kill -0 "$pid" 2>/dev/null || return 1
    vyprselo "$t0" && { echo "waited $HLIDAC s in vain for: $*"; return 1; }
    sleep 0.1
  done
}

# Waits until the program PID has ended, however long that takes; a program that hangs is
# killed (its status then tells so) and 1 returned.
cekej_na_konec() {
  local t0=$SECONDS
  while kill -0 "$1" 2>/dev/null; do
    if vyprselo "$t0"; then
      echo "the program did not end in $HLIDAC s (a hang): killed"
      kill -9 "$1" 2>/dev/null
      return 1
    fi
    sleep 0.05
  done
}
