#!/usr/bin/python3
"""Renders one ABC score or synthesis script to the MP3 that the game embeds.

    render_sound.py SOURCE OUTPUT

A script sets SOUND and LOUDNESS, and may set LOOP. A score has the lines `%%loudness` and
`%%seconds`, and may have `%%loop`. See docs/media.md.
"""

import re
import runpy
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

sys.dont_write_bytecode = True  # The build leaves nothing among the sources.
from synth import RATE, curve

INSTRUMENTS = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")

# The game mixes by plain addition, so every sound leaves room for the others.
HIGHEST_PEAK = 0.58


def run(*command):
    done = subprocess.run([str(word) for word in command], capture_output=True, encoding="utf-8")
    said = done.stdout + done.stderr
    # A bar of the wrong length is only a remark to abc2midi, and a missing bank to fluidsynth.
    if done.returncode or re.search("error|warning", said, re.IGNORECASE):
        raise ValueError(said)


def perform(score, folder):
    """Plays a score on the instrument bank, in stereo, until the last echo has died."""
    midi, raw = folder / "score.mid", folder / "score.raw"
    run("abc2midi", score, "-o", midi)
    run("fluidsynth", "-niq", "-f", "/dev/null", "-r", RATE, "-T", "raw", "-O", "float", "-F", raw,
        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.chorus.active=0",
        "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.damp=0.4",
        "-o", "synth.reverb.level=0.7", INSTRUMENTS, midi)
    return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def from_score(score, folder):
    settings = dict(re.findall(r"^%%(loudness|seconds|loop) *([-\d.]*)", score.read_text(), re.M))
    if not {"loudness", "seconds"} <= settings.keys():
        raise ValueError("a score needs %%loudness and %%seconds")
    loop = "loop" in settings
    sound, tail = np.split(perform(score, folder), [round(float(settings["seconds"]) * RATE)])
    if loop:
        sound[:len(tail)] += tail  # The last bar rings on into the first.
    else:
        sound = faded(sound, 0.3)
    return sound, float(settings["loudness"]), loop


def from_script(script):
    names = runpy.run_path(str(script))
    return names["SOUND"][:, None], names["LOUDNESS"], names.get("LOOP", False)


def faded(sound, fade_out):
    t = np.arange(len(sound)) / RATE
    return sound * curve(t, {0: 0, 0.002: 1, t[-1] - fade_out: 1, t[-1]: 0})[:, None]


def equalised(sound, gain):
    frequencies = np.fft.rfftfreq(len(sound), 1 / RATE)[:, None]
    return np.fft.irfft(np.fft.rfft(sound, axis=0) * gain(frequencies), len(sound), axis=0)


def without_rumble(sound):
    """Takes out any offset, and the depths that use up headroom but that no small speaker plays."""
    return equalised(sound, lambda f: (1j * f / (30 + 1j * f)) ** 2)


def loudness_of(sound):
    """Decibels of the loudest fifth of a second, counting bass less and treble more, as ears do."""
    heard = equalised(sound, lambda f: f / np.hypot(f, 120) * (1 + 0.6 * f**2 / (f**2 + 1500**2)))
    span = RATE // 5
    energy = np.cumsum(np.pad(np.mean(heard ** 2, axis=1), span))
    return 10 * np.log10(np.max(energy[span:] - energy[:-span]) / span)


def levelled(sound, loudness):
    wanted = 10 ** ((loudness - loudness_of(sound)) / 20)
    return sound * min(wanted, HIGHEST_PEAK / np.abs(sound).max())


def encode(sound, output, folder):
    plain = folder / "sound.wav"
    with wave.open(str(plain), "wb") as file:
        file.setparams((sound.shape[1], 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
    # Only when writing to a file can lame note the exact length, which keeps loops gapless.
    output.parent.mkdir(parents=True, exist_ok=True)
    run("lame", "--quiet", "--noreplaygain", "-V5", "--resample", RATE / 1000, plain, output)


def main(source, output):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        sound, loudness, loop = (from_score(source, folder) if source.suffix == ".abc"
                                 else from_script(source))
        sound = without_rumble(sound)
        encode(levelled(sound if loop else faded(sound, 0.01), loudness), output, folder)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(*map(Path, sys.argv[1:]))
    except ValueError as error:
        sys.exit(f"{sys.argv[1]}: {error}")
