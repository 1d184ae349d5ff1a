"""The stormy night: rain, gusts of wind, and thunder rolling twice in the distance."""

from synth import (band, crackle, curve, highpass, lowpass, mix, noise, overdrive, seconds, unit,
                   wander)


def thunder(length):
    t = seconds(length)
    rumble = overdrive(lowpass(noise(t), curve(t, {0: 520, length: 130})), 0.7)
    roll = 1 + 0.45 * wander(t, 7) + 0.3 * wander(t, 23)
    return rumble * roll * curve(t, {0: 0, 0.15: 1, 0.4 * length: 0.55, length: 0})


t = seconds(5)
rain = unit(lowpass(highpass(noise(t), 900), 5500)) * (1 + 0.2 * wander(t, 2))
drops = overdrive(band(crackle(t, 260), 2300 + 1100 * wander(t, 40), 500), 0.4)
gust = curve(t, {0: 0.2, 1.9: 1, 3: 0.3, 4: 0.8, 5: 0.2})
wind = unit(band(noise(t), 350 + 330 * gust, 70)) * gust
weather = (0.12 * rain + 0.28 * drops + 0.2 * wind) * curve(t, {0: 0, 0.03: 1, 4.3: 1, 5: 0})

LOUDNESS = -14.5
SOUND = mix((0, weather), (0.4, 1.4 * thunder(2.6)), (2.9, thunder(2)))
