#include "content/Catalogue.h"

#include "content/shell/Shell.h"

namespace content {

void RegisterTemplates() {
    RegisterShellTemplates();
}

} // namespace content
