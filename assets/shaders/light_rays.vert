// Beams of sunlight that fan out from the sun.

#include "present.vert"
