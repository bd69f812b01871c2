#!/usr/bin/env bash
# Walks the running program through a harness script in one variant and checks the run.
#   run-walk.sh <program> <stand-in> <script> <output folder> <variant>
# The variant is <sample|empty>-<desktop|phone>-<light|dark>[-<language>]; without a language the program keeps
# its default. Run it inside tests/run-isolated.sh, which gives it a fresh home. It starts its own stand-in
# server, puts a step that sizes the window and sets the theme (and the language) before the script's own, and
# fails on a failed step, a warning, a [W], [C] or [F] line in the program's log or a non-zero exit. The output
# folder gets the screenshots, results.jsonl, the log and the program's output.
set -euo pipefail

program=$1 standin=$2 script=$3 out=$4 variant=$5
IFS=- read -r data size theme language <<<"$variant"
case $size in
    desktop) width=1280 height=820 ;;
    phone) width=390 height=844 ;;
    *) echo "run-walk: unknown size in variant $variant" >&2; exit 2 ;;
esac
case $data in
    sample) export QUILLHAVEN_SAMPLE_DATA=1 ;;
    empty) unset QUILLHAVEN_SAMPLE_DATA ;;
    *) echo "run-walk: unknown data in variant $variant" >&2; exit 2 ;;
esac
case $theme in
    light | dark) ;;
    *) echo "run-walk: unknown theme in variant $variant" >&2; exit 2 ;;
esac

work=$(mktemp -d "${TMPDIR:-/tmp}/quillhaven-walk.XXXXXX")
standin_pid=
cleanup() {
    if [ -n "$standin_pid" ]; then
        kill "$standin_pid" 2>/dev/null || true
        wait "$standin_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

rm -rf "$out"
mkdir -p "$out"

# The stand-in prints its address once it listens on a free port. The file exists before the stand-in starts:
# the background shell opens it only when it gets to run, and the first look must not find it missing.
: >"$work/standin.out"
"$standin" 0 >>"$work/standin.out" 2>&1 &
standin_pid=$!
server=
for _ in $(seq 100); do
    server=$(sed -n 's/^quillhaven-standin: serving //p' "$work/standin.out")
    [ -n "$server" ] && break
    if ! kill -0 "$standin_pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
if [ -z "$server" ]; then
    echo "run-walk: the stand-in did not start:" >&2
    cat "$work/standin.out" >&2
    exit 1
fi

case $language in
    "" | en | de | es | fr | hi | it | pt_BR) ;;
    *) echo "run-walk: unknown language in variant $variant" >&2; exit 2 ;;
esac

{
    printf 'win.width = %d;\nwin.height = %d;\nAppManager.settings.theme = "%s";\n' "$width" "$height" "$theme"
    [ -z "$language" ] || printf 'AppManager.settings.language = "%s";\n' "$language"
    printf 'true\n---\n'
    cat "$script"
} >"$work/script.txt"

export QUILLHAVEN_TEST_MODE=1
export QUILLHAVEN_TEST_SCRIPT="$work/script.txt"
export QUILLHAVEN_TEST_OUT="$out"
export QUILLHAVEN_SERVER_URL="$server"
export QUILLHAVEN_RATES_URL="$server"

started=$(date +%s.%N)
status=0
"$program" >"$out/output.txt" 2>&1 || status=$?
finished=$(date +%s.%N)

log=$(find "$HOME" -path '*/logs/quillhaven.log' -print -quit)
if [ -n "$log" ]; then
    cp "$log" "$out/quillhaven.log"
fi

failures=()
[ "$status" -eq 0 ] || failures+=("the program exited with $status")
if [ ! -s "$out/results.jsonl" ]; then
    failures+=("no results were written")
else
    grep -q '"ok":false' "$out/results.jsonl" && failures+=("a step failed")
    grep -q '"warning":' "$out/results.jsonl" && failures+=("a warning was logged during the walk")
fi
if [ -z "$log" ]; then
    failures+=("the program wrote no log")
elif grep -qE '^[0-9-]+ [0-9:.]+ \[[WCF]\] ' "$log"; then
    failures+=("the log holds warnings")
fi

awk -v variant="$variant" -v from="$started" -v to="$finished" 'BEGIN { printf "walk %s: %.1f s\n", variant, to - from }'
if [ ${#failures[@]} -gt 0 ]; then
    for failure in "${failures[@]}"; do
        echo "walk $variant failed: $failure" >&2
    done
    echo "--- results.jsonl" >&2
    cat "$out/results.jsonl" >&2 2>/dev/null || true
    echo "--- log warnings" >&2
    grep -E '\[[WCF]\] ' "$out/quillhaven.log" >&2 2>/dev/null || true
    echo "--- program output" >&2
    tail -n 40 "$out/output.txt" >&2
    exit 1
fi
