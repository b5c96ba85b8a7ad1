#!/usr/bin/env bash
# Without a display the gallery writes the picture of every program and its
# own, and says where.
set -u
gallery=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$(cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$gallery" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || { echo "FAIL: exit $rc: $out"; exit 1; }
echo "$out" | grep -q "^no display: wrote [0-9]* pictures to out/ (the gallery: out/sk_gallery.png)$" \
  || { echo "FAIL: said: $out"; exit 1; }
n=$(ls "$work"/out/*.png | wc -l)
said=$(echo "$out" | sed -n 's/^no display: wrote \([0-9]*\) pictures.*/\1/p')
[ "$n" -eq "$said" ] || { echo "FAIL: $n files, said $said"; exit 1; }
for f in sk_gallery skPushPadDemo skTickToggleDemo skGroupPanelDemo; do
  [ -s "$work/out/$f.png" ] || { echo "FAIL: no out/$f.png"; exit 1; }
done
echo "PASS: $out"
