# SPDX-License-Identifier: GPL-3.0-or-later
"""The picture catalogue: every asset's name, pixel size, format and drawing.

A drawing gets (ctx, w, h, env). `env.ground(name, x, y)` paints the part of
another picture (a window background) that lies under this one where the game
first shows it, so opaque tiles blend into their window at their corners.
"""
import math
from dataclasses import dataclass, field
from typing import Callable, Optional, Tuple

import cairo

import tables

from . import scenes
from .kit import (BLUE, BLUE_EDGE, CREAM, CYAN, CYAN_EDGE, GREEN, GREEN_EDGE, GREY,
                  GREY_EDGE, LIGHT_BLUE, LIGHT_BLUE_EDGE, MAGENTA, MAGENTA_EDGE,
                  ORANGE, ORANGE_EDGE, PALE_YELLOW, RED, RED_EDGE, button, col, set_font,
                  darker, fill_all, fit_size, frame, loudspeaker,
                  loudspeaker_width, marked_square,
                  outlined_text, panel, paragraph, rgb, rounded_rect, text, tile)


@dataclass
class Picture:
    name: str
    w: int
    h: int
    fmt: str  # "bmp" (24-bit), "bmp256" (8-bit palette) or "gif"
    draw: Callable
    # GIF only: the picture's usual ground (asset name, x, y) for edge blending;
    # None keeps edges crisp in the picture's own colours.
    matte: Optional[Tuple[str, int, int]] = None
    threshold: float = 0.5
    tags: tuple = field(default_factory=tuple)


WORDS_LOW = ["one", "two", "three", "four", "five"]
WORDS_HIGH = ["six", "seven", "eight", "nine", "ten"]
NAMES = ["one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]

# Grounds, as positions on the window backgrounds where each picture stands.
MENU = "main.Image1"
MATCH = "nummatch.Image1"  # shown 24 px higher in its window
BOARD = "MissingNum.Image1"
SUN = "Sequence.Image1"
TREE = "NumberPicking.Image1"


# --- dot layouts ------------------------------------------------------------

# Round-1 tiles, like dice faces: 10 px squares on a 3 x 3 grid of places;
# only diagonal neighbours share a row band, so every gap is at least 2 px.
DICE_X = [6, 18, 30]
DICE_Y = [5, 15, 24]
DICE = {
    1: [(1, 1)],
    2: [(0, 0), (2, 2)],
    3: [(0, 0), (2, 0), (1, 2)],
    4: [(0, 0), (2, 0), (0, 2), (2, 2)],
    5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)],
}
DICE_SIZE = 10

# Round-2 tiles: smaller squares in loose, irregular places (top-left corners).
LOOSE_SIZE = 8
LOOSE = {
    1: [(25, 9)],
    2: [(8, 20), (27, 7)],
    3: [(7, 7), (30, 12), (17, 25)],
    4: [(6, 12), (19, 5), (31, 22), (16, 26)],
    5: [(5, 6), (20, 10), (33, 5), (10, 25), (27, 25)],
}

# Sequence quantity tiles: 15 px squares scattered over a 97 x 87 tile, each
# layout spread out so the squares can be counted at a glance.
SCATTER_SIZE = 15
SCATTER = {
    1: [(41, 36)],
    2: [(20, 22), (60, 48)],
    3: [(14, 16), (66, 14), (40, 56)],
    4: [(20, 8), (11, 55), (72, 64), (68, 16)],
    5: [(39, 47), (35, 7), (10, 41), (71, 47), (66, 12)],
    6: [(43, 46), (11, 54), (43, 9), (15, 20), (72, 9), (74, 37)],
    7: [(19, 9), (45, 38), (71, 17), (23, 65), (11, 37), (72, 46), (45, 10)],
    8: [(46, 20), (71, 38), (8, 10), (43, 52), (17, 37), (18, 65), (74, 8), (69, 63)],
    9: [(40, 37), (16, 30), (50, 8), (8, 53), (34, 61), (72, 39), (58, 62), (74, 12), (21, 7)],
    10: [(74, 49), (35, 7), (53, 36), (22, 31), (75, 28), (28, 55), (68, 7), (7, 58), (53, 61),
         (9, 7)],
}


def dice_squares(n):
    return [(DICE_X[c], DICE_Y[r]) for (c, r) in DICE[n]]


