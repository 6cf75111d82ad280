"""Every tuning slot and variant. A variant's id is its slot's id, an underscore and its key.

Each slot has exactly one rare variant: the shop sells it, and chests hold the others.
"""

from dataclasses import dataclass

from . import aero, bumpers, liveries
from . import finishes as finish
from .bumpers import TITANIUM, tail_pipes
from .liveries import underglow
from .wheels import TUNING_WHEELS

COMMON, RARE, EPIC, LEGENDARY = "Common", "Rare", "Epic", "Legendary"


@dataclass(frozen=True)
class Variant:
    key: str
    description: str
    rarity: str
    #: A detail for a bolt-on part, a `Wheel` for wheels, a colour for a paint.
    look: object


PAINT_SLOTS = {
    "body_paint": (
        Variant("stock", "Factory Paint", COMMON, "#aab4cc"),
        Variant("sunset", "Sunset Paint", RARE, "#ff5c1c"),
        Variant("red", "Racing Red Paint", COMMON, "#e81c24"),
        Variant("yellow", "Lemon Paint", COMMON, "#ffdc1e"),
        Variant("green", "Meadow Paint", COMMON, "#22b84a"),
        Variant("blue", "Cobalt Paint", COMMON, "#1c5cf0"),
        Variant("white", "Glacier Paint", COMMON, "#f2f5fa"),
        Variant("mint", "Mint Paint", EPIC, "#3cf0c0"),
        Variant("pink", "Bubblegum Paint", EPIC, "#ff4fa8"),
        Variant("violet", "Ultraviolet Paint", EPIC, "#7a2cf0"),
        Variant("lime", "Acid Paint", EPIC, "#a8f01c"),
        Variant("black", "Midnight Paint", LEGENDARY, "#232738"),
        Variant("gold", "Gold Paint", LEGENDARY, "#e8ac28"),
    ),
    "rim_color": (
        Variant("stock", "Factory Rim Paint", COMMON, finish.STOCK_RIM),
        Variant("gold", "Gold Rim Paint", RARE, "#ffc22e"),
        Variant("black", "Black Rim Paint", COMMON, "#3a3f4e"),
        Variant("bronze", "Bronze Rim Paint", COMMON, "#b8763c"),
        Variant("red", "Red Rim Paint", COMMON, "#f02a2a"),
        Variant("cyan", "Ice Rim Paint", EPIC, "#2ed8ff"),
        Variant("lime", "Acid Rim Paint", EPIC, "#a8f01c"),
        Variant("pink", "Candy Rim Paint", LEGENDARY, "#ff4fd0"),
    ),
    "window_color": (
        Variant("stock", "Factory Glass Paint", COMMON, finish.STOCK_GLASS),
        Variant("smoke", "Smoke Glass Paint", RARE, "#1c1e26"),
        Variant("green", "Jade Glass Paint", COMMON, "#2fd08a"),
        Variant("amber", "Amber Glass Paint", COMMON, "#ffa82e"),
        Variant("violet", "Violet Glass Paint", EPIC, "#b050ff"),
        Variant("ruby", "Ruby Glass Paint", LEGENDARY, "#ff3558"),
    ),
}

WHEEL_VARIANTS = tuple(
    Variant(key, description, rarity, TUNING_WHEELS[key])
    for key, description, rarity in (
        ("sport", "Sport Wheels", RARE),
        ("rally", "Rally Wheels", COMMON),
        ("dish", "Deep Dish Wheels", COMMON),
        ("mesh", "Mesh Wheels", EPIC),
        ("turbine", "Turbine Wheels", EPIC),
        ("blade", "Blade Wheels", LEGENDARY),
    )
)

#: The parts that are fitted to each body. Their stock looks are in each car's record.
PART_SLOTS = {
    "spoiler": (
        Variant("sport", "Sport Wing", RARE, aero.wing(0.2, 1.08, 0.34, finish.CARBON, 0.08)),
        Variant("ducktail", "Ducktail", COMMON, aero.lip_spoiler(0.17, 0.1, edge=finish.BLACK)),
        Variant("gt", "GT Wing", EPIC, aero.wing(0.36, 1.24, 0.42, finish.CARBON, 0.2, finish.RED)),
        Variant(
            "twin",
            "Twin Deck Wing",
            LEGENDARY,
            aero.wing(0.3, 1.26, 0.46, finish.WHITE, 0.3, finish.CARBON, stance=0.4, decks=2),
        ),
    ),
    "hood": (
        Variant("scoop", "Hood Scoop", RARE, aero.hood_scoop()),
        Variant("vents", "Vented Hood", COMMON, aero.hood_vents),
        Variant("carbon", "Carbon Hood", EPIC, aero.carbon_hood),
        Variant("blower", "Supercharger", LEGENDARY, aero.blower),
    ),
    "roof_scoop": (
        Variant("rally", "Rally Scoop", RARE, aero.roof_scoop(0.24, 0.11, finish.CARBON)),
        Variant("twin", "Twin Scoops", COMMON, aero.roof_scoop(0.12, 0.1, finish.WHITE, x=0.25)),
        Variant("lights", "Roof Lights", EPIC, aero.light_bar),
        Variant("ram", "Ram Air Fin", LEGENDARY, aero.ram_air),
    ),
    "front_bumper": (
        Variant("sport", "Sport Air Dam", RARE, bumpers.air_dam),
        Variant("bullbar", "Bull Bar", COMMON, bumpers.bull_bar),
        Variant("rally", "Rally Lamps", EPIC, bumpers.rally_lamps),
        Variant("splitter", "Race Splitter", LEGENDARY, bumpers.splitter),
    ),
    "rear_bumper": (
        Variant("sport", "Sport Skirt", RARE, bumpers.rear_skirt),
        Variant("rally", "Mud Flaps", COMMON, bumpers.mud_flaps),
        Variant("bashbar", "Bash Bar", EPIC, bumpers.bash_bar),
        Variant("diffuser", "Race Diffuser", LEGENDARY, bumpers.diffuser),
    ),
    "exhaust": (
        Variant("quad", "Quad Pipes", RARE, tail_pipes((0.45, 0.6), 0.066, 0.15)),
        Variant("sport", "Red Tips", COMMON, tail_pipes((0.52,), 0.082, 0.15, collar=finish.RED)),
        Variant(
            "cannon",
            "Titanium Cannons",
            EPIC,
            tail_pipes((0.5,), 0.11, 0.27, finish.STEEL, TITANIUM, rise=0.2),
        ),
        Variant("stacks", "Sky Pipes", LEGENDARY, bumpers.stacks),
    ),
    "decals": (
        Variant("stripes", "Racing Stripes", RARE, liveries.racing_stripes),
        Variant("retro", "Retro Stripes", COMMON, liveries.tricolour),
        Variant("star", "Lone Star", COMMON, liveries.star_roundels),
        Variant("chequers", "Chequered Flag", EPIC, liveries.chequers),
        Variant("flames", "Flames", LEGENDARY, liveries.flames),
    ),
    "neon": (
        Variant("ice", "Ice Neon", RARE, underglow("#1cc8ff")),
        Variant("toxic", "Toxic Neon", COMMON, underglow("#58ff2a")),
        Variant("fire", "Fire Neon", COMMON, underglow("#ff5a14")),
        Variant("magenta", "Magenta Neon", EPIC, underglow("#ff2ad4")),
        Variant(
            "rainbow",
            "Rainbow Neon",
            LEGENDARY,
            underglow("#ff2a3c", "#ffc81e", "#3cff3c", "#1cd8ff", "#4a4aff", "#ff2ad4"),
        ),
    ),
}
