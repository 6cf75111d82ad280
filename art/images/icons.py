"""The interface's icons, each drawn once on a 128 grid and written in colour and in white."""

from .palette import (
    BLUE, GLASS, GOLD, GREEN, INK, LEMON, ORANGE, PAPER, PURPLE, RED, RUBBER, STEEL, WHITE,
)  # fmt: skip
from .sticker import icon, icon_pair, line, patch, placed, solid, transformed, tube, turned
from .svg import arc, box, circle, ellipse, polar, polygon, polyline, star

DOLLAR = "M76 51C73 42 52 42 52 53C52 65 76 60 76 73C76 85 54 85 51 75M64 37V89"
HEART = "M64 110C30 86 13 66 13 45C13 16 52 9 64 36C76 9 115 16 115 45C115 66 98 86 64 110Z"
FLAME = (
    "M66 11C70 36 101 48 101 79C101 101 84 114 64 114C43 114 27 100 27 79"
    "C27 65 34 55 41 47C43 56 46 59 50 61C48 42 52 24 66 11Z"
)
BOLT = polygon((76, 12), (28, 71), (58, 71), (50, 113), (100, 51), (69, 51))
SPEAKER = polygon((15, 47), (35, 47), (63, 22), (63, 104), (35, 79), (15, 79))
JAR = "M28 40H100V102Q100 114 64 114Q28 114 28 102Z"
JAR_PAINT = (
    "M28 40Q28 27 64 27Q100 27 100 40V66Q94 74 88 66V62Q83 56 78 62V84Q71 94 64 84V66"
    "Q58 59 52 66V72Q46 80 40 72V62Q34 55 28 58Z"
)


def coin():
    return [
        solid(circle(64, 63, 53), GOLD),
        patch(circle(64, 63, 41), GOLD.lip, 0.75),
        patch(circle(64, 63, 37.5), LEMON),
        *transformed("translate(0 2.5)", [line(DOLLAR, WHITE, 9, 0.7)]),
        line(DOLLAR, "#d9730a", 9),
        line(arc(64, 63, 47, -68, -28), WHITE, 4, 0.8),
    ]


def coins():
    heap = [(40, 50, 0.55), (88, 46, 0.55), (64, 76, 0.68)]
    return [piece for x, y, scale in heap for piece in placed(x, y, scale, coin())]


def banknote():
    return [
        solid(box(14, 36, 100, 58, 7), GREEN),
        line(box(23, 45, 82, 40, 5), GREEN.lip, 3.5),
        solid(circle(64, 65, 15), "#e4ffc8"),
        *placed(64, 65, 0.4, [line(DOLLAR, INK, 9)]),
        patch(circle(35, 65, 4) + circle(93, 65, 4), INK),
    ]


def cash():
    return placed(64, 50, 0.92, turned(-14, banknote())) + placed(64, 76, 1, banknote())


def gear():
    tooth = ((39, -16), (52, -10), (52, 10), (39, 16))
    rim = [polar(64, 63, r, turn + offset) for turn in range(0, 360, 45) for r, offset in tooth]
    return [solid(polygon(*rim) + circle(64, 63, 17), STEEL)]


def garage():
    return [
        solid(polygon((20, 50), (64, 22), (108, 50), (108, 108), (20, 108)), PAPER),
        tube(polyline((15, 51), (64, 20), (113, 51)), RED, 11),
        solid(box(37, 60, 54, 48, 4, 0), GLASS),
        line("M37 72H91M37 84H91M37 96H91"),
    ]


def car_front(body=RED, glass=GLASS):
    return [
        solid(box(19, 84, 22, 24, 6) + box(87, 84, 22, 24, 6), RUBBER),
        solid(box(10, 47, 16, 10, 5) + box(102, 47, 16, 10, 5), body),
        solid(
            "M42 22H86Q93 22 95 29L103 54Q114 60 114 72V88Q114 95 107 95H21Q14 95 14 88V72"
            "Q14 60 25 54L33 29Q35 22 42 22Z",
            body,
        ),
        solid(polygon((42, 32), (86, 32), (92, 52), (36, 52)), glass),
        solid("M23 66L42 70V77H23ZM105 66L86 70V77H105Z", LEMON),
        patch(box(49, 72, 30, 14, 4)),
    ]


def wrench():
    shape = (
        "M53 6V29L64 36L75 29V6C98 16 98 49 75 59V112A11 11 0 0 1 53 112V59C30 49 30 16 53 6Z"
    )
    grip = line("M64 66V96", BLUE.bottom, 6)
    return turned(42, [solid(shape, STEEL), patch(circle(64, 110, 4.5)), grip])


