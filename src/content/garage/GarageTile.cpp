/*
 * Builds the tile for one tuning part as a stack of layers on a single button. The layers are a
 * ground for each rarity, the picture, the attachment signs, the lock, the mark of an equipped
 * part and the NEW badge. Everything that depends on the part's state is created hidden, and its
 * reference goes into the TuningElement, whose code can then switch it on. The order of the calls
 * in BuildGarageTile is the drawing order, so later layers cover earlier ones.
 */
#include "content/garage/GarageTile.h"

#include "content/theme/Theme.h"
#include "engine/assets/Config.h"
#include "game/chests/TuningLootGroup.h"
#include "game/garage/TuningElement.h"

namespace content {

using game::LootRarity;
using game::TuningAttachment;
using game::TuningElement;

namespace {

constexpr float CAPTION_HEIGHT = 44.0F;
constexpr Insets CAPTION_MARGIN{18, 0, 18, 24};
// The bottom inset of 66 keeps the picture above the caption strip, which ends 24 + 44 = 68 from
// the tile's bottom, but for an overlap of 2. In a tile of 324 by 250 the picture gets 292 by 172.
constexpr Insets PICTURE{16, 12, 16, 66};
constexpr float SIGN_SIZE = 64.0F;
constexpr float HALO_OPACITY = 0.22F;
constexpr float LOCKED_OPACITY = 0.28F;
constexpr float NEW_PULSE = 0.15F;

// The group is switched off as a whole, so its children need no hiding of their own and appear
// with it.
SceneObject& AddHidden(SceneObject& parent, std::string name, const Spot& spot = Fill()) {
    SceneObject& group = AddGroup(parent, std::move(name), spot);
    group.SetActive(false);
    return group;
}

void AddRarityGrounds(SceneObject& body, TuningElement& tile) {
    const struct {
        LootRarity rarity;
        Tone tone;
        const char* name;
    } looks[] = {
        {LootRarity::Common, Tone::Grey, "COMMON"},
        {LootRarity::Rare, Tone::Blue, "RARE"},
        {LootRarity::Epic, Tone::Purple, "EPIC"},
        {LootRarity::Legendary, Tone::Gold, "LEGENDARY"},
    };

    for (const auto& look : looks) {
        // The grounds lie on top of one another, and a tile should show one at a time. A new
        // rarity needs a row in the table above, or the tile has no ground to show for it.
        SceneObject& ground = AddHidden(body, "ground");
        AddTile(ground, "tile", look.tone, Fill());

        SceneObject& strip =
            AddStrip(ground, "strip", Along(Side::Bottom, CAPTION_HEIGHT, CAPTION_MARGIN));
        AddLabel(strip, "rarity", look.name, CAPTION.WithSize(26).Plain(palette::WHITE));
        tile.tuningItemRarityTexts.push_back({ground, look.rarity});
    }
}

void AddPicture(SceneObject& body, TuningElement& tile) {
    SceneObject& picture = AddGroup(body, "picture", Fill(PICTURE));
    // Comes first in the picture, and so lies behind the icon, the full image and the paint jar.
    AddIcon(picture, "halo", "skin/circle", Fill(Insets::All(4))).color =
        palette::WHITE.WithAlpha(HALO_OPACITY);

    // Neither image gets a sprite here; the tile holds both and can fill in what the part needs.
    tile.iconImage = AddIcon(picture, "iconImage", {});
    tile.fullItemImage = AddImage(picture, "fullItemImage", {});

    SceneObject& swatch = AddHidden(picture, "paintSwatch", Fill(Insets::All(6)));
    AddIcon(swatch, "jar", "icons/paint_jar_base");
    // The paint lies between the jar's base and its shine. Just this layer is handed to the tile,
    // so it can be coloured without touching the glass.
    tile.paintImage = AddIcon(swatch, "paintImage", "icons/paint_jar_paint");
    AddIcon(swatch, "shine", "icons/paint_jar_shine");
    tile.paintSwatch = swatch;
}

void AddAttachmentSigns(SceneObject& body, TuningElement& tile) {
    const std::pair<TuningAttachment, const char*> signs[] = {
        {TuningAttachment::Car, "slots/body_paint_white"},
        {TuningAttachment::Glass, "slots/window_color_white"},
        {TuningAttachment::Wheel, "slots/rim_color_white"},
    };

    for (const auto& [attachment, sprite] : signs) {
        SceneObject& sign =
            AddHidden(body, "sign", At(anchor::TOP_LEFT, {16, -14}, Vec2(SIGN_SIZE)));
        AddIcon(sign, "icon", sprite);
        // The signs share one corner, and each is stored with the attachment that it stands for.
        tile.additionalIcons.push_back({attachment, sign});
    }
}

SceneObject& AddLock(SceneObject& body) {
    SceneObject& lock = AddHidden(body, "lockedGO");
    AddImage(lock, "veil", "skin/rounded", Fill(Insets::All(3)),
             palette::INK.WithAlpha(LOCKED_OPACITY));
    AddIcon(lock, "icon", "icons/lock_white", At(anchor::TOP_RIGHT, {-14, -12}, Vec2(SIGN_SIZE)));
    return lock;
}

SceneObject& AddEquippedMark(SceneObject& body) {
    SceneObject& mark = AddHidden(body, "selectedBorder");
    // Negative insets push the frame 6 beyond each edge. The garage's grids keep 16 between tiles,
    // so two neighbouring frames would still be 4 apart.
    AddImage(mark, "frame", "skin/frame", Fill(Insets::All(-6)));

    // Has the same height and margins as the rarity strip and is added later, so it covers the
    // rarity's name while the part is equipped.
    SceneObject& strip = AddImage(mark, "strip", "skin/rounded",
                                  Along(Side::Bottom, CAPTION_HEIGHT, CAPTION_MARGIN), palette::INK)
                             .Object();
    AddLabel(strip, "equipped", "EQUIPPED", CAPTION.WithSize(26).Plain(palette::GREEN));

    SceneObject& disc = AddImage(mark, "disc", SkinSprite("badge", Tone::Green),
                                 At(anchor::TOP_RIGHT, {-14, -12}, Vec2(SIGN_SIZE)))
                            .Object();
    disc.Add<PopIn>();
    AddIcon(disc, "check", "icons/check_white", Fill(Insets::All(12)));
    return mark;
}

SceneObject& AddNewMark(SceneObject& body) {
    const BadgeView badge = AddBadge(body, "notifier", "NEW");
    RectOf(badge.root).Place(anchor::TOP_RIGHT, {-12, -12}, {110, 56});
    // Set after Place, which anchors the badge by its top right corner. With the pivot in the
    // middle, the badge grows evenly to all sides instead of out of that corner.
    RectOf(badge.root).SetPivot(anchor::CENTER);
    badge.root.Add<Pulse>(NEW_PULSE);
    badge.root.SetActive(false);
    return badge.root;
}

} // namespace

void BuildGarageTile(SceneObject& root) {
    RectOf(root).SetSize(GARAGE_TILE_SIZE);

    auto& tile = root.Add<TuningElement>();
    // The tile keeps a pointer to the config, not a copy, so the config has to outlive it.
    tile.tuningLootGroup = &engine::LoadConfig<game::TuningLootGroup>(game::TuningLootGroup::FILE);

    const ButtonView button = AddBareButton(root, "equipButton", Fill());
    tile.button = button.button;

    // The layers go on the button's body, not on the root, so they belong to what is pressed.
    AddRarityGrounds(button.body, tile);
    AddPicture(button.body, tile);
    AddAttachmentSigns(button.body, tile);
    tile.lockedGO = AddLock(button.body);
    tile.selectedBorder = AddEquippedMark(button.body);
    tile.notifier = AddNewMark(button.body);
}

} // namespace content
