"""A monkey: quick hoots that rise, with a pant between them, and break into two hoarse shrieks."""

from synth import band, curve, mix, noise, room, seconds, unit, voice, wander


def hoot(length, pitch, mouth):
    """The mouth opens from 0, a round "oo", to 1, a screeched "ah"."""
    t = seconds(length)
    arch = curve(t, {0: 0.72, 0.5 * length: 1, length: 0.8})
    # Nothing alive holds a note: the larynx wavers, and strains more the wider the mouth.
    arch = arch * (1 + (0.02 + 0.04 * mouth) * wander(t, 25))
    throat = [((480 + 750 * mouth) * arch, 200, 1),
              (950 + 1000 * mouth, 250, 0.25 + 0.9 * mouth),
              (3100, 400, 0.05 + 0.7 * mouth)]
    call = voice(t, pitch * arch, throat, breath=0.3 + 0.2 * mouth, rasp=0.25 + 0.35 * mouth,
                 dullness=1.5 - 0.7 * mouth)
    level = curve(t, {0: 0, 0.015: 0.8, 0.4 * length: 1, length: 0})
    return call * level * (0.75 + 0.25 * mouth)


def pant(length):
    t = seconds(length)
    return 0.15 * unit(band(noise(t), 1300, 600)) * curve(t, {0: 0, length / 2: 1, length: 0})


LOUDNESS = -17
SOUND = room(mix((0.00, hoot(0.065, 420, 0)), (0.065, pant(0.025)),
                 (0.085, hoot(0.06, 520, 0.1)), (0.145, pant(0.025)),
                 (0.165, hoot(0.055, 640, 0.3)), (0.22, pant(0.02)),
                 (0.235, hoot(0.09, 900, 0.85)), (0.325, pant(0.02)),
                 (0.335, hoot(0.11, 1060, 1))), 0.25, 0.15)
