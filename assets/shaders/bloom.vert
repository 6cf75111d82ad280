// Picks the bright parts of a picture, or blurs them along one axis.

#include "present.vert"
