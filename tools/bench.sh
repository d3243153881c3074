#!/usr/bin/env bash
# tools/bench.sh: builds and runs every benchmark, and prints each figure beside its limit. Takes about a
# minute. Other work on the machine raises the figures, so only a benchmark that cannot run makes it fail.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

need_packages "${player_packages[@]}" "${bench_packages[@]}"
build bench mirabolt benchmarks window_benchmarks write_busy_game
exec python3 "$project/bench/report.py" "$project/build/bench"
