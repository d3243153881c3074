# Sourced by play.sh, test.sh and the other scripts: installs the packages that a job needs, and builds.
# All it says goes to standard error, which leaves standard output to the program.

project=$(CDPATH='' cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

player_packages=(g++ cmake ninja-build pkg-config libfmt-dev libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont)
test_packages=(libgtest-dev xvfb xdotool libx11-dev)
lint_packages=(clang-format clang-tidy)
fuzz_packages=(clang libclang-rt-dev)
bench_packages=(libbenchmark-dev lua5.4 python3 xvfb)

# need_packages NAME...
need_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This needs what Debian packages as: $*" >&2
        return
    fi
    local name missing=() as_root=()
    for name in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$name" 2>/dev/null) == installed* ]] || missing+=("$name")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    (
        cd "$project"
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
        ninja -C "build/$preset" "$@" >&2
    )
}