def check_layout(squares, size, w, h, margin, gap=2):
    """Every square inside the tile by `margin`, no two closer than `gap`."""
    for (x, y) in squares:
        assert margin <= x and x + size <= w - margin, (x, y)
        assert margin <= y and y + size <= h - margin, (x, y)
    for i, (x1, y1) in enumerate(squares):
        for (x2, y2) in squares[i + 1:]:
            assert max(abs(x1 - x2), abs(y1 - y2)) - size >= gap, ((x1, y1), (x2, y2))


for _n in range(1, 6):
    check_layout(dice_squares(_n), DICE_SIZE, 46, 39, 4)
    check_layout(LOOSE[_n], LOOSE_SIZE, 46, 39, 4)
for _n in range(1, 11):
    assert len(SCATTER[_n]) == _n
    check_layout(SCATTER[_n], SCATTER_SIZE, 97, 87, 7, gap=5)


# --- drawings ---------------------------------------------------------------

def d_menu(ctx, w, h, env):
    scenes.menu_background(ctx, w, h)


def gif_button(face, edge, label):
    def draw(ctx, w, h, env):
        button(ctx, w, h, face, edge, label, radius=9)
    return draw


def d_full_screen(ctx, w, h, env):
    """The menu's full-screen button: four white arrows pointing out to the
    corners, the sign a child has seen on video players."""
    tile(ctx, 0, 0, w, h, BLUE, BLUE_EDGE, 8)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(2.6)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    m, arm = 7.5, 6.5  # margin to the corner, length of an arrowhead's side
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx = m if sx > 0 else w - m
        cy = m if sy > 0 else h - m
        ctx.move_to(cx, cy + sy * arm)
        ctx.line_to(cx, cy)
        ctx.line_to(cx + sx * arm, cy)
        ctx.move_to(cx, cy)
        ctx.line_to(cx + sx * arm * 0.9, cy + sy * arm * 0.9)
        ctx.stroke()


def d_language(ctx, w, h, env):
    """The menu's language button: a white globe, its meridians and
    parallels, on the full-screen button's blue tile; the sign phones and
    web sites show for the choice of language, no letters of any one."""
    tile(ctx, 0, 0, w, h, BLUE, BLUE_EDGE, 8)
    cx, cy, r = w / 2, h / 2, w * 0.33
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(2.2)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.stroke()
    ctx.set_line_width(1.7)
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(0.45, 1)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    ctx.restore()
    ctx.move_to(cx, cy - r)
    ctx.line_to(cx, cy + r)
    ctx.move_to(cx - r, cy)
    ctx.line_to(cx + r, cy)
    for dy in (-0.52 * r, 0.52 * r):
        half = math.sqrt(r * r - dy * dy)
        ctx.move_to(cx - half, cy + dy)
        ctx.line_to(cx + half, cy + dy)
    ctx.stroke()


def speaker_button(scale, radius, muted=False, ring=0, wave_w=2.3):
    """A loudspeaker with two sound waves on a blue tile like the full-screen
    button's. Muted, the waves give way to a red cross, the sign for "sound
    off" on a television remote. A white ring around the tile keeps it apart
    from any ground, the blue board of Numbers Out Of Order too."""
    def draw(ctx, w, h, env):
        if ring:
            rounded_rect(ctx, 0, 0, w, h, radius)
            ctx.set_source_rgb(1, 1, 1)
            ctx.fill()
        tile(ctx, ring, ring, w - 2 * ring, h - 2 * ring, BLUE, BLUE_EDGE, radius - ring)
        # the loudspeaker stands where it does with its waves, so switching
        # the voice off swaps only the waves for the cross
        x0 = (w - loudspeaker_width(2) * scale) / 2
        cy = h / 2 + 0.5
        loudspeaker(ctx, x0, cy, scale, 0 if muted else 2, "#FFFFFF",
                    shadow=darker(col(BLUE_EDGE), 0.2) + (0.75,), wave_w=wave_w)
        if muted:
            cx, a = x0 + scale * 18.3, scale * 4.3
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            for width, colour in ((6.2, (1, 1, 1)), (3.4, col(RED))):
                ctx.new_path()
                ctx.move_to(cx - a, cy - a)
                ctx.line_to(cx + a, cy + a)
                ctx.move_to(cx + a, cy - a)
                ctx.line_to(cx - a, cy + a)
                ctx.set_line_width(width)
                ctx.set_source_rgb(*colour)
                ctx.stroke()
    return draw


# An activity's "hear it again" button: the menu's voice button a little
# bigger and rounder, with thicker waves and a white ring.
HEAR_AGAIN = speaker_button(1.2, 11, ring=2, wave_w=2.5)


