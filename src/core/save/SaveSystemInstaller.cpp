/*
 * Registers the JSON storage and the save service, whose constructor takes the IDataStorage bound
 * here.
 */
#include "core/save/SaveSystemInstaller.h"

#include "core/save/KeyValueDataStorage.h"
#include "core/save/SaveService.h"

namespace core {

void SaveSystemInstaller::InstallBindings(engine::Container& container) {
    container.Bind<KeyValueDataStorage, IDataStorage>();
    container.Bind<SaveService, ISaveService>();
}

} // namespace core
