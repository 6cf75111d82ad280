"""Mo, the mechanic who talks the player through the tutorials. Drawn from the waist up."""

from .icons import BOLT, wrench
from .palette import GOLD, INK, LEMON, NAVY, ORANGE, PAPER, SKIN, WHITE, Tone
from .sticker import draw, line, patch, placed, solid, transformed, tube, turned
from .svg import Sprite, box, circle, ellipse

HAIR = Tone("#a8532c", "#6e2f1c", "#4a1d12")
TEAL = Tone("#3fe0d0", "#12a0b0", "#0b7288")
IRIS = "#2a9d6a"
BLUSH = "#ff7a6e"
HEAD_TILT = "rotate(-5 290 300)"


def ponytail():
    return [
        solid(
            "M372 170C450 120 520 180 500 270C492 310 500 340 522 358C460 378 412 330 414 270"
            "C414 240 400 226 376 226Z",
            HAIR,
        ),
        line("M440 190C474 214 456 280 472 322", HAIR.lip, 6),
        solid("M166 200C146 280 166 340 200 352H380C414 340 428 280 410 200Z", HAIR),
    ]


def torso():
    scarf = "M244 384Q290 418 336 384L346 402Q316 430 300 432L290 462L276 432Q254 424 234 402Z"
    return [
        solid("M420 440C462 460 486 540 492 660H410Z", SKIN),
        solid(
            "M240 388C190 400 150 414 128 470L168 520L164 660H416L414 530L478 506"
            "C462 430 410 404 340 388Z",
            PAPER,
        ),
        solid("M254 330H326V394Q290 440 254 394Z", SKIN),
        patch("M254 350H326V374Q290 398 254 378Z", SKIN.lip, 0.7),
        solid(scarf, TEAL),
        solid("M206 492H374Q378 580 418 596V660H162V596Q202 580 206 492Z", ORANGE),
        solid("M192 402L224 392L240 510H208ZM388 402L356 392L340 510H372Z", ORANGE),
        solid(circle(225, 512, 13) + circle(355, 512, 13), LEMON),
        solid(box(246, 546, 88, 70, 6, 26), ORANGE),
        *placed(290, 580, 0.46, [solid(BOLT, LEMON)]),
    ]


def raised_arm():
    fingers = "M56 418H92M54 440H90M58 462H92"
    return [
        solid("M132 474L170 522C150 580 100 610 72 580C54 556 62 510 66 470H122L120 496Z", SKIN),
        *placed(84, 352, 1.9, turned(-50, wrench())),
        solid(box(58, 478, 70, 24, 9), TEAL),
        solid(box(48, 394, 88, 90, 28), GOLD),
        line(fingers, GOLD.lip, 5),
        tube("M124 434Q122 408 98 404", GOLD, 22),
    ]


def eye(x):
    return [
        patch(ellipse(x, 252, 26, 30), INK),
        patch(ellipse(x, 255, 23, 26), WHITE),
        patch(ellipse(x + 3, 255, 17, 21), IRIS),
        patch(ellipse(x + 3, 255, 10, 13), INK),
        patch(circle(x - 4, 245, 7) + circle(x + 11, 265, 3), WHITE),
    ]


def face():
    spots = ((214, 294), (228, 300), (352, 300), (366, 294))
    freckles = "".join(circle(x, y, 2.6) for x, y in spots)
    return [
        solid(ellipse(176, 268, 20, 26) + ellipse(404, 268, 20, 26), SKIN),
        solid("M182 170H398V262C398 334 340 372 290 372C240 372 182 334 182 262Z", SKIN),
        patch(ellipse(218, 300, 24, 14) + ellipse(362, 300, 24, 14), BLUSH, 0.4),
        patch(freckles, SKIN.lip),
        *eye(240),
        *eye(340),
        line("M218 238L206 230M362 238L374 230", INK, 6),
        line("M220 212Q238 200 260 209M320 209Q342 200 360 212", HAIR.lip, 8),
        line("M282 290Q292 298 302 289", SKIN.lip, 6),
        *smile(),
        solid("M176 170H250C232 196 206 196 192 250C176 236 170 200 176 170Z", HAIR),
        solid("M404 170H350C364 192 382 204 389 246C404 230 410 200 404 170Z", HAIR),
    ]


def smile():
    return [
        patch("M246 310Q290 320 334 308C330 362 252 364 246 310Z", INK),
        patch("M254 317Q290 325 326 315L322 328Q290 336 258 329Z", WHITE),
        patch("M270 342Q290 332 312 341Q292 352 270 342Z", BLUSH),
    ]


def cap():
    return [
        solid(ellipse(290, 48, 16, 10), LEMON),
        solid("M170 178C166 84 226 48 290 48C354 48 414 84 410 178Z", TEAL),
        line("M226 156C224 100 246 68 270 52M354 156C356 100 334 68 310 52", TEAL.lip, 4),
        *placed(290, 104, 0.66, [solid(BOLT, LEMON)]),
        solid("M150 192C170 130 410 130 430 192C380 170 200 170 150 192Z", NAVY),
    ]


def sprites():
    head = transformed(HEAD_TILT, face() + cap())
    pieces = transformed(HEAD_TILT, ponytail()) + torso() + head + raised_arm()
    yield draw(Sprite("characters/mechanic", 540, 640), pieces, outline=9, seam=5, drop=0)
