#!/usr/bin/env python3
# Draws the editor's pixel art: the 14 brick images (32x32 each, brick drawn
# in the 30x14 band x 1..30, y 9..22), stacked top to bottom in one sheet
# (bricks.bmp, 32x448), the program logo (logo.bmp, 73x36) and the application
# icon (icon.png 32x32, icon-256.png).
# The pictures the window shows at start are uncompressed bitmaps, read by Qt's
# own BMP reader without a PNG decoder. The icon is read only when a window
# system asks for it, so it stays a PNG.
# Run from the repository root:  python3 tools/draw-pictures/draw_pictures.py
# It writes the brick sheet into src/render/resources/ (the board renderer's)
# and the rest into src/ui/resources/. Python 3 standard library only.

import os
import struct
import sys
import zlib

OUT_DIR = os.path.join("src", "ui", "resources")
BRICKS_DIR = os.path.join("src", "render", "resources")

CLEAR = (0, 0, 0, 0)
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
GREEN = (32, 160, 48, 255)
DARK_GREEN = (16, 96, 24, 255)

# The brick area inside every 32x32 picture (inclusive bounds).
BX0, BY0, BX1, BY1 = 1, 9, 30, 22
MID_X = 15  # last column of the left half of a brick


# --- image and PNG output ----------------------------------------------------

