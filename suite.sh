#!/usr/bin/env bash
# Set-up, build, test and run for the whole suite on Debian 12.
#   ./suite.sh          install what is missing, configure and build
#   ./suite.sh test     the same, then run every test
#   ./suite.sh run [program] [files...]   build, then start a program (Orvantelline by default)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${BUILD_DIR:-$here/build}"
packages=(qt6-base-dev qt6-svg-dev libssl-dev fonts-dejavu-core fonts-liberation2 cmake ninja-build g++
          xvfb xauth poppler-utils imagemagick)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build_all() {
    if [ ! -f "$build/build.ninja" ]; then
        cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
    fi
    cmake --build "$build" --parallel "$(nproc)"
}

cmd="${1:-build}"
[ $# -gt 0 ] && shift
install_missing
build_all
case "$cmd" in
    build) ;;
    test)
        export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
        ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" ;;
    run)
        program="${1:-Orvantelline}"
        [ $# -gt 0 ] && shift
        exe="$build/bin/$program"
        if [ ! -x "$exe" ]; then echo "No program named $program yet." >&2; exit 1; fi
        exec "$exe" "$@" ;;
    *) echo "usage: $0 [build|test|run [program] [files...]]" >&2; exit 2 ;;
esac
