#!/usr/bin/env bash
# Runs the window program on a virtual display (Xvfb: no window manager) with
# SDL's dummy sound driver (no sound device), and once its first frame is
# shown ends it by a quit signal, as the end of a session does. It must then
# end by itself, with status 0 and no report of a sanitizer: in a sanitizer
# build the leak checker runs at its exit, taking leak-suppressions.txt for the
# system libraries' own leaks. A few seconds; under a minute in any build.
#   check_window_run.sh PROGRAM
# In a cross build the program is started through the emulator whose words
# PERCH_EMULATOR holds.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "check_window_run: $*" >&2
  cat "$work/err" >&2 2>/dev/null || true
  exit 1
}

export SDL_AUDIODRIVER=dummy
export LSAN_OPTIONS="suppressions=$here/leak-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export PERCH_PROGRAM=$1 PERCH_WORK=$work PERCH_EMULATOR=${PERCH_EMULATOR:-}
xvfb-run -a bash -c '
  read -ra emulator <<<"$PERCH_EMULATOR"
  "${emulator[@]}" "$PERCH_PROGRAM" --verbose --data "$PERCH_WORK/data" >"$PERCH_WORK/out" 2>"$PERCH_WORK/err" &
  program=$!
  # Tenths of a second: a minute for the first frame, then a minute to end.
  for ((tenth = 0; tenth < 600; tenth++)); do
    grep -q "window: the first frame is shown" "$PERCH_WORK/err" && break
    kill -0 $program 2>/dev/null || break
    sleep 0.1
  done
  kill -TERM $program 2>/dev/null || true
  for ((tenth = 0; tenth < 600; tenth++)); do
    kill -0 $program 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL $program 2>/dev/null && echo "still running a minute after the signal" >"$PERCH_WORK/hung"
  status=0
  wait $program || status=$?
  echo $status >"$PERCH_WORK/status"
'
[[ -f "$work/hung" ]] && fail "$(cat "$work/hung")"
grep -q "window: the first frame is shown" "$work/err" || fail "no frame was shown"
status=$(cat "$work/status")
[[ "$status" == 0 ]] || fail "the program ended with status $status"
if grep -q "Sanitizer\|runtime error" "$work/err"; then fail "a sanitizer reported"; fi
echo "check_window_run: shown, closed by a quit signal and ended cleanly"
