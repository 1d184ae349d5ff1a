"""A sheep: the lips open from "m" to a nasal "eh", and the bleat wavers more as it runs out."""

from synth import curve, overdrive, room, seconds, sine, voice, wander

t = seconds(0.58)
waver = sine(t, curve(t, {0: 13, 0.58: 10}) + wander(t, 8))
waver *= curve(t, {0.03: 0, 0.14: 0.8, 0.46: 1})
pitch = curve(t, {0: 215, 0.06: 300, 0.3: 285, 0.58: 232}) * (1 + 0.06 * waver)
mouth = curve(t, {0.02: 0, 0.07: 1, 0.44: 0.95, 0.58: 0.65})
throat = [(280 + 540 * mouth + 40 * waver, 150, 1),
          (1250 + 600 * mouth, 190, 1.4 * mouth),
          (2750, 280, 1.0 * mouth),
          (3900, 400, 0.5 * mouth)]
bleat = overdrive(voice(t, pitch, throat, breath=0.22, rasp=0.2, dullness=0.85), 0.4)
# Loudest as the lips open, then the breath runs out.
level = curve(t, {0: 0, 0.012: 0.3, 0.07: 1, 0.3: 0.75, 0.58: 0}) * (1 + 0.6 * waver)

LOUDNESS = -17
SOUND = room(bleat * level, 0.25, 0.12)
