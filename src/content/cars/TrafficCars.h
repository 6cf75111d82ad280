#pragma once

namespace content {

/// Registers "Traffic/Idle/<model>" and "Traffic/Race/<model>" for each traffic model. The two
/// differ in their cruising speed.
void RegisterTrafficTemplates();

} // namespace content
