#pragma once

namespace demos {

/// The UI pack's behaviours: a browser of sample panels, each with an entry that unfolds.
void SetUpPanelsDemo();

} // namespace demos