class Image:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[CLEAR] * width for _ in range(height)]

    def set(self, x, y, colour=BLACK):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour=BLACK):
        """Fill the rectangle with inclusive corners (x0, y0) - (x1, y1)."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def clear_rect(self, x0, y0, x1, y1):
        self.rect(x0, y0, x1, y1, CLEAR)

    def outline(self, x0, y0, x1, y1, colour=BLACK):
        """1px frame on the inclusive rectangle."""
        self.rect(x0, y0, x1, y0, colour)
        self.rect(x0, y1, x1, y1, colour)
        self.rect(x0, y0, x0, y1, colour)
        self.rect(x1, y0, x1, y1, colour)

    def pattern(self, x0, y0, x1, y1, inked, colour=BLACK):
        """Set every pixel in the rectangle for which inked(x, y) holds."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                if inked(x, y):
                    self.set(x, y, colour)

    def bitmap(self, x0, y0, rows, colour=BLACK):
        """Draw a small picture given as strings ('#' = ink, anything else = skip)."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch == "#":
                    self.set(x0 + dx, y0 + dy, colour)

    def disc(self, cx, cy, r, colour=BLACK):
        """Filled disc of radius r around the point (cx, cy), measured in
        pixel edges: pixel (x, y) is inked when its centre lies inside."""
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, colour)

    def brush_line(self, x0, y0, x1, y1, size, colour=BLACK):
        """Line stamped with a size x size square brush (top-left at the point)."""
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.rect(x, y, x + size - 1, y + size - 1, colour)

    def scaled(self, factor):
        out = Image(self.width * factor, self.height * factor)
        for y in range(out.height):
            for x in range(out.width):
                out.px[y][x] = self.px[y // factor][x // factor]
        return out

    def save(self, path):
        raw = bytearray()
        for row in self.px:
            raw.append(0)  # filter type: none
            for rgba in row:
                raw.extend(rgba)

        def chunk(tag, data):
            body = tag + data
            return (struct.pack(">I", len(data)) + body
                    + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        png = (b"\x89PNG\r\n\x1a\n"
               + chunk(b"IHDR", header)
               + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
               + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(png)

    def save_bmp(self, path):
        """32-bit BMP with an alpha channel: BGRA rows, bottom row first."""
        pixels = bytearray()
        for row in reversed(self.px):
            for red, green, blue, alpha in row:
                pixels.extend((blue, green, red, alpha))
        info_size = 108  # BITMAPV4HEADER, the first header with an alpha mask
        offset = 14 + info_size
        file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", info_size, self.width, self.height, 1, 32,
                           3,  # BI_BITFIELDS: the masks below say where each channel is
                           len(pixels), 2835, 2835, 0, 0)
        info += struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)
        info += b"BGRs" + bytes(36 + 12)  # sRGB; no end points or gamma
        with open(path, "wb") as f:
            f.write(file_header + info + pixels)

    def paste(self, picture, x0, y0):
        for y, row in enumerate(picture.px):
            for x, colour in enumerate(row):
                self.set(x0 + x, y0 + y, colour)


# --- brick helpers ------------------------------------------------------------

def new_picture():
    return Image(32, 32)


def solid_brick(img, x0=BX0, x1=BX1):
    img.rect(x0, BY0, x1, BY1)


def pierce(img, x0, y0, rows):
    """Punch a small bitmap ('#' = hole) out of a black brick."""
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch == "#":
                img.set(x0 + dx, y0 + dy, CLEAR)


def hole_drawing(img, x0, x1):
    """Frame with an empty inside and a black block in the middle."""
    img.outline(x0, BY0, x1, BY1)
    width = x1 - x0 + 1
    block_w = width // 3 + (width // 3 + width) % 2  # same parity as width
    bx0 = x0 + (width - block_w) // 2
    img.rect(bx0, 13, bx0 + block_w - 1, 18)


def chequer(img, x0, x1):
    img.pattern(x0, BY0, x1, BY1,
                lambda x, y: ((x - BX0) // 2 + (y - BY0) // 2) % 2 == 0)


def stripes(img, x0, x1):
    # "/" stripes, 2px ink and 2px gap along each row.
    img.pattern(x0, BY0, x1, BY1, lambda x, y: (x + y) % 4 < 2)


# --- the 14 pictures ----------------------------------------------------------

def draw_none(img):
    # Small white X, 2px strokes, centred in the square.
    img.bitmap(12, 12, [
        "#.....#",
        "##...##",
        ".##.##.",
        "..###..",
        ".##.##.",
        "##...##",
        "#.....#",
    ], WHITE)


def draw_blocker(img):
    solid_brick(img)
    for y in (11, 17):
        for x in (5, 14, 23):
            img.clear_rect(x, y, x + 3, y + 3)


def draw_cross(img):
    solid_brick(img)
    img.clear_rect(BX0 + 1, 15, BX1 - 1, 16)  # horizontal band, full width
    img.clear_rect(5, BY0 + 1, 6, BY1 - 1)     # vertical band near the left


def arrow_hole(img, tail_x, tip_x, y):
    """Punch a 1px arrow along row y, pointing from tail_x to tip_x."""
    step = 1 if tip_x > tail_x else -1
    img.clear_rect(min(tail_x, tip_x), y, max(tail_x, tip_x), y)
    for barb in (1, 2):
        back = tip_x - 3 * step
        img.set(back, y - barb, CLEAR)
        img.set(back, y + barb, CLEAR)
    img.set(tip_x - 2 * step, y - 1, CLEAR)
    img.set(tip_x - 2 * step, y + 1, CLEAR)


def draw_flip(img):
    solid_brick(img)
    arrow_hole(img, 5, 24, 12)   # upper arrow, pointing right
    arrow_hole(img, 26, 7, 19)   # lower arrow, pointing left


def draw_key(img):
    solid_brick(img)
    pierce(img, 13, 10, [
        ".###.",
        "##.##",
        "#...#",
        "##.##",
        ".###.",
        "..#..",
        "..#..",
        "..###",
        "..#..",
        "..##.",
        "..#..",
        "..###",
    ])


def draw_lock(img):
    solid_brick(img)
    pierce(img, 11, 10, [
        "...####...",
        "..#....#..",
        "..#....#..",
        "..#....#..",
        "##########",
        "####..####",
        "###....###",
        "###....###",
        "####..####",
        "####..####",
        "##########",
        ".########.",
    ])


def draw_change_hole(img):
    hole_drawing(img, BX0, MID_X)
    solid_brick(img, MID_X + 1, BX1)


def draw_hole(img):
    hole_drawing(img, BX0, BX1)


def draw_change_spot(img):
    chequer(img, BX0, MID_X)
    solid_brick(img, MID_X + 1, BX1)


def draw_spot(img):
    chequer(img, BX0, BX1)


def draw_last(img):
    solid_brick(img)
    img.clear_rect(5, 14, 26, 17)


def draw_blank(img):
    img.outline(BX0, BY0, BX1, BY1)


def draw_slash(img):
    stripes(img, BX0, BX1)


def draw_change_slash(img):
    stripes(img, BX0, MID_X)
    solid_brick(img, MID_X + 1, BX1)


PICTURES = [
    draw_none,          # 0
    draw_blocker,       # 1
    draw_cross,         # 2
    draw_flip,          # 3
    draw_key,           # 4
    draw_lock,          # 5
    draw_change_hole,   # 6
    draw_hole,          # 7
    draw_change_spot,   # 8
    draw_spot,          # 9
    draw_last,          # 10
    draw_blank,         # 11
    draw_slash,         # 12
    draw_change_slash,  # 13
]


# --- logo and icon ------------------------------------------------------------

def letter_k(img, x0, y0, y1, pen):
    mid = (y0 + y1) // 2
    img.rect(x0, y0, x0 + pen - 1, y1)
    img.brush_line(x0 + pen, mid - pen // 2, x0 + 12, y0, pen)
    img.brush_line(x0 + pen + 1, mid - 1, x0 + 12, y1 - pen + 1, pen)
    return x0 + 12 + pen


def letter_r(img, x0, y0, y1, pen):
    mid = (y0 + y1) // 2
    right = x0 + 15
    img.rect(x0, y0, x0 + pen - 1, y1)                 # stem
    img.rect(x0, y0, right - 2, y0 + pen - 1)          # top of the bowl
    img.rect(x0, mid - 1, right - 2, mid + pen - 2)    # bottom of the bowl
    img.rect(right - pen + 1, y0 + 1, right, mid + pen - 3)
    img.set(right, y0 + 1, CLEAR)                      # round the bowl
    img.set(right, mid + pen - 3, CLEAR)
    img.brush_line(x0 + 6, mid + pen - 1, right - pen + 1, y1 - pen + 1, pen)
    return right + 1


def letter_v(img, x0, y0, y1, pen):
    width = 18
    bottom = y1 - pen + 1
    half = (width - pen) // 2
    img.brush_line(x0, y0, x0 + half, bottom, pen)
    img.brush_line(x0 + width - pen, y0, x0 + half, bottom, pen)
    return x0 + width


def draw_logo():
    img = Image(73, 36)
    # a row of bricks along the top; the ball has just knocked out the last one
    for i in range(4):
        img.rect(i * 15, 0, i * 15 + 12, 4)
    img.disc(66, 12, 3.2)
    for x, y in ((64, 18), (63, 22), (62, 26)):
        img.rect(x, y, x + 1, y + 1)
    img.rect(57, 33, 72, 35)  # the paddle it came from
    # KRV in bold strokes
    pen, top, bottom = 4, 9, 33
    x = letter_k(img, 0, top, bottom, pen) + 3
    x = letter_r(img, x, top, bottom, pen) + 3
    letter_v(img, x, top, bottom, pen)
    return img


def draw_icon():
    img = Image(32, 32)
    # two rows of bricks
    for x0, x1 in ((0, 4), (6, 15), (17, 26), (28, 31)):
        img.rect(x0, 1, x1, 5)
    for x0, x1 in ((0, 9), (11, 20), (22, 31)):
        img.rect(x0, 7, x1, 11)
    # a crack where the ball strikes
    for x, y in ((16, 11), (16, 10), (17, 9), (17, 8), (16, 7)):
        img.set(x, y, CLEAR)
    # the ball: green ring, white inside
    cx, cy = 16, 19
    img.disc(cx, cy, 7, DARK_GREEN)
    img.disc(cx, cy, 6, GREEN)
    img.disc(cx, cy, 4, WHITE)
    # impact sparks
    for x, y in ((9, 14), (8, 13), (7, 14), (6, 14),
                 (22, 14), (23, 13), (24, 14), (25, 14)):
        img.set(x, y, BLACK)
    # the trail it leaves behind
    img.rect(7, 25, 8, 26, DARK_GREEN)
    img.rect(4, 28, 5, 29, DARK_GREEN)
    img.set(1, 31, DARK_GREEN)
    return img


def main():
    if not os.path.isdir(os.path.join("src", "ui")):
        sys.exit("run this from the repository root")
    os.makedirs(OUT_DIR, exist_ok=True)
    os.makedirs(BRICKS_DIR, exist_ok=True)
    sheet = Image(32, 32 * len(PICTURES))
    for index, draw in enumerate(PICTURES):
        img = new_picture()
        draw(img)
        sheet.paste(img, 0, 32 * index)
    sheet.save_bmp(os.path.join(BRICKS_DIR, "bricks.bmp"))
    draw_logo().save_bmp(os.path.join(OUT_DIR, "logo.bmp"))
    icon = draw_icon()
    icon.save(os.path.join(OUT_DIR, "icon.png"))
    icon.scaled(8).save(os.path.join(OUT_DIR, "icon-256.png"))


if __name__ == "__main__":
    main()
