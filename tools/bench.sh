#!/usr/bin/env bash
# tools/bench.sh: builds and runs every benchmark, and prints each figure beside its limit. Takes about a
# minute, and fails if a limit is missed.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

need_packages "${player_packages[@]}" "${bench_packages[@]}"
build bench mirabolt benchmarks window_benchmarks write_busy_game
exec python3 "$project/bench/report.py" "$project/build/bench"
