#!/usr/bin/python3
"""Synthesises the 44 built-in sound effects and the two built-in music loops
and encodes them as mono Ogg Vorbis under assets/sound/ and assets/music/.

Everything is made from code: oscillators, sweeps, envelopes and filtered
noise, with fixed seeds, so a run on the same machine gives the same bytes
(oggenc gets a fixed stream serial per file). Each result is decoded again and
checked: the decoded length is the one we synthesised and no sample clips.

Usage: gen_sound.py [--only NAME ...] [--list]
"""

import math
import os
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

SR = 44100
QUALITY_SFX = "3"
QUALITY_MUSIC = "3"
ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))
TAU = 2.0 * math.pi


# ---------------------------------------------------------------------------
# Building blocks
# ---------------------------------------------------------------------------

def samples(dur):
    return int(round(dur * SR))


def timeline(dur):
    return np.arange(samples(dur)) / SR


def ramp(a, b, dur, curve="exp"):
    """A frequency (or any value) going from a to b over dur seconds."""
    n = samples(dur)
    x = np.linspace(0.0, 1.0, n, endpoint=False)
    if curve == "exp" and a > 0 and b > 0:
        return a * (b / a) ** x
    return a + (b - a) * x


def as_freq(freq, n):
    f = np.asarray(freq, dtype=np.float64)
    return np.full(n, float(f)) if f.ndim == 0 else f[:n]


def phase_of(freq, n):
    return TAU * np.cumsum(as_freq(freq, n)) / SR


