#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (with ASan and UBSan) and runs each,
# seeded with the game's real files, all at once:
#   scripts/fuzz.sh [seconds per target, default 30] [target ...]
# With QUARNEL_FUZZ_RUNS=N each target runs N inputs from a fixed seed instead, so that a
# run is repeatable (./test does this).
# Targets: history data language music content script options. A crash, leak
# or hang fails the run; the input that caused it is kept in
# build/fuzz/artifacts/<target>/ and each target's log in build/fuzz/<target>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(history data language music content script options)
jobs=$(scripts/build_jobs.sh)
out=build/fuzz

CC=clang CXX=clang++ cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNEL_FUZZ=ON -DQUARNEL_WERROR=ON \
  -DQUARNEL_BENCH=OFF > /dev/null
cmake --build "$out" -j "$jobs" --target fuzz_targets

# The seeds: the files the game reads, as shipped or as it writes them.
seed_files() {  # target, files...
  local dir=$out/corpus/$1
  shift
  mkdir -p "$dir"
  for file in "$@"; do cp "$file" "$dir/seed_$(echo "$file" | tr '/' '_')"; done
}
seed_texts() {  # target, texts...
  local dir=$out/corpus/$1 n=0
  shift
  mkdir -p "$dir"
  for text in "$@"; do printf '%s' "$text" > "$dir/seed_text_$((n++))"; done
}
seed_files history tests/fixtures/history/*.txt
seed_files data tests/fixtures/data/*.txt
seed_texts language '"en"' '"fr"' '"cn"' '"cnt"'
seed_texts music '[1,1,1]' '[0,1,1]' '[1,0,4]'
seed_files content content/*/*.json
seed_files script tests/fixtures/first_launch_script.txt
seed_texts script $'frames 30\ntap 160 240\nms 500\ndrag 10 10 200 300\nkey back\nshot start.png\n'
seed_texts options $'--headless\n--seed\n7\n--script\nrun.txt' $'--window\n640x960\n--documents\n/tmp/docs\n--verbose' '--help'

export ASAN_OPTIONS=abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
if [[ -n ${QUARNEL_FUZZ_RUNS:-} ]]; then
  limit=(-runs="$QUARNEL_FUZZ_RUNS" -seed=1)
  budget="$QUARNEL_FUZZ_RUNS runs"
else
  limit=(-max_total_time="$seconds")
  budget="$seconds s"
fi
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$out/artifacts/$target"
  "$out/${target}_fuzz" "$out/corpus/$target" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$out/artifacts/$target/" -print_final_stats=1 > "$out/$target.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!pids[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -m1 'stat::number_of_executed_units' "$out/$target.log" | awk '{print $2}')
    coverage=$(grep -E '^#[0-9]+.*cov: ' "$out/$target.log" | tail -1 | sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+).*/\1 edges, \2 features/')
    echo "fuzz $target (${budget}): ${runs:-?} runs, $coverage, corpus $(ls "$out/corpus/$target" | wc -l) files"
  else
    echo "fuzz $target FAILED: see $out/$target.log and $out/artifacts/$target/"
    tail -40 "$out/$target.log"
    failed=1
  fi
done
exit "$failed"
