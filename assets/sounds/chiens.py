"""Two dogs bark: a big one, "woof", deep and hoarse, and a small one answers with a sharp "yap".

The jaw snaps open and shut, and the pitch leaps and falls with it.
"""

from synth import curve, mix, overdrive, room, seconds, voice


def bark(length, pitch, size, rasp):
    """A bigger dog has a longer throat, whose resonances lie lower."""
    t = seconds(length)
    jaw = curve(t, {0: 0, 0.18 * length: 1, 0.42 * length: 0.85, 0.95 * length: 0})
    throat = [((400 + 480 * jaw) / size, 200 / size, 1),
              ((950 + 650 * jaw) / size, 260 / size, 0.9),
              (2600 / size, 450, 0.55 * jaw)]
    call = voice(t, pitch * curve(t, {0: 0.55, 0.2 * length: 1, length: 0.48}), throat,
                 breath=curve(t, {0: 0.8, 0.2 * length: 0.35, length: 0.9}), rasp=rasp)
    return overdrive(call, 0.8) * curve(
        t, {0: 0, 0.012: 1, 0.37 * length: 0.9, 0.68 * length: 0.3, length: 0})


LOUDNESS = -17
SOUND = room(mix((0, bark(0.21, 330, 1.3, 0.7)), (0.27, 0.8 * bark(0.12, 820, 0.75, 0.25))),
             0.3, 0.2)
