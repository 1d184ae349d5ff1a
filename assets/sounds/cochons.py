"""A pig: two grunts, so low that each flap of the throat is heard, then a pleased "oink"."""

from synth import curve, mix, overdrive, room, seconds, voice, wander


def grunt(length, pitch):
    t = seconds(length)
    arch = curve(t, {0: 0.7, 0.35 * length: 1.15, length: 0.65})
    snout = [(430 * arch, 130, 1),
             (curve(t, {0: 900, length: 1450}), 170, 1.1),
             (2400, 300, 0.5)]
    call = voice(t, pitch * arch, snout, breath=0.45, rasp=0.6, dullness=0.6)
    level = curve(t, {0: 0, 0.02: 1, 0.55 * length: 0.9, length: 0})
    return overdrive(call, 0.5) * level * (1 + 0.25 * wander(t, 60))


def oink():
    t = seconds(0.32)
    pitch = curve(t, {0: 105, 0.17: 310, 0.32: 150})
    snout = [(curve(t, {0.05: 480, 0.13: 620, 0.26: 330}), 130, 1),
             (curve(t, {0.06: 850, 0.22: 2200}), 180, 1.4),
             (2900, 300, 0.6)]
    call = voice(t, pitch, snout, breath=0.3, rasp=curve(t, {0: 0.7, 0.17: 0.3, 0.32: 0.7}),
                 dullness=0.7)
    return overdrive(call, 0.5) * curve(t, {0: 0, 0.03: 0.9, 0.2: 1, 0.32: 0})


LOUDNESS = -17
SOUND = room(mix((0, grunt(0.17, 82)), (0.23, grunt(0.15, 96)), (0.47, oink())), 0.2, 0.12)
