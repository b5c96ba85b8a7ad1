#!/usr/bin/env bash
# Without a display the showcase writes the form's picture and says where.
#   showcase_no_display.sh SK_SHOWCASE PNG_PIXEL
set -u
showcase=$1
png_pixel=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$showcase")
[ "$out" = "no display: wrote out/showcase.png" ] || { echo "FAIL: said \"$out\""; exit 1; }
test -s "$work/out/showcase.png" || { echo "FAIL: no out/showcase.png"; exit 1; }

out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 "$showcase" --png "$work/a/b.png")
[ "$out" = "no display: wrote $work/a/b.png" ] || { echo "FAIL: said \"$out\""; exit 1; }
# The re-skinned "Flat" button (16, 232) shows its normal ring at its corner.
corner=$("$png_pixel" "$work/a/b.png" 17 233)
[ "$corner" = "2E7D32" ] || { echo "FAIL: Flat's corner is $corner"; exit 1; }

env -u DISPLAY timeout 30 "$showcase" --bogus >/dev/null 2>&1
[ $? -eq 2 ] || { echo "FAIL: a wrong option must give the usage (2)"; exit 1; }
echo PASS
