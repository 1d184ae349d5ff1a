"""A button: a round wooden "tok" as it goes down, and a fainter one as it comes up."""

from synth import mix, struck

WOOD = {1: 1, 1.6: 0.45, 2.7: 0.3, 4.1: 0.12}

LOUDNESS = -25
SOUND = mix((0, struck(560, 0.02, WOOD)), (0.045, 0.45 * struck(840, 0.012, WOOD)))
