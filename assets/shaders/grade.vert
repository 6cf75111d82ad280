// The last step of post-processing: glow, colour and dark corners.

#include "present.vert"