def rocket():
    return turned(
        42,
        [
            solid("M52 92H76Q77 112 64 126Q51 112 52 92Z", GOLD),
            solid("M46 60Q27 74 29 101L50 88ZM82 60Q101 74 99 101L78 88Z", RED),
            solid("M64 2C88 22 89 62 79 92H49C39 62 40 22 64 2Z", PAPER),
            solid("M64 2Q76 12 80 28H48Q52 12 64 2Z", RED),
            solid(circle(64, 51, 9), BLUE),
        ],
    )


def stamina():
    pulse = polyline((16, 61), (43, 61), (52, 43), (68, 82), (78, 61), (112, 61))
    return [solid(HEART, RED), line(pulse, INK, 7)]


def engine():
    block = "M38 42H84L92 54H100V94H88L80 104H48L38 92H28V52H38Z"
    return [
        solid(box(56, 30, 14, 14) + box(16, 66, 14, 12) + box(98, 66, 10, 14), STEEL),
        solid(box(42, 22, 42, 10, 4) + box(10, 52, 9, 40, 4) + box(107, 54, 11, 40, 4), STEEL),
        solid(block, BLUE),
        *placed(65, 73, 0.42, [solid(BOLT, LEMON)]),
    ]


def crown():
    points = ((24, 92), (16, 38), (44, 62), (64, 26), (84, 62), (112, 38), (104, 92))
    return [
        solid(polygon(*points), GOLD),
        solid(circle(17, 36, 7) + circle(64, 22, 8) + circle(111, 36, 7), LEMON),
        solid(box(22, 92, 84, 15, 5), LEMON),
        solid(polygon((64, 59), (73, 71), (64, 83), (55, 71)), RED),
    ]


def flag():
    def cloth(column, row):
        wave = (0, -5, -3, 3, 5, 1)[column]
        return 30 + column * 16.5, 22 + row * 15 + wave

    def cell(column, row):
        corners = ((0, 0), (1, 0), (1, 1), (0, 1))
        return polygon(*(cloth(column + right, row + down) for right, down in corners))

    edge = [cloth(column, 0) for column in range(6)] + [cloth(5 - i, 4) for i in range(6)]
    dark = "".join(cell(c, r) for c in range(5) for r in range(4) if (c + r) % 2)
    pole = [solid(box(19, 18, 9, 96, 4), STEEL), solid(circle(23.5, 17, 7), GOLD)]
    return turned(-6, [solid(polygon(*edge), WHITE), patch(dark), *pole])


def flame():
    core = "M65 60C68 74 82 80 82 93C82 113 46 113 46 93C46 80 60 76 65 60Z"
    return [solid(FLAME, ORANGE), patch(core, LEMON)]


def nitro():
    return turned(
        30,
        [
            solid(box(57, 14, 14, 18), STEEL),
            solid(box(48, 7, 32, 10, 5), RED),
            solid(box(39, 28, 50, 88, 24, 9), BLUE),
            solid(box(39, 56, 50, 44), PAPER),
            *placed(64, 78, 0.38, [solid(BOLT, GOLD)]),
        ],
    )


def video():
    return [solid(box(12, 26, 104, 74, 20), PAPER), patch(polygon((50, 43), (88, 63), (50, 83)))]


def lock():
    return [
        tube("M42 60V42A22 22 0 0 1 86 42V60", STEEL, 12),
        solid(box(24, 55, 80, 57, 12), GOLD),
        patch(circle(64, 77, 9)),
        line("M64 80V97", INK, 8),
    ]


def arrow():
    points = ((114, 63), (66, 108), (66, 80), (16, 80), (16, 46), (66, 46), (66, 18))
    return [solid(polygon(*points), GOLD)]


def upgrade():
    return turned(-90, [solid(arrow()[0].shape, GREEN)])


def restart():
    head = polygon((110, 20), (110, 60), (70, 56))
    return [tube(arc(62, 65, 38, 112, 412), BLUE, 17), solid(head, BLUE)]


def home():
    walls = "M64 15L116 62H102V109H76V78H52V109H26V62H12Z"
    return [solid(walls, GOLD)]


def clock():
    return [
        solid(box(58, 16, 12, 14), STEEL),
        solid(box(50, 10, 28, 10, 4), RED),
        solid(circle(64, 71, 44), BLUE),
        solid(circle(64, 71, 32), PAPER),
        line("M64 50V71L79 80", INK, 7),
    ]


