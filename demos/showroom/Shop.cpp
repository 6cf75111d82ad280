/*
 * Builds the shop as a sheet at the foot of the menu: a row of tabs, one shelf of tiles for each
 * tab, and the cart below. AddShop gathers the tabs, the shelves and the fitting room in a
 * ShopFloor and hands it to one function per shelf. A tile gets a control that chooses its part
 * and a Fitting that links it to the room; tiles for sale also get a component that holds the
 * price. Paint, wheels, spoilers, decals and three of the upgrades go through the cart, while neon
 * and brakes are paid for at once. A tab and its shelf are matched by their index alone, so the
 * two must be added in step.
 */
#include "demos/showroom/Shop.h"

#include "content/vehicle/CustomizerKit.h"
#include "demos/showroom/FittingRoom.h"
#include "demos/showroom/MenuParts.h"
#include "demos/showroom/ShowroomCatalogue.h"
#include "engine/assets/EnumNames.h"
#include "engine/ui/ScrollView.h"
#include "showroom/menu/Vexar_UI_MainmenuPanel.h"
#include "showroom/shop/CartButtons.h"
#include "showroom/shop/CartRows.h"
#include "showroom/shop/Purchasables.h"
#include "vehicle/customization/Drovik_VehicleUpgrade_WheelManager.h"
#include "vehicle/ui/CustomizationButtons.h"

namespace demos {

using namespace content;
using showroom::Vexar_CartItem;
using vehicle::NOTHING_CHOSEN;
using vehicle::UpgradeClass;
using Kind = Vexar_CartItem::CartItemType;
using Panel = showroom::Vexar_UI_MainmenuPanel;

namespace {

constexpr float SHEET_HEIGHT = 700;
// How far the ground runs on past the lower edge of the sheet.
constexpr float SHEET_OVERHANG = 80;
constexpr Vec2 TAB_SIZE{160, 142};
constexpr float TAB_GAP = 12;
constexpr float SHELF_HEIGHT = 420;
constexpr Vec2 TILE_SIZE{188, 200};
constexpr Vec2 UPGRADE_TILE_SIZE{502, 200};
constexpr float TAG_HEIGHT = 48;
// The wide bottom inset leaves room for the price tag. On a tile of 188 by 200, the picture gets
// 152 by 128.
constexpr Insets PICTURE_ROOM{18, 12, 18, 60};
constexpr float LOCK_SIZE = 64;
constexpr float UPGRADE_ICON_SIZE = 110;
constexpr float UPGRADE_TITLE_HEIGHT = 56;

constexpr float CART_HEIGHT = 180;
constexpr Vec2 CHIP_SIZE{210, 150};
constexpr Vec2 REMOVE_SIZE{68, 72};
constexpr Vec2 PURCHASE_SIZE{290, 150};
constexpr Vec2 UNLOCKER_SIZE{560, 190};

constexpr const char* PURCHASE_SOUND = "upgrade";

/// What every shelf needs.
struct ShopFloor {
    // Child number n here switches on child number n of `shelves`.
    SceneObject& tabs;
    SceneObject& shelves;
    FittingRoom& room;
};

// Refers to widgets in the scene and owns none of them, so it can be copied freely and stays valid
// while they exist.
struct TileView {
    ButtonView button;
    SceneObject& tag;
    engine::Text& price;

