#!/usr/bin/env bash
# Builds (Ninja) and runs every test offscreen, then builds again with CMake's default
# generator, AddressSanitizer and UndefinedBehaviorSanitizer and runs every test there.
# VELMORIN_QUICK=1 skips the sanitizer pass (never in CI).
set -uo pipefail
cd "$(dirname "$0")"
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

# GCC 12's AddressSanitizer can crash at start under the wider address randomisation of some
# kernels (vm.mmap_rnd_bits above 28), so sanitized programs, the build's own included, run
# without address randomisation wherever the system allows that.
no_aslr=()
setarch "$(uname -m)" -R true 2>/dev/null && no_aslr=(setarch "$(uname -m)" -R)

"${no_aslr[@]}" bash -c '. scripts/deps.sh && velmorin_build build-asan Debug all -DVELMORIN_SANITIZE=ON' ||
    exit 1
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "${no_aslr[@]}" ctest --test-dir build-asan --output-on-failure -j "$jobs"
asan_status=$?

[ $status -eq 0 ] && [ $asan_status -eq 0 ]
