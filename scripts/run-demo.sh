#!/usr/bin/env bash
# Installs what is missing, builds, writes the demo company DEMO and starts
# the program on it:  scripts/run-demo.sh ["Report Name"] [user]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
report=${1:-Monthly EPF Return}
user=${2:-admin}
bash "$top/scripts/install-deps.sh"
# Only what the demo runs: the program, the demo generator and the report files.
bash "$top/scripts/build.sh" breltpay-report breltpay-demo breltpay_report_files
bin="${BUILD_DIR:-$top/build}/bin"
"$bin/breltpay-demo" --company DEMO
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: the program runs off screen." >&2
  export QT_QPA_PLATFORM=offscreen
fi
# The suite starts its programs in its own folder, which holds "TempData".
cd "${BRELTPAY_DRIVES:-$HOME/.breltpay/drives}/c/BreltPay"
exec "$bin/breltpay-report" "$user;DEMO;$report"
