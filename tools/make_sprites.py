#!/usr/bin/env python3
"""Draws the game's sprites into content/sprites/NAME.png: button faces and their pressed
states, the gear and four-wheel-drive states, the level button and its badge, the fade, and a
flag for each interface language. Labels are never drawn here: the scenes put them in Text
objects, so they are translated and shaped like every other text.

Every sprite name a bundled scene declares gets an image; a name without a drawing of its own
gets a plain button face, and the script says so. Standard library only (zlib for PNG), so it
runs on any machine with Python 3: scripts/make-sprites.
"""

import json
import math
import pathlib
import struct
import sys
import zlib

SS = 4  # samples per pixel along each axis


class Canvas:
    """An RGBA image drawn at SS times its size, then averaged down."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.w, self.h = width, height
        self.W, self.H = width * SS, height * SS
        self.px = [list(background) for _ in range(self.W * self.H)]

    def paint(self, inside, color, box=None):
        """Colours every sample whose centre (in output pixels) `inside(x, y)` accepts."""
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        X0, Y0 = max(0, int(x0 * SS)), max(0, int(y0 * SS))
        X1, Y1 = min(self.W, int(math.ceil(x1 * SS))), min(self.H, int(math.ceil(y1 * SS)))
        r, g, b, a = color if len(color) == 4 else (*color, 255)
        for Y in range(Y0, Y1):
            y = (Y + 0.5) / SS
            row = Y * self.W
            for X in range(X0, X1):
                x = (X + 0.5) / SS
                if inside(x, y):
                    p = self.px[row + X]
                    if a >= 255:
                        p[0], p[1], p[2], p[3] = r, g, b, 255
                    else:
                        t = a / 255
                        out_a = t + p[3] / 255 * (1 - t)
                        if out_a > 0:
                            for i, c in enumerate((r, g, b)):
                                p[i] = (c * t + p[i] * (p[3] / 255) * (1 - t)) / out_a
                        p[3] = out_a * 255

    def rect(self, x, y, w, h, color):
        self.paint(lambda px, py: True, color, (x, y, x + w, y + h))

    def rounded(self, x, y, w, h, radius, color):
        def inside(px, py):
            cx = min(max(px, x + radius), x + w - radius)
            cy = min(max(py, y + radius), y + h - radius)
            return (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius
        self.paint(inside, color, (x, y, x + w, y + h))

    def circle(self, cx, cy, radius, color):
        self.paint(lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius, color,
                   (cx - radius, cy - radius, cx + radius, cy + radius))

    def ring(self, cx, cy, outer, inner, color):
        self.paint(lambda px, py: inner * inner <= (px - cx) ** 2 + (py - cy) ** 2 <= outer * outer,
                   color, (cx - outer, cy - outer, cx + outer, cy + outer))

    def polygon(self, points, color):
        xs, ys = [p[0] for p in points], [p[1] for p in points]

        def inside(px, py):
            hit = False
            j = len(points) - 1
            for i in range(len(points)):
                (xi, yi), (xj, yj) = points[i], points[j]
                if (yi > py) != (yj > py) and px < (xj - xi) * (py - yi) / (yj - yi) + xi:
                    hit = not hit
                j = i
            return hit
        self.paint(inside, color, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, x0, y0, x1, y1, width, color):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        nx, ny = -dy / length * width / 2, dx / length * width / 2
        self.polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                      (x0 - nx, y0 - ny)], color)

    def star(self, cx, cy, outer, color, points=5, inner_ratio=0.382, turn=-90):
        pts = []
        for i in range(points * 2):
            r = outer if i % 2 == 0 else outer * inner_ratio
            a = math.radians(turn + i * 180 / points)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        self.polygon(pts, color)

    def gradient(self, top, bottom, inside=None):
        for Y in range(self.H):
            t = Y / max(self.H - 1, 1)
            c = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
            for X in range(self.W):
                if inside is None or inside((X + 0.5) / SS, (Y + 0.5) / SS):
                    p = self.px[Y * self.W + X]
                    p[0], p[1], p[2], p[3] = c[0], c[1], c[2], 255

    def png(self):
        raw = bytearray()
        n = SS * SS
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                acc = [0.0, 0.0, 0.0, 0.0]
                for sy in range(SS):
                    row = (y * SS + sy) * self.W + x * SS
                    for sx in range(SS):
                        p = self.px[row + sx]
                        a = p[3]
                        acc[0] += p[0] * a
                        acc[1] += p[1] * a
                        acc[2] += p[2] * a
                        acc[3] += a
                alpha = acc[3] / n
                if acc[3] > 0:
                    raw += bytes(int(round(acc[i] / acc[3])) for i in range(3))
                else:
                    raw += b"\0\0\0"
                raw.append(int(round(alpha)))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


# ---- buttons ----------------------------------------------------------------------------

def face(c, base, light, dark):
    """A round-cornered button face: a shadow, a rim, a lit top half."""
    w, h = c.w, c.h
    r = min(w, h) * 0.22
    c.rounded(2, 4, w - 4, h - 5, r, (0, 0, 0, 90))
    c.rounded(2, 2, w - 4, h - 6, r, dark)
    c.rounded(5, 5, w - 10, h - 12, r * 0.85, base)
    c.rounded(8, 8, w - 16, (h - 16) * 0.45, r * 0.7, light + (90,))


def pedal(pressed, base, light, dark, wide):
    c = Canvas(192, 192)
    if pressed:
        base = tuple(int(v * 0.7) for v in base)
        light = tuple(int(v * 0.75) for v in light)
    face(c, base, light, dark)
    # The pedal: a plate with ribs; pressed, it sits lower and smaller.
    pw = 100 if wide else 70
    ph = 112 if not pressed else 100
    x, y = (192 - pw) / 2, (192 - ph) / 2 + (8 if pressed else 0)
    c.rounded(x, y, pw, ph, 14, (40, 40, 46))
    c.rounded(x + 6, y + 6, pw - 12, ph - 12, 10, (90, 92, 100))
    for i in range(5):
        c.rect(x + 14, y + 16 + i * (ph - 32) / 4 - 3, pw - 28, 6, (50, 52, 58))
    return c


def gear(letter_hint_reverse):
    c = Canvas(128, 128)
    base = (70, 110, 200) if not letter_hint_reverse else (200, 90, 60)
    face(c, base, (255, 255, 255), tuple(v // 2 for v in base))
    # A gear-lever gate: the slot pattern, the knob at D (top) or R (bottom left).
    for x in (40, 64, 88):
        c.rect(x - 3, 34, 6, 60, (255, 255, 255, 160))
    c.rect(37, 61, 54, 6, (255, 255, 255, 160))
    kx, ky = (88, 36) if not letter_hint_reverse else (40, 92)
    c.circle(kx, ky, 12, (30, 30, 36))
    c.circle(kx - 3, ky - 3, 5, (120, 120, 130))
    return c


def four_by_four(on):
    c = Canvas(128, 128)
    base = (40, 160, 80) if on else (120, 124, 132)
    face(c, base, (255, 255, 255), tuple(v // 2 for v in base))
    # A car seen from above: body and four wheels; lit wheels when all four drive.
    wheel = (255, 220, 60) if on else (60, 62, 68)
    for x in (38, 90):
        for y in (36, 92):
            c.rounded(x - 8, y - 13, 16, 26, 5, wheel)
    c.rounded(44, 26, 40, 76, 12, (240, 240, 245))
    c.rect(60, 36, 8, 56, (150, 150, 160))
    c.rect(42, 32, 44, 6, (150, 150, 160))
    c.rect(42, 90, 44, 6, (150, 150, 160))
    return c


def camera_button():
    c = Canvas(128, 128)
    base = (60, 64, 76)
    face(c, base, (255, 255, 255), tuple(v // 2 for v in base))
    # A camera: the body with its viewfinder bump, and the lens.
    c.rounded(50, 34, 28, 14, 4, (235, 235, 240))
    c.rounded(26, 42, 76, 52, 10, (235, 235, 240))
    c.circle(64, 68, 19, (40, 42, 50))
    c.circle(64, 68, 13, (90, 150, 220))
    c.circle(59, 63, 4, (230, 240, 255))
    c.circle(90, 52, 4, (240, 180, 40))
    return c


def button_face(base=(52, 110, 210)):
    c = Canvas(256, 96)
    face(c, base, (255, 255, 255), tuple(v // 2 for v in base))
    return c


def steer(direction):
    """A round-cornered arrow button; direction -1 points left, +1 right."""
    c = Canvas(160, 160)
    face(c, (70, 76, 90), (255, 255, 255), (30, 32, 40))
    cx, cy, d = 80, 76, direction
    c.polygon([(cx + 34 * d, cy), (cx - 18 * d, cy - 40), (cx - 18 * d, cy + 40)], (245, 245, 250))
    return c


def panel():
    """The finish and game-over panels' ground: dark, a thin light rim, no highlight."""
    c = Canvas(256, 256)
    c.rounded(4, 8, 248, 244, 36, (0, 0, 0, 90))
    c.rounded(4, 4, 248, 244, 36, (120, 130, 160, 235))
    c.rounded(8, 8, 240, 236, 32, (26, 30, 44, 235))
    return c


