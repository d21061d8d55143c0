#!/bin/sh
# Draws the launcher's icon, the demo menu's orange badge with its white box, at the
# sizes Windows shows (16 to 256 pixels), into launcher.ico beside this script.
# Needs ImageMagick. The icon is committed; run this only to change it.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Drawn large on a 256-pixel canvas and scaled down, so that every size is smooth.
convert -size 256x256 xc:none \
  -fill '#F3A541' -draw 'roundrectangle 8,8 247,247 48,48' \
  -fill none -stroke white -strokewidth 16 -draw 'stroke-linejoin round' \
  -draw 'stroke-linecap round' \
  -draw 'polygon 128,50 196,89 196,167 128,206 60,167 60,89' \
  -draw 'line 60,89 128,128' -draw 'line 128,128 196,89' \
  -draw 'line 128,128 128,206' \
  "$work/icon.png"
for size in 16 24 32 48 256; do
  convert "$work/icon.png" -resize "${size}x${size}" -depth 8 "$work/icon-$size.png"
done
convert "$work/icon-16.png" "$work/icon-24.png" "$work/icon-32.png" "$work/icon-48.png" \
  "$work/icon-256.png" launcher.ico
echo "make-icon: wrote $(pwd)/launcher.ico"