def trophy():
    return [
        tube("M34 29H17C15 54 26 63 42 64M94 29H111C113 54 102 63 86 64", GOLD, 7),
        solid(box(56, 72, 16, 26), GOLD),
        solid("M33 16H95V46C95 90 33 90 33 46Z", GOLD),
        solid(box(38, 97, 52, 15, 6, 2), PURPLE),
        patch(star(64, 45, 17, 8), WHITE),
    ]


def shield():
    outline = "M64 12Q84 26 107 26C109 74 96 98 64 114C32 98 19 74 21 26Q44 26 64 12Z"
    half = "M64 26Q80 36 96 37C95 72 86 89 64 101Z"
    return [solid(outline, GOLD), patch(half, LEMON.top, 0.7)]


def steering_wheel():
    spokes = "M22 54Q64 42 106 54V68Q76 68 72 104H56Q52 68 22 68Z"
    return [
        solid(spokes, STEEL),
        solid(circle(64, 63, 52) + circle(64, 63, 38), GREEN),
        patch(circle(64, 64, 8)),
    ]


def sound():
    waves = arc(62, 63, 24, 52, 128) + arc(62, 63, 47, 48, 132)
    return [solid(SPEAKER, BLUE), tube(waves, WHITE, 8)]


def mute():
    return [solid(SPEAKER, STEEL), tube("M83 48L111 78M111 48L83 78", RED, 9)]


def music():
    return [
        solid(box(44, 30, 9, 64) + box(97, 20, 9, 64), PURPLE),
        solid(polygon((44, 26), (106, 13), (106, 36), (44, 49)), PURPLE),
        solid(ellipse(35, 96, 18, 15) + ellipse(88, 86, 18, 15), PURPLE),
    ]


def haptics():
    shake = "M20 40L12 52L21 63L12 75L20 87M108 40L116 52L107 63L116 75L108 87"
    return [
        solid(box(38, 14, 52, 98, 11), PAPER),
        solid(box(46, 26, 36, 66, 3), GREEN),
        patch(circle(64, 103, 3.5)),
        tube(shake, WHITE, 5),
    ]


def infinity():
    loop = "M64 63C48 34 17 40 17 63C17 86 48 92 64 63C80 34 111 40 111 63C111 86 80 92 64 63Z"
    return [tube(loop, GOLD, 13)]


def warning():
    sign = "M56 19Q64 7 72 19L115 96Q120 109 106 109H22Q8 109 13 96Z"
    return [solid(sign, GOLD), line("M64 44V73", INK, 12), patch(circle(64, 93, 7))]


def hand():
    """Points up; the fingertip is at (52, 10) of the grid."""
    glove = (
        "M43 20A9.5 9.5 0 0 1 62 20V48Q76 41 78 53Q92 47 94 59Q108 55 109 68V80Q109 94 99 103H54"
        "L22 72Q17 60 30 60L43 70Z"
    )
    return [
        solid(glove, PAPER),
        line("M62 48V64M78 54V67M94 60V70", INK, 3),
        solid(box(50, 101, 53, 14, 5), BLUE),
    ]


def camera():
    return [
        solid(box(44, 22, 40, 24, 7), STEEL),
        solid(box(13, 36, 102, 68, 10), BLUE),
        solid(circle(64, 68, 24), STEEL),
        patch(circle(64, 68, 15)),
        patch(circle(59, 63, 4.5), WHITE),
    ]


def cart():
    return [
        tube("M12 21H27L42 86H101", STEEL, 7),
        solid(polygon((32, 34), (115, 34), (104, 72), (41, 72)), GOLD),
        line("M59 43L61 63M88 43L85 63"),
        solid(circle(49, 105, 9) + circle(93, 105, 9), STEEL),
    ]


def pedal():
    plate = "M46 24H82Q90 24 91 32L97 104Q97 114 88 114H40Q31 114 31 104L37 32Q38 24 46 24Z"
    return [
        solid(box(56, 10, 16, 20, 3), RUBBER),
        solid(plate, STEEL),
        line("M50 42H78M49 60H79M48 78H80M47 96H81", INK, 7),
    ]


def brake():
    return [
        solid(box(55, 18, 18, 34, 3), RUBBER),
        solid(box(14, 46, 100, 60, 12), STEEL),
        line("M34 62V90M54 62V90M74 62V90M94 62V90", INK, 7),
    ]


def pin():
    drop = "M64 115C44 88 27 72 27 48A37 37 0 0 1 101 48C101 72 84 88 64 115Z"
    return [solid(drop, RED), solid(circle(64, 48, 13), WHITE)]


