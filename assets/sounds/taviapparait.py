"""Tavi lands in another universe: a rising shimmer, two zaps as the screen flickers, and bells."""

from synth import band, chance, curve, decay, hertz, mix, noise, room, seconds, sine, struck, unit

BELL = {1: 1, 2.76: 0.25, 5.4: 0.06}

# These five notes suit both chords of the story's music at this point.
SCALE = [hertz(f"{note}{octave}") for octave in (5, 6) for note in "DEGAB"]


def zap():
    t = seconds(0.25)
    pitch = curve(t, {0: 300, 0.18: 1700}) * (1 + 0.15 * sine(t, 45))
    return 0.7 * sine(t, pitch) * decay(t, 0.1, attack=0.01)


t = seconds(1.3)
rush = unit(band(noise(t), curve(t, {0: 500, 1: 5000}), 900)) * curve(t, {0: 0, 0.85: 0.18, 1.3: 0})
climb = [(0.09 * n, 0.55 * struck(pitch, 0.2, BELL)) for n, pitch in enumerate(SCALE)]
arrival = [(0.95 + 0.025 * n, 0.6 * struck(hertz(note), 0.36, BELL))
           for n, note in enumerate(["G5", "D6", "G6", "B6"])]
sparkles = [(1.15 + 0.085 * n, 0.45 * 0.9 ** n * struck(2 * chance.choice(SCALE[3:]), 0.09, {1: 1}))
            for n in range(16)]

LOUDNESS = -13
SOUND = room(mix((0, rush), (0.5, zap()), (0.9, zap()), *climb, *arrival, *sparkles), 0.8, 0.4)