# Opaque tiles (buttons, numeral cards) stand on several grounds, so their
# corners take the tile's edge colour, and every window background draws a
# frame of that colour where one stands (STANDS below): the square corners
# vanish into a rounded rim.
BUTTON_RADIUS = 5
CARD_RADIUS = 6


def bmp_button(face, edge, label):
    def draw(ctx, w, h, env):
        fill_all(ctx, w, h, edge)
        button(ctx, w, h, face, edge, label, radius=BUTTON_RADIUS)
    return draw


def bar(face, edge, label, ground):
    def draw(ctx, w, h, env):
        env.ground(*ground)
        tile(ctx, 0, 0, w, h, face, edge, 9)
        size = fit_size(ctx, label, w - 30, 21)
        text(ctx, label, w / 2, h / 2 + 0.5, size, "#FFFFFF",
             shadow=darker(col(edge), 0.25) + (0.85,), shadow_offset=(1, 1.5))
    return draw


def big_numeral(n, word):
    def draw(ctx, w, h, env):
        fill_all(ctx, w, h, RED_EDGE)
        tile(ctx, 0, 0, w, h, RED, RED_EDGE, CARD_RADIUS)
        shadow = darker(col(RED_EDGE), 0.2) + (0.75,)
        size = fit_size(ctx, str(n), w * 0.7, 50)
        text(ctx, str(n), w / 2, 34, size, "#FFFFFF", valign="ink", shadow=shadow,
             shadow_offset=(1, 1.5))
        size = fit_size(ctx, word, w - 14, 20)
        text(ctx, word, w / 2, 70, size, CREAM, shadow=shadow, shadow_offset=(0.8, 1.2))
    return draw


def small_numeral(n, face, edge, digit=CREAM):
    def draw(ctx, w, h, env):
        fill_all(ctx, w, h, edge)
        tile(ctx, 0, 0, w, h, face, edge, BUTTON_RADIUS)
        size = fit_size(ctx, str(n), w * 0.74, 30)
        text(ctx, str(n), w / 2, h / 2 + 0.5, size, digit, valign="ink",
             shadow=darker(col(edge), 0.2) + (0.75,), shadow_offset=(0.8, 1.2))
    return draw


def dot_tile(squares, size, edge_color, edge_w):
    def draw(ctx, w, h, env):
        fill_all(ctx, w, h, BLUE_EDGE)
        tile(ctx, 0, 0, w, h, BLUE, BLUE_EDGE, BUTTON_RADIUS, gloss=False)
        # a faint sheen only along the top, so it never mixes with the squares
        for (x, y) in squares:
            ctx.rectangle(x + 1, y + 1.5, size, size)
        ctx.set_source_rgba(0.02, 0.1, 0.3, 0.45)
        ctx.fill()
        for (x, y) in squares:
            marked_square(ctx, x, y, size, edge_color, edge_w)
    return draw


def bigdot_tile(n):
    def draw(ctx, w, h, env):
        tile(ctx, 0, 0, w, h, GREEN, GREEN_EDGE, 12, edge_w=2, gloss=False)
        for (x, y) in SCATTER[n]:
            ctx.rectangle(x + 1.5, y + 2, SCATTER_SIZE, SCATTER_SIZE)
        ctx.set_source_rgba(0.02, 0.2, 0.05, 0.45)
        ctx.fill()
        for (x, y) in SCATTER[n]:
            marked_square(ctx, x, y, SCATTER_SIZE, RED, 2)
    return draw


# The dark rail the lights of Number Matching sit in, drawn on its background.
LAMP_GROUND = "#1B2233"


def lamp(core, glow, rim, bright=True):
    def draw(ctx, w, h, env):
        fill_all(ctx, w, h, LAMP_GROUND)
        cx, cy = w / 2, h / 2
        # the glow is gone by the picture's edges, which meet the rail unseen
        g = cairo.RadialGradient(cx, cy, 2, cx, cy, min(w, h) / 2)
        g.add_color_stop_rgba(0, *col(glow), 0.9 if bright else 0.45)
        g.add_color_stop_rgba(1, *col(glow), 0.0)
        ctx.rectangle(0, 0, w, h)
        ctx.set_source(g)
        ctx.fill()
        lw, lh = 26, 21
        rounded_rect(ctx, cx - lw / 2, cy - lh / 2, lw, lh, 4)
        g = cairo.RadialGradient(cx - 3, cy - 4, 1, cx, cy, lw * 0.62)
        g.add_color_stop_rgb(0, *col(core))
        g.add_color_stop_rgb(0.45, *col(glow))
        g.add_color_stop_rgb(1, *col(rim))
        ctx.set_source(g)
        ctx.fill_preserve()
        ctx.set_source_rgb(*darker(col(rim), 0.35))
        ctx.set_line_width(1.2)
        ctx.stroke()
        rounded_rect(ctx, cx - lw / 2 + 3, cy - lh / 2 + 2, lw - 6, 6, 3)
        ctx.set_source_rgba(1, 1, 1, 0.45 if bright else 0.3)
        ctx.fill()
    return draw


