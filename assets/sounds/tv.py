"""A television: the switch, a burst of static, a host's wordless patter and the audience."""

from synth import (band, crackle, curve, decay, highpass, lowpass, mix, noise, overdrive, room,
                   seconds, sine, struck, unit, voice)

VOWELS = {"a": (780, 1250), "e": (520, 1850), "i": (320, 2250), "o": (480, 850)}

# The vowel, length and pitch of each syllable; a dash is a pause.
PATTER = [("e", .12, 170), ("o", .26, 235), ("-", .08, 0), ("a", .11, 165), ("i", .11, 190),
          ("a", .11, 175), ("e", .22, 215), ("-", .12, 0), ("a", .2, 240), ("i", .14, 205),
          ("o", .16, 270), ("o", .4, 220)]


def static():
    t = seconds(0.5)
    tuning = sine(t, curve(t, {0: 2600, 0.25: 700, 0.5: 1100}))
    return (noise(t) + 0.22 * tuning) * curve(t, {0: 0, 0.03: 1, 0.3: 0.7, 0.5: 0})


def syllable(vowel, length, pitch):
    t = seconds(length)
    first, second = VOWELS[vowel]
    mouth = curve(t, {0: 0, 0.04: 1, length - 0.04: 1, length: 0.3})
    throat = [(250 + (first - 250) * mouth, 110, 1), (1500 + (second - 1500) * mouth, 140, 1),
              (2700, 250, 0.5)]
    tune = pitch * curve(t, {0: 0.9, 0.4 * length: 1.05, length: 0.85})
    return voice(t, tune, throat) * curve(t, {0: 0, 0.025: 1, length - 0.04: 0.8, length: 0})


def patter():
    start = 0
    for vowel, length, pitch in PATTER:
        if vowel in VOWELS:
            yield start, syllable(vowel, length, pitch)
        start += length


def applause():
    t = seconds(2)
    hands = sum(unit(band(crackle(t, 90), pitch, 500)) for pitch in (900, 1300, 1900, 2600))
    return unit(room(hands * decay(t, 0.9, attack=0.3), 0.3, 1.2))


show = mix((0.04, 1.0 * static()), (0.5, 0.7 * mix(*patter())), (2.35, 0.28 * applause()))
small_speaker = overdrive(lowpass(highpass(show, 380), 3600), 0.35)

LOUDNESS = -14
SOUND = mix((0, 0.5 * struck(240, 0.025, {1: 1, 2.6: 0.7, 6.3: 0.5})), (0, small_speaker))
