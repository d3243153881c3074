#!/usr/bin/env bash
# Checks the layout of every source file, the order of the folders, and the player with clang-tidy.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

need_packages "${player_packages[@]}" "${lint_packages[@]}"
cd "$project"

find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror

folders=(engine/base engine/backend engine/graphics engine/input engine/audio
         gamedata slices browser script world menus battle gameloop commands)
for ((i = 0; i < ${#folders[@]} - 1; ++i)); do
    above=$(IFS='|' && echo "${folders[*]:i+1}")
    if grep -rnE "#include \"($above)/" "src/${folders[i]}"; then
        echo "src/${folders[i]} includes a folder that comes after it" >&2
        exit 1
    fi
done

build release
find src -name '*.cpp' -print0 | xargs -0 -n 4 -P "$(nproc)" clang-tidy -p build/release --quiet 2>&1 |
    sed -E '/^[0-9]+ warnings? generated\.$/d'
echo "Format and lint are clean."