def outcome_panel(code, sentence, size):
    def draw(ctx, w, h, env):
        panel(ctx, w, h)
        outlined_text(ctx, code, w / 2, 30, 34, PALE_YELLOW, "#0B2A66", 2.5)
        paragraph(ctx, sentence, w / 2, 58, w - 56, size, "#FFFFFF", line_gap=1.32,
                  shadow=(0, 0, 0.2, 0.6))
    return draw


def star(ctx, cx, cy, r, color, angle=0.0):
    ctx.new_path()
    for i in range(10):
        rr = r if i % 2 == 0 else r * 0.45
        a = angle - math.pi / 2 + i * math.pi / 5
        ctx.line_to(cx + rr * math.cos(a), cy + rr * math.sin(a))
    ctx.close_path()
    ctx.set_source_rgb(*col(color))
    ctx.fill_preserve()
    ctx.set_source_rgb(*darker(col(color), 0.45))
    ctx.set_line_width(1.2)
    ctx.stroke()


def d_congrats(ctx, w, h, env):
    panel(ctx, w, h)
    for (x, y, r, c, a) in [(34, 30, 12, "#FFD23F", 0.1), (76, 22, 8, "#FF8A3D", -0.2),
                            (114, 34, 10, "#7FE36B", 0.3), (160, 20, 7, "#FFD23F", 0.0),
                            (212, 30, 9, "#FF6FB5", -0.1), (254, 18, 6, "#7FD0FF", 0.2),
                            (446, 150, 8, "#FFD23F", 0.25), (212, 148, 6, "#7FD0FF", 0.1)]:
        star(ctx, x, y, r, c, a)
    outlined_text(ctx, "Congratulations!", w / 2, 82, 42, PALE_YELLOW, "#0B2A66", 3)
    text(ctx, "You've made it!", 334, 134, 25, "#FFFFFF", shadow=(0, 0, 0.2, 0.6),
         shadow_offset=(1, 1.5))


def d_complete(ctx, w, h, env):
    panel(ctx, w, h)
    for (x, y, r, c, a) in [(218, 24, 9, "#FFD23F", 0.2), (452, 26, 10, "#FF8A3D", -0.1),
                            (448, 150, 7, "#7FE36B", 0.3), (30, 150, 7, "#FF6FB5", 0.0)]:
        star(ctx, x, y, r, c, a)
    outlined_text(ctx, "Yipee!", 334, 38, 44, PALE_YELLOW, "#0B2A66", 3)
    paragraph(ctx, "You have completed all of the levels of this activity.", w / 2, 78,
              w - 70, 23, "#FFFFFF", line_gap=1.3, shadow=(0, 0, 0.2, 0.6))


def d_uhoh(ctx, w, h, env):
    panel(ctx, w, h)
    ctx.save()
    ctx.translate(88, 36)
    ctx.rotate(math.radians(-9))
    outlined_text(ctx, "UH OH!", 0, 0, 40, "#FFB13B", "#5A1F00", 3, italic=True)
    ctx.restore()


def d_plain_panel(ctx, w, h, env):
    panel(ctx, w, h)


def banner(label, stars):
    def draw(ctx, w, h, env):
        env.ground(SUN, 8, 184)
        rounded_rect(ctx, 1.5, 1.5, w - 3, h - 3, 12)
        ctx.set_source_rgb(*rgb("#0F2F6E"))
        ctx.set_line_width(3)
        ctx.stroke_preserve()
        g = cairo.LinearGradient(0, 0, 0, h)
        g.add_color_stop_rgb(0, *rgb("#3478DE"))
        g.add_color_stop_rgb(1, *rgb("#1A448F"))
        ctx.set_source(g)
        ctx.fill()
        rounded_rect(ctx, 6.5, 6.5, w - 13, h - 13, 8)
        ctx.set_source_rgb(*rgb(PALE_YELLOW))
        ctx.set_line_width(2.5)
        ctx.stroke()
        if stars:
            for (x, y, r, c, a) in [(60, 44, 16, "#FFD23F", 0.2), (38, 116, 10, "#7FE36B", -0.1),
                                    (w - 62, 44, 16, "#FFD23F", -0.2),
                                    (w - 38, 116, 10, "#FF6FB5", 0.15)]:
                star(ctx, x, y, r, c, a)
        outlined_text(ctx, label, w / 2 + 1.5, h / 2 + 3, 92, "#08214F", "#08214F", 5)
        outlined_text(ctx, label, w / 2, h / 2, 92, CREAM, "#7A3E00", 4)
    return draw


