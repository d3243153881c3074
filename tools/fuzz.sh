#!/usr/bin/env bash
# tools/fuzz.sh                       builds the fuzzers and runs each briefly, with a fixed seed
# tools/fuzz.sh SECONDS [TARGET...]   runs them that long, going on from what earlier runs have learned
#
# An input that finds something is left in build/fuzz/findings; `build/fuzz/fuzz_TARGET FILE` plays it again.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

# Target, inputs in a brief run, longest input.
table="
whole_game        70   400
saved_game        60   240
script_commands   60  3072
script_file      300  1024
slice_file      1500  2048
bmp             2000  2048
lump_archive    2000  1024
zum              500   256
"

seconds=${1:-}
wanted=" ${*:2} "

need_packages "${player_packages[@]}" "${fuzz_packages[@]}"
build fuzz fuzzers
cd "$project/build/fuzz"
rm -rf brief
mkdir -p findings logs

fuzz() {
    local target=$1 runs=$2 longest=$3 corpus limits
    if [[ -n $seconds ]]; then
        corpus=corpus/$target limits=(-max_total_time="$seconds")
    else
        corpus=brief/$target limits=(-runs="$runs" -seed=1)
    fi
    mkdir -p "$corpus"
    if "./fuzz_$target" "$PWD/$corpus" "$PWD/seeds/$target" "${limits[@]}" -max_len="$longest" -timeout=60 \
        -rss_limit_mb=2048 -malloc_limit_mb=256 -close_fd_mask=1 \
        -artifact_prefix="$PWD/findings/$target-" 2>"logs/$target.log"; then
        printf '%-16s %s\n' "$target" "$(grep '^Done' "logs/$target.log")"
    else
        tail -n 60 "logs/$target.log"
        echo "$target has found something: see build/fuzz/logs/$target.log"
        return 1
    fi
}

running=()
while read -r target runs longest; do
    [[ -n $target && ($wanted == "  " || $wanted == *" $target "*) ]] || continue
    fuzz "$target" "$runs" "$longest" &
    running+=($!)
done <<<"$table"
((${#running[@]} > 0)) || { echo "There is no such target." >&2 && exit 2; }

status=0
for job in "${running[@]}"; do wait "$job" || status=1; done
exit $status
