#pragma once

namespace app {

/// Builds the services that last for the whole run, with their installers; for
/// `SceneLoader::BuildProject`.
void BuildProjectContext();

} // namespace app
