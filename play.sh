#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given flags.
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")

"$project/tools/setup.sh"
cmake -S "$project" --preset release --log-level WARNING
cmake --build "$project/build" --target milepost
exec "$project/build/milepost" "$@"
