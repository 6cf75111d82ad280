#include "content/Catalogue.h"

namespace content {

void RegisterTemplates() {}

} // namespace content
