#!/usr/bin/python3
"""Renders one SVG drawing to the PNG or JPEG that the game embeds.

    render_picture.py SOURCE OUTPUT [DEPFILE]

A drawing's width and height are design units. It may use any part of assets/cast/ by its plain id
and any colour of the palette. The renderer can do neither, so both are written into the drawing
first.
"""

import io
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image

PIXELS_PER_UNIT = 4.5
CAST = Path(__file__).resolve().parents[2] / "assets" / "cast"
PALETTE = CAST / "palette.css"
SVG = "http://www.w3.org/2000/svg"


def ids(element):
    return {each.get("id") for each in element.iter() if each.get("id")}


def references(element):
    for each in element.iter():
        for name, value in each.items():
            if name.endswith("href"):
                yield value.removeprefix("#")
            yield from re.findall(r"url\(#([^)]+)\)", value)


def read_cast():
    """Maps every id of the cast to its file and to the top-level part that holds it."""
    cast = {}
    for file in sorted(CAST.glob("*.svg")):
        for part in ElementTree.parse(file).iterfind(f"{{{SVG}}}defs/*"):
            for name in ids(part):
                if name in cast:
                    raise ValueError(f"#{name} is in both {file.name} and {cast[name][0].name}")
                cast[name] = (file, part)
    return cast


def add_parts(drawing):
    """Copies in the parts that the drawing uses, and gives the files they came from."""
    cast = read_cast()
    known = ids(drawing)
    if clashes := known & cast.keys():
        raise ValueError(f"the cast already has the ids {sorted(clashes)}")
    wanted = list(references(drawing))
    definitions = ElementTree.SubElement(drawing, f"{{{SVG}}}defs")
    files = set()
    while wanted:
        name = wanted.pop()
        if name in known:
            continue
        if name not in cast:
            raise ValueError(f"nothing has the id #{name}")
        file, part = cast[name]
        files.add(file)
        definitions.append(part)
        known |= ids(part)
        wanted += references(part)
    return files


def with_colours(text):
    palette = dict(re.findall(r"(--[\w-]+):\s*(#\w+)", PALETTE.read_text()))
    if unknown := set(re.findall(r"var\((.*?)\)", text)) - palette.keys():
        raise ValueError(f"the palette has no {sorted(unknown)}")
    return re.sub(r"var\((.*?)\)", lambda match: palette[match[1]], text)


def rasterise(text):
    with tempfile.NamedTemporaryFile() as png:
        # A faulty attribute is skipped with exit status 0; only the log tells.
        done = subprocess.run(["rsvg-convert", "--zoom", str(PIXELS_PER_UNIT), "-o", png.name],
                              input=text, env=os.environ | {"RSVG_LOG": "1"},
                              capture_output=True, encoding="utf-8")
        complaints = re.sub(r"\(rendered filter primitive [^)]*\)", "", done.stdout).strip()
        if done.returncode or complaints:
            raise ValueError(complaints + done.stderr)
        return Path(png.name).read_bytes()


def compress(png):
    """Flat drawings fit 256 colours, which load faster. One that would suffer is left as it is."""
    done = subprocess.run(["pngquant", "--quality", "90-100", "--strip", "-"],
                          input=png, capture_output=True)
    return done.stdout if done.returncode == 0 else png


def main(source, output, depfile=None):
    ElementTree.register_namespace("", SVG)
    drawing = ElementTree.parse(source).getroot()
    files = add_parts(drawing)
    png = rasterise(with_colours(ElementTree.tostring(drawing, encoding="unicode")))
    output.parent.mkdir(parents=True, exist_ok=True)
    if output.suffix == ".jpg":
        Image.open(io.BytesIO(png)).convert("RGB").save(output, quality=92)
    else:
        output.write_bytes(compress(png))
    if depfile:
        names = [str(path).replace(" ", r"\ ") for path in (output, PALETTE, *sorted(files))]
        depfile.write_text(f"{names[0]}: {' '.join(names[1:])}\n")


if __name__ == "__main__":
    try:
        main(*map(Path, sys.argv[1:]))
    except (ValueError, ElementTree.ParseError) as error:
        sys.exit(f"{sys.argv[1]}: {error}")
