#!/usr/bin/env python3
"""Writes the key pictures of the keypad as SVG files (26 x 26 user units).

Run from anywhere: python3 scripts/make_key_pictures.py
The files go to app/resources/keys/ and are listed in app/resources/pictures.qrc.
Text is measured with the advance widths of DejaVu Sans Bold when that font is
installed, so labels are centred and shrunk to fit the key.
"""
import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "app", "resources", "keys")
FONT = "DejaVu Sans"
FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

# One colour per role, so the keypad reads as one set.
INK = "#1d2b3a"       # outlines and general glyphs
OPERATOR = "#1e4f9c"  # + - x / and friends
FUNCTION = "#263445"  # function names
MODE = "#8a4b08"      # angle mode, Inv, Hyp
MEMORY = "#6b2fa0"    # memory keys
ACCENT = "#2f6fd0"
PAPER = "#ffffff"
SPECIAL = {"black": "#1a1a1a", "blue": "#1750d0", "green": "#15803d", "red": "#d01f1f"}


def load_widths():
    """Advance widths (in em) of the bold font, or None when it is missing."""
    try:
        data = open(FONT_FILE, "rb").read()
    except OSError:
        return None
    num = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(num):
        tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag.decode()] = (off, length)
    head = tables["head"][0]
    units = struct.unpack(">H", data[head + 18:head + 20])[0]
    hhea = tables["hhea"][0]
    nmetrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
    hmtx = tables["hmtx"][0]
    cmap = tables["cmap"][0]
    nsub = struct.unpack(">H", data[cmap + 2:cmap + 4])[0]
    sub = None
    for i in range(nsub):
        pid, eid, off = struct.unpack(">HHI", data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
        if pid == 3 and eid == 1:
            sub = cmap + off
    if sub is None:
        return None
    segx2 = struct.unpack(">H", data[sub + 6:sub + 8])[0]
    seg = segx2 // 2
    ends = struct.unpack(">%dH" % seg, data[sub + 14:sub + 14 + segx2])
    starts_at = sub + 16 + segx2
    starts = struct.unpack(">%dH" % seg, data[starts_at:starts_at + segx2])
    deltas = struct.unpack(">%dh" % seg, data[starts_at + segx2:starts_at + 2 * segx2])
    ro_at = starts_at + 2 * segx2
    ranges = struct.unpack(">%dH" % seg, data[ro_at:ro_at + segx2])

    def glyph(code):
        for i in range(seg):
            if starts[i] <= code <= ends[i]:
                if ranges[i] == 0:
                    return (code + deltas[i]) & 0xFFFF
                at = ro_at + 2 * i + ranges[i] + 2 * (code - starts[i])
                g = struct.unpack(">H", data[at:at + 2])[0]
                return (g + deltas[i]) & 0xFFFF if g else 0
        return 0

    def width(ch):
        g = min(glyph(ord(ch)), nmetrics - 1)
        return struct.unpack(">H", data[hmtx + 4 * g:hmtx + 4 * g + 2])[0] / units

    return width


WIDTH = load_widths() or (lambda ch: 0.68)


def measure(text, size):
    return sum(WIDTH(c) for c in text) * size


def text(x, y, s, size, fill, anchor="middle", weight="bold", style="normal", family=FONT):
    s = s.replace("&", "&amp;").replace("<", "&lt;")
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family="{family}" font-size="{size:.2f}" '
            f'font-weight="{weight}" font-style="{style}" text-anchor="{anchor}" '
            f'fill="{fill}">{s}</text>')


def label(main, fill, size=11.0, sup=None, sub=None, width=24.5, baseline=17.5):
    """A centred label with an optional superscript or subscript, shrunk to fit."""
    small = 0.62
    extra = sup or sub or ""
    total = measure(main, size) + measure(extra, size * small)
    if total > width:
        size *= width / total
        total = width
    left = 13 - total / 2
    parts = [text(left, baseline, main, size, fill, anchor="start")]
    if extra:
        x = left + measure(main, size)
        y = baseline - size * 0.45 if sup else baseline + size * 0.2
        parts.append(text(x, y, extra, size * small, fill, anchor="start"))
    return "".join(parts)


