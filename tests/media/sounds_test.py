#!/usr/bin/python3
"""Decodes the built sounds and checks what a listener would notice.

    sounds_test.py FOLDER_OF_MP3_FILES
"""

import functools
import io
import subprocess
import sys
import unittest
import wave
from pathlib import Path

import numpy as np

RATE = 44100
SOURCES = Path(__file__).resolve().parents[2] / "assets" / "sounds"
NAMES = sorted(path.stem for path in SOURCES.iterdir() if path.suffix in (".abc", ".py"))
LOOPS = {"menu": 40, "timer": 1}
CRIES = ["singe", "mouton", "pingouin5", "cochons", "chiens", "elephants"]
MOTOR_START = 1.5
AUDIBLE = 0.005
# The win jingle follows a cry by half a second; what the cry says must be said a little before.
JINGLE_AFTER_CRY = 0.45
# A stage plays its ambiance once from its start. A player may think at the pad until this many
# seconds after it, and still hear it unchanged.
LONGEST_THOUGHT = 240
# Two stretches of this length that sound alike are heard as the ambiance coming round.
PHRASE = 20


@functools.cache
def decoded(name):
    """The samples, one column to a channel. Like the game, lame drops the encoder's padding."""
    done = subprocess.run(["lame", "--quiet", "--decode", FOLDER / f"{name}.mp3", "-"],
                          capture_output=True, check=True)
    with wave.open(io.BytesIO(done.stdout)) as file:
        assert file.getframerate() == RATE
        samples = np.frombuffer(file.readframes(len(done.stdout)), "<i2")
        return samples.reshape(-1, file.getnchannels()) / 32768


def peak(samples):
    return np.abs(samples).max()


def audible_span(name):
    loud = np.flatnonzero(np.abs(decoded(name)).max(axis=1) > AUDIBLE)
    return loud[0] / RATE, loud[-1] / RATE


