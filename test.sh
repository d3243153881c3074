#!/usr/bin/env bash
# ./test.sh [ctest options]: builds the tests with the sanitizers, installing what they need, and runs them.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

need_packages "${player_packages[@]}" "${test_packages[@]}"
build sanitize
cd "$project"
exec ctest --preset sanitize --parallel "$(nproc)" "$@"
