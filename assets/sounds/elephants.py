"""An elephant trumpets: a brassy blast that scoops up, cracks higher, flutters and sags."""

from synth import curve, overdrive, room, seconds, sine, voice, wander

t = seconds(1.05)
flutter = sine(t, 36 + 7 * wander(t, 12)) * curve(t, {0: 1, 0.25: 0.35, 0.65: 0.4, 1: 1})
pitch = curve(t, {0: 270, 0.11: 470, 0.2: 490, 0.27: 590, 0.7: 615, 1.05: 390})
pitch *= 1 + 0.025 * flutter + 0.015 * wander(t, 16)
# As in any horn, the harder it is blown the brighter it gets.
force = curve(t, {0: 0.2, 0.25: 1, 0.7: 1, 1.05: 0.2})
trunk = [(620, 300, 0.6), (1250, 400, 1), (2050, 500, force), (3300, 900, 0.8 * force)]
blast = overdrive(voice(t, pitch, trunk, breath=0.25, rasp=0.15, dullness=0.6), 0.8)
level = curve(t, {0: 0, 0.02: 0.5, 0.25: 1, 0.75: 0.9, 1.05: 0}) * (1 + 0.35 * flutter)

LOUDNESS = -17
SOUND = room(blast * level, 0.45, 0.25)
