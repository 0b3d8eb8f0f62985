#!/usr/bin/env python3
"""Build every bitmap and icon in art/generated/ from the SVG sources in art/src/.

Standard library only.  External programs: rsvg-convert (SVG -> PNG) and
Ghostscript (title lettering -> outlines, so the result never depends on
which font files fontconfig happens to pick).

The windows that use these pictures cut themselves to the shape of the
picture: every pixel of one "key" colour (white for the dog, black for the
others) is cut away.  Antialiasing against a key colour would leave a pale or
dark fringe around the shape, so shapes are thresholded at 50% coverage and
edge pixels are blended against the outline colour instead of the key.

Usage: artgen.py [--preview DIR]
"""

import os
import re
import struct
import subprocess
import sys
import zlib

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SRC = os.path.join(ART, "src")
OUT = os.path.join(ART, "generated")

WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x00, 0x00, 0x00)
OUTLINE = (0x3A, 0x2A, 0x1F)      # the dog's dark brown line colour
INK = (0x10, 0x10, 0x10)          # darkest colour allowed where black is the key

# The part of each panel a window shows at 96 DPI (width, height): it draws
# the bitmap unscaled at its top-left and never shows the rest.
SHOWN = {
    "pet_msgbox.bmp": (679, 187),
    "installer_panel.bmp": (489, 261),
    "installer_msgbox.bmp": (473, 179),
}

# Areas the programs paint over, or that larger windows show; the pictures
# keep them one flat colour.  (x0, y0, x1, y1), inclusive.
PLAIN = {
    # message text, picture, and the four buttons
    "pet_msgbox.bmp": [(91, 26, 531, 137), (54, 65, 97, 101), (12, 133, 341, 172)],
    # group box, check box and buttons; then what only a larger window shows
    "installer_panel.bmp": [(81, 63, 478, 250), (489, 63, 616, 368), (15, 261, 616, 368)],
    # group box with the text, buttons
    "installer_msgbox.bmp": [(39, 28, 443, 136), (202, 148, 440, 167)],
}

# Edge lines that must be whole within the shown part: each one unbroken
# colour, darker than the panel at `inside`.  (x0, y0, x1, y1), inclusive.
EDGES = {
    "pet_msgbox.bmp": ((91, 26), [(0, 0, 568, 0), (0, 0, 0, 186), (0, 186, 568, 186)]),
    # Top and left only: the right and bottom of the window move with the DPI.
    "installer_panel.bmp": ((100, 100), [(14, 0, 616, 0), (14, 92, 14, 368)]),
    "installer_msgbox.bmp": ((100, 100), [(0, 0, 472, 0), (0, 178, 472, 178),
                                          (0, 0, 0, 178), (472, 0, 472, 178)]),
}


# --------------------------------------------------------------------------
# SVG preprocessing: <?include file.svg?> and <?text ...?>

_outline_cache = {}


def text_outline(font, size, text):
    """SVG path data for `text` set in `font` at `size` px, baseline at y=0."""
    key = (font, size, text)
    if key in _outline_cache:
        return _outline_cache[key]
    hexstr = text.encode("latin-1").hex()
    ps = (
        "/%s findfont dup /FontName get =\n"
        "%s scalefont setfont\n"
        "newpath 0 0 moveto <%s> false charpath\n"
        "/p { 100 mul round 100 div =only ( ) print } def\n"
        "{ 2 array astore { p } forall (M) = }\n"
        "{ 2 array astore { p } forall (L) = }\n"
        "{ 6 array astore { p } forall (C) = }\n"
        "{ (Z) = } pathforall\n" % (font, size, hexstr)
    )
    res = subprocess.run(
        ["gs", "-q", "-dNODISPLAY", "-dBATCH", "-dNOPAUSE", "-dSAFER", "-"],
        input=ps.encode(), capture_output=True, check=True)
    lines = res.stdout.decode().splitlines()
    # Ghostscript quietly substitutes a fallback for a missing font.
    if not lines or lines[0].strip() != font:
        sys.exit("artgen: font %s not available to Ghostscript (install fonts-urw-base35)" % font)
    parts = []
    for line in lines[1:]:
        tok = line.split()
        if not tok:
            continue
        op, nums = tok[-1], [float(t) for t in tok[:-1]]
        # PostScript's y axis points up; SVG's points down.
        coords = " ".join("%g" % (v if i % 2 == 0 else -v) for i, v in enumerate(nums))
        parts.append(op + coords if coords else op)
    if not parts:
        sys.exit("artgen: Ghostscript produced no outline for font %s" % font)
    d = " ".join(parts)
    _outline_cache[key] = d
    return d