def d_slot(ctx, w, h, env):
    fill_all(ctx, w, h, BLUE_EDGE)
    tile(ctx, 0, 0, w, h, "#16418F", "#9CC3F0", CARD_RADIUS, edge_w=2, gloss=False)
    # hollow look: shade along the top and left inside
    rounded_rect(ctx, 3, 3, w - 6, h - 6, 4)
    g = cairo.LinearGradient(0, 3, 0, h - 3)
    g.add_color_stop_rgba(0, 0, 0.02, 0.12, 0.55)
    g.add_color_stop_rgba(0.4, 0, 0.02, 0.12, 0.0)
    ctx.set_source(g)
    ctx.fill()


def answer_tile(n):
    def draw(ctx, w, h, env):
        fill_all(ctx, w, h, BLUE_EDGE)
        tile(ctx, 0, 0, w, h, BLUE, BLUE_EDGE, CARD_RADIUS)
        outlined_text(ctx, str(n), w / 2, h / 2 + 0.5, 31 if n < 10 else 29, "#FFFFFF",
                      ORANGE, 2.2)
    return draw


def d_order(ctx, w, h, env):
    fill_all(ctx, w, h, BLUE_EDGE)
    tile(ctx, 0, 0, w, h, BLUE, BLUE_EDGE, CARD_RADIUS)
    text(ctx, "?", w / 2, h / 2 + 0.5, 30, "#FFFFFF", valign="ink",
         shadow=(0.02, 0.1, 0.3, 0.8), shadow_offset=(1, 1.5))


NUMERAL_GIFS = [
    ("oneimg", "#8E2F17"), ("twoimg", "#1F5BD8"), ("threeimg", "#2C9A3A"), ("fourimg", "#7D7A12"),
    ("fiveimg", "#F07C00"), ("siximg", "#7B3FC6"), ("sevenimg", "#0E8C8A"), ("eightimg", "#D8262C"),
    ("nineimg", "#E86A00"), ("tenimg", "#E2509B"),
]


# Where the board puts a numeral dropped into a slot, in pixels right of the
# slot's own left edge (ordering.cpp): 1 to 8 stand 16 to 18 px in, 9 is
# flush in its own slot and 10 flush in every slot. Each numeral is drawn so
# that, dropped into its own slot, it stands in the middle of it.
SLOT_LEFTS = [8, 63, 120, 175, 230, 287, 344, 400, 456, 511]
OWN_SLOT_LEFTS = [24, 80, 136, 192, 248, 304, 360, 416, 456, 512]
SLOT_W, SLOT_H = 56, 42
SLOT_EDGE = 2  # the slot's rim, which no numeral may cross
NUMERAL_OUTLINE = 2.6


def _numeral_box(ctx, n, size):
    """The ink of numeral n at font size `size`, outline included: (x0, y0, x1, y1)
    from the text origin."""
    set_font(ctx, size, bold=True)
    ctx.new_path()
    ctx.move_to(0, 0)
    ctx.text_path(str(n))
    x0, y0, x1, y1 = ctx.fill_extents()
    ctx.new_path()
    return (x0 - NUMERAL_OUTLINE, y0 - NUMERAL_OUTLINE, x1 + NUMERAL_OUTLINE, y1 + NUMERAL_OUTLINE)


def _numeral_centre(n, w):
    """Where numeral n's ink is centred across its picture of width w: the
    slot's middle when dropped into its own slot, as near as the picture's
    width allows (the 9 lies flush with its slot's edge, so it can only
    come within a few pixels)."""
    offset = OWN_SLOT_LEFTS[n - 1] - SLOT_LEFTS[n - 1]
    return SLOT_W / 2 - offset


