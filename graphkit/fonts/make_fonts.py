#!/usr/bin/env python3
"""Generates graphkit/font_data.cpp: the kit's 8x8 and 4x6 fonts for the 256 CP866 codes.

The glyphs of letters, digits and signs come from the public-domain fixed-width bitmap fonts
of Debian's xfonts-base package (5x8.pcf.gz placed in an 8 x 8 cell, 4x6.pcf.gz as it is);
the box-drawing, shade and block characters of CP866 are built here so that they meet at the
cell edges. Run: python3 graphkit/fonts/make_fonts.py > graphkit/font_data.cpp

With the argument "faces" it generates graphkit/font_faces.cpp instead: the larger faces that a
picture drawn at a terminal's own pixel size chooses from for its scaled text cells, each glyph
in the font's own cell (4x6, 5x8, 6x13, 7x14, 9x18, 10x20 of the same package, which hold all of
CP866). Run: python3 graphkit/fonts/make_fonts.py faces > graphkit/font_faces.cpp, then
clang-format -i graphkit/font_faces.cpp.
"""
import gzip
import re
import struct
import sys
from pathlib import Path

FONT_DIR = Path("/usr/share/fonts/X11/misc")
ROOT = Path(__file__).resolve().parents[2]


def cp866_table():
    text = (ROOT / "runtime/cp866.h").read_text()
    body = text[text.index("HighHalf = {"):text.index("};", text.index("HighHalf = {"))]
    high = [int(h, 16) for h in re.findall(r"0x([0-9A-Fa-f]{4})", body)]
    assert len(high) == 128
    return list(range(128)) + high


