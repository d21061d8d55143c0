#!/bin/sh
# Installs what is missing, builds the launcher and the benchmarks in build-bench
# (Release) and the Windows launchers (scripts/build-windows.sh), runs every benchmark
# on a virtual display of its own, the Windows ones under Wine, and prints a table.
# Each figure is a ratio of two things measured side by side in this run, so that a
# busy machine slows both sides alike; the designer's drag step alone is a time, as it
# is held to a frame at 60 Hz. Exits 1 when a figure misses its target.
#
#   scripts/bench.sh [ROWS]
# ROWS is "all" (the default), or "opening" for the designer's opening against the
# preview alone, on Linux and under Wine, which builds and runs only what those need.
# BENCH_REPETITIONS (default 20) sets the timed runs of each program; BENCH_LAUNCHER
# names another launcher binary to measure instead of the one built here, such as one
# built from an older commit.
set -eu
cd "$(dirname "$0")/.."
. scripts/lib.sh
BUILD=$ROOT/build-bench
WORK=$BUILD/bench-run
REPETITIONS=${BENCH_REPETITIONS:-20}
if [ "${1:-}" = "--measure" ]; then ROWS=${2:-all}; else ROWS=${1:-all}; fi
case $ROWS in
  all)
    LINUX_TARGETS="launcher example_demo loadinfo_benchmark picture_shapes_benchmark floor_window \
      xlib_floor_window first_frame on_virtual_display win32_floor_window menutool designer_drag_benchmark"
    ;;
  opening) LINUX_TARGETS="first_frame on_virtual_display menutool" ;;
  *)
    echo "usage: scripts/bench.sh [all|opening]" >&2
    exit 2
    ;;
esac

if [ "${1:-}" != "--measure" ]; then
  # yad is what the launcher is compared with; it stays off the test machines.
  scripts/install-deps.sh linux windows yad
  mkdir -p "$WORK"
  echo "== building in $BUILD (log: $WORK/build.log)"
  { build_linux "$BUILD" "$LINUX_TARGETS" -DCMAKE_BUILD_TYPE=Release -DLAUNCHER_BENCH=ON \
      -DLAUNCHER_TESTS=OFF && scripts/build-windows.sh -DLAUNCHER_BENCH=ON; } >"$WORK/build.log" 2>&1 ||
    { cat "$WORK/build.log"; exit 1; }
  # Each test medium gets a volume of its own, in a mount namespace of its own, and
  # the run a display of its own.
  exec "$BUILD/bench/on_virtual_display" scripts/private-volume.sh "$0" --measure "$ROWS"
fi
LOAD_BEFORE=$(cut -d' ' -f1-3 /proc/loadavg)

BENCH=$BUILD/bench
DEMO=$BUILD/demo
cd "$WORK"
rm -f results.txt ./*.ppm ./*.png

# The demo's picture, as its readable description names it from the medium's root.
PICTURE=$(sed -n 's/^BackGroundPic=[\\/]*//p' "$ROOT/examples/demo/install.txt" | tr -d '\r' |
  tr '\\' '/')
CAPTION=$(sed -n 's/^Caption=//p' "$ROOT/examples/demo/install.txt" | tr -d '\r')
if [ "$ROWS" = all ] && { [ -z "$PICTURE" ] || [ ! -f "$DEMO/$PICTURE" ]; }; then
  echo "bench: the demo has no background picture ($DEMO/$PICTURE)" >&2
  exit 1
fi

# A 24-megapixel photo-like picture, with its colour at half resolution both ways as
# cameras and phones store photos; made once, as making it takes a while.
BIG_PICTURE=$BUILD/bench-6000x4000-420-q90.jpg
if [ ! -f "$BIG_PICTURE" ]; then
  echo "== making a 24-megapixel picture"
  convert -size 6000x4000 -seed 7 plasma:fractal -sampling-factor 2x2 -quality 90 \
    "jpg:$BIG_PICTURE.part"
  mv "$BIG_PICTURE.part" "$BIG_PICTURE"
fi

