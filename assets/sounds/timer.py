"""The countdown's clock: tick, tock, in exactly one second."""

from synth import band, decay, mix, noise, room, seconds, struck, unit

WOOD = {1: 1, 1.47: 0.5, 2.3: 0.4, 3.6: 0.15}


def beat(pitch):
    t = seconds(0.03)
    catch = 0.15 * unit(band(noise(t), 3200, 1800)) * decay(t, 0.005)
    knock = mix((0, catch), (0.002, struck(pitch, 0.022, WOOD)), (0.035, 0.5 * catch))
    return room(knock, 0.25, 0.2)


LOUDNESS = -24
LOOP = True
SOUND = mix((0, beat(1050)), (0.5, beat(760)), length=1)
