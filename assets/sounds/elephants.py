"""An elephant trumpets: a hoarse, breathy blast that scoops up, cracks, flutters and sags."""

from synth import band, curve, noise, overdrive, room, seconds, sine, unit, voice, wander

t = seconds(0.5)
flutter = sine(t, 34 + 8 * wander(t, 12)) * curve(t, {0: 1, 0.1: 0.4, 0.35: 0.5, 0.5: 1})
pitch = curve(t, {0: 280, 0.05: 480, 0.09: 500, 0.12: 600, 0.35: 620, 0.5: 400})
# The trunk is a long, soft tube: it never quite settles on its note.
pitch *= 1 + 0.03 * flutter + 0.035 * wander(t, 18) + 0.01 * wander(t, 90)
# As in any horn, the harder it is blown the brighter it gets.
force = curve(t, {0: 0.2, 0.1: 1, 0.35: 1, 0.5: 0.2})
trunk = [(620, 300, 0.6), (1250, 400, 1), (2050, 500, force), (3300, 900, 0.8 * force)]
blast = overdrive(voice(t, pitch, trunk, breath=0.35, rasp=0.4, dullness=0.6), 0.9)
# Air rushes past the note, loudest where it is blown hardest.
rush = 0.15 * force * unit(band(noise(t), 2600, 2400))
level = curve(t, {0: 0, 0.015: 0.6, 0.08: 1, 0.35: 0.9, 0.5: 0}) * (1 + 0.35 * flutter)

LOUDNESS = -17
SOUND = room((blast + rush) * level, 0.35, 0.2)
