#!/usr/bin/env bash
# Runs chosen tests of a build many times while every core is kept busy, to find the tests
# that fail only now and then on a loaded machine. Prints each failure with its output as
# it comes, and at the end how often each test failed.
#
#   scripts/stress-tests.sh BUILD_DIR SELECTION [RUNS]
#
# SELECTION is a comma-separated list of ctest labels (e2e,ui,tick), or else a regular
# expression of test names (^scripting_program$). RUNS defaults to 10. The tests run as
# ./scripts/test.sh runs them (ctest -j with one job per core, leaks checked under
# AddressSanitizer), beside stress-ng keeping every core busy at normal priority
# (STRESS_LOAD=0 runs them without the load, for comparison).
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 BUILD_DIR LABELS|REGEX [RUNS]" >&2
    exit 2
fi
build="$1"
selection="$2"
runs="${3:-10}"
jobs="$(nproc)"
[ -f "$build/CTestTestfile.cmake" ] || { echo "$0: $build is not a configured build" >&2; exit 2; }
command -v stress-ng >/dev/null || { echo "$0: stress-ng is missing (scripts/setup.sh installs it)" >&2; exit 2; }

# Labels when every word of the selection is one of the build's labels, else test names.
labels="$(ctest --test-dir "$build" --print-labels | sed -n 's/^  *//p')"
IFS=, read -ra words <<<"$selection"
select=(-L "^(${selection//,/|})\$")
for word in "${words[@]}"; do
    grep -qxF -- "$word" <<<"$labels" || { select=(-R "$selection"); break; }
done
if ! ctest --test-dir "$build" -N "${select[@]}" | grep -q "Total Tests: [1-9]"; then
    echo "$0: no test of $build matches $selection" >&2
    exit 2
fi

work="$(mktemp -d)"
load=""
cleanup() {
    # The load runs in a process group of its own, so that its workers go with it.
    [ -n "$load" ] && kill -- "-$load" 2>/dev/null && wait "$load" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ "${STRESS_LOAD:-1}" != 0 ]; then
    setsid stress-ng --cpu "$jobs" --quiet >/dev/null 2>&1 &
    load=$!
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
declare -A failures=()
failed_runs=0
for ((run = 1; run <= runs; run++)); do
    log="$work/run.log"
    if ctest --test-dir "$build" "${select[@]}" -j "$jobs" --output-on-failure >"$log" 2>&1; then
        echo "run $run of $runs: passed"
        continue
    fi
    failed_runs=$((failed_runs + 1))
    failed="$(sed -n 's/^[0-9]*://p' "$build/Testing/Temporary/LastTestsFailed.log")"
    echo "run $run of $runs: FAILED: $(echo $failed)"
    # Each failing test's result line and its output, up to the next test's result.
    awk '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+:/ { show = ($0 ~ /\*\*\*/ && $0 !~ /Skipped/) }
         /^[0-9]+% tests passed/ { show = 0 }
         show' "$log" | sed 's/^/    /'
    for name in $failed; do
        failures[$name]=$((${failures[$name]:-0} + 1))
    done
done

echo "== $runs runs of $selection in $build, ${failed_runs} with a failure$(
    [ -n "$load" ] && echo ", every core kept busy by stress-ng")"
for name in $(printf '%s\n' "${!failures[@]}" | sort); do
    printf '%-40s failed %d of %d runs\n' "$name" "${failures[$name]}" "$runs"
done
[ "$failed_runs" -eq 0 ]