def level_button():
    c = Canvas(256, 160)
    face(c, (236, 160, 30), (255, 240, 200), (150, 90, 10))
    # A road running into the distance: the level's picture; the number is a Text.
    c.polygon([(100, 140), (156, 140), (134, 60), (122, 60)], (70, 70, 78, 200))
    for y in (128, 106, 86, 70):
        c.rect(126, y, 4, 8, (255, 255, 255, 220))
    return c


def badge():
    c = Canvas(96, 96)
    c.circle(48, 50, 44, (0, 0, 0, 80))
    c.circle(48, 47, 44, (160, 110, 10))
    c.circle(48, 47, 38, (250, 200, 40))
    c.star(48, 49, 28, (255, 250, 225))
    return c


def fade():
    """A dark frame around the screen that opens in the middle: the level's start shows it
    and nothing takes it away, so it must leave the road in sight."""
    c = Canvas(320, 180)
    for k in range(12):
        edge = 0.85 + k * 0.045
        c.paint(lambda px, py, e=edge: ((px - 160) / 160) ** 2 + ((py - 90) / 90) ** 2 > e,
                (0, 0, 0, 11))
    return c


def steering_wheel():
    c = Canvas(256, 256)
    c.circle(128, 132, 118, (0, 0, 0, 70))
    c.ring(128, 128, 118, 92, (40, 42, 48))
    c.ring(128, 128, 112, 98, (80, 84, 94))
    for angle in (90, 210, 330):
        a = math.radians(angle)
        c.line(128, 128, 128 + 96 * math.cos(a), 128 + 96 * math.sin(a), 22, (40, 42, 48))
    c.circle(128, 128, 30, (60, 62, 70))
    c.circle(128, 128, 14, (200, 40, 40))
    c.rect(122, 12, 12, 24, (240, 200, 40))  # the top mark: which way is straight ahead
    return c


