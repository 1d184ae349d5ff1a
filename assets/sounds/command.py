"""The remote says "understood": three quick notes up a marimba."""

from synth import hertz, mix, struck

MARIMBA = {1: 1, 4: 0.3, 9.9: 0.05}

LOUDNESS = -19
SOUND = mix(*((0.055 * n, struck(hertz(note), 0.045, MARIMBA))
              for n, note in enumerate(["D5", "G5", "B5"])))
