#!/bin/sh
# Runs one test program in a fresh temporary home with fixed locale, time zone and the offscreen platform.
set -eu
root=$(mktemp -d "${TMPDIR:-/tmp}/quillhaven-test.XXXXXX")
trap 'rm -rf "$root"' EXIT INT TERM

export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache"
export XDG_RUNTIME_DIR="$root/runtime"
export XDG_DOCUMENTS_DIR="$root/documents"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$XDG_DOCUMENTS_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# Qt finds the Documents folder through the user-dirs file, not through the environment.
printf 'XDG_DOCUMENTS_DIR="%s"\n' "$XDG_DOCUMENTS_DIR" > "$XDG_CONFIG_HOME/user-dirs.dirs"

export LANG=C.UTF-8
export LC_ALL=C.UTF-8
export TZ="${QUILLHAVEN_TEST_TZ:-UTC}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export QUILLHAVEN_TEST_MODE=1
unset QUILLHAVEN_SAMPLE_DATA

"$@"
