#!/usr/bin/env bash
# Builds and runs every test offscreen, then again with AddressSanitizer and
# UndefinedBehaviorSanitizer. VELMORIN_QUICK=1 skips the sanitizer pass (never in CI).
set -uo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
velmorin_install_deps || exit 1

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

velmorin_build build Release all || exit 1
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
