"""Behind a stage: slow, open chords and a breeze. It has no tune, for the player is memorising.

It plays once, and holds its level for far longer than a child thinks at the pad. The chords wander
at random, and no two of them ever meet twice, so that nothing is heard coming round.
"""

import numpy as np

from synth import band, chance, curve, hertz, lowpass, mix, noise, seconds, sine, unit, wander

CHORDS = ["G3 D4 G4 B4", "G3 D4 A4 B4", "G3 E4 G4 C5", "E3 D4 G4 B4", "A3 D4 E4 A4", "C4 E4 G4 D5",
          "A3 E4 G4 C5", "D4 F#4 A4 E5", "B3 D4 G4 A4", "C4 E4 A4 B4", "E3 B3 G4 D5", "C4 G4 B4 E5",
          "D4 A4 B4 E5", "F#3 D4 A4 B4", "A3 C4 G4 E5"]
LENGTH = 300
FADE = 4
# Two chords blend for this long, at a steady sum of power.
BLEND = 3.5


def tone(t, note, brightness):
    """Two soft voices, not quite in tune, so that the note breathes."""
    pitches = [hertz(note) * (1 + off + 0.001 * wander(t, 0.7)) for off in (-0.002, 0.002)]
    return sum(level * (sine(t, pitch) + brightness * (0.22 * sine(t, 2 * pitch)
                                                      + 0.07 * sine(t, 3 * pitch)))
               for level, pitch in zip((1, 0.4), pitches)) * (1 + 0.3 * wander(t, 0.4))


def chord(notes, held, swell):
    """A chord that swells in, holds, and fades out over BLEND seconds."""
    t = seconds(swell + held + BLEND)
    rise = np.clip(t / swell, 0, 1)
    fall = np.clip((swell + held + BLEND - t) / BLEND, 0, 1)
    level = np.sin(np.pi / 2 * rise) * np.sin(np.pi / 2 * fall)
    brightness = chance.uniform(0.6, 1.4)
    return unit(sum(tone(t, note, brightness) for note in notes.split())) * level


def close(one, other):
    """Chords that share at least two notes follow each other smoothly."""
    return len(set(one.split()) & set(other.split())) >= 2


def walk():
    """Each chord's start, notes, held time and swell, each close to the last.

    No two chords meet twice, either way round.
    """
    taken, played, start, swell = set(), [CHORDS[0]], 0.0, 0.5
    while start < LENGTH:
        held = chance.uniform(3, 6)
        yield start, played[-1], held, swell
        start, swell = start + swell + held, BLEND
        last = played[-1]
        fresh = [c for c in CHORDS if c not in played[-4:] and (last, c) not in taken]
        near = [c for c in fresh if close(last, c)] or fresh
        played.append(near[chance.randint(len(near))])
        taken |= {(last, played[-1]), (played[-1], last)}


t = seconds(LENGTH)
steps = list(walk())
chords = mix(*((start, chord(notes, held, swell)) for start, notes, held, swell in steps))
gust = wander(t, 0.35)
breeze = unit(lowpass(band(noise(t), 850 + 350 * gust, 600), 2500)) * (0.2 + 0.12 * gust)

LOUDNESS = -24
SOUND = (chords[:len(t)] + breeze) * curve(t, {0: 0, 0.1: 1, LENGTH - FADE: 1, LENGTH: 0})
