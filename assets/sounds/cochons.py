"""A pig: two grunts, so low that each flap of the throat is heard, then a pleased "oink"."""

from synth import curve, mix, overdrive, room, seconds, voice, wander


def grunt(length, pitch):
    t = seconds(length)
    arch = curve(t, {0: 0.7, 0.35 * length: 1.15, length: 0.65})
    snout = [(430 * arch, 130, 1),
             (curve(t, {0: 900, length: 1450}), 170, 1.1),
             (2400, 300, 0.5)]
    call = voice(t, pitch * arch, snout, breath=0.45, rasp=0.6, dullness=0.6)
    level = curve(t, {0: 0, 0.015: 1, 0.55 * length: 0.9, length: 0})
    return overdrive(call, 0.5) * level * (1 + 0.25 * wander(t, 60))


def oink():
    t = seconds(0.24)
    pitch = curve(t, {0: 105, 0.12: 310, 0.24: 150})
    snout = [(curve(t, {0.035: 480, 0.09: 620, 0.19: 330}), 130, 1),
             (curve(t, {0.045: 850, 0.16: 2200}), 180, 1.4),
             (2900, 300, 0.6)]
    call = voice(t, pitch, snout, breath=0.3, rasp=curve(t, {0: 0.7, 0.12: 0.3, 0.24: 0.7}),
                 dullness=0.7)
    return overdrive(call, 0.5) * curve(t, {0: 0, 0.02: 0.9, 0.14: 1, 0.24: 0})


LOUDNESS = -17
SOUND = room(mix((0, grunt(0.1, 82)), (0.12, grunt(0.09, 96)), (0.22, oink())), 0.2, 0.12)
