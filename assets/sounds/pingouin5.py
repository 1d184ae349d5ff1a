"""A penguin brays like a small donkey: a short honk, a wheeze, and a long honk."""

from synth import curve, mix, overdrive, room, seconds, voice


def honk(length, pitch):
    t = seconds(length)
    arch = curve(t, {0: 0.72, 0.04: 1, 0.6 * length: 1.06, length: 0.8})
    beak = [(950 * arch, 200, 1), (1650 * arch, 240, 1.1), (2900, 400, 0.6)]
    # A bird has two voices. These are a little apart, and their beating makes the rattle.
    low = voice(t, pitch * arch, beak, breath=0.15, rasp=0.15, dullness=0.6)
    high = voice(t, pitch * arch + 27, beak, breath=0.15, dullness=0.6)
    bray = overdrive(low + 0.55 * high, 0.4)
    return bray * curve(t, {0: 0, 0.015: 1, 0.6 * length: 0.9, length: 0})


def wheeze():
    t = seconds(0.06)
    call = voice(t, curve(t, {0: 620, 0.06: 790}), [(1450, 300, 1), (2900, 400, 0.8)], breath=0.5)
    return 0.14 * call * curve(t, {0: 0, 0.03: 1, 0.06: 0})


LOUDNESS = -17
SOUND = room(mix((0.00, 0.85 * honk(0.1, 300)), (0.1, wheeze()),
                 (0.17, honk(0.31, 335))), 0.25, 0.15)