def road():
    return [
        solid(polygon((46, 18), (82, 18), (115, 108), (13, 108)), RUBBER),
        line("M51 22L23 104M77 22L105 104", WHITE, 3.5),
        line("M64 25V35M64 50V66M64 83V102", LEMON.bottom, 6),
    ]


def speedometer():
    return [
        solid("M24 102A53 53 0 1 1 104 102Z", PAPER),
        line(arc(64, 68, 38, -110, 30), BLUE.bottom, 9),
        line(arc(64, 68, 38, 52, 110), RED.bottom, 9),
        line("M64 72L83 48", INK, 7),
        patch(circle(64, 72, 10)),
    ]


def globe():
    grid = ellipse(64, 63, 23, 50) + "M14 63H114M23 36Q64 46 105 36M23 90Q64 80 105 90"
    return [solid(circle(64, 63, 50), BLUE), line(grid)]


def spinner():
    return [solid(circle(*polar(64, 63, 40, i * 45), 5 + i), WHITE) for i in range(8)]


def paint_jar_base():
    return [
        tube("M26 48C10 4 118 4 102 48", STEEL, 4),
        solid(JAR, STEEL),
        solid(JAR_PAINT, WHITE),
    ]


def paint_jar_layers():
    """Three images to stack; the middle one is tinted with the paint's colour."""
    paint = [patch(JAR_PAINT, WHITE)]
    shine = [
        patch(ellipse(64, 39, 30, 8), INK, 0.2),
        line("M28 41Q30 52 64 52Q98 52 100 41", INK, 2.5),
        line("M44 37Q52 34 62 34M71 68V80", WHITE, 3.5, 0.7),
    ]
    layers = {"base": paint_jar_base(), "paint": paint, "shine": shine}
    return [icon(f"icons/paint_jar_{name}", pieces, scale=3) for name, pieces in layers.items()]


ICONS = {
    "arrow_down": turned(90, arrow()),
    "arrow_left": transformed("translate(128 0) scale(-1 1)", arrow()),
    "arrow_right": arrow(),
    "arrow_up": turned(-90, arrow()),
    "bolt": [solid(BOLT, GOLD)],
    "brake": brake(),
    "camera": camera(),
    "car": car_front(),
    "cart": cart(),
    "cash": cash(),
    "check": [tube(polyline((23, 66), (51, 94), (105, 33)), GREEN, 21)],
    "chevron_left": [tube(polyline((82, 23), (42, 63), (82, 103)), GOLD, 20)],
    "chevron_right": [tube(polyline((46, 23), (86, 63), (46, 103)), GOLD, 20)],
    "clock": clock(),
    "close": [tube("M30 29L98 97M98 29L30 97", RED, 22)],
    "coin": coin(),
    "coins": coins(),
    "crown": crown(),
    "engine": engine(),
    "flag": flag(),
    "flame": flame(),
    "garage": garage(),
    "gear": gear(),
    "globe": globe(),
    "hand": hand(),
    "haptics": haptics(),
    "heart": [solid(HEART, RED)],
    "home": home(),
    "infinity": infinity(),
    "lock": lock(),
    "music": music(),
    "mute": mute(),
    "nitro": nitro(),
    "pause": [solid(box(27, 20, 27, 86, 8) + box(74, 20, 27, 86, 8), BLUE)],
    "pedal": pedal(),
    "pin": pin(),
    "play": [solid("M32 25Q32 13 43 19L106 56Q115 63 106 70L43 107Q32 113 32 101Z", GREEN)],
    "plus": [tube("M64 25V101M26 63H102", GREEN, 23)],
    "restart": restart(),
    "road": road(),
    "rocket": rocket(),
    "shield": shield(),
    "sound": sound(),
    "speedometer": speedometer(),
    "spinner": spinner(),
    "stamina": stamina(),
    "star": [solid(star(64, 67, 55, 28), GOLD), patch(star(64, 66, 30, 15), LEMON.top, 0.7)],
    "steering_wheel": steering_wheel(),
    "trophy": trophy(),
    "upgrade": upgrade(),
    "video": video(),
    "warning": warning(),
    "wrench": wrench(),
}

# Reward cards and tutorials show these much larger than a button does.
LARGE = ("cash", "coins", "engine", "hand", "stamina", "trophy", "warning", "flag", "clock")


def sprites():
    for name, pieces in ICONS.items():
        colored, white = icon_pair(f"icons/{name}", pieces)
        if name in LARGE:
            colored.scale *= 2
        yield from (colored, white)

    yield from paint_jar_layers()
