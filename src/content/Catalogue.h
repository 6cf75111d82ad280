#pragma once

namespace content {

/// Puts every object template that is asked for by key into the run's catalogue.
void RegisterTemplates();

} // namespace content
