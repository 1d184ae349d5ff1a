"""The remote takes a command: a blip that chirps up to its note. Short, since taps come fast."""

from synth import buzz, curve, decay, hertz, seconds

t = seconds(0.12)
pitch = curve(t, {0: hertz("G5"), 0.025: hertz("D6")})

LOUDNESS = -21
SOUND = buzz(t, pitch, dullness=2.6) * decay(t, 0.045, attack=0.004)
