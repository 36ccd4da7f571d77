#!/usr/bin/env bash
# Set-up, build, test and run for the whole suite on Debian 12.
#   ./suite.sh          install what is missing, configure and build
#   ./suite.sh test     the same, then run every test
#   ./suite.sh run [program] [files...]   build, then start a program (Orvantelline by default)
#   ./suite.sh look [program] [files...]  the same on a virtual display of its own with a window
#                               manager, for looking at the windows (xdotool, import -window root)
#   ./suite.sh fuzz [seconds]   build the fuzz targets with clang and the sanitizers
#                               (build-fuzz/) and run each for that long (300 s by default)
# SANITIZE=1 builds everything but the benchmarks with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, so that `SANITIZE=1 ./suite.sh test`
# runs every test under them (each test given three times as long).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sanitize="${SANITIZE:-0}"
if [ "$sanitize" = 1 ]; then
    build="${BUILD_DIR:-$here/build-asan}"
else
    build="${BUILD_DIR:-$here/build}"
fi
packages=(qt6-base-dev qt6-svg-dev libssl-dev fonts-dejavu-core fonts-liberation2 cmake ninja-build g++ lld
          xvfb xauth poppler-utils imagemagick qt6-translations-l10n
          desktop-file-utils xdg-utils libfile-mimeinfo-perl libfuse3-dev fuse3 acl)
# What ./suite.sh fuzz needs besides: clang, libFuzzer and the sanitizer
# runtimes, llvm-symbolizer for the stack traces.
fuzz_packages=(clang libclang-rt-14-dev llvm)
# What ./suite.sh look needs besides: a window manager, and a tool that clicks and types.
look_packages=(openbox xdotool)
sanitizers=(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:check_initialization_order=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/fuzz/lsan.supp:print_suppressions=0}"

install_missing() {
    local missing=()
    for p in "$@"; do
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

# Configures the build folder when it is new or was configured with another
# build type or sanitizer setting (kept in suite-settings there), then builds
# the targets given, or everything.
# The sanitizer build optimizes less and keeps line tables only (-O1 -g1):
# half the compile time, and what it finds is still told by file and line.
build_all() {
    local settings=(-DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}")
    if [ "$sanitize" = 1 ]; then
        settings+=(-DCMAKE_CXX_FLAGS="${sanitizers[*]}" -DCMAKE_EXE_LINKER_FLAGS="${sanitizers[0]}"
                   -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DSUITE_BENCHES=OFF -DSUITE_TEST_TIMEOUT=360)
    else
        settings+=(-DCMAKE_CXX_FLAGS= -DCMAKE_EXE_LINKER_FLAGS= -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG"
                   -DSUITE_BENCHES=ON -DSUITE_TEST_TIMEOUT=120)
    fi
    if [ ! -f "$build/build.ninja" ] || [ "$(cat "$build/suite-settings" 2>/dev/null)" != "${settings[*]}" ]; then
        cmake -S "$here" -B "$build" -G Ninja "${settings[@]}"
        printf '%s\n' "${settings[*]}" >"$build/suite-settings"
    fi
    local targets=()
    for t in "$@"; do targets+=(--target "$t"); done
    cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
}

# One fuzz target (the second argument) for the given seconds: new inputs go to its scratch corpus
# in the fuzz build folder, the committed corpus is only read, and whatever
# breaks a reader is kept there as crash-*, timeout-* or oom-*. Leaks are
# looked for afterwards (fuzz_leaks), not even at exit: the readers' fixtures
# hold state from one input to the next, which would make libFuzzer search
# for a leak after nearly every input, and Qt's caches kept until exit are
# told apart only by whole stacks, too slow to record while fuzzing.
fuzz_one() {
    local seconds="$1" exe="$2" name="${2##*/fuzz_}"
    local runs="$fuzz_build/runs/$name" dict=()
    mkdir -p "$runs/corpus"
    [ -f "$here/fuzz/dict/$name.dict" ] && dict=(-dict="$here/fuzz/dict/$name.dict")
    ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" "$exe" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
        -max_len=8192 -print_final_stats=1 -artifact_prefix="$runs/" "${dict[@]}" "$runs/corpus" "$here/fuzz/corpus/$name" \
        >"$runs/log" 2>&1
}

# Every input a target kept, and every committed one, run once more with
# LeakSanitizer after each input; a leak is kept as leak-*. Whole stacks (the
# slow unwinder) let fuzz/lsan.supp name Qt's caches by the functions that
# make them. This pass looks for leaks, not for slow inputs: the fuzzing pass
# has run every one of them under its 10 s limit already, while here the
# slow unwinder alone makes the first font load take 10 s and more on a busy
# machine. Its limit only keeps an input that never ends from holding the
# pass for ever.
fuzz_leaks() {
    local exe="$1" name="${1##*/fuzz_}"
    local runs="$fuzz_build/runs/$name"
    ASAN_OPTIONS="$ASAN_OPTIONS:fast_unwind_on_malloc=0" "$exe" -runs=0 -rss_limit_mb=2048 -timeout=600 -detect_leaks=1 \
        -artifact_prefix="$runs/" "$runs/corpus" "$here/fuzz/corpus/$name" >"$runs/leaks.log" 2>&1
}

# Runs a step for every fuzz target, at most one per core at a time.
each_target() {
    local jobs
    jobs="$(nproc)"
    for exe in "$fuzz_build"/fuzz-targets/fuzz_*; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
        "$@" "$exe" &
    done
    wait || true
}

# Per target: the inputs run, the coverage reached and what was found.
fuzz_report() {
    local found_any=0
    printf '%-20s %12s %8s %8s %8s  %s\n' target runs cov ft rss_mb found
    for exe in "$fuzz_build"/fuzz-targets/fuzz_*; do
        local name="${exe##*/fuzz_}" runs="$fuzz_build/runs/${exe##*/fuzz_}"
        local log="$runs/log" last found
        last="$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)"
        found="$(find "$runs" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) -printf '%f ')"
        [ -n "$found" ] && found_any=1
        printf '%-20s %12s %8s %8s %8s  %s\n' "$name" \
            "$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")" \
            "$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")" \
            "$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")" \
            "$(sed -n 's/^stat::peak_rss_mb: *//p' "$log")" \
            "${found:-nothing}"
    done
    [ "$found_any" = 0 ]
}

