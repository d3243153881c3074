#!/usr/bin/env bash
# ./play.sh [options] [game]: builds the player, installing what it needs, and runs it.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

need_packages "${player_packages[@]}"
build release
exec "$project/build/release/mirabolt" "$@"
