#!/usr/bin/env bash
# Every demonstration program, and the gallery, on one virtual X display:
# each starts and shows its window, which looks exactly as its headless PNG;
# then one of its handlers is driven with xdotool and its effect checked (an
# event in the program's log and a part of the window that changed).
#   demos_xvfb.sh DEMOS_BUILD_DIR PNG_COMPARE
set -u
demos=$(cd "$1" && pwd)
png_compare=$2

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

current=""
fail() {
  echo "FAIL: $current: $*"
  echo "--- program output"; cat "$work/log" 2>/dev/null
  echo "--- program errors"; cat "$work/err" 2>/dev/null
  exit 1
}

deadline=$((SECONDS + 100))
wait_for() {  # TENTHS COMMAND...
  local tries=$1
  shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -le 0 ] && return 1
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
wait_for 100 test -s "$work/display" || { cat "$work/xvfb.err"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"
if command -v xdpyinfo >/dev/null; then
  wait_for 100 xdpyinfo >/dev/null 2>&1 || fail "the display $DISPLAY does not answer"
fi

# Where a control is: the program prints "# NAME at X Y size W H".
where() {
  sed -n "s/^# $1 at \([0-9]*\) \([0-9]*\) size \([0-9]*\) \([0-9]*\)\$/\1 \2 \3 \4/p" "$work/log"
}

# Asks the program for what its window shows.
dump() {
  local tries
  rm -f "$work/shown.png"
  kill -USR1 "$app_pid" || fail "the program has gone"
  wait_for 30 test -s "$work/shown.png" || fail "no picture dumped"
}

# check PROGRAM ACTION CONTROL EVENT CHANGED
#   ACTION click|arrow|pickN: a click in the middle of CONTROL, or near its far
#   end, or a click that opens a drop-down list and one on the list's row N
#   EVENT: the log line that must follow; CHANGED: a control whose part of the
#   window must then differ from the headless picture ("" for none)
check() {
  local program=$1 action=$2 control=$3 event=$4 changed=$5
  current=$program
  local exe="$demos/$program/$program"
  [ "$program" = sk_gallery ] && exe="$demos/gallery/sk_gallery"
  [ -x "$exe" ] || fail "no program at $exe"
  # The pointer stays out of the way until the handler is driven.
  xdotool mousemove 1023 767
  if [ "$program" = sk_gallery ]; then
    (cd "$work" && "$exe" --headless --out "$work/head" >/dev/null) || fail "no headless pictures"
  else
    mkdir -p "$work/head"
    "$exe" --headless --png "$work/head/$program.png" >/dev/null || fail "no headless picture"
  fi
  : >"$work/log"
  "$exe" --log --quit-after-ms 30000 --dump-on-signal "$work/shown.png" >"$work/log" 2>"$work/err" &
  app_pid=$!
  local wid
  wid=$(timeout 15 xdotool search --sync --onlyvisible --pid "$app_pid" 2>/dev/null | head -n1)
  [ -n "$wid" ] || fail "no window"
  wait_for 50 grep -q "^# " "$work/log" || fail "no layout lines"

  # The window shows what the headless run drew.
  local same=""
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    dump
    if "$png_compare" "$work/head/$program.png" "$work/shown.png" >"$work/cmp"; then same=1; break; fi
    sleep 0.1
  done
  [ -n "$same" ] || fail "the window differs from the headless picture: $(cat "$work/cmp")"

  if [ "$action" = none ]; then
    kill -TERM "$app_pid"; wait "$app_pid"; app_pid=""
    echo "ok: $program (starts and shows its headless picture)"
    return
  fi
  read -r x y w h < <(where "$control")
  local px=$((x + w / 2)) py=$((y + h / 2))
  [ "$action" = arrow ] && { if [ "$w" -ge "$h" ]; then px=$((x + w - 6)); else py=$((y + h - 6)); fi; }
  # A held press: arrows step a moment after the press, not on a click.
  xdotool mousemove --window "$wid" "$px" "$py" mousedown 1 sleep 0.1 mouseup 1 || fail "xdotool"
  # A drop-down list opened by that press (rows 12 pixels high): row N is chosen.
  if [ "${action#pick}" != "$action" ]; then
    sleep 0.3
    xdotool mousemove --window "$wid" "$px" $((y + h + 8 + 12 * ${action#pick})) click 1 || fail "xdotool"
  fi
  wait_for 100 grep -qx "$event" "$work/log" || fail "no \"$event\""
  if [ -n "$changed" ]; then
    read -r cx cy cw ch < <(where "$changed")
    local differs=""
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      dump
      if ! "$png_compare" "$work/head/$program.png" "$work/shown.png" "$cx" "$cy" "$cw" "$ch" >/dev/null; then
        differs=1
        break
      fi
      sleep 0.1
    done
    [ -n "$differs" ] || fail "$changed did not change after $event"
  fi

  kill -TERM "$app_pid"
  wait_for 100 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "did not end"
  wait "$app_pid"
  local rc=$?
  app_pid=""
  [ "$rc" -eq 0 ] || fail "ended with $rc"
  echo "ok: $program ($event, $changed)"
}

check skPushPadDemo click cmdTest "event cmdTest.Click" labEvent
check skShapePadDemo arrow vsbSpeed "event vsbSpeed.Change" labSpeed
check skTickToggleDemo click chkCycle "event chkCycle.Click" picPanel3
check skRadioToggleDemo click optSkin1 "event optSkin1.Click" optSkin0
check skVertScrollerDemo arrow vsb0 "event vsb0.Change" labChange0
check skHorzScrollerDemo arrow hsb0 "event hsb0.Change" labChange0
check skGroupPanelDemo click cmdToggle "event cmdToggle.Click" chkFirst
check skItemPanelDemo click skItemPanel1 "event skItemPanel1.Click" labText
check skCalendarDropDemo click dtpXP "event dtpXP.MouseInto" dtpXP
check skHintBalloonDemo click lstPlan "event lstPlan.Click" lstPlan
check skPatternFieldDemo pick5 cboFormat "event skPatternField1.Change" skPatternField1
check skDropFieldDemo click skDropField8 "event skDropField8.MouseInto" skDropField8
check skEditFieldDemo click txtHover2 "event txtHover2.MouseInto" txtHover2
check sk_gallery click skTickToggle_0 "event skTickToggle_0.Click" skTickToggle_0

# A program without a handler check above still starts and shows its picture.
for dir in "$demos"/sk*Demo; do
  name=$(basename "$dir")
  grep -q "^check $name " "$0" || check "$name" none "" "" ""
done
echo "PASS"