def line(x1, y1, x2, y2, colour, w=2.6, cap="round"):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{colour}" '
            f'stroke-width="{w}" stroke-linecap="{cap}"/>')


def rect(x, y, w, h, fill, stroke=INK, sw=1.2, rx=0.8):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}"/>')


def circle(cx, cy, r, fill, stroke="none", sw=1.2):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def path(d, fill="none", stroke=INK, sw=1.4, join="round"):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linejoin="{join}" stroke-linecap="round"/>')


def text_lines(x, y, w, count, colour=INK, step=3.0):
    return "".join(line(x, y + i * step, x + w, y + i * step, colour, 1.1, "butt") for i in range(count))


# Operators, drawn as strokes so they do not depend on a font.
def plus(c):
    return line(13, 6, 13, 20, c) + line(6, 13, 20, 13, c)


def minus(c):
    return line(6, 13, 20, 13, c)


def times(c):
    return line(8, 8, 18, 18, c) + line(18, 8, 8, 18, c)


def divide(c):
    return minus(c) + circle(13, 7.6, 1.9, c) + circle(13, 18.4, 1.9, c)


def equals(c):
    return line(6, 10, 20, 10, c, 2.8) + line(6, 16, 20, 16, c, 2.8)


def change_sign(c):
    return line(13, 4.5, 13, 14.5, c, 2.4) + line(8, 9.5, 18, 9.5, c, 2.4) + line(8, 20, 18, 20, c, 2.4)


def percent(c):
    return (circle(8.5, 8.5, 2.6, "none", c, 2.0) + circle(17.5, 17.5, 2.6, "none", c, 2.0)
            + line(18.5, 5.5, 7.5, 20.5, c, 2.2))


def radical(c, index=None):
    out = path("M3.5 14.5 L6 13.2 L9 20.5 L12.5 4.8 H23", stroke=c, sw=1.7)
    if index:
        out += text(4.5, 10.5, index, 7.5, c)
    return out + text(17.8, 18.6, "x", 11.5, c, style="italic")


def backspace(c):
    return (path("M3 13 L9.5 5.5 H23 V20.5 H9.5 Z", fill=PAPER, stroke=c, sw=1.6)
            + line(12.5, 9.5, 19, 16.5, c, 2.0) + line(19, 9.5, 12.5, 16.5, c, 2.0))


# Tool pictures.
def help_pic():
    return circle(13, 13, 10.5, ACCENT, INK, 1.0) + text(13, 18.5, "?", 15, PAPER)


def info_pic():
    return circle(13, 13, 10.5, ACCENT, INK, 1.0) + circle(13, 7.6, 1.7, PAPER) + \
        rect(11.4, 10.8, 3.2, 8.6, PAPER, "none", 0, 0.6)


def printer_pic():
    return (rect(7, 3, 12, 8, PAPER) + rect(2.5, 10, 21, 9, "#c7ced8", rx=2)
            + rect(7, 15, 12, 8.5, PAPER) + text_lines(9, 18.2, 8, 2)
            + circle(20, 13, 1.2, "#2e9e4f"))


def gear_pic():
    teeth, r1, r2 = 8, 10.5, 7.8
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        r = r1 if i % 4 in (0, 1) else r2
        pts.append(f"{13 + r * math.cos(a):.2f} {13 + r * math.sin(a):.2f}")
    d = "M" + " L".join(pts) + " Z"
    return path(d, fill="#7b8898", stroke=INK, sw=1.0) + circle(13, 13, 3.4, PAPER, INK, 1.0)


def two_pages(front_extra="", back_lines=True, front_lines=0, front_colour=INK):
    out = rect(3.5, 2.5, 12, 15, PAPER)
    if back_lines:
        out += text_lines(6, 6.5, 7, 3)
    out += rect(10.5, 8.5, 12, 15, PAPER)
    if front_lines:
        out += text_lines(13, 12.5, 7, front_lines, front_colour)
    return out + front_extra


def copy_pic():
    return two_pages()


def copy_line_pic():
    return two_pages(rect(12.2, 14.3, 8.6, 3.2, ACCENT, "none", 0, 0.5), front_lines=4)