# make_medium FOLDER PICTURE: the demo medium with the launcher at its root and
# PICTURE as its background, on a volume of its own.
make_medium() {
  mkdir -p "$1"
  mount -t tmpfs bench-medium "$1"
  cp -a "$DEMO/." "$1/"
  cp "$2" "$1/$PICTURE"
  cp "${BENCH_LAUNCHER:-$BUILD/src/shell/launcher}" "$1/launcher"
}
if [ "$ROWS" = all ]; then
  make_medium "$WORK/demo" "$DEMO/$PICTURE"
  make_medium "$WORK/big" "$BIG_PICTURE"
fi

# make_buttons_medium FOLDER [pictures]: the demo medium with a menu of 20 push buttons,
# 4 across and 5 down, over its picture; with "pictures", each drawn from half-transparent
# pictures of its three states.
make_buttons_medium() {
  make_medium "$1" "$DEMO/$PICTURE"
  mkdir -p "$1/b"
  convert -size 120x40 xc:'#3060c0c0' "PNG32:$1/b/normal.png"
  convert -size 120x40 xc:'#4080e0c0' "PNG32:$1/b/hover.png"
  convert -size 120x40 xc:'#204080c0' "PNG32:$1/b/pressed.png"
  # The texts go through the environment: awk -v would take their backslashes as escapes.
  MENU_CAPTION=$CAPTION MENU_PICTURE=$(echo "$PICTURE" | tr '/' '\\') awk -v pictures="${2:-}" 'BEGIN {
    printf "[MainForm]\nCaption=%s\nBackGroundPic=\\%s\nButtonCount=20\n", ENVIRON["MENU_CAPTION"],
      ENVIRON["MENU_PICTURE"]
    for (i = 0; i < 20; i++)
      printf "Button%d=0,%d,%d,120,40,Button %d\n", i + 1, 40 + int(i / 4) * 55, 20 + (i % 4) * 128, i + 1
    if (pictures == "") exit
    print "[Style]"
    for (i = 1; i <= 20; i++)
      printf "Picture%d=\\b\\normal.png\nHoverPicture%d=\\b\\hover.png\nPressedPicture%d=\\b\\pressed.png\n", i, i, i
  }' >"$1/install.txt"
  "$BUILD/tools/menutool" pack "$1/install.txt" "$1/install.ini"
}
if [ "$ROWS" = all ]; then
  make_buttons_medium "$WORK/plain20"
  make_buttons_medium "$WORK/pictures20" pictures
fi

# A menu folder for the designer, on a volume of its own: 200 controls, push buttons
# and click areas by turns, 20 across and 10 down, over the 24-megapixel picture, as
# readable text (which the designer and the preview both take).
DESIGN=$WORK/design
mkdir -p "$DESIGN"
mount -t tmpfs bench-design "$DESIGN"
mkdir "$DESIGN/setup"
cp "$BIG_PICTURE" "$DESIGN/back.jpg"
: >"$DESIGN/readme.txt"
: >"$DESIGN/setup/setup.sh"
awk 'BEGIN {
  print "[MainForm]\nCaption=Two hundred controls\nBackGroundPic=\\back.jpg\nButtonCount=200"
  for (i = 0; i < 200; i++) {
    left = 4 + (i % 20) * 26
    top = 4 + int(i / 20) * 33
    if (i % 2 == 0) printf "Button%d=2,%d,%d,22,26,B%d,\\setup\\setup.sh\n", i + 1, top, left, i + 1
    else printf "Button%d=3,%d,%d,22,26,@@@,\\readme.txt\n", i + 1, top, left
  }
}' >"$DESIGN/install.txt"

# The pointer rests in a corner that no centred window covers, so no window gets
# the focus or a hint.
xdotool mousemove 1023 767

