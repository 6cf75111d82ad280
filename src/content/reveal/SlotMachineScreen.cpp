/*
 * Builds the cabinet with its two reels and the spin button, and returns references to the machine
 * and the button for the scene to connect. The motion settings and the entries on the reels come
 * from config files, and the layout comes from the constants here. Both reels lie in one clipped
 * window and share the start, middle and end marks of the machine. Each reel needs its config
 * before its cells are made, because the cells take their first pictures and names from it.
 */
#include "content/reveal/SlotMachineScreen.h"

#include "content/theme/Theme.h"
#include "engine/assets/Config.h"

namespace content {
namespace {

constexpr Vec2 CABINET_SIZE{860, 760};
constexpr float CABINET_TOP = 130;
constexpr Insets WINDOW{56, 108, 56, 60};
constexpr float POINTER_SIZE = 110;
constexpr float BUTTON_LIFT = 150;

/// Both reels loop over the same length, which hides the wrap outside the window.
constexpr float REEL_LENGTH = 960;
// The cells divide the reel evenly: 960 / 4 = 240 for cars that are 200 high, and 960 / 8 = 120
// for names that are 100 high. Both counts are even, which is what puts a cell on the centre line.
constexpr int CAR_CELLS = 4;
constexpr int LOCATION_CELLS = 8;
constexpr Vec2 CAR_CELL_SIZE{320, 200};
constexpr Vec2 LOCATION_CELL_SIZE{460, 100};
constexpr float PAY_LINE_HEIGHT = 250;

/// assets/config/slot_machine.json; the fields are those of game::SlotMachine.
struct ReelMotion {
    float speed, minSpeed, accelerationTime, slowDownTime, spinTime;
    float maxScale, scaleCoefficient, hiddenAlfa, colorCoefficient;
};
// The loader can see only the members named in this list. A new setting has to be added to the
// struct, to this list and to SetMotion.
BOOST_DESCRIBE_STRUCT(ReelMotion, (),
                      (speed, minSpeed, accelerationTime, slowDownTime, spinTime, maxScale,
                       scaleCoefficient, hiddenAlfa, colorCoefficient))

void SetMotion(game::SlotMachine& machine, const ReelMotion& motion) {
    machine.speed = motion.speed;
    machine.minSpeed = motion.minSpeed;
    machine.accelerationTime = motion.accelerationTime;
    machine.slowDownTime = motion.slowDownTime;
    machine.spinTime = motion.spinTime;
    machine.maxScale = motion.maxScale;
    machine.scaleCoefficient = motion.scaleCoefficient;
    machine.hiddenAlfa = motion.hiddenAlfa;
    machine.colorCoefficient = motion.colorCoefficient;
}

/// Cells are counted from the top, and one of them starts on the centre line.
Spot CellSpot(int cell, int cellCount, Vec2 size) {
    // With four cells the pitch is 240 and the cells lie at 480, 240, 0 and -240. A fifth would
    // land on -480, the end mark, which is the same place on the loop as the start.
    const float pitch = REEL_LENGTH / static_cast<float>(cellCount);
    return At(anchor::CENTER, {0, REEL_LENGTH / 2 - pitch * static_cast<float>(cell)}, size);
}

engine::RectTransform& AddMark(SceneObject& window, std::string name, float height) {
    // A mark is a group without a size; only its position matters.
    return RectOf(AddGroup(window, std::move(name), At(anchor::CENTER, {0, height}, {})));
}

/// The reels start on the last projects, as a promise of what is to come.
template <class Entry>
const Entry& FromTheEnd(const std::vector<Entry>& entries, int place) {
    // With three entries, places 0 to 3 give the entries 2, 1, 0 and 2 again, so a short list
    // still fills the reel. The list must hold at least one entry, as the place is divided by its
    // size.
    return entries.at(entries.size() - 1 - static_cast<std::size_t>(place) % entries.size());
}

void AddCarReel(game::CarsSlotMachineVisualization& reel, SceneObject& window) {
    reel.parent = AddGroup(window, "cars");
    for (int cell = 0; cell < CAR_CELLS; ++cell) {
        engine::Image& picture =
            AddIcon(*reel.parent, "cell", FromTheEnd(reel.config->carSprites, cell),
                    CellSpot(cell, CAR_CELLS, CAR_CELL_SIZE));
        auto& slot = picture.Object().Add<game::CarSlot>();
        slot.image = picture;
        reel.carSlots.emplace_back(slot);
        // All the car slots are blocked at first, unlike the location slots, where only those that
        // start on screen are.
        reel.blockedAtFirst.emplace_back(slot);
    }
}

void AddLocationReel(game::LocationSlotMachineVisualization& reel, SceneObject& window) {
    reel.parent = AddGroup(window, "locations");
    for (int cell = 0; cell < LOCATION_CELLS; ++cell) {
        engine::Text& name =
            AddLabel(*reel.parent, "LocationSlot", FromTheEnd(reel.config->locations, cell),
                     HEADING, CellSpot(cell, LOCATION_CELLS, LOCATION_CELL_SIZE));
        auto& slot = name.Object().Add<game::LocationSlot>();
        slot.text = name;
        reel.locationSlots.emplace_back(slot);
        if (cell < reel.LOCATIONS_ON_SCREEN) {
            reel.blockedAtFirst.emplace_back(slot);
        }
    }
    // Hidden only once all its slots are listed. The car reel has no such call, so it is the one
    // left on view.
    reel.Hide();
}

void AddPointers(SceneObject& frame) {
    // Each pointer is pushed outwards by half its size, 55 units, to straddle the edge of the
    // well. The two bob by mirrored amounts, so both move towards the reels.
    const float overhang = POINTER_SIZE / 2;
    AddIcon(frame, "pointer", "icons/chevron_right",
            At(anchor::LEFT, {-overhang, 0}, Vec2(POINTER_SIZE)))
        .Object()
        .Add<Bob>(Vec2(GAP / 2, 0));
    AddIcon(frame, "pointer", "icons/chevron_left",
            At(anchor::RIGHT, {overhang, 0}, Vec2(POINTER_SIZE)))
        .Object()
        .Add<Bob>(Vec2(-GAP / 2, 0));
}

game::SlotMachine& AddSlotMachine(SceneObject& screen) {
    SceneObject& holder =
        AddGroup(screen, "SlotMachine", At(anchor::TOP, {0, -CABINET_TOP}, CABINET_SIZE));
    const FrameView cabinet = AddFrame(holder, "NEW PROJECT", CABINET_SIZE, Tone::Gold);
    SceneObject& well = AddWell(cabinet.panel, "well", Fill(WINDOW));

    SceneObject& window = AddAt<engine::ClipMask>(well, "window", Fill({0, 6, 0, 6})).Object();
    AddImage(window, "payLine", "skin/glow", Sized({CABINET_SIZE.x, PAY_LINE_HEIGHT * 2}),
             palette::BLUE);

    auto& machine = holder.Add<game::SlotMachine>();
    SetMotion(machine, engine::LoadConfig<ReelMotion>("slot_machine"));
    // The marks lie at 480, 0 and -480. Their span must stay equal to REEL_LENGTH, which CellSpot
    // uses to space the cells, or the loop would show a gap or an overlap.
    machine.startPoint = AddMark(window, "startPoint", REEL_LENGTH / 2);
    machine.midPoint = AddMark(window, "midPoint", 0);
    machine.endPoint = AddMark(window, "endPoint", -REEL_LENGTH / 2);

    const auto& entries = engine::LoadConfig<game::CarUIData>(game::CarUIData::FILE);
    // Both reels point at the same loaded config, which must outlive the machine. This has to come
    // before the reels are filled.
    machine.carsSlotMachineVisualization.config = &entries;
    machine.locationSlotMachineVisualization.config = &entries;
    AddCarReel(machine.carsSlotMachineVisualization, window);
    AddLocationReel(machine.locationSlotMachineVisualization, window);

    AddPointers(well);
    return machine;
}

} // namespace

SlotMachineView AddSlotMachineScreen() {
    SceneObject& screen = AddScreen("RevealCanvas");
    game::SlotMachine& machine = AddSlotMachine(screen);

    const ButtonView spin =
        AddTextButton(screen, "spinButton", "SPIN", Tone::Gold,
                      At(anchor::BOTTOM, {0, BUTTON_LIFT}, WIDE_BUTTON_SIZE), TITLE);
    // The entrance plays on the button and the pulse on its face, so the two animations work on
    // different objects.
    spin.button.Object().Add<PopIn>();
    spin.face.Add<Pulse>();
    return {machine, spin.button};
}

} // namespace content
