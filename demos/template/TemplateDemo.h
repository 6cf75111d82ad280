#pragma once

namespace demos {

/// The older one-scene template: a loading scene, and levels that are won or lost with a button.
void SetUpTemplateDemo();

} // namespace demos