def svg_body(name):
    """The contents of an SVG file's root element, for inclusion."""
    with open(os.path.join(SRC, name), encoding="utf-8") as f:
        text = f.read()
    m = re.search(r"<svg\b[^>]*>(.*)</svg>", text, re.S)
    if not m:
        sys.exit("artgen: %s has no <svg> root" % name)
    return m.group(1)


def expand(text, depth=0):
    if depth > 8:
        sys.exit("artgen: includes nested too deeply")

    def include(m):
        return expand(svg_body(m.group(1).strip()), depth + 1)

    def lettering(m):
        args = m.group(1).split(None, 2)   # font size text...
        return '<path d="%s"/>' % text_outline(args[0], args[1], args[2])

    text = re.sub(r"<\?include\s+(.*?)\?>", include, text)
    return re.sub(r"<\?text\s+(.*?)\?>", lettering, text)


# --------------------------------------------------------------------------
# PNG in (from rsvg-convert) and out (previews)

def decode_png(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat = 8, b""
    width = height = None
    while pos < len(data):
        length, ctype = struct.unpack(">I4s", data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if ctype == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunk)
            # Cairo writes RGB instead of RGBA when nothing is transparent.
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("expected 8-bit RGB(A) non-interlaced PNG")
        elif ctype == b"IDAT":
            idat += chunk
    raw = zlib.decompress(idat)
    bpp = 4 if colour == 6 else 3
    stride = width * bpp
    out = bytearray(stride * height)
    prev = bytearray(stride)
    for y in range(height):
        ftype = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if ftype == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 0xFF
        elif ftype == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 0xFF
        elif ftype == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 0xFF
        elif ftype == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 0xFF
        out[y * stride:(y + 1) * stride] = line
        prev = line
    if bpp == 3:
        rgba = bytearray(width * height * 4)
        rgba[0::4], rgba[1::4], rgba[2::4] = out[0::3], out[1::3], out[2::3]
        rgba[3::4] = b"\xff" * (width * height)
        out = rgba
    return width, height, out


def encode_png(w, h, rgb):
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        raw += rgb[y * w * 3:(y + 1) * w * 3]

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def render(name, w, h):
    """Render art/src/<name> at w x h; returns straight-alpha RGBA bytes."""
    with open(os.path.join(SRC, name), encoding="utf-8") as f:
        svg = expand(f.read())
    res = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png"],
                         input=svg.encode(), capture_output=True)
    if res.returncode != 0:
        sys.exit("artgen: rsvg-convert failed on %s: %s" % (name, res.stderr.decode()))
    rw, rh, rgba = decode_png(res.stdout)
    if (rw, rh) != (w, h):
        sys.exit("artgen: %s rendered %dx%d, wanted %dx%d" % (name, rw, rh, w, h))
    return rgba


# --------------------------------------------------------------------------
# Turning a rendering into window-shape pixels