# The Windows launcher and its floor run under Wine from the demo medium as drive D:,
# in a prefix kept in the build folder (made on the first run, which takes a while)
# with one wineserver for the whole run. Wine's default managed mode gives X windows
# of the client area alone, as the Linux programs' are. Wine's output goes to
# /dev/null: its servers would keep a pipe to this script open.
. "$ROOT/cmake/wine-env.sh"
use_wine_prefix "$BUILD/wine-prefix"
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1
trap 'wineserver -k >/dev/null 2>&1' EXIT
wineboot -i >/dev/null 2>&1
if [ "$ROWS" = all ]; then
  ln -sfn "$WORK/demo" "$WINEPREFIX/dosdevices/d:"
  cp "$WINDOWS_BUILD/x86_64/launcher.exe" "$BENCH/win32_floor_window.exe" "$WORK/demo/"
fi
WINDOWS_PICTURE="D:\\$(echo "$PICTURE" | tr '/' '\\')"

# probe MODE NAME PROGRAM...: first_frame saving or matching the frame of NAME.
probe() {
  mode=$1
  name=$2
  shift 2
  "$BENCH/first_frame" "--$mode" "$WORK/$name.ppm" -- "$@"
}

# The demo's buttons as yad buttons, in the order of the description.
yad_buttons() {
  awk -F, '/^Button[0-9]+=/ { sub(/\r$/, ""); if ($6 != "@@@") print $6 }' \
    "$ROOT/examples/demo/install.txt"
}

# sh -c "$QUIET_WINE" sh PROGRAM [ARGUMENT...] runs a Windows program with its output
# to /dev/null; the shell execs into Wine, so the probe's child is the program itself.
QUIET_WINE='exec wine "$@" >/dev/null 2>&1'
# The same for menutool, whose preview notes on stderr that the folder has no stored
# description beside its text.
QUIET='exec "$@" 2>/dev/null'

# run NAME MODE: one run of the program of that name under the probe.
run() {
  case $1 in
    floor) (cd "$WORK/demo" && probe "$2" floor "$BENCH/floor_window" "$PICTURE") ;;
    xlib_floor)
      (cd "$WORK/demo" && probe "$2" xlib_floor "$BENCH/xlib_floor_window" "$PICTURE" "$CAPTION")
      ;;
    launcher) (cd "$WORK/demo" && probe "$2" launcher ./launcher) ;;
    big) (cd "$WORK/big" && probe "$2" big ./launcher) ;;
    plain20) (cd "$WORK/plain20" && probe "$2" plain20 ./launcher) ;;
    pictures20) (cd "$WORK/pictures20" && probe "$2" pictures20 ./launcher) ;;
    design) probe "$2" design sh -c "$QUIET" sh "$BUILD/tools/menutool" design "$DESIGN" ;;
    preview) probe "$2" preview sh -c "$QUIET" sh "$BUILD/tools/menutool" preview "$DESIGN" ;;
    # Wine takes the Unix root as drive Z:.
    wine_design) probe "$2" wine_design sh -c "$QUIET_WINE" sh "$WINDOWS_MENUTOOL" design "Z:$DESIGN" ;;
    wine_preview)
      probe "$2" wine_preview sh -c "$QUIET_WINE" sh "$WINDOWS_MENUTOOL" preview "Z:$DESIGN"
      ;;
    wine_launcher)
      (cd "$WORK/demo" && probe "$2" wine_launcher sh -c "$QUIET_WINE" sh 'D:\launcher.exe')
      ;;
    wine_floor)
      (cd "$WORK/demo" &&
        probe "$2" wine_floor sh -c "$QUIET_WINE" sh 'D:\win32_floor_window.exe' "$WINDOWS_PICTURE")
      ;;
    yad)
      set -- "$2" yad yad "--title=$CAPTION" "--image=$PICTURE" --fixed --center
      code=2
      while IFS= read -r caption; do
        set -- "$@" "--button=$caption:$code"
        code=$((code + 1))
      done <<EOF
$(yad_buttons)
EOF
      # GTK need not look for an accessibility bus, which no session runs here: yad's
      # best time, about 10 ms less.
      (cd "$WORK/demo" && NO_AT_BRIDGE=1 probe "$@")
      ;;
  esac
}

WINDOWS_MENUTOOL=$WINDOWS_BUILD/x86_64/menutool.exe
PROGRAMS="launcher floor xlib_floor yad big plain20 pictures20 design preview wine_launcher wine_floor
  wine_design wine_preview"
