"""The chair races past and its tyres squeal. Played twice, it makes Tavi's turn, then her stop."""

from synth import band, buzz, curve, lowpass, mix, noise, overdrive, seconds, sine, unit, wander


def race():
    t = seconds(0.48)
    doppler = curve(t, {0: 1, 0.11: 1.2, 0.28: 0.72, 0.48: 0.66})
    near = curve(t, {0: 0, 0.01: 0.3, 0.17: 1, 0.34: 0.35, 0.48: 0})
    motor = unit(lowpass(buzz(t, 310 * doppler), 900 + 3000 * near))
    spokes = unit(band(noise(t), 1500 * doppler, 1400)) * (1 + 0.6 * sine(t, 52 * doppler))
    return (motor + 0.55 * spokes) * near


def squeal():
    t = seconds(0.26)
    pitch = curve(t, {0: 1150, 0.06: 1480, 0.26: 1220}) * (1 + 0.04 * wander(t, 160))
    rubber = buzz(t, pitch, dullness=1.8) + 0.4 * sine(t, 1.27 * pitch)
    grit = 0.25 * unit(band(noise(t), 2200, 1500))
    return (rubber + grit) * curve(t, {0: 0, 0.04: 0.9, 0.16: 0.7, 0.26: 0})


LOUDNESS = -14
SOUND = overdrive(mix((0, race()), (0.37, squeal())), 0.4)