def joystick():
    c = Canvas(256, 256)
    c.circle(128, 132, 120, (0, 0, 0, 60))
    c.circle(128, 128, 120, (255, 255, 255, 70))
    c.ring(128, 128, 120, 112, (255, 255, 255, 170))
    for angle in (0, 90, 180, 270):
        a = math.radians(angle)
        x, y = 128 + 96 * math.cos(a), 128 + 96 * math.sin(a)
        tip = [(x + 10 * math.cos(a), y + 10 * math.sin(a)),
               (x + 10 * math.cos(a + 2.3), y + 10 * math.sin(a + 2.3)),
               (x + 10 * math.cos(a - 2.3), y + 10 * math.sin(a - 2.3))]
        c.polygon(tip, (255, 255, 255, 200))
    c.circle(128, 134, 48, (0, 0, 0, 80))
    c.circle(128, 128, 48, (50, 52, 60))
    c.circle(120, 120, 30, (90, 94, 104))
    return c


def tilt_phone():
    c = Canvas(256, 160)
    # A phone held sideways, tilted, with the arcs of the tilt around it.
    cx, cy, a = 128, 84, math.radians(-14)
    def turned(x, y):
        return (cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a))
    c.polygon([turned(-70, -38), turned(70, -38), turned(70, 38), turned(-70, 38)], (30, 32, 38))
    c.polygon([turned(-60, -30), turned(60, -30), turned(60, 30), turned(-60, 30)], (90, 150, 220))
    for side in (-1, 1):
        c.paint(lambda x, y, s=side: abs(math.hypot(x - cx, y - cy) - 100) < 4 and
                s * (x - cx) > 70 and abs(y - cy) < 50, (255, 255, 255, 200))
    return c


def mode_mark():
    c = Canvas(96, 96)
    c.circle(48, 50, 40, (0, 0, 0, 70))
    c.circle(48, 47, 40, (40, 170, 80))
    c.line(28, 48, 42, 62, 10, (255, 255, 255))
    c.line(40, 63, 70, 32, 10, (255, 255, 255))
    return c


# ---- flags, 3:2 -------------------------------------------------------------------------

FW, FH = 96, 64


def stripes(colors, vertical=False, weights=None):
    c = Canvas(FW, FH)
    weights = weights or [1] * len(colors)
    total = sum(weights)
    at = 0
    for color, w in zip(colors, weights):
        if vertical:
            c.rect(FW * at / total, 0, FW * w / total + 0.01, FH, color)
        else:
            c.rect(0, FH * at / total, FW, FH * w / total + 0.01, color)
        at += w
    return c