def osc(freq, dur, shape="sine", harmonics=24, duty=0.5, vibrato=(0.0, 0.0)):
    """A band-limited oscillator: partials above the Nyquist limit are left
    out sample by sample, so sweeps stay free of aliasing."""
    n = samples(dur)
    f = as_freq(freq, n).copy()
    rate, depth = vibrato
    if depth:
        f *= 1.0 + depth * np.sin(TAU * rate * np.arange(n) / SR)
    ph = phase_of(f, n)
    if shape == "sine":
        return np.sin(ph)
    out = np.zeros(n)
    limit = 0.45 * SR
    for k in range(1, harmonics + 1):
        if shape == "square":
            if k % 2 == 0:
                continue
            a = 1.0 / k
        elif shape == "saw":
            a = 1.0 / k
        elif shape == "triangle":
            if k % 2 == 0:
                continue
            a = (1.0 / (k * k)) * (1 if (k // 2) % 2 == 0 else -1)
        elif shape == "pulse":
            a = math.sin(math.pi * k * duty) / k
        else:
            raise ValueError(shape)
        out += np.where(k * f < limit, a, 0.0) * np.sin(k * ph)
    return out / max(1e-9, np.max(np.abs(out)))


def partials(base, ratios, amps, decays, dur):
    """A sum of sine partials, each with its own exponential decay (bells,
    gongs, chimes)."""
    t = timeline(dur)
    out = np.zeros_like(t)
    for r, a, d in zip(ratios, amps, decays):
        if base * r < 0.45 * SR:
            out += a * np.sin(TAU * base * r * t) * np.exp(-t / d)
    return out * np.minimum(1.0, t / 0.001) * end_fade(len(t))


def noise(dur, seed):
    return np.random.RandomState(seed).uniform(-1.0, 1.0, samples(dur))


def end_fade(n, dur=0.003):
    """1 for most of n samples, falling to 0 over the last dur seconds: a
    segment cut while still sounding would otherwise click."""
    k = min(n, samples(dur))
    e = np.ones(n)
    if k:
        e[n - k:] = np.linspace(1.0, 0.0, k)
    return e


def env_exp(dur, decay, attack=0.002):
    t = timeline(dur)
    e = np.exp(-t / decay)
    if attack > 0:
        e *= np.minimum(1.0, t / attack)
    return e * end_fade(len(t))


def env_adsr(dur, a, d, s, r):
    """Attack, decay to sustain level s, hold, release over the last r seconds."""
    n = samples(dur)
    t = np.arange(n) / SR
    e = np.where(t < a, t / max(a, 1e-9), s + (1 - s) * np.exp(-(t - a) / max(d, 1e-9)))
    rel_start = dur - r
    e = np.where(t > rel_start, e * np.clip((dur - t) / max(r, 1e-9), 0.0, 1.0), e)
    return e


def biquad(x, kind, freq, q=0.707):
    """RBJ biquad with a cutoff that may change per sample."""
    n = len(x)
    f = np.clip(as_freq(freq, n), 10.0, 0.45 * SR)
    w = TAU * f / SR
    cw, sw = np.cos(w), np.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bp":
        b0, b1, b2 = alpha, np.zeros(n), -alpha
    else:
        raise ValueError(kind)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = (v / a0 for v in (b0, b1, b2, a1, a2))
    b0, b1, b2, a1, a2 = (np.broadcast_to(v, (n,)).tolist() for v in (b0, b1, b2, a1, a2))
    xs = x.tolist()
    y = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    for i in range(n):
        xi = xs[i]
        yi = b0[i] * xi + b1[i] * x1 + b2[i] * x2 - a1[i] * y1 - a2[i] * y2
        x2, x1, y2, y1 = x1, xi, y1, yi
        y[i] = yi
    return np.array(y)


def pad(sig, dur):
    """Extends or cuts a signal to dur seconds."""
    n = samples(dur)
    if len(sig) >= n:
        return sig[:n]
    return np.concatenate([sig, np.zeros(n - len(sig))])


def mix(total, *parts):
    """Adds (offset_seconds, signal) pairs into a buffer of total seconds."""
    out = np.zeros(samples(total))
    for offset, sig in parts:
        i = samples(offset)
        j = min(len(out), i + len(sig))
        out[i:j] += sig[: j - i]
    return out


def echo(sig, delay, feedback, taps=4):
    out = sig.copy()
    d = samples(delay)
    g = feedback
    for k in range(1, taps + 1):
        if k * d >= len(out):
            break
        out[k * d:] += g * sig[: len(out) - k * d]
        g *= feedback
    return out


def note_freq(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def tone(freq, dur, shape="sine", decay=None, attack=0.003, **kw):
    s = osc(freq, dur, shape, **kw)
    if decay is None:
        return s * env_adsr(dur, attack, 0.05, 0.8, min(0.03, dur / 3))
    return s * env_exp(dur, decay, attack)


def finish(sig, peak):
    """Starts at silence, fades the last milliseconds out and scales to the
    wanted peak."""
    sig = np.asarray(sig, dtype=np.float64).copy()
    fade_in = min(len(sig) // 4, samples(0.001))
    fade_out = min(len(sig) // 4, samples(0.006))
    if fade_in:
        sig[:fade_in] *= np.linspace(0.0, 1.0, fade_in, endpoint=False)
    if fade_out:
        sig[-fade_out:] *= np.linspace(1.0, 0.0, fade_out)
    m = np.max(np.abs(sig))
    return sig * (peak / m) if m > 0 else sig


# ---------------------------------------------------------------------------
# The effects. Each returns raw samples; finish() sets the level.
# ---------------------------------------------------------------------------

def sfx_coin():  # played by "coin 2" and "key": a single bright bell ping
    return partials(1568, [1, 2.0, 3.01, 4.2], [1, 0.45, 0.25, 0.1], [0.12, 0.07, 0.05, 0.03], 0.3)


def sfx_coin2():  # played by "coin": the classic two-note glint
    a = tone(1319, 0.07, "square", harmonics=8, decay=0.05) * 0.7
    b = tone(1976, 0.28, "square", harmonics=6, decay=0.09)
    sparkle = partials(3951, [1, 1.5], [0.25, 0.12], [0.05, 0.03], 0.2)
    return mix(0.34, (0, a), (0.06, b), (0.07, sparkle))


def sfx_key():  # a jingle of small metal pieces
    parts = []
    for i, (f, at) in enumerate([(2637, 0.0), (3520, 0.05), (2960, 0.1), (3951, 0.16)]):
        parts.append((at, partials(f, [1, 1.34, 2.76], [1, 0.5, 0.3], [0.08, 0.05, 0.03], 0.2)
                      * (1.0 - 0.15 * i)))
    return mix(0.38, *parts)


def sfx_jump():  # a springy boing that rises
    f = ramp(220, 660, 0.2)
    s = osc(f, 0.2, "square", harmonics=10, vibrato=(28, 0.03))
    return biquad(s, "lp", 2600) * env_adsr(0.2, 0.004, 0.08, 0.6, 0.06)


def sfx_clatch():  # a wall crumbling: a crunch over a low knock
    crunch = biquad(noise(0.35, 5), "bp", ramp(2200, 700, 0.35), 0.9) * env_exp(0.35, 0.08)
    grains = np.zeros(samples(0.35))
    rs = np.random.RandomState(6)
    for _ in range(9):
        at = rs.uniform(0.0, 0.25)
        g = biquad(noise(0.03, rs.randint(1000)), "bp", rs.uniform(1500, 4000), 3) * env_exp(0.03, 0.008)
        i = samples(at)
        grains[i:i + len(g)] += g[: len(grains) - i] * rs.uniform(0.4, 1.0)
    knock = tone(ramp(140, 60, 0.2), 0.2, "sine", decay=0.06)
    return pad(crunch + 0.8 * grains, 0.35) + 0.9 * pad(knock, 0.35)


def sfx_foot():  # a soft footfall
    thud = tone(ramp(120, 70, 0.09), 0.09, "sine", decay=0.025)
    scuff = biquad(noise(0.09, 7), "lp", 900) * env_exp(0.09, 0.018)
    return thud + 0.7 * scuff


def sfx_door():  # a short creak, then the thud of the door
    creak_f = 190 + 40 * np.sin(TAU * 7 * timeline(0.26)) + ramp(0, 60, 0.26, "lin")
    creak = osc(creak_f, 0.26, "saw", harmonics=30)
    creak = biquad(creak, "bp", 1100, 2.5) * env_adsr(0.26, 0.03, 0.1, 0.7, 0.05)
    creak *= 0.6 + 0.2 * (1.0 + np.tanh(4.0 * np.sin(TAU * 31 * timeline(0.26))))
    thud = tone(ramp(110, 55, 0.2), 0.2, "sine", decay=0.05)
    knock = biquad(noise(0.12, 8), "lp", 700) * env_exp(0.12, 0.03)
    return mix(0.5, (0, 0.55 * creak), (0.27, thud), (0.27, 0.6 * knock))


def sfx_oh():  # the hero's dismayed "oh", falling in pitch
    f = ramp(320, 170, 0.5)
    voice = osc(f, 0.5, "saw", harmonics=40, vibrato=(6, 0.02))
    vowel = biquad(voice, "bp", 520, 4) + 0.5 * biquad(voice, "bp", 880, 5)
    return vowel * env_adsr(0.5, 0.04, 0.2, 0.7, 0.15)


def sfx_open():  # something opens: a rising sweep and a chime
    sweep = biquad(noise(0.4, 9), "bp", ramp(400, 3000, 0.4), 2) * env_adsr(0.4, 0.05, 0.2, 0.5, 0.15)
    chime = partials(1175, [1, 2.0, 3.0], [1, 0.4, 0.2], [0.15, 0.1, 0.05], 0.25)
    return mix(0.45, (0, 0.6 * sweep), (0.18, chime))


def sfx_hide():  # a quick downward swish
    sw = biquad(noise(0.3, 10), "bp", ramp(3000, 300, 0.3), 1.5) * env_adsr(0.3, 0.02, 0.1, 0.6, 0.12)
    drop = tone(ramp(700, 250, 0.25), 0.25, "triangle", decay=0.1)
    return pad(sw, 0.3) + 0.4 * pad(drop, 0.3)


def sfx_chpock():  # an explosion: a pop and a rumbling tail
    n = noise(0.45, 11)
    boom = biquad(n, "lp", ramp(5000, 200, 0.45)) * env_exp(0.45, 0.12, 0.001)
    low = tone(ramp(120, 40, 0.35), 0.35, "sine", decay=0.12)
    return boom + 0.9 * pad(low, 0.45)


def sfx_gong():  # a level is won: a warm gong
    g = partials(130, [1, 1.47, 2.09, 2.56, 3.2, 4.1, 5.3],
                 [1, 0.7, 0.5, 0.35, 0.25, 0.15, 0.1],
                 [0.9, 0.6, 0.45, 0.35, 0.25, 0.18, 0.12], 1.4)
    strike = biquad(noise(0.05, 12), "lp", 1500) * env_exp(0.05, 0.01)
    g *= 0.92 + 0.08 * np.sin(TAU * 3.5 * timeline(1.4))
    return g + 0.3 * pad(strike, 1.4)


def sfx_wow():  # the last star: a bright rising arpeggio
    notes = [72, 76, 79, 84, 88]
    parts = [(i * 0.06, tone(note_freq(m), 0.3, "triangle", decay=0.12) * (0.8 + 0.05 * i))
             for i, m in enumerate(notes)]
    shimmer = partials(note_freq(96), [1, 1.5, 2], [0.3, 0.2, 0.1], [0.15, 0.1, 0.08], 0.3)
    return mix(0.62, *parts, (0.26, shimmer))


def sfx_up():  # a quick rising blip (double jump, launch)
    return tone(ramp(420, 1250, 0.14), 0.14, "square", harmonics=8, decay=0.08)


def sfx_no():  # refused: a low two-tone buzz
    a = tone(233, 0.13, "square", harmonics=16)
    b = tone(175, 0.18, "square", harmonics=16)
    return biquad(mix(0.32, (0, a), (0.14, b)), "lp", 1800)


def sfx_go2():  # the way opens ("enter"): a hopeful rising fifth
    a = tone(note_freq(76), 0.16, "triangle", decay=0.1)
    b = tone(note_freq(83), 0.3, "triangle", decay=0.14)
    bell = partials(note_freq(95), [1, 2], [0.3, 0.1], [0.12, 0.06], 0.25)
    return mix(0.4, (0, a), (0.1, b), (0.12, bell))


def sfx_go4():  # travelling through a tube: a warbling bwoop going down
    f = ramp(900, 200, 0.5) * (1 + 0.25 * np.sin(TAU * 14 * timeline(0.5)))
    s = osc(f, 0.5, "triangle")
    return s * env_adsr(0.5, 0.01, 0.2, 0.8, 0.12)


def sfx_select():  # menu confirm: a short bright double blip
    a = tone(880, 0.05, "square", harmonics=6, decay=0.03)
    b = tone(1320, 0.07, "square", harmonics=6, decay=0.04)
    return mix(0.12, (0, a), (0.045, b))


def sfx_list():  # the menu cursor moves: a tiny tick
    return tone(1600, 0.04, "triangle", decay=0.01) + 0.3 * tone(3200, 0.04, "sine", decay=0.006)


def sfx_logo():  # the logo show: a short major sting
    chord = [60, 64, 67, 72]
    parts = [(i * 0.05, tone(note_freq(m), 0.8, "triangle", decay=0.3)) for i, m in enumerate(chord)]
    bell = partials(note_freq(84), [1, 2, 3], [0.5, 0.2, 0.1], [0.35, 0.2, 0.1], 0.6)
    return mix(0.85, *parts, (0.15, bell))


def sfx_drop():  # a water drop (the last seconds tick away)
    s = tone(ramp(700, 1700, 0.06), 0.06, "sine", decay=0.03)
    ring = tone(1700, 0.1, "sine", decay=0.03)
    return mix(0.16, (0, s), (0.055, 0.4 * ring))


def sfx_lock():  # a key turns in the lock: click, clack and a ring
    click = biquad(noise(0.02, 13), "bp", 3500, 4) * env_exp(0.02, 0.004)
    clack = biquad(noise(0.03, 14), "bp", 2200, 3) * env_exp(0.03, 0.006)
    ring = partials(1760, [1, 2.4, 3.9], [0.5, 0.25, 0.1], [0.12, 0.06, 0.04], 0.2)
    return mix(0.3, (0, click), (0.09, clack), (0.1, ring))


def bounce(freq, dur, seed):
    body = tone(ramp(freq * 1.6, freq, dur), dur, "sine", decay=dur / 3.5)
    slap = biquad(noise(0.02, seed), "lp", 3000) * env_exp(0.02, 0.004)
    return mix(dur, (0, body), (0, 0.5 * slap))


def sfx_ball():  # the ball bounces
    return bounce(190, 0.15, 15)


def sfx_ball3():  # a higher bounce
    return bounce(290, 0.13, 16)


def sfx_ball4():  # a hard kick of the ball
    kick = tone(ramp(220, 70, 0.14), 0.14, "sine", decay=0.04)
    thwack = biquad(noise(0.05, 17), "bp", 1600, 1.2) * env_exp(0.05, 0.01)
    return mix(0.16, (0, kick), (0, 0.8 * thwack))


def sfx_ball2():  # "unball": the ball leaves the game, a deflating swoop
    f = ramp(700, 140, 0.35)
    s = osc(f, 0.35, "triangle", vibrato=(18, 0.04))
    pop = biquad(noise(0.03, 18), "hp", 1500) * env_exp(0.03, 0.006)
    return mix(0.36, (0, 0.6 * pop), (0.01, s * env_adsr(0.35, 0.005, 0.1, 0.7, 0.1)))


def sfx_laser():  # a zap falling from high to low
    f = ramp(2400, 280, 0.24)
    s = osc(f, 0.24, "saw", harmonics=20)
    return biquad(s, "lp", 5000) * env_exp(0.24, 0.09)


def sfx_unlaser():  # a laser shot hits: a crackling ring-modulated burst
    t = timeline(0.25)
    carrier = osc(ramp(300, 1500, 0.25), 0.25, "square", harmonics=10)
    ring = carrier * np.sin(TAU * 77 * t)
    crackle = biquad(noise(0.25, 19), "hp", 3000) * (np.random.RandomState(20).rand(len(t)) > 0.8)
    return (ring + 0.4 * crackle) * env_exp(0.25, 0.07)


def sfx_oneup():  # an extra life: a fast rising fanfare
    notes = [(79, 0.0), (84, 0.07), (88, 0.14), (91, 0.21), (96, 0.28)]
    parts = [(at, tone(note_freq(m), 0.12 if i < 4 else 0.3, "square", harmonics=8,
                       decay=None if i < 4 else 0.14)) for i, (m, at) in enumerate(notes)]
    return mix(0.6, *parts)


def sfx_unselect():  # menu back: a falling blip
    return tone(ramp(1100, 600, 0.1), 0.1, "square", harmonics=6, decay=0.04)


def sfx_teleport():  # a shimmering upward sweep
    t = timeline(0.7)
    f = ramp(200, 2000, 0.7)
    s = osc(f, 0.7, "sine") * (0.6 + 0.4 * np.sin(TAU * 18 * t))
    s2 = osc(f * 1.5, 0.7, "triangle") * 0.4
    shine = biquad(noise(0.7, 21), "bp", ramp(800, 6000, 0.7), 5) * 0.5
    return (s + s2 + shine) * env_adsr(0.7, 0.05, 0.3, 0.7, 0.25)


def sfx_car():  # the car drives off: an engine revving up
    t = timeline(0.8)
    f = ramp(55, 120, 0.8)
    eng = osc(f, 0.8, "saw", harmonics=30) * (0.7 + 0.3 * np.sin(TAU * 23 * t))
    eng = biquad(eng, "lp", ramp(600, 1800, 0.8))
    rumble = biquad(noise(0.8, 22), "lp", 400) * 0.3
    return (eng + rumble) * env_adsr(0.8, 0.03, 0.3, 0.8, 0.2)


def sfx_change():  # a magic change: a swirling frequency-modulated sweep
    t = timeline(0.4)
    mod = np.sin(TAU * ramp(6, 30, 0.4) * t)
    f = ramp(500, 1100, 0.4) * (1 + 0.12 * mod)
    return osc(f, 0.4, "triangle") * env_adsr(0.4, 0.02, 0.15, 0.7, 0.15)


def sfx_touch():  # a cup is picked: a soft wooden tap
    return partials(660, [1, 3.9, 9.2], [1, 0.3, 0.1], [0.06, 0.02, 0.01], 0.14)


def sfx_fairy():  # fairy dust: a cascade of tiny high pings
    rs = np.random.RandomState(23)
    parts = []
    for i in range(14):
        at = i * 0.04 + rs.uniform(0, 0.015)
        f = note_freq(96 - i + rs.randint(-2, 3))
        parts.append((at, partials(f, [1, 2.01], [1, 0.3], [0.06, 0.03], 0.12) * (1 - i / 20)))
    return mix(0.72, *parts)


def sfx_cow():  # an enemy calls: a short moo
    f = np.concatenate([ramp(140, 165, 0.15), ramp(165, 115, 0.4)])
    voice = osc(f, 0.55, "saw", harmonics=40, vibrato=(5, 0.015))
    vowel = biquad(voice, "bp", ramp(350, 700, 0.55), 3) + 0.4 * biquad(voice, "bp", 1100, 6)
    return vowel * env_adsr(0.55, 0.06, 0.2, 0.8, 0.18)


def sfx_step():  # a heavy mechanical step
    knock = tone(ramp(160, 80, 0.1), 0.1, "sine", decay=0.03)
    clank = partials(820, [1, 1.7, 2.9], [0.4, 0.25, 0.1], [0.03, 0.02, 0.015], 0.1)
    return knock + clank


def sfx_well():  # a zone is done: a short major fanfare
    notes = [(72, 0.0, 0.12), (76, 0.12, 0.12), (79, 0.24, 0.12), (84, 0.36, 0.5)]
    parts = []
    for m, at, d in notes:
        s = osc(note_freq(m), d, "saw", harmonics=14, vibrato=(5.5, 0.006 if d > 0.3 else 0))
        s = biquad(s, "lp", 2500) * env_adsr(d, 0.01, 0.08, 0.7, 0.06 if d < 0.3 else 0.25)
        s += 0.5 * osc(note_freq(m - 12), d, "triangle") * env_adsr(d, 0.01, 0.1, 0.6, 0.06)
        parts.append((at, s))
    return mix(0.9, *parts)


def sfx_time():  # time is out: two ticks and a falling alarm tone
    tick = lambda seed: biquad(noise(0.03, seed), "bp", 2500, 5) * env_exp(0.03, 0.005)
    gate = 0.5 + 0.5 * np.tanh(5.0 * (np.sin(TAU * 12 * timeline(0.4)) + 0.3))
    alarm = tone(ramp(880, 440, 0.4), 0.4, "square", harmonics=10) * gate
    return mix(0.75, (0, tick(24)), (0.16, tick(25)), (0.32, 0.6 * biquad(alarm, "lp", 3000)))


def sfx_fall():  # a fall: a descending whistle with rushing air
    w = osc(ramp(1300, 260, 0.6), 0.6, "sine") * env_adsr(0.6, 0.02, 0.3, 0.8, 0.2)
    air = biquad(noise(0.6, 26), "bp", ramp(2500, 500, 0.6), 1.2) * env_adsr(0.6, 0.1, 0.3, 0.6, 0.2)
    return w + 0.5 * air


def sfx_bigfall():  # a heavy impact: deep thud and rumble
    thud = tone(ramp(95, 38, 0.5), 0.5, "sine", decay=0.16, attack=0.001)
    body = biquad(noise(0.6, 27), "lp", ramp(1800, 150, 0.6)) * env_exp(0.6, 0.15, 0.001)
    return pad(thud, 0.6) + 0.7 * body


def sfx_discover():  # a hidden thing is found: a magical rising reveal
    notes = [69, 73, 76, 81, 85]
    parts = [(i * 0.07, partials(note_freq(m), [1, 2, 3.01], [1, 0.3, 0.15], [0.25, 0.12, 0.06], 0.4))
             for i, m in enumerate(notes)]
    shimmer = biquad(noise(0.5, 28), "bp", 7000, 6) * env_adsr(0.5, 0.1, 0.2, 0.5, 0.2) * 0.4
    return mix(0.75, *parts, (0.15, shimmer))


def sfx_waterflash():  # a splash into water
    rs = np.random.RandomState(29)
    splash = biquad(noise(0.45, 30), "bp", ramp(1800, 600, 0.45), 0.8) * env_exp(0.45, 0.1, 0.004)
    parts = [(0, splash)]
    for _ in range(6):
        at = rs.uniform(0.05, 0.3)
        f0 = rs.uniform(500, 1100)
        b = tone(ramp(f0, f0 * 2.2, 0.04), 0.04, "sine", decay=0.015) * rs.uniform(0.2, 0.5)
        parts.append((at, b))
    return mix(0.45, *parts)


def sfx_bulp():  # a bubble rises
    b1 = tone(ramp(300, 950, 0.07), 0.07, "sine", decay=0.035)
    b2 = tone(ramp(420, 1200, 0.05), 0.05, "sine", decay=0.025)
    return mix(0.14, (0, b1), (0.07, 0.6 * b2))


# name (without folder and extension), synthesiser, peak, one-line description
SOUNDS = [
    ("coin", sfx_coin, 0.7, "a single bright bell ping (played for \"coin 2\" and \"key\")"),
    ("coin 2", sfx_coin2, 0.7, "the two-note glint of a coin (played for \"coin\")"),
    ("key", sfx_key, 0.6, "a jingle of small metal pieces (loaded, never played)"),
    ("jump", sfx_jump, 0.4, "a springy boing rising in pitch"),
    ("clatch", sfx_clatch, 0.8, "a wall crumbling: a crunch over a low knock (\"crush\")"),
    ("foot", sfx_foot, 0.5, "a soft footfall on landing and while walking"),
    ("door", sfx_door, 0.8, "a short creak, then the thud of the door"),
    ("oh", sfx_oh, 0.6, "the hero's dismayed \"oh\", falling in pitch (\"over\")"),
    ("open", sfx_open, 0.7, "a rising sweep and a chime as something opens"),
    ("hide", sfx_hide, 0.6, "a quick downward swish"),
    ("chpock", sfx_chpock, 0.85, "an explosion: a pop and a rumbling tail (\"explode\")"),
    ("gong", sfx_gong, 0.85, "a warm gong for a won level (\"win\")"),
    ("wow", sfx_wow, 0.7, "a bright rising arpeggio for the last star (\"win 2\")"),
    ("up", sfx_up, 0.45, "a quick rising blip (double jump, launch)"),
    ("no", sfx_no, 0.35, "a low two-tone buzz: refused"),
    ("go2", sfx_go2, 0.7, "a hopeful rising fifth: the way opens (\"enter\")"),
    ("go4", sfx_go4, 0.45, "a warbling bwoop going down a tube (\"tube\")"),
    ("select", sfx_select, 0.4, "menu confirm: a short bright double blip"),
    ("list", sfx_list, 0.4, "the menu cursor moves: a tiny tick"),
    ("logo", sfx_logo, 0.75, "a short major sting for the logo show"),
    ("drop", sfx_drop, 0.6, "a water drop (the last seconds of the countdown)"),
    ("lock", sfx_lock, 0.7, "a key turns in a lock: click, clack and a ring"),
    ("ball", sfx_ball, 0.7, "a rubber bounce of the ball"),
    ("laser", sfx_laser, 0.6, "a zap falling from high to low"),
    ("unlaser", sfx_unlaser, 0.6, "a crackling burst: a laser shot hits"),
    ("ball2", sfx_ball2, 0.45, "a deflating swoop: the ball leaves the game (\"unball\")"),
    ("1 up", sfx_oneup, 0.6, "a fast rising fanfare for an extra life"),
    ("unselect", sfx_unselect, 0.5, "menu back: a falling blip"),
    ("ball3", sfx_ball3, 0.7, "a higher bounce of the ball (\"ball 2\")"),
    ("ball4", sfx_ball4, 0.75, "a hard kick of the ball (\"ball 3\")"),
    ("teleport", sfx_teleport, 0.7, "a shimmering upward sweep"),
    ("car", sfx_car, 0.7, "an engine revving up as the car drives off"),
    ("change", sfx_change, 0.45, "a swirling frequency-modulated sweep: a magic change"),
    ("touch", sfx_touch, 0.6, "a soft wooden tap: a cup is picked"),
    ("fairy", sfx_fairy, 0.6, "fairy dust: a cascade of tiny high pings"),
    ("cow", sfx_cow, 0.75, "a short moo: an enemy calls (\"enemy\")"),
    ("step", sfx_step, 0.7, "a heavy mechanical step (\"step\", \"step 2\")"),
    ("well", sfx_well, 0.55, "a short major fanfare: a zone is done (\"well done\")"),
    ("time", sfx_time, 0.5, "two clock ticks and a falling alarm tone (\"time out\")"),
    ("fall", sfx_fall, 0.5, "a descending whistle with rushing air"),
    ("bigfall", sfx_bigfall, 0.9, "a heavy impact: deep thud and rumble"),
    ("discover", sfx_discover, 0.7, "a magical rising reveal: a hidden thing is found"),
    ("waterflash", sfx_waterflash, 0.75, "a splash into water (\"water\")"),
    ("bulp", sfx_bulp, 0.6, "a bubble or two rising"),
]


# ---------------------------------------------------------------------------
# Music: small loops rendered into a circular buffer, so every tail that runs
# past the end of the loop sounds again at its start and the seam is smooth.
# ---------------------------------------------------------------------------

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def parse_notes(text):
    """"E5:2 G#4:1 R:2" -> [(midi or None, length in steps)]."""
    out = []
    for word in text.split():
        name, length = word.split(":")
        if name == "R":
            out.append((None, int(length)))
            continue
        semis = NOTE_NAMES[name[0]]
        rest = name[1:]
        if rest[0] == "#":
            semis += 1
            rest = rest[1:]
        elif rest[0] == "b":
            semis -= 1
            rest = rest[1:]
        out.append((12 * (int(rest) + 1) + semis, int(length)))
    return out


class Loop:
    def __init__(self, step_samples, steps):
        self.step = step_samples
        self.buf = np.zeros(step_samples * steps)

    def add(self, step_pos, sig, gain=1.0):
        n = len(self.buf)
        start = (step_pos * self.step) % n
        sig = sig * gain
        while len(sig):
            take = min(len(sig), n - start)
            self.buf[start:start + take] += sig[:take]
            sig = sig[take:]
            start = 0


def inst_lead(midi, dur, soft=False):
    rel = 0.12
    total = dur + rel
    if soft:
        s = osc(note_freq(midi), total, "triangle", vibrato=(5, 0.005))
        s += 0.3 * osc(note_freq(midi) * 2, total, "sine")
        return s * env_adsr(total, 0.03, 0.3, 0.6, rel + 0.05)
    s = osc(note_freq(midi), total, "pulse", harmonics=12, duty=0.3, vibrato=(5.5, 0.004))
    return biquad(s, "lp", 3200) * env_adsr(total, 0.008, 0.12, 0.55, rel)


def inst_bass(midi, dur):
    total = dur + 0.06
    s = osc(note_freq(midi), total, "triangle") + 0.35 * osc(note_freq(midi) * 2, total, "sine")
    return s * env_adsr(total, 0.005, 0.15, 0.6, 0.07)


def inst_pluck(midi, dur):
    f = note_freq(midi)
    return partials(f, [1, 2, 3], [1, 0.35, 0.12], [0.18, 0.08, 0.04], dur + 0.3)


def drum_kick():
    return tone(ramp(150, 48, 0.18), 0.18, "sine", decay=0.07, attack=0.001)


def drum_snare(seed):
    body = biquad(noise(0.14, seed), "bp", 2000, 0.8) * env_exp(0.14, 0.04, 0.001)
    ring = tone(190, 0.1, "sine", decay=0.03)
    return pad(body, 0.14) + 0.5 * pad(ring, 0.14)


def drum_hat(seed):
    return biquad(noise(0.05, seed), "hp", 8000) * env_exp(0.05, 0.012, 0.0005)


def render_song(song):
    beat = song["beat_samples"]
    step = beat // 2  # the tunes are written in eighth notes
    bars = song["bars"]
    loop = Loop(step, bars * 8)
    step_dur = step / SR

    pos = 0
    for midi, length in parse_notes(song["melody"]):
        if midi is not None:
            loop.add(pos, inst_lead(midi, length * step_dur * 0.92, song["soft"]), song["lead_gain"])
        pos += length
    assert pos == bars * 8, f"melody has {pos} steps, wants {bars * 8}"

    for bar, chord in enumerate(song["chords"]):
        root, tones = CHORDS[chord]
        for s, (which, length) in enumerate(song["bass_pattern"]):
            at = bar * 8 + sum(l for _, l in song["bass_pattern"][:s])
            midi = root + {"R": 0, "5": 7, "8": 12}[which]
            loop.add(at, inst_bass(midi, length * step_dur * 0.85), song["bass_gain"])
        for s, idx in enumerate(song["arp"]):
            midi = tones[idx % len(tones)] + 12 * (idx // len(tones))
            loop.add(bar * 8 + s, inst_pluck(midi, step_dur), song["arp_gain"])
        for s, hit in enumerate(song["drums"](bar)):
            if "k" in hit:
                loop.add(bar * 8 + s, drum_kick(), song["kick_gain"])
            if "s" in hit:
                loop.add(bar * 8 + s, drum_snare(100 + bar * 8 + s), song["snare_gain"])
            if "h" in hit:
                loop.add(bar * 8 + s, drum_hat(300 + bar * 8 + s), song["hat_gain"] * (1.0 if s % 2 else 0.6))
    assert len(song["chords"]) == bars

    buf = loop.buf
    # Start on the last rising zero crossing before the first downbeat, so
    # the file begins in the quiet tail of the loop rather than on an onset;
    # the buffer is circular, so turning it keeps the seam continuous.
    window = samples(0.004)
    cand = buf[-window:]
    ups = [i for i in range(window - 1) if cand[i] <= 0.0 < cand[i + 1]]
    if ups:
        buf = np.roll(buf, window - ups[-1])
    return buf * (0.8 / np.max(np.abs(buf)))


CHORDS = {
    "C": (48, [60, 64, 67]),
    "Am": (45, [57, 60, 64]),
    "F": (41, [53, 57, 60]),
    "G": (43, [55, 59, 62]),
    "G7": (43, [55, 59, 62, 65]),
    "Dm": (50, [57, 62, 65]),
    "Em": (40, [55, 59, 64]),
    "E": (40, [56, 59, 64]),
}


def logo_drums(bar):
    if bar == 15:  # a small fill leads back to the top
        return ["kh", "h", "sh", "h", "s", "s", "sh", "ks"]
    groove = ["kh", "h", "sh", "h", "kh", "kh", "sh", "h"]
    return groove


def over_drums(bar):
    return ["k", "", "h", "", "k", "", "h", "h" if bar == 3 else ""]


SONGS = {
    "logo": {
        # C major, 140 beats a minute: 18900 samples a beat, 16 bars (27.4 s).
        "beat_samples": 18900,
        "bars": 16,
        "soft": False,
        "melody": " ".join([
            "C5:2 E5:2 G5:2 E5:1 G5:1",
            "A5:3 G5:1 E5:2 C5:2",
            "F5:2 A5:2 C6:2 A5:1 F5:1",
            "G5:3 F5:1 E5:2 D5:2",
            "C5:2 E5:2 G5:2 C6:2",
            "B5:1 A5:1 G5:1 A5:1 E5:4",
            "F5:2 E5:1 D5:1 A5:2 F5:2",
            "G5:2 D5:2 G5:4",
            "A5:1 A5:1 C6:2 A5:2 F5:2",
            "B5:1 B5:1 D6:2 B5:2 G5:2",
            "G5:2 B5:2 E6:2 D6:1 B5:1",
            "C6:4 A5:2 R:2",
            "F5:2 A5:2 C6:3 A5:1",
            "B5:2 D6:2 B5:2 G5:2",
            "C6:3 G5:1 E5:2 G5:2",
            "D5:2 G5:1 A5:1 B5:2 R:2",
        ]),
        "chords": ["C", "Am", "F", "G", "C", "Am", "Dm", "G",
                   "F", "G", "Em", "Am", "F", "G", "C", "G7"],
        "bass_pattern": [("R", 2), ("R", 1), ("5", 1), ("8", 2), ("5", 2)],
        "arp": [0, 1, 2, 3, 2, 1, 0, 1],
        "drums": logo_drums,
        "lead_gain": 0.5, "bass_gain": 0.45, "arp_gain": 0.16,
        "kick_gain": 0.55, "snare_gain": 0.3, "hat_gain": 0.12,
    },
    "over": {
        # A minor, 84 beats a minute: 31500 samples a beat, 4 bars (11.4 s).
        "beat_samples": 31500,
        "bars": 4,
        "soft": True,
        "melody": " ".join([
            "E5:3 D5:1 C5:2 B4:2",
            "A4:3 C5:1 F5:2 E5:2",
            "D5:3 C5:1 A4:2 F4:2",
            "G#4:3 A4:1 B4:4",
        ]),
        "chords": ["Am", "F", "Dm", "E"],
        "bass_pattern": [("R", 4), ("5", 2), ("R", 2)],
        "arp": [0, 1, 2, 1, 3, 1, 2, 1],
        "drums": over_drums,
        "lead_gain": 0.5, "bass_gain": 0.45, "arp_gain": 0.2,
        "kick_gain": 0.35, "snare_gain": 0.0, "hat_gain": 0.1,
    },
}

MUSIC_DESCRIPTIONS = {
    "logo": "the menu tune: a cheerful 16-bar loop in C major at 140 beats a minute (27.4 s) "
            "with a pulse lead, a triangle bass, plucked arpeggios and a light beat",
    "over": "the game-over tune: a short sad 4-bar loop in A minor at 84 beats a minute (11.4 s) "
            "with a soft lead over Am - F - Dm - E, bass, plucks and a quiet kick",
}


# ---------------------------------------------------------------------------
# Encoding and checking
# ---------------------------------------------------------------------------

def write_wav(path, sig):
    pcm = np.clip(np.round(sig * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        data = w.readframes(w.getnframes())
        channels = w.getnchannels()
    pcm = np.frombuffer(data, dtype="<i2")
    return pcm.reshape(-1, channels)[:, 0] if channels > 1 else pcm


def encode(sig, out_path, quality, tmp):
    base = os.path.basename(out_path)
    wav = os.path.join(tmp, "in.wav")
    write_wav(wav, sig)
    os.makedirs(os.path.dirname(out_path), exist_ok=True)
    serial = zlib.crc32(base.encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "-Q", "-q", quality, "-s", str(serial), "-o", out_path, wav], check=True)
    dec = os.path.join(tmp, "out.wav")
    subprocess.run(["oggdec", "-Q", "-o", dec, out_path], check=True)
    pcm = read_wav(dec)
    if len(pcm) != len(sig):
        raise SystemExit(f"{out_path}: decodes to {len(pcm)} samples, wrote {len(sig)}")
    peak = int(np.max(np.abs(pcm.astype(np.int32))))
    if peak >= 32700:
        raise SystemExit(f"{out_path}: decoded audio clips (peak {peak})")
    return peak


def main(argv):
    only = set()
    if "--list" in argv:
        for name, _, _, desc in SOUNDS:
            print(f"sound\\{name}.ogg\t{desc}")
        for name, desc in MUSIC_DESCRIPTIONS.items():
            print(f"music\\{name}.ogg\t{desc}")
        return 0
    if "--only" in argv:
        only = set(argv[argv.index("--only") + 1:])
    with tempfile.TemporaryDirectory() as tmp:
        for name, fn, peak, _ in SOUNDS:
            if only and name not in only:
                continue
            sig = finish(fn(), peak)
            out = os.path.join(ASSETS, "sound", name + ".ogg")
            p = encode(sig, out, QUALITY_SFX, tmp)
            print(f"sound/{name}.ogg  {len(sig) / SR:.2f} s  peak {p / 32768:.2f}  {os.path.getsize(out)} bytes")
        for name, song in SONGS.items():
            if only and name not in only:
                continue
            sig = render_song(song)
            out = os.path.join(ASSETS, "music", name + ".ogg")
            p = encode(sig, out, QUALITY_MUSIC, tmp)
            print(f"music/{name}.ogg  {len(sig) / SR:.2f} s  peak {p / 32768:.2f}  {os.path.getsize(out)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