def cut_out(rgba, key, edge, nudge):
    """Straight RGBA -> RGB where every pixel is either exactly `key` (cut
    away) or solid shape.  Coverage below half becomes key; partly covered
    pixels are blended over `edge` so the rim stays crisp and dark.  A shape
    pixel that happens to equal the key would punch a hole, so it becomes
    `nudge` instead."""
    n = len(rgba) // 4
    out = bytearray(n * 3)
    er, eg, eb = edge
    for i in range(n):
        r, g, b, a = rgba[4 * i:4 * i + 4]
        if a < 128:
            px = key
        elif a == 255:
            px = (r, g, b)
        else:
            px = ((r * a + er * (255 - a) + 127) // 255,
                  (g * a + eg * (255 - a) + 127) // 255,
                  (b * a + eb * (255 - a) + 127) // 255)
        if a >= 128 and px == key:
            px = nudge
        out[3 * i:3 * i + 3] = bytes(px)
    return out


def flatten(rgba, bg):
    n = len(rgba) // 4
    out = bytearray(n * 3)
    for i in range(n):
        r, g, b, a = rgba[4 * i:4 * i + 4]
        for c, (v, base) in enumerate(zip((r, g, b), bg)):
            out[3 * i + c] = (v * a + base * (255 - a) + 127) // 255
    return out


def replace_colour(rgb, old, new):
    old, new = bytes(old), bytes(new)
    for i in range(0, len(rgb), 3):
        if rgb[i:i + 3] == old:
            rgb[i:i + 3] = new


# --------------------------------------------------------------------------
# File writers

def write_file(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)


def bmp24(w, h, rgb):
    """Bottom-up 24-bit BI_RGB BMP with a BITMAPINFOHEADER."""
    stride = (w * 3 + 3) & ~3
    rows = bytearray()
    for y in range(h - 1, -1, -1):
        line = rgb[y * w * 3:(y + 1) * w * 3]
        for x in range(0, len(line), 3):
            rows += bytes((line[x + 2], line[x + 1], line[x]))
        rows += b"\0" * (stride - w * 3)
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
    filehdr = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(rows), 0, 0, 14 + 40)
    return filehdr + header + rows


def read_bmp24(data):
    w, h = struct.unpack_from("<ii", data, 18)
    offset = struct.unpack_from("<I", data, 10)[0]
    stride = (w * 3 + 3) & ~3
    rgb = bytearray(w * h * 3)
    for y in range(h):
        row = data[offset + (h - 1 - y) * stride:]
        for x in range(w):
            b, g, r = row[3 * x:3 * x + 3]
            rgb[3 * (y * w + x):3 * (y * w + x) + 3] = bytes((r, g, b))
    return w, h, rgb


def and_mask(w, h, transparent):
    stride = ((w + 31) // 32) * 4
    out = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            if transparent[y * w + x]:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return out


def ico_image_24(w, h, rgb, transparent):
    stride = (w * 3 + 3) & ~3
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            i = y * w + x
            r, g, b = (0, 0, 0) if transparent[i] else rgb[3 * i:3 * i + 3]
            xor += bytes((b, g, r))
        xor += b"\0" * (stride - w * 3)
    mask = and_mask(w, h, transparent)
    hdr = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return hdr + xor + mask


def median_cut(colours, count):
    """Deterministic median-cut palette (at most `count` entries)."""
    boxes = [sorted(set(colours))]
    while len(boxes) < count:
        best, best_range, best_ch = None, 0, 0
        for bi, box in enumerate(boxes):
            if len(box) < 2:
                continue
            for ch in range(3):
                vals = [c[ch] for c in box]
                rng = max(vals) - min(vals)
                if rng > best_range:
                    best, best_range, best_ch = bi, rng, ch
        if best is None:
            break
        box = sorted(boxes.pop(best), key=lambda c: (c[best_ch], c))
        mid = len(box) // 2
        boxes[best:best] = [box[:mid], box[mid:]]
    palette = []
    for box in boxes:
        palette.append(tuple(round(sum(c[ch] for c in box) / len(box)) for ch in range(3)))
    return palette


def ico_image_8(w, h, rgb, transparent):
    # Index 0 is black so that masked-out pixels XOR to nothing.
    opaque = [tuple(rgb[3 * i:3 * i + 3]) for i in range(w * h) if not transparent[i]]
    palette = [(0, 0, 0)] + median_cut(opaque, 255)
    palette += [(0, 0, 0)] * (256 - len(palette))
    cache = {}

    def nearest(c):
        if c not in cache:
            cache[c] = min(range(1, 256), key=lambda k: (
                sum((c[j] - palette[k][j]) ** 2 for j in range(3)), k))
        return cache[c]

    stride = (w + 3) & ~3
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            i = y * w + x
            xor.append(0 if transparent[i] else nearest(tuple(rgb[3 * i:3 * i + 3])))
        xor += b"\0" * (stride - w)
    mask = and_mask(w, h, transparent)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in palette)
    hdr = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 8, 0, len(xor) + len(mask), 0, 0, 0, 0)
    return hdr + pal + xor + mask


