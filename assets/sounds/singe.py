"""A monkey: hoots that rise and quicken, with a pant between them, and break into two shrieks."""

from synth import band, curve, mix, noise, room, seconds, unit, voice


def hoot(length, pitch, mouth):
    """The mouth opens from 0, a round "oo", to 1, a screeched "ah"."""
    t = seconds(length)
    arch = curve(t, {0: 0.72, 0.5 * length: 1, length: 0.8})
    throat = [((480 + 750 * mouth) * arch, 200, 1),
              (950 + 1000 * mouth, 250, 0.25 + 0.9 * mouth),
              (3100, 400, 0.05 + 0.7 * mouth)]
    call = voice(t, pitch * arch, throat, breath=0.15, rasp=0.3 * mouth, dullness=1.7 - 0.8 * mouth)
    level = curve(t, {0: 0, 0.02: 0.8, 0.5 * length: 1, length: 0})
    return call * level * (0.8 + 0.2 * mouth)


def pant():
    t = seconds(0.06)
    return 0.1 * unit(band(noise(t), 1300, 600)) * curve(t, {0: 0, 0.03: 1, 0.06: 0})


LOUDNESS = -17
SOUND = room(mix((0.00, hoot(0.13, 400, 0)), (0.13, pant()),
                 (0.19, hoot(0.12, 470, 0.05)), (0.30, pant()),
                 (0.36, hoot(0.11, 570, 0.25)), (0.46, pant()),
                 (0.51, hoot(0.15, 880, 0.85)), (0.65, pant()),
                 (0.70, hoot(0.27, 1060, 1))), 0.3, 0.2)
