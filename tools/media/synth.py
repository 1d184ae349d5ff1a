"""The small synthesiser behind the scripts of assets/sounds/.

A signal is an array of samples. So is anything that changes as a sound goes on: a pitch, a level
or the frequency of a filter may be one number, or a curve as long as the signal.
"""

import numpy as np

RATE = 44100

# Seeded, so that a script gives the same sound on every build.
chance = np.random.RandomState(1)


# Time and shapes

def seconds(length):
    """The time of each sample of a sound this long."""
    return np.arange(round(length * RATE)) / RATE


def curve(t, points):
    """Eases through {time: value}, and stands still before the first and after the last."""
    place = np.interp(t, list(points), range(len(points)))
    eased = place - np.sin(2 * np.pi * place) / (2 * np.pi)
    return np.interp(eased, range(len(points)), list(points.values()))


def decay(t, time, attack=0.001):
    """The level of something struck: it falls by two thirds in `time`, and ends on nothing."""
    return np.exp(-t / time) * curve(t, {0: 0, attack: 1, 0.8 * t[-1]: 1, t[-1]: 0})


def wander(t, rate):
    """Strays between -1 and 1, turning `rate` times a second. Nothing alive holds steady."""
    turns = np.arange(0, t[-1] + 2 / rate, 1 / rate)
    return curve(t, dict(zip(turns, chance.uniform(-1, 1, len(turns)))))


def hertz(note):
    """The pitch of a note such as "A4" or "F#5"."""
    semitones = "C D EF G A B".index(note[0]) + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitones - 57) / 12)


# Sources

def phase(t, pitch):
    return 2 * np.pi * np.cumsum(np.broadcast_to(pitch, t.shape)) / RATE


def sine(t, pitch):
    return np.sin(phase(t, pitch))


def buzz(t, pitch, dullness=1):
    """A tone with all its harmonics, as of a throat or a motor. Dullness 1 is a sawtooth."""
    highest = 10000
    angle = phase(t, pitch)
    return sum(np.sin(n * angle) / n ** dullness * np.clip((highest - n * pitch) / 2000, 0, 1)
               for n in range(1, int(highest / np.min(pitch)) + 1))


def noise(t):
    return chance.uniform(-1, 1, len(t))


def crackle(t, rate):
    """About `rate` impulses a second, most of them faint: drops, claps or sparks."""
    return noise(t) ** 3 * (chance.uniform(0, RATE, len(t)) < rate)


def struck(pitch, time, partials):
    """A bar or a bell. Its partials are {multiple of the pitch: level}; high ones die first."""
    t = seconds(6 * time)
    return sum(level * sine(t, pitch * multiple) * decay(t, time / multiple)
               for multiple, level in partials.items())


def voice(t, pitch, throat, breath=0.1, rasp=0, dullness=1):
    """Vocal cords heard through a throat, which is a list of formants.

    Breath is the share of air, let out in a puff at each beat of the cords. Rasp makes every other
    beat weaker, as in a growl.
    """
    pitch = pitch * (1 + (0.008 + 0.05 * rasp) * wander(t, 140))
    cords = buzz(t, pitch, dullness) * (1 + rasp * sine(t, pitch / 2))
    air = noise(t) * (1 + 0.7 * np.cos(phase(t, pitch)))
    return unit(unit(formants(cords, throat)) + breath * unit(formants(air, throat)))


# Filters

def filtered(signal, response, *settings):
    """Applies response(frequencies, *settings) in short overlapping slices, so that it can move."""
    size, hop = 512, 128
    padded = np.pad(signal, size)
    window = np.hanning(size + 1)[:-1] * 2 * hop / size
    frequencies = np.fft.rfftfreq(4 * size, 1 / RATE)
    settings = [np.broadcast_to(setting, signal.shape) for setting in settings]
    result = np.zeros(len(padded) + 4 * size)
    for start in range(0, len(padded) - size, hop):
        middle = min(max(start - size // 2, 0), len(signal) - 1)
        spectrum = np.fft.rfft(padded[start:start + size] * window, 4 * size)
        spectrum *= response(frequencies, *(setting[middle] for setting in settings))
        result[start:start + 4 * size] += np.fft.irfft(spectrum)
    return result[size:size + len(signal)]


def band(signal, centre, width):
    return filtered(signal, lambda f, c, w: 1j * f * w / (c * c - f * f + 1j * f * w),
                    centre, width)


def lowpass(signal, cutoff):
    return filtered(signal, lambda f, c: c * c / (c * c - f * f + 1.41j * f * c), cutoff)


def highpass(signal, cutoff):
    return filtered(signal, lambda f, c: -f * f / (c * c - f * f + 1.41j * f * c), cutoff)


def formants(signal, resonances):
    """Colours a signal with resonances, each (centre, width, level)."""
    # Neighbours of like sign would cancel each other in the valley between them.
    return sum((-1) ** n * level * band(signal, centre, width)
               for n, (centre, width, level) in enumerate(resonances))


def overdrive(signal, amount):
    """Rounds off the peaks, which makes a sound denser and harsher."""
    return np.tanh(amount * unit(signal))


def room(signal, length, level):
    """Adds echoes that die away in `length` seconds."""
    t = seconds(length)
    echoes = lowpass(noise(t), 4000) * decay(t, length / 7, attack=0.02)
    echoes *= level / np.linalg.norm(echoes)
    echoes[0] = 1
    count = len(signal) + len(echoes)
    size = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echoes, size))[:count]


# Putting together

def unit(signal):
    """Scales to a mean power of 1, so that the levels in a script mean what they say."""
    return signal / np.sqrt(np.mean(signal ** 2))


def mix(*parts, length=0):
    """Adds up parts, each (start time, signal), padding with silence to `length` seconds."""
    placed = [(round(start * RATE), signal) for start, signal in parts]
    result = np.zeros(max(round(length * RATE), *(at + len(signal) for at, signal in placed)))
    for at, signal in placed:
        result[at:at + len(signal)] += signal
    return result
