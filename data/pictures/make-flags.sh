#!/usr/bin/env bash
# Draws the two direction pictures of the vocabulary trainer with ImageMagick:
# flags.BMP (English -> German) and flags1.BMP (German -> English).
set -euo pipefail
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Germany: black, red, gold bands.
convert -size 40x8 xc:'#000000' -size 40x8 xc:'#DD0000' -size 40x8 xc:'#FFCE00' -append \
  -bordercolor '#404040' -border 1 "$tmp/de.png"

# United Kingdom: blue field, white and red diagonals, white and red cross.
convert -size 40x24 xc:'#012169' \
  -stroke white -strokewidth 5 -draw 'line 0,0 39,23' -draw 'line 0,23 39,0' \
  -stroke '#C8102E' -strokewidth 2 -draw 'line 0,0 39,23' -draw 'line 0,23 39,0' \
  -stroke none -fill white -draw 'rectangle 16,0 23,23' -draw 'rectangle 0,8 39,15' \
  -fill '#C8102E' -draw 'rectangle 18,0 21,23' -draw 'rectangle 0,10 39,13' \
  -bordercolor '#404040' -border 1 "$tmp/en.png"

convert -size 30x26 xc:'#D4D0C8' -fill '#000080' -stroke none \
  -draw 'rectangle 4,11 18,14' -draw 'polygon 18,6 26,12.5 18,19' "$tmp/arrow.png"

compose() {
  convert -size 4x26 xc:'#D4D0C8' "$1" "$tmp/arrow.png" "$2" -size 4x26 xc:'#D4D0C8' +append \
    -type truecolor "BMP3:$3"
}
compose "$tmp/en.png" "$tmp/de.png" flags.BMP
compose "$tmp/de.png" "$tmp/en.png" flags1.BMP