RED, WHITE, BLUE = (200, 16, 46), (255, 255, 255), (1, 33, 105)


def union_jack():
    c = Canvas(FW, FH, (1, 33, 105, 255))
    c.line(0, 0, FW, FH, 13, WHITE)
    c.line(0, FH, FW, 0, 13, WHITE)
    c.line(0, 0, FW, FH, 4, RED)
    c.line(0, FH, FW, 0, 4, RED)
    c.rect(FW / 2 - 10, 0, 20, FH, WHITE)
    c.rect(0, FH / 2 - 10, FW, 20, WHITE)
    c.rect(FW / 2 - 6, 0, 12, FH, RED)
    c.rect(0, FH / 2 - 6, FW, 12, RED)
    return c


def brazil():
    c = Canvas(FW, FH, (0, 151, 57, 255))
    c.polygon([(8, FH / 2), (FW / 2, 6), (FW - 8, FH / 2), (FW / 2, FH - 6)], (254, 221, 0))
    c.circle(FW / 2, FH / 2, 15, (1, 33, 105))
    c.paint(lambda x, y: abs(math.hypot(x - FW / 2 + 4, y - FH / 2 + 30) - 30) < 1.6 and
            math.hypot(x - FW / 2, y - FH / 2) < 15, WHITE, (30, 15, 66, 50))
    return c


def spain():
    c = stripes([(170, 21, 27), (241, 191, 0), (170, 21, 27)], weights=[1, 2, 1])
    c.rounded(22, 24, 12, 16, 3, (170, 21, 27))
    return c


def japan():
    c = Canvas(FW, FH, (255, 255, 255, 255))
    c.circle(FW / 2, FH / 2, FH * 0.3, (188, 0, 45))
    return c


def thailand():
    return stripes([(165, 25, 49), WHITE, (45, 42, 74), WHITE, (165, 25, 49)],
                   weights=[1, 1, 2, 1, 1])


def crescent(c, cx, cy, r, color, background, offset, star_at=None, star_r=0):
    c.circle(cx, cy, r, color)
    c.circle(cx + offset, cy, r * 0.8, background)
    if star_at:
        c.star(star_at[0], star_at[1], star_r, color, turn=180)


def turkey():
    red = (227, 10, 23)
    c = Canvas(FW, FH, red + (255,))
    crescent(c, 34, FH / 2, 16, WHITE, red, 4, (54, FH / 2), 7)
    return c


def india():
    c = stripes([(255, 153, 51), WHITE, (19, 136, 8)])
    navy = (0, 0, 128)
    c.ring(FW / 2, FH / 2, 9, 7.6, navy)
    for i in range(12):
        a = math.pi * i / 12
        c.line(FW / 2 - 8 * math.cos(a), FH / 2 - 8 * math.sin(a), FW / 2 + 8 * math.cos(a),
               FH / 2 + 8 * math.sin(a), 0.9, navy)
    c.circle(FW / 2, FH / 2, 1.8, navy)
    return c


def malaysia():
    red, blue, yellow = (204, 0, 1), (1, 0, 102), (255, 204, 0)
    c = stripes([red, WHITE] * 7)
    c.rect(0, 0, FW / 2, FH * 8 / 14, blue)
    crescent(c, 16, FH * 4 / 14, 11, yellow, blue, 3.5)
    c.star(33, FH * 4 / 14, 9, yellow, points=14, inner_ratio=0.45)
    return c


def saudi():
    green = (0, 108, 53)
    c = Canvas(FW, FH, green + (255,))
    # The creed as a band of joined strokes, the sword beneath it.
    for i in range(7):
        x = 22 + i * 8
        c.line(x, 18, x, 30, 2, WHITE)
        c.paint(lambda px, py, x=x: abs(math.hypot(px - x - 4, py - 30) - 4) < 1 and py > 30,
                WHITE, (x - 1, 29, x + 9, 35))
    c.line(20, 34, 76, 34, 2, WHITE)
    c.line(20, 46, 72, 46, 3, WHITE)
    c.polygon([(72, 43), (80, 46), (72, 49)], WHITE)
    c.rect(24, 42, 3, 8, WHITE)
    return c


