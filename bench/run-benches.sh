#!/bin/bash
# Runs every benchmark on companies of 12 months at the sizes given (2,000,
# 20,000 and 100,000 employees when none), so that a cost that grows faster
# than the rows shows beside the one that grows with them. The companies are
# written once into DATA_DIR and reused.
#   bash bench/run-benches.sh [BUILD_DIR] [DATA_DIR] [EMPLOYEES...]
set -euo pipefail
build=${1:-build}
data=${2:-/tmp/breltpay-bench}
shift $(( $# < 2 ? $# : 2 ))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(2000 20000 100000)
for employees in "${sizes[@]}"; do
  uptime
  for bench in jet report returns bf-return zakat payslip tax-return socso-return socso-files generate-ea payment-listing maybank-file rhb-bulkpay home-allotment payment-to-disk export employee-listing manpower-cost variance; do
    echo "=== breltpay-bench-$bench, $employees employees"
    "$build/bin/breltpay-bench-$bench" --folder "$data" --employees "$employees" --months 12
  done
done
# The grouping bench makes its own table, its groups growing within the run.
echo "=== breltpay-bench-grouping"
"$build/bin/breltpay-bench-grouping" --folder "$data"
