// Smears a picture away from its middle.

#include "present.vert"
