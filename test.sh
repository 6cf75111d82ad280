#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs every test.
# Arguments go to ctest: ./test.sh -R vehicle
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
tools/check_layers.sh
cmake --preset release --log-level WARNING
cmake --build build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure "$@"
