#!/bin/sh
# Starts the real program under Xvfb, opens "DSC - Controller" with a mouse click and takes a
# screenshot; then opens the first distress guide from the "&DSC-Lösungen" menu with the keyboard
# and takes a second one (OUTPUT-guide.png). Fails when the window did not appear, the controller
# screen is not shown or no guide window with its red and blue lines came up.
# Usage: screenshot.sh PROGRAM XCLICK OUTPUT.png    (exit 77 = skipped: no Xvfb here)
set -eu
program=$1 xclick=$2 shot=$3
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not installed: skipped"; exit 77; }
command -v import >/dev/null 2>&1 || { echo "ImageMagick import not installed: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# The program keeps cdu.ini beside its data when it can: give it a folder of links to the
# program folder's files with a copy of cdu.ini, so the build tree stays untouched.
mkdir "$work/program"
for f in "$(dirname "$program")"/*; do ln -s "$f" "$work/program/"; done
rm -f "$work/program/cdu.ini"
[ ! -f "$(dirname "$program")/cdu.ini" ] || cp "$(dirname "$program")/cdu.ini" "$work/program/"
cat > "$work/session.sh" <<SESSION
#!/bin/sh
# A real window: the test suite itself runs on the offscreen platform.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work" HOME="$work"
export TESSARO_PROGRAM_FOLDER="$work/program" TESSARO_DATA_FOLDER="$work/data" TESSARO_CONFIG_FOLDER="$work/config"
"$program" > "$work/program.log" 2>&1 &
pid=\$!
sleep 3
kill -0 \$pid || { echo "the program ended at start"; cat "$work/program.log"; exit 1; }
# A 1024 x 768 window centred on 1280 x 1024: the first intro button.
"$xclick" 369 441 || { rc=\$?; kill \$pid; exit \$rc; }
sleep 2
import -window root "$shot"
# Alt+D drops the guide menu down; the second entry is the undesignated distress alert.
for stroke in Alt_L+d Down Down Return; do "$xclick" key \$stroke; sleep 1; done
sleep 1
import -window root "${shot%.png}-guide.png"
kill \$pid
SESSION
chmod +x "$work/session.sh"

rc=0
xvfb-run -a -s "-screen 0 1280x1024x24" "$work/session.sh" || rc=$?
[ "$rc" -ne 77 ] || { echo "no XTest library to click with: skipped"; exit 77; }
[ "$rc" -eq 0 ] || exit "$rc"
# The controller screen shows the silver display and the silver exercise bar.
silver=$(convert "$shot" -fill black +opaque "#C0C0C0" -fill white -opaque "#C0C0C0" \
  -format "%[fx:round(mean*w*h)]" info:)
echo "silver pixels: $silver (screenshot: $shot)"
[ "$silver" -gt 20000 ]
# The guide window adds red and blue text lines to the picture.
colour() {
  convert "$1" -fuzz 12% -fill black +opaque "$2" -fill white -opaque "$2" -format "%[fx:round(mean*w*h)]" info:
}
red=$(( $(colour "${shot%.png}-guide.png" "#FF0000") - $(colour "$shot" "#FF0000") ))
blue=$(( $(colour "${shot%.png}-guide.png" "#0000FF") - $(colour "$shot" "#0000FF") ))
echo "guide window: $red more red pixels, $blue more blue pixels (screenshot: ${shot%.png}-guide.png)"
[ "$red" -gt 150 ] && [ "$blue" -gt 150 ]
