#!/usr/bin/env bash
# Builds (Ninja) and runs every test offscreen, then builds again with CMake's default
# generator, AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there.
# VELMORIN_QUICK=1 skips the sanitizer pass (never in CI).
set -uo pipefail
cd "$(dirname "$0")"

# GCC 12's AddressSanitizer can crash at start under the wider address randomisation of some
# kernels (vm.mmap_rnd_bits above 28): there, run everything without address randomisation.
if [ "$(cat /proc/sys/vm/mmap_rnd_bits 2>/dev/null || echo 0)" -gt 28 ] &&
    [ $((0x$(cat /proc/self/personality) & 0x40000)) -eq 0 ] &&
    setarch "$(uname -m)" -R true 2>/dev/null; then
    exec setarch "$(uname -m)" -R ./test.sh "$@"
fi
. scripts/deps.sh
velmorin_install_deps || exit 1

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

velmorin_build build Release all -G Ninja || exit 1
ctest --test-dir build --output-on-failure -j "$jobs"
status=$?

if [ "${VELMORIN_QUICK:-0}" = 1 ] && [ "${CI:-}" != true ]; then
    echo "Sanitizer pass skipped (VELMORIN_QUICK=1)."
    exit $status
fi

velmorin_build build-asan Debug all -DVELMORIN_SANITIZE=ON || exit 1
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
asan_status=$?

[ $status -eq 0 ] && [ $asan_status -eq 0 ]
