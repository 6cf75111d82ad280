#pragma once

namespace content {

/// The first scene's picture: what lies behind the consent window.
void BuildBootScreen();

/// Registers the consent window, the settings popup and the speech bubbles.
void RegisterShellTemplates();

/// The first line of every scene: connects it to the popups and the pool, which outlive it.
void AddSceneServices();

} // namespace content
