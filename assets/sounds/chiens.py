"""A dog barks twice. The jaw snaps open and shut, "wauf", and the pitch leaps and falls with it."""

from synth import curve, mix, overdrive, room, seconds, voice


def bark(pitch):
    t = seconds(0.19)
    jaw = curve(t, {0: 0, 0.035: 1, 0.08: 0.85, 0.18: 0})
    throat = [(400 + 480 * jaw, 200, 1),
              (950 + 650 * jaw, 260, 0.9),
              (2600, 450, 0.55 * jaw)]
    call = voice(t, pitch * curve(t, {0: 0.55, 0.04: 1, 0.19: 0.48}), throat,
                 breath=curve(t, {0: 0.8, 0.04: 0.35, 0.19: 0.9}), rasp=0.5)
    return overdrive(call, 0.8) * curve(t, {0: 0, 0.012: 1, 0.07: 0.9, 0.13: 0.3, 0.19: 0})


LOUDNESS = -17
SOUND = room(mix((0, bark(500)), (0.26, bark(455))), 0.35, 0.22)
