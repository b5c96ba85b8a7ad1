#!/usr/bin/env bash
# Starts the showcase on a virtual X display, moves the pointer onto the
# re-skinned "Flat" button, checks that its hover cell shows, clicks it and
# checks the log for MouseInto and Click, then presses an access key. Every wait is bounded; Xvfb and the
# program are stopped whatever happens.
#   showcase_xvfb.sh SK_SHOWCASE PNG_PIXEL
set -u
showcase=$1
png_pixel=$2

# The hover ring of the showcase's "Flat" skin (pictures.cpp, flatScheme).
hover_ring=D81B60

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill -KILL "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- program output"; cat "$work/log" 2>/dev/null
  echo "--- program errors"; cat "$work/err" 2>/dev/null
  exit 1
}

# Whatever happens, the script ends well inside CTest's 60 s.
deadline=$((SECONDS + 45))

# wait_for TENTHS COMMAND...: retries every 0.1 s, at most TENTHS times.
wait_for() {
  local tries=$1
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -le 0 ] && return 1
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

# A free display: Xvfb picks it and tells us the number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
wait_for 100 test -s "$work/display" || { cat "$work/xvfb.err"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"
if command -v xdpyinfo >/dev/null; then
  wait_for 100 xdpyinfo >/dev/null 2>&1 || fail "the display $DISPLAY does not answer"
fi

# No `timeout` wrapper: the signals below must reach the program itself, and
# it ends by itself after 40 s anyway.
"$showcase" --log --quit-after-ms 40000 --dump-on-signal "$work/shown.png" \
  >"$work/log" 2>"$work/err" &
app_pid=$!

wid=$(timeout 15 xdotool search --sync --name "skPushPad showcase" 2>/dev/null | head -n1)
[ -n "$wid" ] || fail "no window named \"skPushPad showcase\""

# Where the button is: the program prints "# Flat at X Y size W H".
wait_for 50 grep -q '^# Flat at ' "$work/log" || fail "no layout line for Flat"
read -r x y w h < <(sed -n 's/^# Flat at \([0-9]*\) \([0-9]*\) size \([0-9]*\) \([0-9]*\)$/\1 \2 \3 \4/p' "$work/log")

xdotool mousemove --window "$wid" $((x + w / 2)) $((y + h / 2)) || fail "mousemove"
wait_for 100 grep -qx 'event Flat.MouseInto' "$work/log" || fail "no MouseInto for Flat"

# What the window shows while the pointer is over the button: the hover
# cell's ring at the unscaled corner.
shown=""
for _ in 1 2 3 4 5; do
  rm -f "$work/shown.png"
  kill -USR1 "$app_pid" || fail "the program has gone"
  wait_for 20 test -s "$work/shown.png" || fail "no picture dumped"
  shown=$("$png_pixel" "$work/shown.png" $((x + 1)) $((y + 1)))
  [ "$shown" = "$hover_ring" ] && break
  sleep 0.1
done
[ "$shown" = "$hover_ring" ] || fail "the button's corner shows $shown, not the hover ring $hover_ring"

# The same seen from the X server, when a screen grabber is at hand.
if command -v import >/dev/null; then
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  if timeout 10 import -window root "$work/screen.png" 2>/dev/null; then
    seen=$("$png_pixel" "$work/screen.png" $((X + x + 1)) $((Y + y + 1)))
    [ "$seen" = "$hover_ring" ] || fail "the screen shows $seen at the button's corner, not $hover_ring"
  fi
fi

xdotool click 1 || fail "click"
wait_for 100 grep -qx 'event Flat.Click' "$work/log" || fail "no Click for Flat"
grep -qx 'event Flat.MouseDown(1, 0, [0-9.]*, [0-9.]*)' "$work/log" || fail "no MouseDown before the Click"

# The keyboard: Alt+C is the access key of "&Cancel".
xdotool key alt+c || fail "key"
wait_for 100 grep -qx 'event cmdCancel.Click' "$work/log" || fail "no Click for cmdCancel on Alt+C"

# SIGTERM reaches the program as SDL's quit request: it closes its window
# and ends normally.
kill -TERM "$app_pid"
wait_for 100 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "the program did not end"
wait "$app_pid"
rc=$?
app_pid=""
[ "$rc" -eq 0 ] || fail "the program ended with $rc"
echo "PASS: hover ring $shown shown, MouseInto and Click raised, Alt+C clicked Cancel"
