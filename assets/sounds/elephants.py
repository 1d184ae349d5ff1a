"""An elephant trumpets: a rough, brassy blare that climbs and wobbles until the breath runs out."""

from synth import (band, buzz, curve, formants, highpass, noise, overdrive, room, seconds, sine,
                   unit, wander)

t = seconds(0.5)
# It is blown harder and harder, until the breath gives out.
force = curve(t, {0: 0.3, 0.06: 0.7, 0.36: 1, 0.44: 0.9, 0.5: 0.3})
# The trunk is a long, soft tube: the note climbs, but never settles on its way.
wobble = sine(t, 7 + 2 * wander(t, 3)) * curve(t, {0: 0.3, 0.15: 1})
pitch = curve(t, {0: 290, 0.05: 380, 0.2: 480, 0.38: 590, 0.45: 610, 0.5: 520})
pitch = pitch * (1 + 0.045 * wobble + 0.02 * wander(t, 35))
# Lips that flap against each other a little out of step make the blare rough and growling.
lips = buzz(t, pitch, 1.5 - 0.8 * force) + 0.3 * buzz(t, pitch + 17, 1.4 - 0.6 * force)
lips *= (1 + 0.45 * force * sine(t, pitch / 2)) * (1 + 0.3 * sine(t, 38 + 10 * wander(t, 6)))
# As in any horn, the harder it is blown the brighter and brassier it gets.
trunk = [(600, 300, 0.45), (1250, 400, 1), (2000, 500, 1.1 * force), (3000, 800, 0.8 * force),
         (4200, 1200, 0.4 * force ** 2)]
blare = overdrive(formants(lips, trunk), 1.2 + force)
# Breath rushes through with the note, and hisses on at its end.
breath = unit(highpass(band(noise(t), 2800, 3000), 900)) * curve(
    t, {0: 0.5, 0.05: 0.25, 0.38: 0.3, 0.5: 0.6})
level = curve(t, {0: 0, 0.01: 0.55, 0.08: 0.8, 0.36: 1, 0.5: 0})

LOUDNESS = -17
SOUND = room((blare + 0.5 * breath) * level, 0.35, 0.2)
