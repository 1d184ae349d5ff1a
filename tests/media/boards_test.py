#!/usr/bin/python3
"""Checks the built board pictures for what a player memorising a board would notice.

    boards_test.py FOLDER_OF_PICTURES
"""

import re
import sys
import unittest
from pathlib import Path

import numpy as np
from PIL import Image

# The one outline colour of every figure.
PALETTE = (Path(__file__).resolve().parents[2] / "assets" / "cast" / "palette.css").read_text()
INK = np.array(list(bytes.fromhex(re.search(r"--ink:\s*#(\w{6})", PALETTE)[1]))) / 255

# Each world's animals to find, the blocks that fill cells beside them, and its thin walls.
WORLDS = {
    1: (["cata"], ["arbre1", "arbre2", "grandArbre"], ["barriereH", "barriereV"]),
    2: (["sheep1a", "sheep2a"], ["grillage", "briques"], ["crimH", "crimeV"]),
    3: (["ping1", "ping2"], ["iceberg1", "iceberg2", "iceberg3"], ["glaceH", "glaceV"]),
    4: (["cochon"], ["meteore1", "meteore2"], ["pierresH", "pierresV"]),
    5: (["chien"], ["trou1", "trou2"], ["herbeH", "herbeV"]),
    6: (["elephant"], ["ballon", "podium"], ["drapeauH", "drapeauV"]),
}


# The parts that the clips draw each animal with, for those that have clips of their own.
CLIP_PARTS = {
    (1, "cata"): "monkey",
    (2, "sheep1a"): "sheep",
    (3, "ping1"): "penguin",
    (4, "cochon"): "pig",
    (5, "chien"): "dog",
    (6, "elephant"): "elephant",
}


# Walls built of a row of pieces, which must still read as one course on the smallest screen.
COURSES = {3: ["glaceH", "glaceV"], 4: ["pierresH", "pierresV"], 5: ["herbeH", "herbeV"]}


def opaque_pixels(world, name):
    folder = FOLDER / (world if isinstance(world, str) else f"world{world}")
    rgba = np.asarray(Image.open(folder / f"{name}.png").convert("RGBA")) / 255
    return rgba[rgba[..., 3] > 0.9][:, :3]


def grown(mask, pixels):
    """The mask with every pixel within so many pixels of it."""
    out = mask.copy()
    for dy in range(-pixels, pixels + 1):
        for dx in range(-pixels, pixels + 1):
            out |= np.roll(np.roll(mask, dy, 0), dx, 1)
    return out


def soft_edge(alpha):
    """How many pixels wide a picture's outer edge is, from one tenth to nine tenths opaque."""
    inside = alpha > 0.5
    boundary = inside & grown(~inside, 1)
    soft = (alpha > 0.1) & (alpha < 0.9) & grown(alpha > 0.9, 6)
    # A see-through shadow under an animal is no edge.
    faint = (alpha > 0.1) & (alpha < 0.5)
    shadow = faint & np.roll(faint, 3, 0) & np.roll(faint, -3, 0) & np.roll(faint, 3, 1) & np.roll(faint, -3, 1)
    return (soft & ~shadow).sum() / boundary.sum()


def dark_colour(rgba):
    """The usual colour of a picture's dark lines."""
    pixels = rgba[rgba[..., 3] > 0.9][:, :3]
    return np.median(pixels[grey(pixels) < 0.2], axis=0)