def numeral_size(ctx, sizes):
    """One font size for all ten numerals: the largest at which each fits inside
    a slot's rim with a margin, and inside its own picture around its centre."""
    margin = 3
    size = 40.0
    while size > 8:
        fits = True
        for n, (w, h) in enumerate(sizes, 1):
            x0, y0, x1, y1 = _numeral_box(ctx, n, size)
            half = (x1 - x0) / 2
            cx = min(_numeral_centre(n, w), w - half - 0.5)
            offset = OWN_SLOT_LEFTS[n - 1] - SLOT_LEFTS[n - 1]
            inside_slot = (cx - half + offset >= SLOT_EDGE + margin - 1 and
                           cx + half + offset <= SLOT_W - SLOT_EDGE - margin + 1)
            inside_picture = cx - half >= 0 and cx + half <= w
            tall_enough = y1 - y0 <= SLOT_H - 2 * (SLOT_EDGE + margin) and y1 - y0 <= h
            if not (inside_slot and inside_picture and tall_enough):
                fits = False
                break
        if fits:
            return size
        size -= 0.5
    return size


def loose_numeral(n, outline, sizes):
    """A white numeral with a coloured outline on a clear ground, placed in its
    picture so that it stands in the middle of its slot when dropped there."""
    def draw(ctx, w, h, env):
        size = numeral_size(ctx, sizes)
        x0, y0, x1, y1 = _numeral_box(ctx, n, size)
        half = (x1 - x0) / 2
        cx = min(_numeral_centre(n, w), w - half - 0.5)
        # the numeral snaps to the slot's top, so its middle is the slot's
        cy = SLOT_H / 2
        ctx.new_path()
        ctx.move_to(cx - (x0 + x1) / 2, cy - (y0 + y1) / 2)
        set_font(ctx, size, bold=True)
        ctx.text_path(str(n))
        ctx.set_line_join(cairo.LINE_JOIN_ROUND)
        ctx.set_line_width(NUMERAL_OUTLINE * 2)
        ctx.set_source_rgb(*rgb(outline))
        ctx.stroke_preserve()
        ctx.set_source_rgb(1, 1, 1)
        ctx.fill()
    return draw


def d_picking_ground(ctx, w, h, env):
    # the tree scene's own ground, carried on below its bottom edge
    ctx.translate(0, -scenes.GROUND_STRIP_TOP)
    scenes.picking_ground(ctx, w)


def _scene(fn):
    def draw(ctx, w, h, env):
        fn(ctx, w, h)
    return draw


# --- the catalogue ----------------------------------------------------------