def pieces(sound, count):
    """The sound cut into that many pieces, each flattened across its channels."""
    return sound[:len(sound) // count * count].reshape(count, -1)


def bands(sound, frame):
    """How each frame's energy spreads over the semitones of the chords, in logarithms, less the
    mean of each semitone over the whole sound."""
    mono = pieces(sound.mean(axis=1), len(sound) // round(frame * RATE)) * np.hanning(
        round(frame * RATE))
    power = np.abs(np.fft.rfft(mono, axis=1)) ** 2
    frequencies = np.fft.rfftfreq(mono.shape[1], 1 / RATE)
    edges = 150 * 2 ** (np.arange(49) / 12 - 1 / 24)
    logs = np.log(np.stack([power[:, (frequencies >= low) & (frequencies < high)].sum(axis=1)
                            for low, high in zip(edges, edges[1:])], axis=1) + 1e-12)
    return logs - logs.mean(axis=0)


def likeness_of_phrases(sound, length):
    """The highest correlation between the bands of any two stretches of that length that do not
    overlap: 1 where a passage comes back unchanged."""
    frame = 0.5
    spectra = bands(sound, frame)
    span = round(length / frame)
    products = spectra @ spectra.T
    power = np.diag(products)
    summed = functools.partial(np.convolve, v=np.ones(span), mode="valid")
    return max((summed(np.diagonal(products, lag))
                / np.sqrt(summed(power[:-lag]) * summed(power[lag:]))).max()
               for lag in range(span, len(spectra) - span + 1))


def mixed(*plays):
    """Adds up (start time, name, volume) as the game does."""
    result = np.zeros((60 * RATE, 2))
    for start, name, volume in plays:
        result[round(start * RATE):][:len(decoded(name))] += volume * decoded(name)
    return result


class Sounds(unittest.TestCase):
    def test_each_has_headroom_no_offset_and_no_click_at_its_ends(self):
        for name in NAMES:
            with self.subTest(name):
                sound = decoded(name)
                self.assertTrue(0.1 < peak(sound) < 0.65, peak(sound))
                self.assertLess(peak(sound.mean(axis=0)), 0.001)
                if name not in LOOPS:
                    self.assertLess(peak(sound[[0, -1]]), 0.01)

    def test_each_starts_at_once(self):
        for name in NAMES:
            with self.subTest(name):
                start = MOTOR_START if name == "avancement2" else 0
                slack = 0.1 if name == "ambiance" else 0.025
                self.assertAlmostEqual(audible_span(name)[0], start, delta=slack)

    def test_the_motor_is_quiet_before_the_next_step(self):
        self.assertLess(audible_span("avancement2")[1], MOTOR_START + 0.5)

    def test_loops_keep_their_length_and_join(self):
        for name, length in LOOPS.items():
            with self.subTest(name):
                sound = decoded(name)
                self.assertEqual(len(sound), length * RATE)
                steps_nearby = np.diff([sound[:100], sound[-100:]], axis=1)
                self.assertLessEqual(peak(sound[0] - sound[-1]), 1.5 * peak(steps_nearby))

    def test_the_menu_music_has_no_gap(self):
        twentieths = pieces(decoded("menu"), 20 * LOOPS["menu"])
        self.assertGreater(np.abs(twentieths).max(axis=1).min(), AUDIBLE)

    def test_the_menu_music_does_not_thin_out_where_it_starts_again(self):
        # A thin last beat is heard as an ending, and the full one after it as a restart.
        sound = decoded("menu")
        levels = 10 * np.log10(np.mean(pieces(sound, round(len(sound) / RATE / 0.4)) ** 2, axis=1))
        self.assertGreater(levels[-1], np.median(levels) - 2, levels[[-1, 0]].round(1))

    def test_each_cry_is_heard_before_the_win_jingle(self):
        for cry in CRIES:
            with self.subTest(cry):
                energy = np.sum(decoded(cry) ** 2, axis=1)
                late = energy[round(JINGLE_AFTER_CRY * RATE):].sum() / energy.sum()
                self.assertLess(late, 0.25)

    def test_the_ambiance_neither_fades_nor_breaks_while_the_player_thinks(self):
        held = decoded("ambiance")[:LONGEST_THOUGHT * RATE]
        self.assertEqual(len(held), LONGEST_THOUGHT * RATE)
        twentieths = pieces(held, 20 * LONGEST_THOUGHT)
        self.assertGreater(np.abs(twentieths).max(axis=1).min(), AUDIBLE)
        levels = 10 * np.log10(np.mean(pieces(held, LONGEST_THOUGHT) ** 2, axis=1))
        self.assertLess(np.ptp(levels), 6, levels.round())

    def test_the_ambiance_never_comes_round(self):
        held = decoded("ambiance")[:LONGEST_THOUGHT * RATE]
        self.assertLess(likeness_of_phrases(held, PHRASE), 0.8)
        # Its first minute played four times over is what a listener would hear coming round.
        again = np.concatenate([held[:60 * RATE]] * 4)
        self.assertGreater(likeness_of_phrases(again, PHRASE), 0.95)

    def test_overlapping_sounds_do_not_clip(self):
        # Each scene's foreground, and the music under it, which may be at its loudest just then.
        scenes = {
            "quick taps": ([(0.04 * n, "bip", 1) for n in range(16)] + [(0.64, "click", 1)],
                           {"ambiance": 0.5}),
            "menu during the win jingle": ([(0, "win", 1), (0.5, "click", 1)], {"menu": 0.4}),
            "lightning": ([(0, "foudre", 0.4)], {"history": 0.4}),
            "story under the menu": ([(0, "roue", 0.4), (0.2, "click", 1)],
                                     {"history": 0.4, "menu": 0.4}),
        }
        for cry in CRIES:
            scenes[f"two {cry} and a win"] = (
                [(0, "avancement2", 1), (0.5, "avancement2", 1), (1.67, cry, 1), (2.17, cry, 1),
                 (2.67, "win", 1)], {"ambiance": 0.5})
        for scene, (plays, music) in scenes.items():
            with self.subTest(scene):
                under = sum(volume * peak(decoded(name)) for name, volume in music.items())
                self.assertLess(peak(mixed(*plays)) + under, 1)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    FOLDER = Path(sys.argv.pop())
    unittest.main()
