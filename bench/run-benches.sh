#!/bin/bash
# Runs every benchmark at 2,000 and at 20,000 employees, so that a cost that
# grows faster than the rows shows beside the one that grows with them.
#   bash bench/run-benches.sh [BUILD_DIR] [DATA_DIR]
set -euo pipefail
build=${1:-build}
data=${2:-/tmp/breltpay-bench}
for employees in 2000 20000; do
  for bench in jet report returns bf-return zakat payslip tax-return socso-return socso-files generate-ea payment-listing maybank-file home-allotment payment-to-disk export employee-listing manpower-cost variance; do
    echo "=== breltpay-bench-$bench, $employees employees"
    "$build/bin/breltpay-bench-$bench" --folder "$data" --employees "$employees"
  done
done