def drawings():
    """How each catalogue picture is drawn, by name; its size and format come
    from the catalogue's table."""
    def P(name, draw, **options):
        return name, (draw, options)

    pics = [
        P("main.Image1", d_menu),
        # EXIT also stands on the About panel, so its edge stays crisp
        P("main.Image2", gif_button(RED, RED_EDGE, "EXIT")),
        P("main.Image3", bar(GREEN, GREEN_EDGE, "Number Matching", (MENU, 120, 192))),
        P("main.Image4", bar(LIGHT_BLUE, LIGHT_BLUE_EDGE, "Numbers Out Of Order",
                                             (MENU, 120, 232))),
        P("main.Image5", bar(ORANGE, ORANGE_EDGE, "Complete The Sequence",
                                             (MENU, 120, 272))),
        P("main.FullScreen", d_full_screen, matte=(MENU, 16, 425)),
        # beside the full-screen button, right of the little tree's trunk
        P("main.VoiceOn", speaker_button(1.05, 8), matte=(MENU, 68, 425)),
        P("main.VoiceOff", speaker_button(1.05, 8, muted=True), matte=(MENU, 68, 425)),
        P("main.Language", d_language, matte=(MENU, 120, 425)),
        P("main.Image6", gif_button(BLUE, BLUE_EDGE, "About"),
          matte=(MENU, 424, 424)),
        P("main.Image7", bar(MAGENTA, MAGENTA_EDGE, "Number Picking",
                                             (MENU, 120, 312))),
        P("nummatch.Image1", d_match_bg),
        P("nummatch.Image2", bmp_button(RED, RED_EDGE, "Back To Menu")),
        # right of the numeral asked
        P("nummatch.Speaker", HEAR_AGAIN, matte=(MATCH, 370, 112 + scenes.MATCH_SHIFT)),
    ]
    for n in range(1, 6):
        pics.append(P(f"nummatch.big{n}", big_numeral(n, WORDS_LOW[n - 1])))
    for n in range(1, 6):
        pics.append(P(f"nummatch.dot{n}", dot_tile(dice_squares(n), DICE_SIZE, RED, 1.5)))
    for n in range(1, 6):
        pics.append(P(f"nummatch.dot{n}b", dot_tile(LOOSE[n], LOOSE_SIZE, GREEN_EDGE, 1.3)))
    pics += [
        P("nummatch.wrong5", lamp("#FFE1D8", "#FF3B2F", "#B3140C")),
        P("nummatch.question5", lamp("#F4F6F8", "#A4ABB4", "#5D646E", bright=False)),
        P("nummatch.right5", lamp("#E6FFE0", "#3BD65A", "#13852B")),
    ]
    for n in range(1, 11):
        pics.append(P(f"nummatch.{NAMES[n - 1]}b", small_numeral(n, GREY, GREY_EDGE, digit="#FFFFFF")))
    for n in range(1, 11):
        pics.append(P(f"nummatch.{NAMES[n - 1]}a", small_numeral(n, RED, RED_EDGE, digit="#FFFFFF")))
    pics += [
        P("info.Image1", outcome_panel(
            "N1", "Say the number sequence by 1s starting anywhere from 1 to 10 and from 10 to 1.",
            21)),
        P("info.Image2", bmp_button(RED, RED_EDGE, "Close")),
        P("levelup.Image4", bmp_button(LIGHT_BLUE, BLUE_EDGE, "Back To Menu")),
        P("levelup.completepic", d_complete),
        P("levelup.Image2", bmp_button(GREEN, GREEN_EDGE, "Next Level")),
        P("levelup.Image1", d_congrats),
        P("info2.Image1", outcome_panel(
            "N2", "Recognize, at a glance, and name familiar arrangements of 1 to 5 objects or dots.",
            20)),
        P("MissingNum.Image15", _scene(scenes.man)),
    ]
    rows = {row.name: row for row in tables.pictures()}
    numeral_sizes = [(rows[f"MissingNum.{name}"].width, rows[f"MissingNum.{name}"].height)
                     for name, _ in NUMERAL_GIFS]
    for (name, outline), n in zip(NUMERAL_GIFS, range(1, 11)):
        pics.append(P(f"MissingNum.{name}", loose_numeral(n, outline, numeral_sizes)))
    pics += [
        P("MissingNum.Image13", bmp_button(CYAN, CYAN_EDGE, "Start Over")),
        P("MissingNum.Image11", d_slot),
    ]
    for n in range(1, 11):
        pics.append(P(f"MissingNum.answer{n}", answer_tile(n)))
    pics += [
        P("MissingNum.Image12", bmp_button(GREEN, GREEN_EDGE, "Check My Answer")),
        P("MissingNum.order10", d_order),
        P("MissingNum.Image1", d_ordering_board),
        # between the man's words and the cloud
        P("MissingNum.Speaker", HEAR_AGAIN, matte=(BOARD, 246, 16)),
        P("message.Image1", d_uhoh),
        P("Sequence.tryagainimg", banner("Try Again!", stars=False)),
        P("Sequence.correctimg", banner("Correct!", stars=True)),
    ]
    for n in range(1, 11):
        pics.append(P(f"Sequence.bigdot{n}", bigdot_tile(n),
                      matte=(SUN, 232, 112)))
    for n in range(6, 11):
        pics.append(P(f"Sequence.big{n}", big_numeral(n, WORDS_HIGH[n - 6])))
    pics += [
        P("Sequence.Image1", _scene(scenes.sun_background)),
        # at the end of the question's band
        P("Sequence.Speaker", HEAR_AGAIN, matte=(SUN, 478, 57)),
        P("NumberPicking.Image6", bmp_button(GREEN, GREEN_EDGE, "Play Again")),
        P("NumberPicking.token10", _scene(scenes.apple), matte=(TREE, 352, 168),
          threshold=0.4),
        P("NumberPicking.Image5", _scene(scenes.drop_box)),
        P("NumberPicking.Image3", _scene(scenes.crate)),
        P("NumberPicking.Image4", d_picking_ground),
        P("NumberPicking.small10", small_numeral(10, RED, RED_EDGE)),
        P("NumberPicking.small1", small_numeral(1, RED, RED_EDGE)),
        P("NumberPicking.Image1", _scene(scenes.tree_scene)),
        # in the sky right of the crown
        P("NumberPicking.Speaker", HEAR_AGAIN, matte=(TREE, 530, 150)),
        P("About.Image1", _scene(scenes.about_panel)),
        P("info3.Image1", outcome_panel(
            "N3", "Relate a numeral, 1 to 10, to its respective quantity.", 22)),
        P("numpickresult.Image1", d_plain_panel),
    ]
    return dict(pics)


