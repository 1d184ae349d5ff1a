"""A penguin brays like a small donkey: a run of hoarse honks breathed out, a squeak breathed in
between them, and the last honk the longest."""

from synth import band, curve, mix, noise, overdrive, room, seconds, unit, voice, wander


def honk(length, pitch):
    """Breathed out: a harsh, low "haw" that bursts up and sags as the air runs out."""
    t = seconds(length)
    sag = curve(t, {0: 0.8, 0.12 * length: 1.08, 0.45 * length: 1, length: 0.78})
    # A tired throat does not hold the note, and its cords rattle against each other.
    sag = sag * (1 + 0.05 * wander(t, 30))
    beak = [(780 * sag, 380, 1), (1350, 450, 0.9), (2500, 700, 0.6), (3600, 900, 0.3)]
    # A bird has two voices: the second, a fifth above and a little off, makes the honk harsher.
    low = voice(t, pitch * sag, beak, breath=0.45, rasp=0.6, dullness=0.8)
    high = voice(t, pitch * sag * 1.5 + 11, beak, breath=0.45, rasp=0.2, dullness=0.8)
    bray = overdrive(low + 0.4 * high, 1.4)
    return bray * curve(t, {0: 0, 0.01: 1, 0.5 * length: 0.85, length: 0})


def wheeze(length):
    """Breathed in: a thin, breathy squeak that climbs."""
    t = seconds(length)
    squeak = voice(t, curve(t, {0: 850, length: 1250}), [(1700, 500, 1), (3200, 700, 0.7)],
                   breath=0.9, rasp=0.3)
    air = unit(band(noise(t), 2600, 2400))
    return (0.35 * squeak + 0.15 * air) * curve(t, {0: 0, 0.6 * length: 1, length: 0})


LOUDNESS = -17
SOUND = room(mix((0.00, 0.8 * honk(0.085, 310)), (0.085, wheeze(0.045)),
                 (0.13, 0.9 * honk(0.09, 300)), (0.22, wheeze(0.045)),
                 (0.265, honk(0.215, 290))), 0.25, 0.15)
