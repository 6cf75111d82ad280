"""An icon for each tuning slot."""

from .icons import car_front
from .palette import BLUE, GLASS, GOLD, INK, LEMON, ORANGE, PINK, PURPLE, RED, RUBBER, STEEL, WHITE
from .sticker import icon_pair, line, patch, placed, solid, tube, turned
from .svg import box, circle, ellipse, polar, polygon, star

DROP = "M64 14C78 40 98 58 98 80A34 34 0 0 1 30 80C30 58 50 40 64 14Z"


def body_paint():
    """A tipped can and its drip."""
    can = [solid(box(30, 34, 62, 66, 3, 10), STEEL), solid(box(30, 56, 62, 26), RED)]
    mouth = [solid(ellipse(61, 34, 31, 11), RED)]
    return placed(56, 58, 1, turned(48, can + mouth)) + placed(102, 94, 0.42, [solid(DROP, RED)])


def rim(tone, radius):
    gaps = "".join(
        polygon(
            polar(64, 63, radius * 0.36, turn),
            *(polar(64, 63, radius * 0.82, turn + side) for side in (-21, 0, 21)),
        )
        for turn in range(36, 360, 72)
    )
    return [solid(circle(64, 63, radius), tone), patch(gaps), patch(circle(64, 63, radius * 0.13))]


def wheels():
    return [solid(circle(64, 63, 52), RUBBER), *rim(STEEL, 37)]


def rim_color():
    return placed(58, 58, 1, rim(GOLD, 46)) + placed(97, 90, 0.5, [solid(DROP, PINK)])


def window_color():
    screen = (
        "M34 28Q64 21 94 28Q100 29 102 36L116 90Q117 98 109 98"
        "Q64 90 19 98Q11 98 12 90L26 36Q28 29 34 28Z"
    )
    return [
        solid(screen, GLASS),
        line("M58 38L36 80", WHITE, 9, 0.8),
        line("M74 38L60 64", WHITE, 4, 0.8),
        line("M72 90L96 62", INK, 5),
    ]


def spoiler():
    return [
        solid("M36 56H48L45 92H33ZM80 56H92L95 92H83Z", STEEL),
        solid(box(25, 90, 28, 8, 3) + box(75, 90, 28, 8, 3), RUBBER),
        solid("M16 38Q64 45 112 38V58Q64 65 16 58Z", RED),
        solid(box(10, 27, 10, 42, 4) + box(108, 27, 10, 42, 4), RUBBER),
    ]


def hood():
    return [
        solid("M30 22Q64 30 98 22L114 92Q64 118 14 92Z", BLUE),
        patch("M53 26H61L60 104L49 103ZM67 26H75L79 103L68 104Z", WHITE, 0.9),
        line("M34 50L43 52M31 62L42 64M29 74L40 76M94 50L85 52M97 62L86 64M99 74L88 76", INK, 5),
    ]


def roof_scoop():
    return [
        solid("M11 100Q12 76 32 72H96Q116 76 117 100Q64 90 11 100Z", BLUE),
        solid("M26 80L35 42Q37 32 48 32H80Q91 32 93 42L102 80Z", STEEL),
        patch("M39 71L45 48H61V71ZM67 48H83L89 71H67Z"),
    ]


def front_bumper():
    return [
        solid("M12 46Q12 34 26 34H102Q116 34 116 46V86H12Z", ORANGE),
        solid("M20 43L42 47V55H20ZM108 43L86 47V55H108Z", LEMON),
        patch(polygon((47, 60), (81, 60), (89, 80), (39, 80))),
        patch(box(19, 67, 13, 12, 3) + box(96, 67, 13, 12, 3)),
        solid(box(9, 87, 110, 9, 4), STEEL),
    ]


def rear_bumper():
    return [
        solid("M12 44Q12 32 26 32H102Q116 32 116 44V84H12Z", PURPLE),
        solid(box(20, 42, 24, 10, 4) + box(84, 42, 24, 10, 4), RED),
        solid(box(52, 53, 24, 12, 2), WHITE),
        solid(polygon((38, 76), (90, 76), (94, 97), (34, 97)), RUBBER),
        line("M51 78V96M64 78V96M77 78V96"),
        solid(circle(23, 87, 9) + circle(105, 87, 9), STEEL),
        patch(circle(23, 87, 5) + circle(105, 87, 5)),
    ]


def exhaust():
    return turned(
        -28,
        [
            solid(box(6, 57, 20, 14, 3), RUBBER),
            solid(box(20, 43, 50, 42, 14), STEEL),
            line("M34 44V84M56 44V84", INK, 3),
            solid(box(70, 51, 16, 26), GOLD),
            solid(ellipse(86, 64, 6, 14), RUBBER),
            solid("M90 64Q94 46 116 47L110 56L125 63L110 71L116 81Q94 82 90 64Z", ORANGE),
        ],
    )


def decals():
    return [
        solid("M114 63A50 50 0 1 0 64 113Z", PINK),
        solid(star(60, 60, 31, 15), LEMON),
        solid("M114 63Q72 68 64 113Z", STEEL),
    ]


def neon():
    beams = "M24 104L16 113M50 106L47 115M78 106L81 115M104 104L112 113"
    return [
        *placed(64, 48, 0.84, car_front(PURPLE)),
        tube("M20 93H108", "#5cf6ff", 8),
        tube(beams, "#5cf6ff", 4),
    ]


SLOTS = (
    body_paint, wheels, rim_color, window_color, spoiler, hood, roof_scoop, front_bumper,
    rear_bumper, exhaust, decals, neon,
)  # fmt: skip


def sprites():
    for slot in SLOTS:
        yield from icon_pair(f"slots/{slot.__name__}", slot())