def copy_all_pic():
    return (rect(2.5, 1.5, 11, 14, PAPER) + rect(6.5, 5, 11, 14, PAPER)
            + rect(11, 9, 12, 15.5, PAPER) + text_lines(13.3, 12.5, 7.4, 4, ACCENT))


def copy_memory_pic():
    return two_pages(text(16.5, 20.5, "M", 9, MEMORY))


def paste_pic():
    return (rect(3, 4.5, 15, 19, "#c8955a", rx=1.5) + rect(7, 2.5, 7, 4, "#9aa5b1", rx=1)
            + rect(10.5, 10, 12.5, 14, PAPER) + text_lines(13, 14, 7.5, 3))


def eraser_pic():
    return (path("M4 17 L13 6 L22 13 L15 21.5 H8.5 Z", fill=PAPER, stroke=INK, sw=1.3)
            + path("M4 17 L8.5 11.3 L17.5 18.2 L15 21.5 H8.5 Z", fill="#e2687a", stroke=INK, sw=1.3)
            + line(3, 23.5, 23, 23.5, INK, 1.2, "butt"))


def save_pic():
    return (rect(3, 3, 20, 20, ACCENT, rx=2) + rect(7.5, 3, 10, 6.5, "#dfe6ef", rx=0.5)
            + rect(14.5, 4.2, 1.8, 4, INK, "none", 0, 0) + rect(6.5, 13, 13, 10, PAPER, rx=0.5)
            + text_lines(8.5, 16.5, 9, 2))


def comment_pic():
    return (path("M3 4.5 H23 V17 H12 L6.5 22 V17 H3 Z", fill="#fff1b8", stroke=INK, sw=1.3)
            + text_lines(6, 8.5, 14, 3, INK, 2.8))


def export_pic():
    return (rect(3, 2.5, 13, 19, PAPER) + text_lines(5.5, 6.5, 8, 2)
            + path("M9 14 H20", stroke="#1f8a43", sw=2.6) + path("M16.5 9.5 L22 14 L16.5 18.5 Z",
                                                               fill="#1f8a43", stroke="#1f8a43", sw=1.2))


def expression_pic():
    return (rect(3, 2.5, 14, 20, PAPER) + text(10, 11, "f=", 7.5, INK) + text_lines(5.5, 15, 9, 2)
            + path("M13.5 22 L14.3 18.2 L22 10.5 L24.5 13 L16.8 20.7 Z", fill="#f2c14e", stroke=INK, sw=1.1)
            + line(20.3, 12.2, 22.8, 14.7, INK, 1.0, "butt"))


def history_pic():
    return (circle(14, 13.5, 9, PAPER, INK, 1.5) + line(14, 13.5, 14, 7.5, INK, 1.8)
            + line(14, 13.5, 18, 15.8, INK, 1.8)
            + path("M2 8.5 L6 4 L8.5 9.8 Z", fill=ACCENT, stroke=ACCENT, sw=1.0))


def functions_pic():
    return (text(9.5, 18, "f", 14, FUNCTION, style="italic", family="DejaVu Serif")
            + text(18.8, 17.6, "(x)", 9, FUNCTION))


def dms_pic():
    return label("DMS", MODE, 11)


