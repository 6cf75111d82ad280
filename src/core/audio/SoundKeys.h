/*
 * Gives callers of the audio service one spelling for each sound id. The lookup compares whole
 * strings, so a constant and its Key in the config must change together; an id without a match
 * plays nothing.
 */
#pragma once

namespace core {

/// The ids of the sounds in assets/config/sounds.json.
struct SoundKeys {
    static constexpr const char* BUTTON_PRESS = "button_press";
    static constexpr const char* CARD_OPEN = "card_open";
    static constexpr const char* CHEST_OPEN = "chest_open";
    static constexpr const char* CLOSE_POPUP = "close_popup";
    static constexpr const char* EXHAUST_SHOT = "exhaust_shot";
    static constexpr const char* OPEN_POPUP = "open_popup";
    static constexpr const char* SLOT_MACHINE_PART_1 = "slot_machine_part_1";
    static constexpr const char* SLOT_MACHINE_PART_2 = "slot_machine_part_2";
    static constexpr const char* SLOT_MACHINE_SINGLE = "slot_machine_single";
    static constexpr const char* TUNING = "tuning";
    static constexpr const char* UPGRADE = "upgrade";
};

} // namespace core
