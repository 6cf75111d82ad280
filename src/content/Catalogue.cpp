#include "content/Catalogue.h"

#include "content/chests/Chests.h"
#include "content/shell/Shell.h"

namespace content {

void RegisterTemplates() {
    RegisterShellTemplates();
    RegisterChestTemplates();
}

} // namespace content
