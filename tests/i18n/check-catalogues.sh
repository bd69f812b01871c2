#!/usr/bin/env bash
# Checks the committed catalogues, and that they hold exactly the texts the code has today: the code's texts
# are extracted afresh into copies of them, as the update_translations target would.
#   check-catalogues.sh <build folder> <source folder> <lupdate> <Qt's GenerateLUpdateProject.cmake>
set -euo pipefail
build=$1 source=$2 lupdate=$3 generator=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/quillhaven-catalogues.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake -DIN_FILE="$build/.lupdate/quillhaven_core_project.cmake" -DOUT_FILE="$work/project.json" \
    -P "$generator"
committed=("$source"/i18n/quillhaven_*.ts)
current=()
for ts in "${committed[@]}"; do
    cp "$ts" "$work/"
    current+=("$work/$(basename "$ts")")
done
"$lupdate" -silent -no-obsolete -locations none -project "$work/project.json" -ts "${current[@]}" >/dev/null 2>&1

exec python3 "$(dirname "$0")/check_catalogues.py" "${committed[@]}" --current "${current[@]}"
