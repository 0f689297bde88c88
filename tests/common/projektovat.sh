# Sourced by the tests that start the real program under an X server. The program's first show
# asks through the switch panel what the user wants to do; projektovat PID waits for that panel
# of the program PID, answers it with Enter (its default button "Projektovat") and waits until
# it has gone. It returns 1 when no panel came or it did not go.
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
  local pid="$1" panel=""
  for _ in $(seq 1 400); do
    panel=$(panel_programu "$pid") && break
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  [ -n "$panel" ] || { echo "the switch panel did not appear"; return 1; }
  for _ in $(seq 1 10); do
    # Without a window manager the panel gets the keyboard only by being given the focus; the
    # key then goes the way a typed one does.
    xdotool windowactivate --sync "$panel" 2>/dev/null || xdotool windowfocus --sync "$panel" 2>/dev/null
    xdotool key Return 2>/dev/null
    for _ in $(seq 1 20); do
      panel_programu "$pid" >/dev/null || return 0
      sleep 0.05
    done
  done
  echo "the switch panel did not close on Enter"
  return 1
}