def ico(images):
    """images: list of (w, h, bpp, colour_count, blob)."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    blobs = b""
    for w, h, bpp, ncol, blob in images:
        out += struct.pack("<BBBBHHII", w % 256, h % 256, ncol, 0, 1, bpp, len(blob), offset)
        offset += len(blob)
        blobs += blob
    return out + blobs


def icon_pixels(name, size, edge):
    rgba = render(name, size, size)
    transparent = [rgba[4 * i + 3] < 128 for i in range(size * size)]
    rgb = cut_out(rgba, BLACK, edge, INK)
    return rgb, transparent


# --------------------------------------------------------------------------
# Checks: fail the build rather than ship a picture that breaks a window

def px(rgb, w, x, y):
    return tuple(rgb[3 * (y * w + x):3 * (y * w + x) + 3])


def components(w, h, inside):
    """Label 4-connected components of cells where inside(x, y) is true."""
    label = [0] * (w * h)
    count = 0
    for start in range(w * h):
        if label[start] or not inside(start % w, start // w):
            continue
        count += 1
        label[start] = count
        stack = [start]
        while stack:
            i = stack.pop()
            x, y = i % w, i // w
            for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                j = ny * w + nx
                if 0 <= nx < w and 0 <= ny < h and not label[j] and inside(nx, ny):
                    label[j] = count
                    stack.append(j)
    return count, label


def check_cutout(name, w, h, rgb, key, rim_ok):
    errors = []
    shape = lambda x, y: px(rgb, w, x, y) != key
    n, _ = components(w, h, shape)
    if n != 1:
        errors.append("shape falls into %d pieces" % n)
    # Key-coloured pixels must all reach the border; enclosed ones are holes.
    _, label = components(w, h, lambda x, y: not shape(x, y))
    border = {label[y * w + x] for x in range(w) for y in (0, h - 1)}
    border |= {label[y * w + x] for y in range(h) for x in (0, w - 1)}
    holes = {lab for lab in label if lab and lab not in border}
    if holes:
        errors.append("%d enclosed hole(s) of key colour" % len(holes))
    rim_bad = 0
    for y in range(h):
        for x in range(w):
            c = px(rgb, w, x, y)
            if c == key:
                continue
            touches = any(0 <= nx < w and 0 <= ny < h and px(rgb, w, nx, ny) == key
                          for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
            if touches and not rim_ok(c):
                rim_bad += 1
    if rim_bad:
        errors.append("%d rim pixel(s) too close to the key colour" % rim_bad)
    return errors


def check_plain(name, w, rgb):
    errors = []
    for x0, y0, x1, y1 in PLAIN.get(name, []):
        colours = {px(rgb, w, x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}
        if len(colours) != 1:
            errors.append("area %s is not one flat colour (%d colours)" % ((x0, y0, x1, y1), len(colours)))
    return errors


def check_edges(name, w, rgb):
    errors = []
    if name not in EDGES:
        return errors
    (ix, iy), lines = EDGES[name]
    inside = px(rgb, w, ix, iy)
    for x0, y0, x1, y1 in lines:
        colours = {px(rgb, w, x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}
        if len(colours) != 1 or sum(next(iter(colours))) >= sum(inside):
            errors.append("edge %s is not one line darker than the panel" % ((x0, y0, x1, y1),))
    return errors


def check_hidden_cut_away(name, w, h, rgb, key):
    """Everything the window never shows is key colour, so nothing of the
    shape is cut off by the window's edge."""
    sw, sh = SHOWN[name]
    n = sum(1 for y in range(h) for x in range(w)
            if (x >= sw or y >= sh) and px(rgb, w, x, y) != key)
    return ["%d pixel(s) of the shape lie outside the shown %dx%d" % (n, sw, sh)] if n else []


