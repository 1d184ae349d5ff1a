"""Lightning strikes the castle: a crack, more as the bolt flickers, and the thunder rolling off."""

from synth import (crackle, curve, decay, highpass, lowpass, mix, noise, overdrive, room, seconds,
                   unit, wander)


def crack():
    t = seconds(0.6)
    tear = unit(highpass(crackle(t, 2500), 500)) + 0.6 * unit(noise(t))
    return unit(lowpass(tear, curve(t, {0: 9000, 0.3: 1500})) * decay(t, 0.1, attack=0.008))


t = seconds(3.3)
rumble = unit(lowpass(noise(t), curve(t, {0: 900, 1: 330, 3.3: 110})))
roll = (1 + 0.5 * wander(t, 8) + 0.3 * wander(t, 27)) * decay(t, 1, attack=0.04)
strike = mix((0, 0.6 * crack()), (0.3, crack()), (0.62, 0.35 * crack()), (0.9, 0.2 * crack()),
             (0.3, 1.2 * rumble * roll))

LOUDNESS = -12
SOUND = overdrive(room(strike, 0.5, 0.35), 0.35)
