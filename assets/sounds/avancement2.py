"""The chair's motor for one step: it whirrs up, and winds down before the next step begins."""

from synth import band, buzz, curve, formants, mix, noise, seconds, sine, unit

# The game plays this sound from here on.
START = 1.5

t = seconds(0.42)
speed = curve(t, {0: 0.45, 0.13: 1, 0.18: 1, 0.42: 0.35})
motor = unit(formants(buzz(t, 230 * speed), [(480, 300, 1), (1300, 500, 0.8)]))
gears = sine(t, 1610 * speed) + 0.4 * sine(t, 2530 * speed)
tyres = unit(band(noise(t), 900 * speed, 700))
whirr = motor * (1 + 0.25 * sine(t, 46 * speed)) + 0.4 * gears + 0.2 * tyres

LOUDNESS = -20
SOUND = mix((START, whirr * curve(t, {0: 0, 0.008: 0.6, 0.1: 1, 0.18: 0.9, 0.42: 0})))