def floor_colour(world):
    """The floor's usual colour, away from its rim."""
    floor = np.asarray(Image.open(FOLDER / f"world{world}" / f"_{world}_1.png").convert("RGB")) / 255
    height, width = floor.shape[:2]
    inner = floor[height // 10 : height * 9 // 10, width // 10 : width * 9 // 10]
    return np.median(inner.reshape(-1, 3), axis=0)


def grey(rgb):
    return rgb @ [0.299, 0.587, 0.114]


def grey_contrast(pixels, floor):
    """How far the picture stands from the floor once the screen is greyscale."""
    return np.sqrt(((grey(pixels) - grey(floor)) ** 2).mean())


def contrast_along(world, name, floor):
    """How far each slice across a wall stands from the floor in greyscale, at a pixel a design unit."""
    picture = Image.open(FOLDER / f"world{world}" / f"{name}.png").convert("RGBA")
    lengthwise = picture.width > picture.height
    small = picture.resize((round(picture.width / 4.5), round(picture.height / 4.5)), Image.LANCZOS)
    rgba = np.asarray(small) / 255
    if not lengthwise:
        rgba = rgba.transpose(1, 0, 2)
    alpha = rgba[..., 3:]
    shown = grey(rgba[..., :3] * alpha + (1 - alpha) * floor)
    return np.abs(shown - grey(floor)).mean(axis=0)[2:-2]


def hue_spread(pixels):
    """How a picture's colourful pixels are shared among the hues, one bin a degree, softened."""
    brightest, dullest = pixels.max(axis=1), pixels.min(axis=1)
    colourful = (brightest - dullest > 0.15) & (brightest > 0.35)
    (red, green, blue), top, chroma = pixels[colourful].T, brightest[colourful], (brightest - dullest)[colourful]
    sextant = np.select([top == red, top == green], [((green - blue) / chroma) % 6, (blue - red) / chroma + 2],
                        (red - green) / chroma + 4)
    spread = np.bincount(np.round(sextant * 60).astype(int) % 360, minlength=360).astype(float)
    blur = np.roll(np.pad(np.exp(-(np.arange(-12, 13) / 4.0) ** 2 / 2), (0, 335)), -12)
    spread = np.real(np.fft.ifft(np.fft.fft(spread) * np.fft.fft(blur)))
    return spread / spread.sum()


def hue_turn(board, clip):
    """The turn of the colour wheel, in degrees, that best lays the clip's hues over the board's."""
    turns = np.arange(-40, 41)
    return turns[np.argmin([np.abs(np.roll(clip, turn) - board).sum() for turn in turns])]


def colour_distance(pixels, floor):
    return np.linalg.norm(pixels - floor, axis=1).mean()


def saturation(pixels):
    brightest = pixels.max(axis=1)
    return ((brightest - pixels.min(axis=1)) / np.maximum(brightest, 1e-6)).mean()


class Boards(unittest.TestCase):
    def test_the_animals_stand_out_more_than_the_blocks(self):
        for world, (animals, blocks, _) in WORLDS.items():
            floor = floor_colour(world)
            for measure in (grey_contrast, colour_distance):
                strongest = max(measure(opaque_pixels(world, block), floor) for block in blocks)
                for animal in animals:
                    with self.subTest(world=world, animal=animal, measure=measure.__name__):
                        self.assertGreater(measure(opaque_pixels(world, animal), floor), strongest)

    def test_animals_have_a_crisp_outline_of_the_ink(self):
        # As crisp as Tavi's token beside them, and plum as in their clips: a blurred outline makes
        # a dark halo round the animal, and lines darkened to black set it apart from its clips.
        for world, (animals, _, _) in WORLDS.items():
            for animal in animals:
                rgba = np.asarray(Image.open(FOLDER / f"world{world}" / f"{animal}.png").convert("RGBA")) / 255
                with self.subTest(world=world, animal=animal):
                    self.assertLess(soft_edge(rgba[..., 3]), 1.4)
                    self.assertLess(np.abs(dark_colour(rgba) - INK).max(), 0.06)

    def test_animals_keep_the_hues_of_their_clips(self):
        # Made bolder for the board, an animal must still be the one a player saw in its clips: a
        # curve on each channel turns a monkey's fur red and a penguin's blue towards violet.
        for (world, animal), part in CLIP_PARTS.items():
            clip = np.concatenate([opaque_pixels("parts", f"{part}-{piece}") for piece in ("head", "body")])
            with self.subTest(world=world, animal=animal):
                self.assertLessEqual(abs(hue_turn(hue_spread(opaque_pixels(world, animal)), hue_spread(clip))), 4)

    def test_coloured_animals_are_more_colourful_than_the_blocks(self):
        # The ewe of world 2 is white, and stands out by her lightness alone.
        for world, (animals, blocks, _) in WORLDS.items():
            strongest = max(saturation(opaque_pixels(world, block)) for block in blocks)
            for animal in animals:
                if animal != "sheep1a":
                    with self.subTest(world=world, animal=animal):
                        self.assertGreater(saturation(opaque_pixels(world, animal)), strongest)

    def test_the_walls_stand_out_in_greyscale_more_than_the_blocks(self):
        for world, (_, blocks, walls) in WORLDS.items():
            floor = floor_colour(world)
            strongest = max(grey_contrast(opaque_pixels(world, block), floor) for block in blocks)
            for wall in walls:
                with self.subTest(world=world, wall=wall):
                    self.assertGreater(grey_contrast(opaque_pixels(world, wall), floor), strongest)

    def test_walls_of_pieces_read_as_one_course_when_small(self):
        # Pieces with bright tops over dark gaps turn into a string of beads at 320 x 480.
        for world, walls in COURSES.items():
            floor = floor_colour(world)
            for wall in walls:
                with self.subTest(world=world, wall=wall):
                    slices = contrast_along(world, wall, floor)
                    self.assertLess(slices.std() / slices.mean(), 0.12)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    FOLDER = Path(sys.argv.pop())
    unittest.main()
