#!/usr/bin/env bash
# ./play.sh [options] [game]: builds the player, installing what it needs, and plays the game.
# Without one it plays the sample game.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

# Whether any word is neither an option nor the number after one.
names_a_game() {
    local word after_option=false
    local slashed='^/([wfvszbd?]|windowed|fullscreen|version|help|smooth|zoom|border|depth)$'
    for word in "$@"; do
        if [[ $word == -* || $word =~ $slashed ]]; then
            after_option=true
        elif $after_option && [[ $word =~ ^[0-9]+$ ]]; then
            after_option=false
        else
            return 0
        fi
    done
    return 1
}

need_packages "${player_packages[@]}"
build release
names_a_game "$@" || set -- "$@" "$project/build/release/sample.rpg"
exec "$project/build/release/mirabolt" "$@"
