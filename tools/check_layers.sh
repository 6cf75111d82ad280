#!/usr/bin/env bash
# Fails when a layer includes one that stands below it, or a library that only the engine may see.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t layers < <(sed -n 's/^add_layer(\([a-z]*\).*/\1/p' CMakeLists.txt)
wrapped='SDL|GLES|EGL|AL/|bt[A-Z]|Bullet|LinearMath|sndfile|ft2build|raqm|tiny_gltf|stb|sqlite3'
wrapped+='|nlohmann|curl|spdlog|CLI/'

status=0
forbid() {
    local layer=$1 pattern=$2 reason=$3
    if [[ -d src/$layer ]] && grep -rnE "^#include $pattern" "src/$layer"; then
        echo "error: $layer $reason" >&2
        status=1
    fi
}

for i in "${!layers[@]}"; do
    below=$(IFS='|' && echo "${layers[*]:i+1}")
    forbid "${layers[i]}" "\"(${below:+$below|}demos|tools|tests)/" "includes what stands below it"
    if ((i > 0)); then
        forbid "${layers[i]}" "<($wrapped)" "includes a library that the engine wraps"
    fi
done
exit $status
