#!/usr/bin/env python3
"""Synthesise Rufkin's bark: one short, rough "woof" from a medium-sized dog.

Source-filter model: a band-limited pulse train whose pitch jumps up and
falls away, roughened by jitter, shimmer and a period-doubling wobble,
plus breath noise; both go through a few moving formant resonators. A
low-passed breath "huff" trails the voice. Everything comes from one
seeded generator, so the same script always writes the same bytes.

Usage: bark.py OUTPUT.wav
"""

import math
import random
import struct
import sys
import wave

RATE = 22050
SEED = 20240611          # any fixed value; changing it changes the dog
LENGTH = 0.36            # seconds of output in total
VOICE_END = 0.25         # voiced part; the huff and ring-out follow
PEAK_DBFS = -1.0
EDGE_FADE = 0.002        # seconds; keeps both ends free of clicks


def lerp_points(points, t):
    """Piecewise-linear contour through (time, value) points."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return points[-1][1]


# Pitch: a sharp rise as the bark is forced out, then a sag as the breath
# runs out. Dogs this size sit far above a human voice.
PITCH = [(0.000, 360.0), (0.035, 560.0), (0.080, 500.0),
         (0.170, 330.0), (VOICE_END, 240.0)]

# Formants follow the jaw: opening for the "wo", closing on the "f".
F1 = [(0.0, 520.0), (0.04, 720.0), (0.15, 650.0), (VOICE_END, 480.0)]
F2 = [(0.0, 1150.0), (0.04, 1400.0), (0.15, 1300.0), (VOICE_END, 1050.0)]
F3 = [(0.0, 2550.0), (0.05, 2850.0), (VOICE_END, 2500.0)]
F4 = [(0.0, 3700.0), (VOICE_END, 3500.0)]
# (bandwidth Hz, gain) per formant; a dog's short tract gives wide peaks.
FORMANT_SHAPE = [(180.0, 0.8), (240.0, 0.9), (320.0, 0.5), (450.0, 0.25)]


class Biquad:
    """Direct-form-I biquad whose coefficients may be changed on the fly."""

    def __init__(self):
        self.b = (0.0, 0.0, 0.0)
        self.a = (0.0, 0.0)
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def bandpass(self, freq, bandwidth):
        # Constant 0 dB peak, so formant gains are set by FORMANT_SHAPE alone.
        w0 = 2.0 * math.pi * freq / RATE
        q = freq / bandwidth
        alpha = math.sin(w0) / (2.0 * q)
        a0 = 1.0 + alpha
        self.b = (alpha / a0, 0.0, -alpha / a0)
        self.a = (-2.0 * math.cos(w0) / a0, (1.0 - alpha) / a0)
        return self

    def lowpass(self, freq, q=0.7071):
        w0 = 2.0 * math.pi * freq / RATE
        alpha = math.sin(w0) / (2.0 * q)
        c = math.cos(w0)
        a0 = 1.0 + alpha
        self.b = ((1 - c) / 2 / a0, (1 - c) / a0, (1 - c) / 2 / a0)
        self.a = (-2.0 * c / a0, (1.0 - alpha) / a0)
        return self

    def highpass(self, freq, q=0.7071):
        w0 = 2.0 * math.pi * freq / RATE
        alpha = math.sin(w0) / (2.0 * q)
        c = math.cos(w0)
        a0 = 1.0 + alpha
        self.b = ((1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0)
        self.a = (-2.0 * c / a0, (1.0 - alpha) / a0)
        return self

    def __call__(self, x):
        b0, b1, b2 = self.b
        a1, a2 = self.a
        y = b0 * x + b1 * self.x1 + b2 * self.x2 - a1 * self.y1 - a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def smooth_noise(rng, count, step):
    """Slowly wandering values in [-1, 1]: new random target every `step`
    samples, cosine-interpolated, for jitter and shimmer."""
    knots = [rng.uniform(-1.0, 1.0) for _ in range(count // step + 2)]
    out = []
    for n in range(count):
        i, frac = divmod(n, step)
        w = 0.5 - 0.5 * math.cos(math.pi * frac / step)
        out.append(knots[i] * (1.0 - w) + knots[i + 1] * w)
    return out


def voice_envelope(t):
    """Loudness of the voiced part: ~10 ms attack, brief hold, quick decay."""
    if t < 0.010:
        return math.sin(0.5 * math.pi * t / 0.010)
    if t < 0.045:
        return 1.0
    if t > VOICE_END:
        return 0.0
    decay = math.exp(-(t - 0.045) / 0.075)
    # Close smoothly instead of cutting the voice off mid-cycle.
    tail = min(1.0, (VOICE_END - t) / 0.030)
    return decay * (0.5 - 0.5 * math.cos(math.pi * tail))


def huff_envelope(t):
    """The breath pushed out after the voice, overlapping its decay."""
    start, peak, end = 0.150, 0.215, 0.340
    if t < start or t > end:
        return 0.0
    if t < peak:
        return math.sin(0.5 * math.pi * (t - start) / (peak - start)) ** 2
    return math.exp(-(t - peak) / 0.035) * (end - t) / (end - peak)


def synthesise(rng):
    count = int(LENGTH * RATE)
    jitter = smooth_noise(rng, count, 40)
    shimmer = smooth_noise(rng, count, 60)

    source = []
    breath = []
    phase = 0.0
    cycle = 0
    for n in range(count):
        t = n / RATE
        f0 = lerp_points(PITCH, t) * (1.0 + 0.035 * jitter[n])
        f0 *= 1.0 + 0.012 * rng.gauss(0.0, 1.0)     # cycle-to-cycle jitter
        phase += f0 / RATE
        if phase >= 1.0:
            phase -= 1.0
            cycle += 1
        # Band-limited sawtooth with an extra tilt; the tilt steepens as the
        # bark relaxes, so the onset is bright and the end is dull.
        tension = max(0.0, 1.0 - t / VOICE_END)
        tilt = 1.6 - 0.5 * tension
        top = min(40, int(7000.0 / f0))
        s = 0.0
        for k in range(1, top + 1):
            s += math.sin(2.0 * math.pi * k * phase) / k ** tilt
        # Period doubling: every other cycle a little weaker (switched where
        # the sines cross zero), which gives barks their growly roughness.
        rough = 1.0 - (0.22 + 0.18 * tension) * (cycle & 1)
        env = voice_envelope(t) * (1.0 + 0.15 * shimmer[n]) * rough
        source.append(s * env)
        # Aspiration, louder at the glottal opening of each cycle, and an
        # extra burst of air as the bark is forced out.
        pulse = 0.5 + 0.5 * math.cos(2.0 * math.pi * phase)
        burst = 0.5 * math.exp(-t / 0.018)
        breath.append(rng.gauss(0.0, 1.0) * voice_envelope(t)
                      * (0.14 + 0.3 * pulse + burst))

    resonators = [Biquad() for _ in FORMANT_SHAPE]
    contours = [F1, F2, F3, F4]
    voiced = []
    for n in range(count):
        if n % 32 == 0:
            t = n / RATE
            for res, contour, (bw, _) in zip(resonators, contours,
                                             FORMANT_SHAPE):
                res.bandpass(lerp_points(contour, t), bw)
        x = source[n] + breath[n]
        y = 0.08 * x       # a little of the raw source keeps it from honking
        for res, (_, gain) in zip(resonators, FORMANT_SHAPE):
            y += gain * res(x)
        voiced.append(y)

    # The huff: breath noise, low-passed so it reads as air, not hiss.
    huff_lp1 = Biquad().lowpass(1400.0)
    huff_lp2 = Biquad().lowpass(1400.0)
    huff_bp = Biquad().bandpass(700.0, 600.0)
    huff = []
    for n in range(count):
        x = rng.gauss(0.0, 1.0) * huff_envelope(n / RATE)
        x = huff_lp2(huff_lp1(x))
        huff.append(x + 0.6 * huff_bp(x))

    # Trim rumble below a dog's chest and fizz above its mouth.
    hp = Biquad().highpass(140.0)
    lp = Biquad().lowpass(6500.0)
    v_peak = max(abs(v) for v in voiced)
    h_peak = max(abs(h) for h in huff)
    mix = [lp(hp(v / v_peak + 0.28 * h / h_peak))
           for v, h in zip(voiced, huff)]

    fade = int(EDGE_FADE * RATE)
    for i in range(fade):
        w = i / fade
        mix[i] *= w
        mix[-1 - i] *= w

    target = 10.0 ** (PEAK_DBFS / 20.0)
    peak = max(abs(m) for m in mix)
    return [m * target / peak for m in mix]


def write_wav(path, samples):
    frames = b"".join(
        struct.pack("<h", max(-32767, min(32767, int(round(s * 32767.0)))))
        for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__.split("\n\n")[-1] + "\n")
        return 2
    write_wav(argv[1], synthesise(random.Random(SEED)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