PICTURES = {
    "button-help": help_pic(),
    "button-info": info_pic(),
    "printer": printer_pic(),
    "settings-options": gear_pic(),
    "clipboard-copy": copy_pic(),
    "clipboard-copy-text": copy_line_pic(),
    "clipboard-paste": paste_pic(),
    "CopyAll": copy_all_pic(),
    "CopyMemory": copy_memory_pic(),
    "Add": plus(OPERATOR),
    "Subtract": minus(OPERATOR),
    "Multiply": times(OPERATOR),
    "Divide": divide(OPERATOR),
    "ChangeSign": change_sign(OPERATOR),
    "Exp": label("Exp", OPERATOR, 11),
    "eraser": eraser_pic(),
    "save": save_pic(),
    "comment-text": comment_pic(),
    "export-text": export_pic(),
    "Deg": label("Deg", MODE, 11),
    "Rad": label("Rad", MODE, 11),
    "Grad": label("Grad", MODE, 11),
    "Inv": label("Inv", MODE, 11.5),
    "Hyp": label("Hyp", MODE, 11.5),
    "MemoryClear": label("MC", MEMORY, 12),
    "MemoryAdd": label("M+", MEMORY, 12),
    "MemorySubtract": label("M\u2212", MEMORY, 12),
    "MemoryRecall": label("MR", MEMORY, 12),
    "create-new": expression_pic(),
    "history": history_pic(),
    "Backspace": backspace(INK),
    "Functions": functions_pic(),
    "DMS": dms_pic(),
    "Percent": percent(OPERATOR),
    "Pi": text(13, 19, "\u03c0", 18, FUNCTION),
    "Inverse": label("1/x", FUNCTION, 12),
    "Log": label("log", FUNCTION, 11.5),
    "Ln": label("ln", FUNCTION, 12.5),
    "Log2": label("log", FUNCTION, 11.5, sub="2"),
    "Square": label("x", FUNCTION, 14, sup="2", baseline=18.5),
    "Root": radical(FUNCTION),
    "Power": label("x", FUNCTION, 14, sup="y", baseline=18.5),
    "PowerInv": radical(FUNCTION, "y"),
    "Sin": label("sin", FUNCTION, 11.5),
    "SinInv": label("sin", FUNCTION, 11, sup="\u22121"),
    "Cos": label("cos", FUNCTION, 11.5),
    "CosInv": label("cos", FUNCTION, 11, sup="\u22121"),
    "Tan": label("tan", FUNCTION, 11.5),
    "TanInv": label("tan", FUNCTION, 11, sup="\u22121"),
    "10tox": label("10", FUNCTION, 12, sup="x", baseline=18.5),
    "etox": label("e", FUNCTION, 14, sup="x", baseline=18.5),
    "2tox": label("2", FUNCTION, 13, sup="x", baseline=18.5),
    "e": text(13, 18.5, "e", 17, FUNCTION),
    "Sinh": label("sinh", FUNCTION, 11),
    "SinhInv": label("sinh", FUNCTION, 11, sup="\u22121"),
    "Cosh": label("cosh", FUNCTION, 11),
    "CoshInv": label("cosh", FUNCTION, 11, sup="\u22121"),
    "Tanh": label("tanh", FUNCTION, 11),
    "TanhInv": label("tanh", FUNCTION, 11, sup="\u22121"),
    "const": label("K", FUNCTION, 15, baseline=18.5),
}
for colour, value in SPECIAL.items():
    PICTURES[f"Equals-{colour}"] = equals(value)
    PICTURES[f"AllClear-{colour}"] = label("AC", value, 13, baseline=18)
    PICTURES[f"Clear-{colour}"] = label("C", value, 16, baseline=19)


def app_icon():
    """The program's own icon (window and notification area), 26 x 26 as well."""
    keys = "".join(rect(6 + (i % 3) * 4.6, 12.5 + (i // 3) * 3.6, 3.4, 2.4, "#dfe6ef", "none", 0, 0.4)
                   for i in range(9))
    return (rect(14, 1, 10, 13, PAPER, sw=1.0) + text_lines(16, 4, 6, 3, INK, 2.6)
            + rect(3, 5, 17, 20, "#2b4c7e", rx=2.5) + rect(5.5, 7.5, 12, 3.8, "#e8f4d9", "none", 0, 0.5)
            + keys)


def main():
    os.makedirs(OUT, exist_ok=True)
    icon = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="26" height="26" viewBox="0 0 26 26">' + app_icon() + "</svg>\n")
    with open(os.path.join(os.path.dirname(OUT), "abacant.svg"), "w", encoding="utf-8") as f:
        f.write(icon)
    for name, body in sorted(PICTURES.items()):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               'width="26" height="26" viewBox="0 0 26 26">' + body + "</svg>\n")
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
    # The resource list: the icon and every picture.
    files = ["abacant.svg"] + [f"keys/{name}.svg" for name in sorted(PICTURES)]
    with open(os.path.join(os.path.dirname(OUT), "pictures.qrc"), "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        f.writelines(f"    <file>{name}</file>\n" for name in files)
        f.write("  </qresource>\n</RCC>\n")
    print(f"{len(PICTURES)} pictures written to {OUT}")


if __name__ == "__main__":
    main()