[ "$ROWS" = all ] || PROGRAMS="design preview wine_design wine_preview"
echo "== settled frames of each program (pictures in $WORK)"
for program in $PROGRAMS; do
  run "$program" save >/dev/null
  convert "$program.ppm" "$program.png"
  run "$program" match >/dev/null # a warm-up run, not counted
done

echo "== $REPETITIONS timed runs of each program, interleaved"
order=$PROGRAMS
count=0
while [ $count -lt "$REPETITIONS" ]; do
  for program in $order; do
    line=$(run "$program" match)
    echo "$program $line" | sed 's/milliseconds=//; s/peak_kb=//' >>results.txt
  done
  order="${order#* } ${order%% *}"
  count=$((count + 1))
done

# The machine's load as the timed runs end, beside the one as they began.
LOAD_AFTER=$(cut -d' ' -f1-3 /proc/loadavg)
MACHINE="Machine: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1), $(nproc) cores,\
 Linux $(uname -r); load average $LOAD_BEFORE before the runs, $LOAD_AFTER after"

if [ "$ROWS" = all ]; then
  echo "== the loader on descriptions of 10, 1,000 and 100,000 entries"
  # The repetitions of the three sizes are interleaved, so that they are measured side
  # by side like the programs above.
  "$BENCH/loadinfo_benchmark" --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >loadinfo.csv 2>/dev/null

  echo "== 200 steps of two drags in the designer, of one control and of 20"
  "$BENCH/designer_drag_benchmark" "$DESIGN" >designer_drag.txt
  echo "== the same drags in the Windows designer under Wine"
  # To a file, never a pipe, which Wine's servers would keep open; its lines end in CRLF.
  wine "$WINDOWS_BUILD/x86_64/bench/win32_designer_drag_benchmark.exe" "Z:$DESIGN" \
    >wine_designer_drag.crlf 2>/dev/null
  tr -d '\r' <wine_designer_drag.crlf >wine_designer_drag.txt

  echo "== pictures of the most pixels allowed, in an ordinary shape and one or two pixels thin"
  "$BENCH/picture_shapes_benchmark" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true --benchmark_format=csv >picture_shapes.csv 2>/dev/null
fi