fuzz_all() {
    local seconds="$1"
    fuzz_build="${FUZZ_BUILD_DIR:-$here/build-fuzz}"
    if [ ! -f "$fuzz_build/build.ninja" ]; then
        CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_FUZZ=ON \
            -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link ${sanitizers[*]}" -DCMAKE_EXE_LINKER_FLAGS="${sanitizers[0]}"
    fi
    cmake --build "$fuzz_build" --parallel "$(nproc)" --target fuzz_targets
    export QT_QPA_PLATFORM=offscreen
    # A small quarantine keeps the long runs' memory down.
    export ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=64"
    # The readers' fixtures write and remove files for every input: in memory
    # that is several times faster than on disk.
    if [ -w /dev/shm ]; then
        TMPDIR="$(mktemp -d /dev/shm/suite-fuzz.XXXXXX)"
        export TMPDIR
        trap 'rm -rf "$TMPDIR"' EXIT
    fi
    echo "Fuzzing every reader for $seconds s, $(nproc) at a time; logs in $fuzz_build/runs/"
    each_target fuzz_one "$seconds"
    echo "Looking for leaks in every input kept"
    each_target fuzz_leaks
    fuzz_report
}

# Runs a program (its executable and arguments) on a virtual display of its
# own, found free by Xvfb, with openbox managing its windows; both end with it.
look_at() {
    local shown
    shown="$(mktemp -d)"
    Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$shown/display" 2>"$shown/xvfb.log" &
    local xvfb=$!
    while [ ! -s "$shown/display" ]; do
        kill -0 "$xvfb" 2>/dev/null || { cat "$shown/xvfb.log" >&2; exit 1; }
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$shown/display")"
    openbox >"$shown/openbox.log" 2>&1 &
    local wm=$!
    # A window mapped while openbox starts is never managed, and a program
    # given a list shows its main window at once: wait until openbox tells
    # its desktops, which it does once it manages the screen.
    until xdotool get_num_desktops >/dev/null 2>&1; do
        kill -0 "$wm" 2>/dev/null || { cat "$shown/openbox.log" >&2; exit 1; }
        sleep 0.1
    done
    # shellcheck disable=SC2064 # the values now: the variables are gone at exit
    trap "kill $wm $xvfb 2>/dev/null; rm -rf '$shown'" EXIT
    echo "${1##*/} on $DISPLAY: DISPLAY=$DISPLAY xdotool ..., import -display $DISPLAY -window root shot.png"
    QT_QPA_PLATFORM=xcb "$@"
}

cmd="${1:-build}"
[ $# -gt 0 ] && shift
if [ "$cmd" = fuzz ]; then
    install_missing "${packages[@]}" "${fuzz_packages[@]}"
    fuzz_all "${1:-300}"
    exit
fi
if [ "$cmd" = look ]; then
    # Only the program looked at is built.
    install_missing "${packages[@]}" "${look_packages[@]}"
    build_all "${1:-Orvantelline}"
else
    install_missing "${packages[@]}"
    build_all
fi
case "$cmd" in
    build) ;;
    test)
        export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
        ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" ;;
    run|look)
        program="${1:-Orvantelline}"
        [ $# -gt 0 ] && shift
        exe="$build/bin/$program"
        if [ ! -x "$exe" ]; then echo "No program named $program yet." >&2; exit 1; fi
        if [ "$cmd" = run ]; then exec "$exe" "$@"; fi
        look_at "$exe" "$@" ;;
    *) echo "usage: $0 [build|test|run [program] [files...]|look [program] [files...]|fuzz [seconds]]" >&2; exit 2 ;;
esac
