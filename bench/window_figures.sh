#!/bin/bash
# The release game in a window on $DISPLAY (run it under Xvfb:
#   Xvfb :57 -screen 0 720x1280x24 & DISPLAY=:57 bench/window_figures.sh menu 12):
# the share of a core it takes (all its threads, and its main thread alone),
# frames presented a second, resident memory and start to first drawn frame.
# `menu` looks at the main menu; `play` presses Play and taps every 0.45 s.
# Needs xdotool; the frame count needs perf and root (a probe on SDL_RenderPresent).
set -euo pipefail
mode=${1:-menu}
seconds=${2:-12}
root=$(cd "$(dirname "$0")/.." && pwd)
game=$root/build/release/spinbolt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A data folder in which the privacy consent is already given.
printf 'press AcceptPrivacyButton\nwait 1\nquit\n' >"$work/consent.txt"
"$game" --headless --script "$work/consent.txt" --data-dir "$work/data" --seed 3 --offline \
  2>/dev/null >/dev/null

sdl=$(ldd "$game" | awk '/libSDL2-2.0/{print $3}')
probe=
added=
if perf probe -l 2>/dev/null | grep -q probe_libSDL2:SDL_RenderPresent; then
  probe=probe_libSDL2:SDL_RenderPresent
elif perf probe -q -x "$sdl" SDL_RenderPresent 2>/dev/null; then
  probe=probe_libSDL2:SDL_RenderPresent
  added=yes
fi

"$game" --data-dir "$work/data" --seed 3 --offline --ads nofill 2>"$work/log.txt" >/dev/null &
pid=$!
tapper=
finish() {
  [ -n "$tapper" ] && kill "$tapper" 2>/dev/null
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
  [ -n "$added" ] && perf probe -q -d "$probe" 2>/dev/null
  return 0
}
trap 'finish; rm -rf "$work"' EXIT
sleep 2.5
window=$(xdotool search --name Spinbolt | head -1)
if [ "$mode" = play ]; then
  # The Play button of the 450 x 800 window, then the play field above the crossbow.
  xdotool mousemove --window "$window" 225 519 click 1
  sleep 1.5
  (while true; do
    xdotool mousemove --window "$window" 225 450 click 1
    sleep 0.45
  done) &
  tapper=$!
fi

ticks() { awk '{print $14 + $15}' "$1"; }
all0=$(ticks /proc/$pid/stat)
main0=$(ticks /proc/$pid/task/$pid/stat)
start=$(date +%s.%N)
if [ -n "$probe" ]; then
  perf stat -x, -e "$probe" -p "$pid" -o "$work/presents.txt" -- sleep "$seconds"
else
  sleep "$seconds"
fi
end=$(date +%s.%N)
all1=$(ticks /proc/$pid/stat)
main1=$(ticks /proc/$pid/task/$pid/stat)
hz=$(getconf CLK_TCK)
elapsed=$(echo "$end - $start" | bc -l)
printf '%s: %.0f %% of a core (main thread %.0f %%)' "$mode" \
  "$(echo "100 * ($all1 - $all0) / $hz / $elapsed" | bc -l)" \
  "$(echo "100 * ($main1 - $main0) / $hz / $elapsed" | bc -l)"
if [ -n "$probe" ]; then
  printf ', %.1f frames a second' "$(echo "$(grep -o '^[0-9]*' "$work/presents.txt") / $elapsed" | bc -l)"
fi
printf ', %s MB resident, %s\n' "$(awk '/VmRSS/{printf "%.0f", $2 / 1024}' /proc/$pid/status)" \
  "$(grep -o 'first frame drawn [0-9]* ms after start' "$work/log.txt" || echo 'no first frame logged')"
