"""Behind a stage: slow, open chords and a breeze. It has no tune, for the player is memorising.

It plays once, and holds for longer than a player usually thinks at the pad before fading.
"""

from synth import band, curve, hertz, lowpass, mix, noise, seconds, sine, unit, wander

CHORDS = ["G3 D4 A4 B4", "G3 E4 G4 C5", "E3 D4 G4 B4", "A3 D4 E4 A4", "G3 D4 G4 B4",
          "C4 E4 G4 D5", "A3 E4 G4 C5", "D4 F#4 A4 E5", "B3 D4 G4 A4", "C4 E4 A4 B4",
          "G3 D4 G4 B4"]
LENGTH = 85


def tone(t, note):
    """Two soft voices, not quite in tune, so that the note breathes."""
    pitches = [hertz(note) * (1 + off + 0.001 * wander(t, 0.7)) for off in (-0.002, 0.002)]
    return sum(level * (sine(t, pitch) + 0.22 * sine(t, 2 * pitch) + 0.07 * sine(t, 3 * pitch))
               for level, pitch in zip((1, 0.4), pitches)) * (1 + 0.3 * wander(t, 0.4))


def chord(notes, swell):
    t = seconds(12)
    return unit(sum(tone(t, note) for note in notes.split())) * curve(
        t, {0: 0, swell: 1, 8.6: 1, 12: 0})


chords = mix(*((7.5 * n, chord(notes, 3 if n else 0.5)) for n, notes in enumerate(CHORDS)))
t = seconds(LENGTH)
gust = wander(t, 0.35)
breeze = unit(lowpass(band(noise(t), 850 + 350 * gust, 600), 2500)) * (0.2 + 0.12 * gust)

# Its loudest moment, where two chords meet in a gust, stands out more than in a short one, so this
# keeps its usual level where it always was.
LOUDNESS = -22.5
SOUND = (chords[:len(t)] + breeze) * curve(t, {0: 0, 0.1: 1, LENGTH - 4: 1, LENGTH: 0})
