#pragma once

namespace content {

/// Registers the claim popup and the chest popup.
void RegisterChestTemplates();

/// Adds the studio in which the chest popup's chest is filmed, with its installer. A scene that
/// opens that popup needs it, and a ChestRewardService among its bindings.
void AddChestRender();

} // namespace content