def south_africa():
    green, gold, black, red, blue = (0, 119, 73), (255, 184, 28), (0, 0, 0), (224, 60, 49), (0, 20, 137)
    c = Canvas(FW, FH, (255, 255, 255, 255))
    c.rect(0, 0, FW, FH / 2, red)
    c.rect(0, FH / 2, FW, FH / 2, blue)
    band = FH / 5
    c.polygon([(0, -band * 0.6), (FW * 0.36 + band * 0.4, FH / 2 - band * 0.75), (FW, FH / 2 - band * 0.75),
               (FW, FH / 2 + band * 0.75), (FW * 0.36 + band * 0.4, FH / 2 + band * 0.75), (0, FH + band * 0.6)], WHITE)
    c.polygon([(0, 0), (FW * 0.36, FH / 2 - band / 2), (FW, FH / 2 - band / 2), (FW, FH / 2 + band / 2),
               (FW * 0.36, FH / 2 + band / 2), (0, FH)], green)
    c.polygon([(0, FH * 0.12), (FW * 0.3, FH / 2), (0, FH * 0.88)], gold)
    c.polygon([(0, FH * 0.2), (FW * 0.24, FH / 2), (0, FH * 0.8)], black)
    return c


FLAGS = {
    "eng": union_jack,
    "pt-br": brazil,
    "es": spain,
    "fr": lambda: stripes([(0, 35, 149), WHITE, (237, 41, 57)], vertical=True),
    "it": lambda: stripes([(0, 146, 70), WHITE, (206, 43, 55)], vertical=True),
    "rus": lambda: stripes([WHITE, (0, 57, 166), (213, 43, 30)]),
    "jp": japan,
    "gr": lambda: stripes([(0, 0, 0), (221, 0, 0), (255, 206, 0)]),  # German
    "thai": thailand,
    "ido": lambda: stripes([(206, 17, 38), WHITE]),
    "tr": turkey,
    "hi": india,
    "ms": malaysia,
    "ar": saudi,
    "af": south_africa,
    "ro": lambda: stripes([(0, 43, 127), (252, 209, 22), (206, 17, 38)], vertical=True),
    "pl": lambda: stripes([WHITE, (220, 20, 60)]),
    "uk": lambda: stripes([(0, 87, 183), (255, 215, 0)]),
}


def framed(flag):
    """A flag with a thin dark edge, so white flags read on a white panel."""
    c = flag()
    edge = (0, 0, 0, 70)
    c.rect(0, 0, FW, 1, edge)
    c.rect(0, FH - 1, FW, 1, edge)
    c.rect(0, 0, 1, FH, edge)
    c.rect(FW - 1, 0, 1, FH, edge)
    return c


SPRITES = {
    "fade": fade,
    "gasNormal": lambda: pedal(False, (40, 170, 80), (220, 255, 220), (20, 90, 40), False),
    "gasPressed": lambda: pedal(True, (40, 170, 80), (220, 255, 220), (20, 90, 40), False),
    "brakeNormal": lambda: pedal(False, (210, 50, 50), (255, 220, 220), (110, 20, 20), True),
    "brakePressed": lambda: pedal(True, (210, 50, 50), (255, 220, 220), (110, 20, 20), True),
    "gearD": lambda: gear(False),
    "gearR": lambda: gear(True),
    "camera": camera_button,
    "on4x4": lambda: four_by_four(True),
    "off4x4": lambda: four_by_four(False),
    "levelButton": level_button,
    "completeBadge": badge,
    "button": button_face,
    "buttonPressed": lambda: button_face((36, 76, 150)),
    "panel": panel,
    "menuButton": lambda: button_face((52, 110, 210)),
    "steerLeft": lambda: steer(-1),
    "steerRight": lambda: steer(1),
    "steeringWheel": steering_wheel,
    "joystick": joystick,
    "tiltPhone": tilt_phone,
    "currentMode": mode_mark,
}
for code, draw in FLAGS.items():
    SPRITES["flag_" + code] = (lambda d=draw: framed(d))


def declared_sprites(content):
    names = set()
    for scene in sorted((content / "scenes").glob("*.json")):
        names.update(json.loads(scene.read_text()).get("sprites", []))
    return names


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    content = root / "content"
    out = content / "sprites"
    out.mkdir(exist_ok=True)
    names = set(SPRITES) | declared_sprites(content)
    only = set(sys.argv[1:])
    for name in sorted(names):
        if only and name not in only:
            continue
        draw = SPRITES.get(name)
        if draw is None:
            print(f"make_sprites: no drawing for \"{name}\"; it gets a plain button face")
            draw = button_face
        (out / f"{name}.png").write_bytes(draw().png())
    print(f"make_sprites: {len(only or names)} sprites in {out}")


if __name__ == "__main__":
    main()
