#!/usr/bin/env bash
# Walks the running program through a harness script in one variant, as tests/walk/run-walk.sh does, and checks
# the accessible tree of every page and popup the script shoots, read through the desktop's accessibility bus.
#   run-a11y.sh <program> <stand-in> <script> <output folder> <variant>
# Run it inside a private D-Bus session with a test keyring and tests/run-isolated.sh, as the walks run. It starts
# its own X server (the offscreen platform has no accessibility bridge) and the accessibility bus on that session.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

xvfb_pid=
launcher_pid=
cleanup() {
    for pid in $launcher_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the descriptor, so parallel runs never collide.
display_file=$(mktemp "${TMPDIR:-/tmp}/quillhaven-a11y-display.XXXXXX")
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$display_file" ] && break
    sleep 0.05
done
display=$(cat "$display_file")
rm -f "$display_file"
if [ -z "$display" ]; then
    echo "run-a11y: Xvfb did not start" >&2
    exit 1
fi
export DISPLAY=:$display

# The accessibility bus: D-Bus activation would start the launcher on first use, but starting it here makes its
# start part of this run, not of the first step that asks.
# Its registry daemon complains on stderr when the X server goes at the end; a launcher that fails shows as a
# program missing from the bus.
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
launcher_pid=$!

export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QUILLHAVEN_TEST_HOLD=1
# The Debian build of pyatspi, not whichever Python is first on the path.
/usr/bin/python3 "$here/a11y-walk.py" "$4" "$5" "$here/../walk/run-walk.sh" "$@"