def near_white_ok(c):
    return max(c) <= 0xE0


def near_black_ok(c):
    return max(c) >= 0x30


# --------------------------------------------------------------------------

def build():
    os.makedirs(OUT, exist_ok=True)
    results = {}
    errors = []

    def keep(name, w, h, rgb):
        write_file(name, bmp24(w, h, rgb))
        results[name] = (w, h, rgb)

    keep("dog.bmp", 200, 189,
         cut_out(render("dog.svg", 200, 189), WHITE, OUTLINE, (0xFE, 0xFE, 0xFE)))
    errors += ["dog.bmp: " + e for e in
               check_cutout("dog.bmp", 200, 189, results["dog.bmp"][2], WHITE, near_white_ok)]

    keep("exclamation.bmp", 44, 37, flatten(render("exclamation.svg", 44, 37), (0xFF, 0xF5, 0xE1)))

    for name, w, h in (("pet_msgbox", 689, 226), ("installer_panel", 617, 369)):
        rgb = cut_out(render(name + ".svg", w, h), BLACK, OUTLINE, INK)
        keep(name + ".bmp", w, h, rgb)
        errors += [name + ".bmp: " + e for e in
                   check_cutout(name, w, h, rgb, BLACK, near_black_ok)]

    rgb = flatten(render("installer_msgbox.svg", 515, 213), (0xF4, 0xF1, 0xEA))
    replace_colour(rgb, BLACK, INK)
    keep("installer_msgbox.bmp", 515, 213, rgb)

    errors += ["pet_msgbox.bmp: " + e for e in
               check_hidden_cut_away("pet_msgbox.bmp", *results["pet_msgbox.bmp"], BLACK)]

    for name, (w, h, rgb) in results.items():
        errors += [name + ": " + e for e in check_plain(name, w, rgb) + check_edges(name, w, rgb)]

    rgb, clear = icon_pixels("pet_icon.svg", 64, OUTLINE)
    write_file("pet.ico", ico([(64, 64, 24, 0, ico_image_24(64, 64, rgb, clear))]))

    images = []
    for size in (32, 16):
        rgb, clear = icon_pixels("installer_icon%d.svg" % size, size, (0x2A, 0x2E, 0x3A))
        images.append((size, size, 8, 0, ico_image_8(size, size, rgb, clear)))
    write_file("installer.ico", ico(images))

    # The warning picture sits on the pet panel; its background must match.
    mark, panel = results["exclamation.bmp"], results["pet_msgbox.bmp"]
    picture_x, picture_y = 54, 65
    if px(mark[2], mark[0], 0, 0) != px(panel[2], panel[0], picture_x, picture_y):
        errors.append("exclamation.bmp: background differs from the pet panel")

    if errors:
        sys.exit("artgen: problems found:\n  " + "\n  ".join(errors))