    [[nodiscard]] SceneObject& Object() const { return button.button.Object(); }
};

const ShowroomCatalogue& Prices() {
    return ShowroomCatalogue::Instance();
}

// Switches on the one shelf with this index, hides the rest and colours the tabs to match. It
// walks through the shelves and looks up a tab for each, so there must be at least as many tabs as
// shelves, each with a ButtonLook.
void ShowShelf(const ShopFloor& shop, int shown) {
    for (int index = 0; index < shop.shelves.ChildCount(); ++index) {
        shop.shelves.Child(index).SetActive(index == shown);
        shop.tabs.Child(index).Require<ButtonLook>().SetTone(index == shown ? Tone::Gold
                                                                            : Tone::Navy);
    }
}

/// Returns its grid.
SceneObject& AddShelf(const ShopFloor& shop, const std::string& name, const char* caption,
                      const char* icon, Vec2 tileSize = TILE_SIZE) {
    // The count is taken before the shelf is added below, so it is the index that the shelf is
    // about to get: 0 for the first. `shop` is captured by value because the ShopFloor is a local
    // of AddShop; the copy still refers to the same objects.
    OnClick(AddMenuButton(shop.tabs, name + "Tab", icon, caption, Tone::Navy, Sized(TAB_SIZE)),
            [shop, index = shop.shelves.ChildCount()] { ShowShelf(shop, index); });

    // The grid is a child of the shelf and not the shelf itself, so things laid over it, such as
    // the decals' cover, are switched together with it.
    auto& grid = AddAt<engine::GridLayout>(AddGroup(shop.shelves, name), "grid");
    grid.cellSize = tileSize;
    grid.spacing = Vec2(GAP);
    return grid.Object();
}

TileView AddShopTile(SceneObject& grid, std::string name, Tone tone, engine::Sprite picture) {
    ButtonView view = AddBareButton(grid, std::move(name), Sized(TILE_SIZE));
    AddTile(view.body, "tile", tone, Fill());
    // The picture is stored as the button's icon. Paint, neon and the upgrades use that pointer
    // without a check, so it has to be set here.
    view.icon = &AddIcon(view.body, "picture", std::move(picture), Fill(PICTURE_ROOM));

    // The price covers this for as long as there is one.
    const Spot foot = Along(Side::Bottom, TAG_HEIGHT, {GAP * 0.7F, 0, GAP * 0.7F, GAP});
    AddIcon(view.body, "owned", "icons/check", foot);
    SceneObject& tag = AddImage(view.body, "tag", "skin/rounded", foot, palette::INK).Object();
    return {view, tag, AddLabel(tag, "price", "", CAPTION.Plain(palette::GOLD))};
}

// Adds the control that chooses the part, along with the Fitting that links the tile to the room.
// Parts paid for on the spot pass no item, and then nothing is stocked in the room.
template <class Control>
Control& AddFitting(const ShopFloor& shop, const TileView& tile,
                    std::optional<Vexar_CartItem> item) {
    auto& control = tile.Object().Add<Control>();
    auto& fitting = tile.Object().Add<Fitting>();
    fitting.room = shop.room;
    fitting.item = item;

    if (item) {
        shop.room.Stock(item->saveKey, control);
    }
    return control;
}

// `Seller` can be any component with an item, a price panel and a price text. The panel it gets is
// the whole tag, so the price and its background can be hidden together.
template <class Seller>
void AddSeller(const TileView& tile, const Vexar_CartItem& item) {
    auto& seller = tile.Object().Add<Seller>();
    seller.item = item;
    seller.pricePanel = tile.tag;
    seller.priceText = tile.price;
}

/// A part that goes through the cart. It is remembered by its tile's name.
template <class Control>
Control& Sell(const ShopFloor& shop, const TileView& tile, Kind kind, int price) {
    // The tile "decal0" is saved as "Bought_decal0". Renaming a tile changes its key, and a part
    // bought under the old name would no longer be found.
    const Vexar_CartItem item{kind, "Bought_" + tile.Object().Name(), price};
    auto& control = AddFitting<Control>(shop, tile, item);
    AddSeller<showroom::Vexar_UI_PurchaseItem>(tile, item);
    return control;
}

/// The tile that takes a slot's part off again.
template <class Control>
Control& AddStockTile(const ShopFloor& shop, SceneObject& grid, const std::string& slot,
                      Kind kind) {
    // There is no seller on this tile, so its tag stays free for the word STOCK.
    const TileView tile =
        AddShopTile(grid, slot + "_stock", Tone::Grey, "parts/" + slot + "_stock");
    tile.price.text = "STOCK";
    tile.price.color = palette::MIST;

    // The item says which slot is meant and carries no price; the index then stands for no part at
    // all.
    auto& control =
        AddFitting<Control>(shop, tile, Vexar_CartItem{.itemType = kind, .saveKey = {}});
    control.index = NOTHING_CHOSEN;
    return control;
}

void AddPaints(const ShopFloor& shop) {
    using vehicle::Drovik_UI_Color;
    SceneObject& grid = AddShelf(shop, "paint", "PAINT", "slots/body_paint_white");

    // Counts from 0 up to and including Pink, which relies on the colours being numbered without
    // gaps and on Pink being the last. A colour added after it would not be offered.
    for (int index = 0; index <= static_cast<int>(Drovik_UI_Color::PickedColor::Pink); ++index) {
        const auto color = static_cast<Drovik_UI_Color::PickedColor>(index);
        const TileView tile = AddShopTile(grid, fmt::format("paint{}", engine::EnumName(color)),
                                          Tone::Navy, "icons/paint_jar_base");
        SceneObject& jar = tile.button.icon->Object();
        // The paint is a separate layer between the jar and its shine, so that only this layer
        // takes the colour.
        AddIcon(jar, "paint", "icons/paint_jar_paint").color = Drovik_UI_Color::ColorOf(color);
        AddIcon(jar, "shine", "icons/paint_jar_shine");
        Sell<Drovik_UI_Color>(shop, tile, Kind::Paint, Prices().paintPrice).pickedColor = color;
    }
}

void AddWheels(const ShopFloor& shop) {
    SceneObject& grid = AddShelf(shop, "wheels", "WHEELS", "slots/wheels_white");
    // The design's name serves three times, as the tile's name, as part of its save key and as its
    // picture under "parts/", while the control is given its position in the list. Reordering the
    // list changes which index a tile stands for but not its key.
    const auto& designs = vehicle::Drovik_ChangableWheels::Instance().wheels;

    for (int index = 0; index < std::ssize(designs); ++index) {
        const TileView tile =
            AddShopTile(grid, designs[index], Tone::Blue, "parts/" + designs[index]);
        Sell<vehicle::Drovik_UI_Wheel>(shop, tile, Kind::Wheel, Prices().wheelPrice).wheelIndex =
            index;
    }
}

void AddSpoilers(const ShopFloor& shop) {
    SceneObject& grid = AddShelf(shop, "spoiler", "SPOILER", "slots/spoiler_white");
    AddStockTile<vehicle::Drovik_UI_Spoiler>(shop, grid, "spoiler", Kind::Spoiler);

    // As with the wheels, the id gives the tile's name and picture, and the position in the kit is
    // what the control receives.
    for (int index = 0; index < std::ssize(KIT_SPOILERS); ++index) {
        const std::string id(KIT_SPOILERS[index]);
        const TileView tile = AddShopTile(grid, id, Tone::Green, "parts/" + id);
        Sell<vehicle::Drovik_UI_Spoiler>(shop, tile, Kind::Spoiler, Prices().spoilerPrice).index =
            index;
    }
}

// Lays a button over the decals that unlocks them as a whole. The cover is added to the shelf
// after the grid, so it comes out on top of the tiles.
void AddUnlocker(SceneObject& grid) {
    SceneObject& cover = AddGroup(*grid.Parent(), "cover");
    const ButtonView view = AddButton(cover, "unlockerButton", Tone::Gold,
                                      At(anchor::BOTTOM, {0, GAP / 2}, UNLOCKER_SIZE));
    AddLabel(view.face, "label", "UNLOCK DECALS", HEADING, Fill({GAP, 0, GAP, TAG_HEIGHT}));
    engine::Text& price = AddLabel(view.face, "price", "", LABEL.Plain(palette::BROWN),
                                   Along(Side::Bottom, TAG_HEIGHT, {0, 0, 0, GAP}));
    // Moves the tiles up, out of the button's way. On a shelf 420 high, a row of 200 and the
    // button of 190 leave 30 units for the gaps.
    grid.Require<engine::GridLayout>().alignment = anchor::TOP;

    auto& unlocker = view.button.Object().Add<showroom::Vexar_UI_PurchaseCustomization>();
    unlocker.item = {Kind::Customization, "Bought_decals", Prices().decalsUnlockPrice};
    unlocker.pricePanel = price.Object();
    unlocker.priceText = price;
    // The canvas group is made here and covers the whole grid, so the unlocker can act on all of
    // the tiles through one handle.
    unlocker.customizationPanels = {grid.Add<engine::CanvasGroup>()};
}

void AddDecals(const ShopFloor& shop) {
    SceneObject& grid = AddShelf(shop, "decals", "DECALS", "slots/decals_white");
    AddStockTile<vehicle::Drovik_UI_Decal>(shop, grid, "decals", Kind::Decal);

    for (int index = 0; index < std::ssize(KIT_DECALS); ++index) {
        const TileView tile = AddShopTile(grid, fmt::format("decal{}", index), Tone::Purple,
                                          std::string(KIT_DECALS[index]));
        Sell<vehicle::Drovik_UI_Decal>(shop, tile, Kind::Decal, Prices().decalPrice).index = index;
    }
    // Comes after the tiles and the stock tile, which the unlocker's canvas group is to govern as
    // well.
    AddUnlocker(grid);
}

/// Neon is paid for on the spot.
void AddNeons(const ShopFloor& shop) {
    SceneObject& grid = AddShelf(shop, "neon", "NEON", "slots/neon_white");
    AddStockTile<vehicle::Drovik_UI_Neon>(shop, grid, "neon", Kind::Neon);

    for (int index = 0; index < std::ssize(KIT_NEONS); ++index) {
        const TileView tile =
            AddShopTile(grid, fmt::format("neon{}", index), Tone::Navy, "slots/neon_white");
        // The tiles use one white picture and differ only by this tint.
        tile.button.icon->color = KIT_NEONS[index];
        // The empty item keeps neon out of the cart and out of the room's stock.
        AddFitting<vehicle::Drovik_UI_Neon>(shop, tile, {}).index = index;
        AddIcon(tile.tag, "lock", "icons/lock", At(anchor::LEFT, {-GAP, 0}, Vec2(LOCK_SIZE)));

        auto& lock = tile.Object().Add<showroom::Vexar_UI_Purchasable>();
        lock.price = Prices().neonPrice;
        lock.priceText = tile.price;
        // The tag holds both the lock icon and the price, so they are shown and hidden as one.
        lock.lockImage = tile.tag;
        lock.unlockAudioclip = PURCHASE_SOUND;
    }
}

struct UpgradeTile {
    // Becomes the tile's name and, for the upgrades in the cart, the save key as it stands,
    // without the "Bought_" that other parts get.
    const char* name;
    const char* title;
    const char* icon;
    Tone tone;
    UpgradeClass upgradeClass;
};

std::pair<TileView, engine::Text&> AddUpgradeTile(const ShopFloor& shop, SceneObject& grid,
                                                  const UpgradeTile& upgrade,
                                                  std::optional<Vexar_CartItem> item) {
    const TileView tile = AddShopTile(grid, upgrade.name, upgrade.tone, upgrade.icon);
    // Applies a new spot to the picture that AddShopTile had stretched over the tile, which makes
    // it a square of 110 in the upper left corner. The texts then start at 110 + MARGIN + GAP.
    At(anchor::TOP_LEFT, {MARGIN, -GAP * 0.7F}, Vec2(UPGRADE_ICON_SIZE))(tile.button.icon->Rect());

    const float left = UPGRADE_ICON_SIZE + MARGIN + GAP;
    AddLabel(tile.button.body, "title", upgrade.title, LABEL.Left(),
             Along(Side::Top, UPGRADE_TITLE_HEIGHT, {left, GAP, GAP, 0}));
    auto& row =
        AddRow(tile.button.body, "row",
               Along(Side::Top, TAG_HEIGHT, {left, GAP + UPGRADE_TITLE_HEIGHT, GAP, 0}), GAP / 2);
    row.alignment = anchor::LEFT;
    AddInlineLabel(row.Object(), "caption", "LEVEL", CAPTION);
    engine::Text& level = AddInlineLabel(row.Object(), "level", "0", CAPTION);
    // The highest level is fixed text here, so it has to be changed by hand if the number of
    // levels changes.
    AddInlineLabel(row.Object(), "most", "OF 5", CAPTION);

    auto& control = AddFitting<vehicle::Drovik_UI_Upgrade>(shop, tile, std::move(item));
    control.upgradeClass = upgrade.upgradeClass;
    control.levelText = level;
    return {tile, level};
}

void AddUpgrades(const ShopFloor& shop) {
    constexpr std::pair<UpgradeTile, Kind> IN_CART[] = {
        {{"engineUpgrade", "ENGINE", "icons/engine", Tone::Blue, UpgradeClass::Engine},
         Kind::UpgradeEngine},
        {{"handlingUpgrade", "HANDLING", "icons/steering_wheel", Tone::Green,
          UpgradeClass::Handling},
         Kind::UpgradeHandling},
        {{"speedUpgrade", "SPEED", "icons/speedometer", Tone::Gold, UpgradeClass::Speed},
         Kind::UpgradeSpeed}};
    constexpr UpgradeTile ON_THE_SPOT{"brakeUpgrade", "BRAKES", "icons/brake", Tone::Red,
                                      UpgradeClass::Brake};

    SceneObject& grid =
        AddShelf(shop, "upgrades", "UPGRADE", "icons/upgrade_white", UPGRADE_TILE_SIZE);
    for (const auto& [upgrade, kind] : IN_CART) {
        const Vexar_CartItem item{kind, upgrade.name, Prices().upgradePrice};
        // The same item goes to the tile's Fitting and to its seller, so both work with one key
        // and one price.
        AddSeller<showroom::Vexar_UI_PurchaseUpgrade>(
            AddUpgradeTile(shop, grid, upgrade, item).first, item);
    }

    // Brakes pass no item, which keeps them out of the cart. The level label comes back as well,
    // because the purchase component below needs it in addition to the tile's own control.
    const auto [tile, level] = AddUpgradeTile(shop, grid, ON_THE_SPOT, {});
    AddLabel(tile.tag, "caption", "PAY NOW", CAPTION.Plain(palette::MIST).Left(),
             Fill(Insets::Symmetric(GAP, 0)));
    auto& brakes = tile.Object().Add<showroom::Vexar_UI_Purchasable_ForUpgrades>();
    brakes.price = Prices().brakePrice;
    brakes.priceText = tile.price;
    brakes.levelText = level;
    brakes.unlockAudioclip = PURCHASE_SOUND;
}

// Fills one row of the cart. The panel gets this function as a template, so it must not rely on
// anything but the object it is given.
void BuildCartRow(SceneObject& chip) {
    RectOf(chip).SetSize(CHIP_SIZE);
    AddTile(chip, "tile", Tone::Navy, Fill());

    auto& row = chip.Add<showroom::Vexar_UI_CartItem>();
    row.itemNameText = AddLabel(chip, "itemNameText", "", CAPTION.Left(),
                                Along(Side::Top, TAG_HEIGHT, {GAP, GAP / 2, GAP, 0}));
    // Ends short of the remove button, which is 68 wide and sits in the same lower strip.
    row.priceText =
        AddLabel(chip, "priceText", "", LABEL.Colored(palette::GOLD).Left(),
                 Along(Side::Bottom, REMOVE_SIZE.y, {GAP, 0, REMOVE_SIZE.x + GAP, GAP}));
    // No click is subscribed here; the component on the button's object is left to deal with it.
    AddIconButton(chip, "removeButton", "icons/close_white", Tone::Red,
                  At(anchor::BOTTOM_RIGHT, {-GAP / 2, GAP}, REMOVE_SIZE))
        .button.Object()
        .Add<showroom::Vexar_UI_RemoveItem>();
}

// Both buttons call the panel through a captured reference, so the panel has to outlive the sheet.
void AddCart(SceneObject& sheet, Panel& panel) {
    SceneObject& cart =
        AddWell(sheet, "Cart", Along(Side::Bottom, CART_HEIGHT, {MARGIN, 0, MARGIN, MARGIN}));
    panel.cartPanel = cart;
    // A name and a builder in place of a finished object, so that the panel can make as many rows
    // as the cart needs.
    panel.cartItemReference = {"CartRow", BuildCartRow};

    const ButtonView clear =
        AddMenuButton(cart, "clearCartButton", "icons/cart", "CLEAR", Tone::Navy,
                      At(anchor::LEFT, {GAP, 0}, MENU_BUTTON_SIZE));
    OnClick(clear, [&panel] { panel.ClearCart(); });

    // Centres the chips in height, with (180 - 150) / 2 = 15 units above and below. The side
    // insets keep the list between the CLEAR and the purchase button.
    const float rim = (CART_HEIGHT - CHIP_SIZE.y) / 2;
    const Insets between{MENU_BUTTON_SIZE.x + 2 * GAP, rim, PURCHASE_SIZE.x + 2 * GAP, rim};
    panel.cartItemsContent =
        AddScrollList(cart, "list", Flow::Right, Fill(between), GAP / 2).content->Object();

    // The caption starts empty, and the panel receives the button's object.
    const ButtonView purchase = AddTextButton(cart, "purchaseCartButton", "", Tone::Green,
                                              At(anchor::RIGHT, {-GAP, 0}, PURCHASE_SIZE), LABEL);
    panel.purchaseCartButton = purchase.button.Object();
    OnClick(purchase, [&panel] { panel.PurchaseCart(); });
}

} // namespace

void AddShop(SceneObject& menu, Panel& panel) {
    SceneObject& sheet = AddGroup(menu, "sheet", Along(Side::Bottom, SHEET_HEIGHT));
    AddPanel(sheet, "ground", Fill({-GAP, 0, -GAP, -SHEET_OVERHANG}));

    // The members are filled from top to bottom, so the tabs and shelves exist before the room is
    // added to the menu. The tabs' negative top inset lets them stick out above the sheet by 142 -
    // MARGIN.
    const ShopFloor shop{
        AddRow(sheet, "tabs", Along(Side::Top, TAB_SIZE.y, {0, MARGIN - TAB_SIZE.y, 0, 0}), TAB_GAP)
            .Object(),
        AddGroup(sheet, "shelves", Along(Side::Top, SHELF_HEIGHT, {MARGIN, 2 * MARGIN, MARGIN, 0})),
        menu.Add<FittingRoom>()};

    // The order of these calls is the order of the tabs, and it gives each shelf its index.
    AddPaints(shop);
    AddWheels(shop);
    AddSpoilers(shop);
    AddDecals(shop);
    AddNeons(shop);
    AddUpgrades(shop);
    // Has to follow the last shelf, because shelves are made visible and only this call hides all
    // but the first.
    ShowShelf(shop, 0);

    AddCart(sheet, panel);
}

} // namespace demos