# Where the opaque tiles stand on each window background, in the background's
# pixels (the windows' tables in twips / 15; Number Matching's background is
# shown 24 px higher), as (picture, x, y): the background draws a frame of the
# tile's edge colour there. Only places where the game shows the tile count:
# the level-end window moves its buttons as it loads.
def _places(name, xs, y):
    return [(name, x, y) for x in xs]


STANDS = {
    MATCH: [("nummatch.Image2", 416, 488), ("nummatch.big1", 253, 112)]
    + _places("nummatch.dot1", (112, 184, 256, 328, 400), 312),
    "levelup.Image1": [("levelup.Image4", 296, 8), ("levelup.Image2", 16, 120)],
    "levelup.completepic": [("levelup.Image4", 16, 16)],
    "numpickresult.Image1": [("levelup.Image4", 112, 120), ("NumberPicking.Image6", 304, 120)],
    "info.Image1": [("info.Image2", 320, 8)],
    "info2.Image1": [("info.Image2", 416, 8)],
    "info3.Image1": [("info.Image2", 400, 16)],
    "message.Image1": [("info.Image2", 152, 120)],
    BOARD: [("levelup.Image4", 416, 488), ("MissingNum.Image13", 184, 416),
            ("MissingNum.Image12", 184, 376)],
    SUN: [("levelup.Image4", 408, 488)] + _places("Sequence.big6", (56, 176, 304, 424), 280),
    TREE: [("levelup.Image4", 416, 344), ("MissingNum.Image12", 344, 424),
           ("NumberPicking.small1", 253, 296)],
    "NumberPicking.Image4": [("NumberPicking.Image6", 368, 16)],  # shown at y 528
}
# The edge colour and corner radius of each tile STANDS places.
LOOKS = {
    "nummatch.Image2": (RED_EDGE, BUTTON_RADIUS), "info.Image2": (RED_EDGE, BUTTON_RADIUS),
    "levelup.Image4": (BLUE_EDGE, BUTTON_RADIUS), "levelup.Image2": (GREEN_EDGE, BUTTON_RADIUS),
    "NumberPicking.Image6": (GREEN_EDGE, BUTTON_RADIUS),
    "MissingNum.Image12": (GREEN_EDGE, BUTTON_RADIUS),
    "MissingNum.Image13": (CYAN_EDGE, BUTTON_RADIUS),
    "nummatch.big1": (RED_EDGE, CARD_RADIUS), "Sequence.big6": (RED_EDGE, CARD_RADIUS),
    "nummatch.dot1": (BLUE_EDGE, BUTTON_RADIUS), "NumberPicking.small1": (RED_EDGE, BUTTON_RADIUS),
}


def d_ordering_board(ctx, w, h, env):
    scenes.ordering_board(ctx, w, h)
    # one tray under the row of slots (y 256..298) and the answer row
    # (304..346), x 8..568: the ten slots and the ten answer tiles share
    # their pictures, so their corners need one flat ground
    frame(ctx, 8, 256, 560, 90, CARD_RADIUS, BLUE_EDGE, margin=3)


def d_match_bg(ctx, w, h, env):
    scenes.match_background(ctx, w, h)
    # the rail of the five lights: x 88..118, rows 88..207 of this picture
    frame(ctx, 88, 88, 30, 120, 2, LAMP_GROUND)


def with_stands(draw, stands, sizes):
    def drawn(ctx, w, h, env):
        draw(ctx, w, h, env)
        for (name, x, y) in stands:
            edge, radius = LOOKS[name]
            frame(ctx, x, y, *sizes[name], radius, edge)
    return drawn


def catalogue():
    """Every picture of the catalogue's table, in its order, with its drawing."""
    drawn = drawings()
    rows = tables.pictures()
    sizes = {row.name: (row.width, row.height) for row in rows}
    for name, stands in STANDS.items():
        draw, options = drawn[name]
        drawn[name] = (with_stands(draw, stands, sizes), options)
    listed = {row.name for row in rows}
    if listed != set(drawn):
        raise ValueError(f"catalogue/pictures.tsv and drawings() disagree: "
                         f"{sorted(listed ^ set(drawn))}")
    return [Picture(row.name, row.width, row.height, row.format, drawn[row.name][0],
                    **drawn[row.name][1]) for row in rows]


ICON = Picture("main.Icon", 48, 48, "png", _scene(scenes.icon))