class Pcf:
    """The few tables of a PCF bitmap font that a fixed cell needs."""

    def __init__(self, path):
        data = gzip.open(path).read()
        assert data[:4] == b"\x01fcp"
        (count,) = struct.unpack_from("<i", data, 4)
        tables = {}
        for i in range(count):
            kind, fmt, size, offset = struct.unpack_from("<iiii", data, 8 + 16 * i)
            tables[kind] = (fmt, offset)
        self.data = data
        self.ascent, self.descent = self._accelerators(*tables[0x100 if 0x100 in tables else 2])
        self.metrics = self._metrics(*tables[4])
        self.bitmaps = self._bitmaps(*tables[8])
        self.encoding = self._encodings(*tables[32])

    def _fmt(self, offset):
        (fmt,) = struct.unpack_from("<i", self.data, offset)
        return fmt, (">" if fmt & 4 else "<")

    def _accelerators(self, _fmt, offset):
        fmt, e = self._fmt(offset)
        return struct.unpack_from(e + "ii", self.data, offset + 4 + 8)

    def _metrics(self, _fmt, offset):
        fmt, e = self._fmt(offset)
        out = []
        if fmt & 0x100:
            (n,) = struct.unpack_from(e + "h", self.data, offset + 4)
            for i in range(n):
                lb, rb, w, a, d = (b - 0x80 for b in self.data[offset + 6 + 5 * i:offset + 11 + 5 * i])
                out.append((lb, rb, w, a, d))
        else:
            (n,) = struct.unpack_from(e + "i", self.data, offset + 4)
            for i in range(n):
                lb, rb, w, a, d, _ = struct.unpack_from(e + "hhhhhH", self.data, offset + 8 + 12 * i)
                out.append((lb, rb, w, a, d))
        return out

    def _bitmaps(self, _fmt, offset):
        fmt, e = self._fmt(offset)
        (n,) = struct.unpack_from(e + "i", self.data, offset + 4)
        offsets = struct.unpack_from(e + "%di" % n, self.data, offset + 8)
        base = offset + 8 + 4 * n + 16
        pad = 1 << (fmt & 3)
        msbit = bool(fmt & 8)
        glyphs = []
        for i in range(n):
            lb, rb, w, a, d = self.metrics[i]
            width, height = rb - lb, a + d
            stride = ((width + 7) // 8 + pad - 1) // pad * pad
            rows = []
            for r in range(height):
                start = base + offsets[i] + r * stride
                row = self.data[start:start + stride]
                bits = []
                for c in range(width):
                    byte = row[c // 8]
                    bit = (byte >> (7 - c % 8)) & 1 if msbit else (byte >> (c % 8)) & 1
                    bits.append(bit)
                rows.append(bits)
            glyphs.append(rows)
        return glyphs

    def _encodings(self, _fmt, offset):
        fmt, e = self._fmt(offset)
        min2, max2, min1, max1, _default = struct.unpack_from(e + "hhhhh", self.data, offset + 4)
        n = (max2 - min2 + 1) * (max1 - min1 + 1)
        idx = struct.unpack_from(e + "%dH" % n, self.data, offset + 14)
        enc = {}
        for b1 in range(min1, max1 + 1):
            for b2 in range(min2, max2 + 1):
                g = idx[(b1 - min1) * (max2 - min2 + 1) + (b2 - min2)]
                if g != 0xFFFF:
                    enc[b1 * 256 + b2] = g
        return enc

    def cell(self, code_point, cell_w, cell_h, x_offset):
        """The glyph in a cell_w x cell_h cell, baseline at the font's ascent; None if absent."""
        g = self.encoding.get(code_point)
        if g is None:
            return None
        lb, rb, w, a, d = self.metrics[g]
        out = [[0] * cell_w for _ in range(cell_h)]
        for r, bits in enumerate(self.bitmaps[g]):
            y = self.ascent - a + r
            for c, bit in enumerate(bits):
                x = x_offset + lb + c
                if bit and 0 <= x < cell_w and 0 <= y < cell_h:
                    out[y][x] = 1
        return out


# Box drawing: (left, right, up, down) strokes, 1 single, 2 double.
BOX = {
    0x2502: (0, 0, 1, 1), 0x2524: (1, 0, 1, 1), 0x2561: (2, 0, 1, 1), 0x2562: (1, 0, 2, 2),
    0x2556: (1, 0, 0, 2), 0x2555: (2, 0, 0, 1), 0x2563: (2, 0, 2, 2), 0x2551: (0, 0, 2, 2),
    0x2557: (2, 0, 0, 2), 0x255D: (2, 0, 2, 0), 0x255C: (1, 0, 2, 0), 0x255B: (2, 0, 1, 0),
    0x2510: (1, 0, 0, 1), 0x2514: (0, 1, 1, 0), 0x2534: (1, 1, 1, 0), 0x252C: (1, 1, 0, 1),
    0x251C: (0, 1, 1, 1), 0x2500: (1, 1, 0, 0), 0x253C: (1, 1, 1, 1), 0x255E: (0, 2, 1, 1),
    0x255F: (0, 1, 2, 2), 0x255A: (0, 2, 2, 0), 0x2554: (0, 2, 0, 2), 0x2569: (2, 2, 2, 0),
    0x2566: (2, 2, 0, 2), 0x2560: (0, 2, 2, 2), 0x2550: (2, 2, 0, 0), 0x256C: (2, 2, 2, 2),
    0x2567: (2, 2, 1, 0), 0x2568: (1, 1, 2, 0), 0x2564: (2, 2, 0, 1), 0x2565: (1, 1, 0, 2),
    0x2559: (0, 1, 2, 0), 0x2558: (0, 2, 1, 0), 0x2552: (0, 2, 0, 1), 0x2553: (0, 1, 0, 2),
    0x256B: (1, 1, 2, 2), 0x256A: (2, 2, 1, 1), 0x2518: (1, 0, 1, 0), 0x250C: (0, 1, 0, 1),
}


def box_cell(left, right, up, down, w, h):
    """Strokes meet at the cell centre; a double stroke is two lines one pixel apart."""
    out = [[0] * w for _ in range(h)]
    cx, cy = w // 2 - 1, h // 2 - 1  # the single stroke's column and row
    def hline(y, x0, x1):
        for x in range(max(0, x0), min(w, x1 + 1)):
            out[y][x] = 1
    def vline(x, y0, y1):
        for y in range(max(0, y0), min(h, y1 + 1)):
            out[y][x] = 1
    horizontal_double = 2 in (left, right)
    vertical_double = 2 in (up, down)
    hy = [cy - 1, cy + 1] if horizontal_double else [cy]
    vx = [cx - 1, cx + 1] if vertical_double else [cx]
    # Extents of the horizontal strokes toward the centre: double lines stop at the other
    # direction's outer line so corners look like ╔ rather than a cross.
    for i, y in enumerate(hy):
        if left:
            end = cx
            if vertical_double and (up or down):
                inner = (y == hy[0] and up) or (y == hy[-1] and down)
                end = vx[0] if inner or not horizontal_double else vx[-1]
                if not horizontal_double:
                    end = vx[-1] if not (up and down) else vx[0]
            hline(y, 0, end)
        if right:
            start = cx
            if vertical_double and (up or down):
                inner = (y == hy[0] and up) or (y == hy[-1] and down)
                start = vx[-1] if inner or not horizontal_double else vx[0]
                if not horizontal_double:
                    start = vx[0] if not (up and down) else vx[-1]
            hline(y, start, w - 1)
    for x in vx:
        if up:
            end = cy
            if horizontal_double and (left or right):
                inner = (x == vx[0] and left) or (x == vx[-1] and right)
                end = hy[0] if inner else hy[-1]
            vline(x, 0, end)
        if down:
            start = cy
            if horizontal_double and (left or right):
                inner = (x == vx[0] and left) or (x == vx[-1] and right)
                start = hy[-1] if inner else hy[0]
            vline(x, start, h - 1)
    return out


def block_cell(u, w, h):
    out = [[0] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            if u == 0x2591:
                out[y][x] = int(x % 4 == (y % 2) * 2 and y % 2 == 0) or int((x + 2) % 4 == 0 and y % 2 == 1)
            elif u == 0x2592:
                out[y][x] = int((x + y) % 2 == 0)
            elif u == 0x2593:
                out[y][x] = int(not (x % 4 == (y % 2) * 2 and y % 2 == 0) and not ((x + 2) % 4 == 0 and y % 2 == 1))
            elif u == 0x2588:
                out[y][x] = 1
            elif u == 0x2584:
                out[y][x] = int(y >= h // 2)
            elif u == 0x2580:
                out[y][x] = int(y < h // 2)
            elif u == 0x258C:
                out[y][x] = int(x < w // 2)
            elif u == 0x2590:
                out[y][x] = int(x >= w // 2)
    return out


def font(pcf, w, h, x_offset, table, drawn_here):
    glyphs = []
    missing = []
    for code in range(256):
        u = table[code]
        if code < 32 or code == 0x7F or u == 0x00A0:
            glyphs.append([[0] * w for _ in range(h)])
            continue
        if drawn_here and u in BOX:
            glyphs.append(box_cell(*BOX[u], w, h))
            continue
        if drawn_here and u in (0x2591, 0x2592, 0x2593, 0x2588, 0x2584, 0x2580, 0x258C, 0x2590):
            glyphs.append(block_cell(u, w, h))
            continue
        g = pcf.cell(u, w, h, x_offset)
        if g is None:
            missing.append(code)
            g = pcf.cell(ord("?"), w, h, x_offset)
        glyphs.append(g)
    return glyphs, missing


def rows_as_bytes(cell):
    out = []
    for row in cell:
        v = 0
        for x, bit in enumerate(row):
            if bit:
                v |= 0x80 >> x
        out.append(v)
    return out


def emit(name, glyphs, h, comment, table):
    print("// %s" % comment)
    print("const std::array<std::array<uint8_t, %d>, 256> %s = {{" % (h, name))
    for code, cell in enumerate(glyphs):
        b = ", ".join("0x%02X" % v for v in rows_as_bytes(cell))
        u = table[code]
        label = chr(u) if 32 < u < 0x2FFF and u not in (0x7F, 0x5C) else ""
        print("    {%s},  // %02X %s" % (b, code, label))
    print("}};")


# The faces for scaled text: (name, width, height); the cell is the font's own.
FACES = [("4x6", 4, 6), ("5x8", 5, 8), ("6x13", 6, 13), ("7x14", 7, 14), ("9x18", 9, 18), ("10x20", 10, 20)]


def emit_faces(table):
    print("// Generated by graphkit/fonts/make_fonts.py faces from the public-domain fixed fonts of")
    print("// Debian's xfonts-base (%s); do not edit by hand." % ", ".join(n for n, _, _ in FACES))
    print("// One 16-bit word a row, bit 15 leftmost.")
    print('#include "graphkit/font_faces.h"')
    print()
    print("namespace GraphKit::Fonts {")
    print()
    print("namespace {")
    missing = {}
    for name, w, h in FACES:
        glyphs, miss = font(Pcf(FONT_DIR / (name + ".pcf.gz")), w, h, 0, table, True)
        if miss:
            missing[name] = miss
        print()
        print("const std::array<std::array<uint16_t, %d>, 256> Face%s = {{" % (h, name))
        for code, cell in enumerate(glyphs):
            words = []
            for row in cell:
                v = 0
                for x, bit in enumerate(row):
                    if bit:
                        v |= 0x8000 >> x
                words.append("0x%04X" % v)
            u = table[code]
            label = chr(u) if 32 < u < 0x2FFF and u not in (0x7F, 0x5C) else ""
            print(("    {%s},  // %02X %s" % (", ".join(words), code, label)).rstrip())
        print("}};")
    print()
    print("}  // namespace")
    print()
    print("const std::array<Face, %d> Faces = {{" % len(FACES))
    for name, w, h in FACES:
        print("    {%d, %d, Face%s[0].data()}," % (w, h, name))
    print("}};")
    print()
    print("}  // namespace GraphKit::Fonts")
    if missing:
        print("missing: %s" % {k: [hex(c) for c in v] for k, v in missing.items()}, file=sys.stderr)


def main():
    table = cp866_table()
    if sys.argv[1:] == ["faces"]:
        emit_faces(table)
        return
    f8, miss8 = font(Pcf(FONT_DIR / "5x8.pcf.gz"), 8, 8, 1, table, True)
    f6, miss6 = font(Pcf(FONT_DIR / "4x6.pcf.gz"), 4, 6, 0, table, True)
    print("// Generated by graphkit/fonts/make_fonts.py from the public-domain fixed fonts of")
    print("// Debian's xfonts-base (5x8, 4x6); do not edit by hand. One byte a row, bit 7 leftmost.")
    print('#include "graphkit/fonts.h"')
    print()
    print("namespace GraphKit::Fonts {")
    print()
    emit("Glyphs8x8", f8, 8, "8 x 8 cells: the 5 x 8 glyphs one column in from the left.", table)
    print()
    emit("Glyphs4x6", f6, 6, "4 x 6 cells.", table)
    print()
    print("}  // namespace GraphKit::Fonts")
    if miss8 or miss6:
        print("missing 8x8: %s 4x6: %s" % ([hex(c) for c in miss8], [hex(c) for c in miss6]),
              file=sys.stderr)


if __name__ == "__main__":
    main()