# median NAME COLUMN: the median of a column (2 time, 3 memory) of one program's runs.
median() {
  awk -v name="$1" -v column="$2" '$1 == name { print $column }' results.txt | sort -g |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# loadinfo ENTRIES [COLUMN]: the best time of one load in milliseconds, real time
# (column 3) or processor time (column 4). The best, not the median: the largest
# description is bound by memory, which the other programs on a shared machine slow
# down, while the smaller ones stay in the caches.
loadinfo() {
  awk -F, -v name="\"LoadInfo/$1_min\"" -v column="${2:-3}" '$1 == name { print $column }' \
    loadinfo.csv
}

# picture_shape WIDTH HEIGHT: the best time in milliseconds to load a picture of that
# shape and stretch it to the window.
picture_shape() {
  awk -F, -v name="\"ShowPicture/width:$1/height:$2/iterations:1_min\"" '$1 == name { print $3 }' \
    picture_shapes.csv
}
# The slowest of the thin shapes.
thinnest_picture() {
  for shape in "40000000 1" "20000000 2" "1 40000000" "2 20000000"; do
    # shellcheck disable=SC2086
    picture_shape $shape
  done | sort -g | tail -n 1
}

# designer_drag NAME [FILE]: a figure of the drag benchmark's line, such as single_ms;
# of the Linux designer's, or of the one in FILE.
designer_drag() { tr ' ' '\n' <"${2:-designer_drag.txt}" | sed -n "s/^$1=//p"; }

MISSED=0
# figure TITLE MEASURED VALUE RELATION TARGET: one row of the table.
figure() {
  verdict=$(awk -v value="$3" -v relation="$4" -v target="$5" 'BEGIN {
    pass = (relation == "<") ? value < target : value <= target
    print pass ? "PASS" : "MISS" }')
  [ "$verdict" = PASS ] || MISSED=1
  printf '%-44s %-26s %8s  %-2s %-6s %s\n' "$1" "$2" "$3" "$4" "$5" "$verdict"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# pair A B UNIT DECIMALS: "A / B UNIT", rounded.
pair() { awk -v a="$1" -v b="$2" -v u="$3" -v d="$4" 'BEGIN { printf "%." d "f / %." d "f %s", a, b, u }'; }
# stripped_kib ARCH: the size in KiB of that Windows launcher, stripped.
stripped_kib() {
  "$1-w64-mingw32-strip" -o "$WORK/launcher-$1.exe" "$WINDOWS_BUILD/$1/launcher.exe"
  awk -v bytes="$(wc -c <"$WORK/launcher-$1.exe")" 'BEGIN { printf "%.0f", bytes / 1024 }'
}
mib() { awk -v kib="$1" 'BEGIN { printf "%.2f", kib / 1024 }'; }
per_tenfold() { awk -v a="$1" -v b="$2" -v steps="$3" 'BEGIN { printf "%.2f", (a / b) ^ (1 / steps) }'; }

# The designer's opening against the preview, on Linux and under Wine.
opening_rows() {
  figure "Designer open / preview, 200 controls" "$(pair "$DESIGN_OPEN" "$PREVIEW_OPEN" ms 1)" \
    "$(ratio "$DESIGN_OPEN" "$PREVIEW_OPEN")" "<=" 1.5
  figure "Designer under Wine: open / preview" \
    "$(pair "$WINE_DESIGN_OPEN" "$WINE_PREVIEW_OPEN" ms 1)" \
    "$(ratio "$WINE_DESIGN_OPEN" "$WINE_PREVIEW_OPEN")" "<=" 1.5
}

if [ "$ROWS" = opening ]; then
  DESIGN_OPEN=$(median design 2)
  PREVIEW_OPEN=$(median preview 2)
  WINE_DESIGN_OPEN=$(median wine_design 2)
  WINE_PREVIEW_OPEN=$(median wine_preview 2)
  echo
  echo "$MACHINE; $REPETITIONS runs of each program, medians"
  printf '%-44s %-26s %8s  %-9s %s\n' "Figure" "Measured" "Ratio" "Target" "Result"
  opening_rows
  echo "(peak memory of the designer $(median design 3) kB and the preview $(median preview 3) kB)"
  exit $MISSED
fi

LAUNCHER=$(median launcher 2)
FLOOR=$(median floor 2)
XLIB_FLOOR=$(median xlib_floor 2)
YAD=$(median yad 2)
BIG=$(median big 2)
PLAIN20=$(median plain20 2)
PICTURES20=$(median pictures20 2)
LAUNCHER_KB=$(median launcher 3)
BIG_KB=$(median big 3)
WINE_LAUNCHER=$(median wine_launcher 2)
WINE_FLOOR=$(median wine_floor 2)
LOAD10=$(loadinfo 10)
LOAD1000=$(loadinfo 1000)
LOAD100000=$(loadinfo 100000)
ORDINARY_PICTURE=$(picture_shape 8000 5000)
THIN_PICTURE=$(thinnest_picture)
DESIGN_OPEN=$(median design 2)
PREVIEW_OPEN=$(median preview 2)
DRAG_SINGLE=$(designer_drag single_ms)
DRAG_GROUP=$(designer_drag group_ms)
DRAG_SLOWER=$(awk -v a="$DRAG_SINGLE" -v b="$DRAG_GROUP" 'BEGIN { print (a > b) ? a : b }')
WINE_DESIGN_OPEN=$(median wine_design 2)
WINE_PREVIEW_OPEN=$(median wine_preview 2)
WINE_DRAG_SINGLE=$(designer_drag single_ms wine_designer_drag.txt)
WINE_DRAG_GROUP=$(designer_drag group_ms wine_designer_drag.txt)
WINE_DRAG_SLOWER=$(awk -v a="$WINE_DRAG_SINGLE" -v b="$WINE_DRAG_GROUP" \
  'BEGIN { print (a > b) ? a : b }')

echo
echo "$MACHINE; $REPETITIONS runs of each program, medians; loader: best of 10"
printf '%-44s %-26s %8s  %-9s %s\n' "Figure" "Measured" "Ratio" "Target" "Result"
figure "Start-up: launcher / minimal FLTK window" "$(pair "$LAUNCHER" "$FLOOR" ms 1)" \
  "$(ratio "$LAUNCHER" "$FLOOR")" "<=" 1.15
figure "Start-up: launcher / Xlib window" "$(pair "$LAUNCHER" "$XLIB_FLOOR" ms 1)" \
  "$(ratio "$LAUNCHER" "$XLIB_FLOOR")" "<=" 1.2
figure "Start-up: launcher / yad" "$(pair "$LAUNCHER" "$YAD" ms 1)" "$(ratio "$LAUNCHER" "$YAD")" "<" 1
figure "Start-up: 24 MP background / demo picture" "$(pair "$BIG" "$LAUNCHER" ms 1)" \
  "$(ratio "$BIG" "$LAUNCHER")" "<=" 2
figure "Start-up: 20 picture buttons / 20 plain" "$(pair "$PICTURES20" "$PLAIN20" ms 1)" \
  "$(ratio "$PICTURES20" "$PLAIN20")" "<=" 1.2
figure "Start-up under Wine: launcher / Win32 window" "$(pair "$WINE_LAUNCHER" "$WINE_FLOOR" ms 1)" \
  "$(ratio "$WINE_LAUNCHER" "$WINE_FLOOR")" "<=" 1.2
for arch in x86_64 i686; do
  kib=$(stripped_kib $arch)
  figure "Size: launcher.exe $arch, stripped, MiB" "$kib KiB" "$(mib "$kib")" "<=" 1
done
figure "LoadInfo 10 -> 1,000 entries, per tenfold" "$(pair "$LOAD1000" "$LOAD10" ms 2)" \
  "$(per_tenfold "$LOAD1000" "$LOAD10" 2)" "<=" 11
figure "LoadInfo 1,000 -> 100,000, per tenfold" "$(pair "$LOAD100000" "$LOAD1000" ms 2)" \
  "$(per_tenfold "$LOAD100000" "$LOAD1000" 2)" "<=" 11
figure "LoadInfo 100,000 entries, seconds" "$(awk -v t="$LOAD100000" 'BEGIN { printf "%.1f ms", t }')" \
  "$(awk -v t="$LOAD100000" 'BEGIN { printf "%.3f", t / 1000 }')" "<" 1
figure "40 MP picture: thinnest shape / 8000 x 5000" "$(pair "$THIN_PICTURE" "$ORDINARY_PICTURE" ms 0)" \
  "$(ratio "$THIN_PICTURE" "$ORDINARY_PICTURE")" "<=" 2
figure "Designer drag step, ms: 1 / 20 controls" "$(pair "$DRAG_SINGLE" "$DRAG_GROUP" ms 2)" \
  "$DRAG_SLOWER" "<=" 16
figure "Designer under Wine: drag step, 1 / 20" "$(pair "$WINE_DRAG_SINGLE" "$WINE_DRAG_GROUP" ms 2)" \
  "$WINE_DRAG_SLOWER" "<=" 16
opening_rows
figure "Peak memory: 24 MP background / demo" "$(pair "$BIG_KB" "$LAUNCHER_KB" kB 0)" \
  "$(ratio "$BIG_KB" "$LAUNCHER_KB")" "<=" 2
echo "(peak memory of the FLTK window $(median floor 3) kB, of yad $(median yad 3) kB;" \
  "of the designer $(median design 3) kB and the preview $(median preview 3) kB;" \
  "letting go of a drag $(designer_drag single_release_ms) ms," \
  "under Wine $(designer_drag single_release_ms wine_designer_drag.txt) ms;" \
  "the loader's processor time alone grows $(per_tenfold "$(loadinfo 100000 4)" \
  "$(loadinfo 1000 4)" 2) times per tenfold from 1,000 to 100,000 entries)"
exit $MISSED
