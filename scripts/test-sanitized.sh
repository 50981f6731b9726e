#!/usr/bin/env bash
# Builds the whole test suite a second time, with AddressSanitizer and UndefinedBehaviorSanitizer (float
# casts out of range included), into build-sanitize/ (RelWithDebInfo, no benchmarks) and runs it there.
# Any report ends its program, which fails its test (or the build, for the programs the build runs).
# test.sh runs it after the Release suite; alone it expects the packages of scripts/packages.txt.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# Qt is not built with the sanitizers: what it keeps allocated on purpose is listed there, with the reason.
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
cmake -S "$root" -B "$root/build-sanitize" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTAVO_SANITIZE=ON \
      -DZENTAVO_BENCH=OFF
cmake --build "$root/build-sanitize" --parallel "$jobs"
ctest --test-dir "$root/build-sanitize" --output-on-failure --parallel "$jobs"