def read_ico(data):
    """Decode our own ICO files back to (size, rgb, transparent) per image."""
    count = struct.unpack_from("<H", data, 4)[0]
    images = []
    for k in range(count):
        w, h, _, _, _, bpp, _, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * k)
        w, h = w or 256, h or 256
        hdr = struct.unpack_from("<IiiHHIIiiII", data, offset)
        pos = offset + hdr[0]
        palette = []
        if bpp == 8:
            palette = [tuple(data[pos + 4 * i:pos + 4 * i + 3][::-1]) for i in range(256)]
            pos += 1024
        stride = (w * bpp // 8 + 3) & ~3
        mask_pos = pos + stride * h
        mstride = ((w + 31) // 32) * 4
        rgb, clear = bytearray(w * h * 3), [False] * (w * h)
        for y in range(h):
            row = pos + (h - 1 - y) * stride
            mrow = mask_pos + (h - 1 - y) * mstride
            for x in range(w):
                i = y * w + x
                if bpp == 8:
                    c = palette[data[row + x]]
                else:
                    c = tuple(data[row + 3 * x:row + 3 * x + 3][::-1])
                rgb[3 * i:3 * i + 3] = bytes(c)
                clear[i] = bool(data[mrow + x // 8] & (0x80 >> (x % 8)))
        images.append((w, rgb, clear))
    return images


def enlarge(w, h, rgb, scale):
    big = bytearray()
    for y in range(h * scale):
        row = rgb[3 * w * (y // scale):3 * w * (y // scale + 1)]
        for x in range(w * scale):
            big += row[3 * (x // scale):3 * (x // scale) + 3]
    return big


def preview(folder):
    """PNG previews read back from the generated files; small pictures are
    enlarged, a second copy outlines the areas the programs paint on, and a
    third is cropped to what the window shows at 96 DPI."""
    os.makedirs(folder, exist_ok=True)
    areas = dict(PLAIN)
    # BARK button at 1.5 x 1.625 px per dialog unit and at a larger scale.
    areas["dog.bmp"] = [(70, 115, 120, 145), (74, 120, 116, 143), (98, 148, 152, 172)]
    for name in sorted(os.listdir(OUT)):
        with open(os.path.join(OUT, name), "rb") as f:
            data = f.read()
        if name.endswith(".bmp"):
            w, h, rgb = read_bmp24(data)
            scale = 1 if w > 300 else 3
            for marks in (False, True):
                img = bytearray(rgb)
                for x0, y0, x1, y1 in areas.get(name, []) if marks else []:
                    for y in range(y0, y1 + 1):
                        for x in range(x0, x1 + 1):
                            if y in (y0, y1) or x in (x0, x1):
                                img[3 * (y * w + x):3 * (y * w + x) + 3] = b"\xff\x00\xff"
                out = "preview-%s%s.png" % (name[:-4], "-areas" if marks else "")
                with open(os.path.join(folder, out), "wb") as f:
                    f.write(encode_png(w * scale, h * scale, enlarge(w, h, img, scale)))
            if name in SHOWN:
                sw, sh = SHOWN[name]
                crop = b"".join(rgb[3 * w * y:3 * (w * y + sw)] for y in range(sh))
                with open(os.path.join(folder, "preview-%s-shown.png" % name[:-4]), "wb") as f:
                    f.write(encode_png(sw, sh, crop))
        elif name.endswith(".ico"):
            for size, rgb, clear in read_ico(data):
                img = bytearray(rgb)
                for i, c in enumerate(clear):
                    if c:  # checkerboard shows what the mask leaves transparent
                        x, y = i % size, i // size
                        img[3 * i:3 * i + 3] = b"\xcc\xcc\xcc" if (x + y) % 2 else b"\x99\x99\x99"
                scale = 256 // size
                with open(os.path.join(folder, "preview-%s-%d.png" % (name[:-4], size)), "wb") as f:
                    f.write(encode_png(size * scale, size * scale, enlarge(size, size, img, scale)))


def main(argv):
    if len(argv) not in (1, 3) or (len(argv) == 3 and argv[1] != "--preview"):
        sys.exit(__doc__)
    build()
    if len(argv) == 3:
        preview(argv[2])


if __name__ == "__main__":
    main(sys.argv)
