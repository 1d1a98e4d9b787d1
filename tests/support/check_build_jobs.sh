#!/usr/bin/env bash
# tools/build-jobs: every core by default; PERCH_JOBS lowers the count, never
# raises it, and a value that is not a count is refused.
#   check_build_jobs.sh TOOLS_DIR
set -euo pipefail
jobs=$1/build-jobs
cores=$(nproc)
fail() {
  echo "check_build_jobs: $*" >&2
  exit 1
}
[[ $(env -u PERCH_JOBS "$jobs") == "$cores" ]] || fail "without PERCH_JOBS: not $cores"
[[ $(PERCH_JOBS=1 "$jobs") == 1 ]] || fail "PERCH_JOBS=1 not honoured"
[[ $(PERCH_JOBS=$((cores + 8)) "$jobs") == "$cores" ]] || fail "PERCH_JOBS raised the count"
for bad in 0 -2 x 3x; do
  if PERCH_JOBS=$bad "$jobs" >/dev/null 2>&1; then fail "PERCH_JOBS=$bad accepted"; fi
done
echo "check_build_jobs: $cores cores, lowered by PERCH_JOBS"
