"""Drafts the music recipes of assets/audio/music/: chord progressions, motifs and drum grooves
become explicit note patterns (the JSON files are what the game's build reads)."""
import json
import os
from collections import OrderedDict

NOTE = ["C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"]
SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "phrygian": [0, 1, 3, 5, 7, 8, 10],
}

def name(midi):
    return NOTE[midi % 12] + str(midi // 12 - 1)

class Key:
    def __init__(self, tonic, scale):
        self.tonic = tonic  # MIDI number of the tonic in octave 4 (e.g. 62 = D4)
        self.scale = SCALES[scale]
    def degree(self, d, octave=0):
        o, i = divmod(d, 7)
        return self.tonic + 12 * (o + octave) + self.scale[i]
    def triad(self, d, octave=0, seventh=False):
        notes = [self.degree(d, octave), self.degree(d + 2, octave), self.degree(d + 4, octave)]
        if seventh:
            notes.append(self.degree(d + 6, octave))
        return notes

def chord_token(notes):
    return "+".join(name(n) for n in notes)

def bars_to_pattern(bars):
    return " | ".join(" ".join(b) for b in bars)

# ---- parts: each returns a list of bars (lists of tokens) for the given chord degrees
def pad(key, prog, octave=-1, steps=4, seventh=False, invert=True):
    bars = []
    for d in prog:
        notes = key.triad(d, octave, seventh)
        if invert:  # keep the voicing close: fold notes above the 5th degree down an octave
            top = key.degree(4, octave)
            notes = sorted(n - 12 if n > top + 2 else n for n in notes)
        bars.append([chord_token(notes)] + ["-"] * (steps - 1))
    return bars

def bass(key, prog, rhythm, octave=-2):
    """rhythm: tokens per bar: 'R' root, 'F' fifth, 'O' octave, '-' hold, '.' rest."""
    bars = []
    for d in prog:
        root = key.degree(d, octave)
        m = {"R": root, "F": key.degree(d + 4, octave), "O": root + 12, "T": key.degree(d + 2, octave)}
        bars.append([name(m[t]) if t in m else t for t in rhythm])
    return bars

def arp(key, prog, order, octave=0, seventh=False):
    bars = []
    for d in prog:
        tones = key.triad(d, octave, seventh)
        tones = tones + [t + 12 for t in tones]
        bars.append([name(tones[i]) if isinstance(i, int) else i for i in order])
    return bars

def motif(key, prog, shape, octave=1):
    """shape: per bar-in-cycle a list of tokens: int = scale degree above the chord root,
    '-' hold, '.' rest. The shape list is cycled over the progression."""
    bars = []
    for i, d in enumerate(prog):
        bar = shape[i % len(shape)]
        bars.append([name(key.degree(d + t, octave)) if isinstance(t, int) else t for t in bar])
    return bars

def melody(key, bars_of_degrees, octave=1):
    """Absolute scale degrees (ints) per bar."""
    return [[name(key.degree(t, octave)) if isinstance(t, int) else t for t in bar] for bar in bars_of_degrees]

def drums(pattern, bars):
    return [pattern.split()] * bars

# ---- instruments
def inst(wave, adsr, gain, **kw):
    d = OrderedDict(wave=wave, adsr=adsr, gain=gain)
    d.update(kw)
    return d

KICK = inst("sine", [0.001, 0.14, 0.0, 0.06], 1.0, drum=True, frequency=150, frequencyEnd=42, gate=0.5)
SNARE = inst("noise", [0.001, 0.1, 0.0, 0.06], 0.5, drum=True, frequency=20000, highpass=900, lowpass=6500, gate=0.5)
HAT = inst("noise", [0.001, 0.03, 0.0, 0.02], 0.22, drum=True, frequency=20000, highpass=7000, gate=0.3)
TOM = inst("sine", [0.001, 0.25, 0.0, 0.1], 0.8, drum=True, frequency=110, frequencyEnd=70, gate=0.6)
ANVIL = inst("sine", [0.001, 0.3, 0.0, 0.2], 0.35, drum=True, frequency=1400, fmRatio=2.76, fmIndex=2.5, gate=0.4)
SHAKER = inst("noise", [0.01, 0.04, 0.0, 0.02], 0.15, drum=True, frequency=20000, highpass=5000, lowpass=9000, gate=0.4)

class Song:
    def __init__(self, name, tempo, gain=0.8, seed=1, echo=None, tail=2.5, rate=None):
        self.doc = OrderedDict(name=name, tempo=tempo, gain=gain, tail=tail, seed=seed)
        if rate:
            self.doc["sampleRate"] = rate
        if echo:
            self.doc["echo"] = OrderedDict(zip(["delay", "feedback", "mix"], echo))
        self.doc["instruments"] = OrderedDict()
        self.doc["patterns"] = OrderedDict()
        self.doc["tracks"] = []
    def instrument(self, key, d):
        self.doc["instruments"][key] = d
    def track(self, instrument, sections, steps_per_beat=2, gain=1.0, transpose=0):
        """sections: list of (label, bars) in play order; equal labels must hold equal bars."""
        play = []
        for label, bars in sections:
            pname = instrument + "_" + label
            text = bars_to_pattern(bars)
            if pname in self.doc["patterns"]:
                assert self.doc["patterns"][pname] == text, pname
            self.doc["patterns"][pname] = text
            if play and play[-1].split("*")[0] == pname:
                base, _, n = play[-1].partition("*")
                play[-1] = "%s*%d" % (base, int(n or 1) + 1)
            else:
                play.append(pname)
        t = OrderedDict(instrument=instrument, stepsPerBeat=steps_per_beat)
        if gain != 1.0: t["gain"] = gain
        if transpose: t["transpose"] = transpose
        t["play"] = play
        self.doc["tracks"].append(t)
    def write(self, folder):
        d = self.doc
        out = ["{"]
        for k in ["name", "tempo", "gain", "tail", "sampleRate", "seed", "echo"]:
            if k in d:
                out.append(' %s: %s,' % (json.dumps(k), json.dumps(d[k])))
        out.append(' "instruments": {')
        items = list(d["instruments"].items())
        for i, (k, v) in enumerate(items):
            out.append('  %s: %s%s' % (json.dumps(k), json.dumps(v), "," if i + 1 < len(items) else ""))
        out.append(' },')
        out.append(' "patterns": {')
        items = list(d["patterns"].items())
        for i, (k, v) in enumerate(items):
            out.append('  %s: %s%s' % (json.dumps(k), json.dumps(v), "," if i + 1 < len(items) else ""))
        out.append(' },')
        out.append(' "tracks": [')
        for i, t in enumerate(d["tracks"]):
            out.append('  %s%s' % (json.dumps(t), "," if i + 1 < len(d["tracks"]) else ""))
        out.append(' ]')
        out.append("}")
        open("%s/%s.json" % (folder, d["name"]), "w").write("\n".join(out) + "\n")

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../../assets/audio/music")
songs = []

# ------------------------------------------------------------------ landing_page_01
# D minor, stately and a little mysterious: pad, harp arpeggio, horn-like lead.
k = Key(62, "minor")
s = Song("landing_page_01", 92, seed=11, echo=(0.326, 0.35, 0.3), tail=3.0)
s.instrument("pad", inst("saw", [0.6, 0.5, 0.7, 1.2], 0.16, lowpass=1100, unison=3, detune=12, gate=1.0))
s.instrument("harp", inst("triangle", [0.002, 0.35, 0.0, 0.3], 0.3, lowpass=3500, gate=0.5))
s.instrument("lead", inst("square", [0.06, 0.2, 0.7, 0.35], 0.18, duty=0.35, lowpass=1800, vibratoRate=5, vibratoDepth=0.15, gate=0.95))
s.instrument("bass", inst("triangle", [0.01, 0.3, 0.6, 0.3], 0.45, gate=0.95))
s.instrument("tom", TOM)
progA = [0, 5, 3, 4]     # i VI iv v
progB = [5, 2, 6, 4]     # VI III VII v
A = progA * 2
B = progB + progA
s.track("pad", [("A", pad(k, progA))] * 2 + [("B", pad(k, progB)), ("A", pad(k, progA))], steps_per_beat=1)
harp_order = [0, 1, 2, 3, 4, 3, 2, 1]
s.track("harp", [("A", arp(k, progA, harp_order))] * 2 + [("B", arp(k, progB, harp_order)), ("A", arp(k, progA, harp_order))])
s.track("bass", [("A", bass(k, progA, ["R", "-", "-", "-", "F", "-", "R", "-"]))] * 2 +
        [("B", bass(k, progB, ["R", "-", "-", "-", "F", "-", "R", "-"])), ("A", bass(k, progA, ["R", "-", "-", "-", "F", "-", "R", "-"]))])
lead_rest = [["."] * 8] * 4
lead_A = melody(k, [[4, "-", "-", 3, 2, "-", 0, "-"], [2, "-", "-", "-", 0, "-", "-", "-"],
                    [3, "-", 5, "-", 4, "-", 3, "-"], [1, "-", "-", "-", "-", "-", ".", "."]], octave=0)
lead_B = melody(k, [[7, "-", "-", 6, 5, "-", 4, "-"], [4, "-", "-", "-", 2, "-", "-", "-"],
                    [3, "-", 4, "-", 5, "-", 6, "-"], [4, "-", "-", "-", "-", "-", "-", "."]], octave=0)
s.track("lead", [("rest", lead_rest), ("A", lead_A), ("B", lead_B), ("A", lead_A)])
s.track("tom", [("rest", drums(". . . . . . . .", 4))] + [("A", drums("X . . . . . x . . . . . X . x x", 4))] * 3, steps_per_beat=4)
songs.append(s)

# ------------------------------------------------------------------ town_music_1
# F major, bright market bustle: plucks, walking bass, light drums, whistle lead.
k = Key(65, "major")
s = Song("town_music_1", 104, seed=21, echo=(0.288, 0.25, 0.18))
s.instrument("pluck", inst("square", [0.002, 0.15, 0.1, 0.1], 0.16, duty=0.25, lowpass=2800, gate=0.6))
s.instrument("bass", inst("triangle", [0.005, 0.2, 0.5, 0.1], 0.5, gate=0.8))
s.instrument("lead", inst("sine", [0.02, 0.1, 0.8, 0.15], 0.33, vibratoRate=5.5, vibratoDepth=0.2, gate=0.9))
s.instrument("kick", KICK)
s.instrument("snare", SNARE)
s.instrument("hat", HAT)
progA = [0, 3, 4, 0]   # I IV V I
progB = [5, 3, 1, 4]   # vi IV ii V
pl = [0, ".", 2, 1, ".", 2, 0, "."]
s.track("pluck", [("A", arp(k, progA, pl))] * 2 + [("B", arp(k, progB, pl)), ("A", arp(k, progA, pl))])
bl = ["R", ".", "F", ".", "O", ".", "F", "T"]
s.track("bass", [("A", bass(k, progA, bl))] * 2 + [("B", bass(k, progB, bl)), ("A", bass(k, progA, bl))])
lA = melody(k, [[0, 1, 2, "-", 4, "-", 2, "-"], [3, "-", 5, "-", 3, 2, 1, "-"], [4, 5, 4, 2, 1, "-", 6, "-"], [0, "-", "-", "-", ".", ".", ".", "."]])
lA2 = melody(k, [[0, 1, 2, "-", 4, "-", 2, "-"], [3, "-", 5, "-", 7, "-", 5, "-"], [4, 5, 4, 2, 1, "-", 2, "-"], [0, "-", "-", "-", ".", ".", 4, 5]])
lB = melody(k, [[5, "-", 4, "-", 2, "-", 4, "-"], [5, "-", 7, "-", 5, "-", 3, "-"], [1, 2, 3, "-", 5, "-", 3, "-"], [4, "-", "-", "-", 4, 5, 6, "-"]])
s.track("lead", [("A", lA), ("A2", lA2), ("B", lB), ("A2", lA2)])
s.track("kick", [("A", drums("X . . . X . . . X . . . X . . .", 16))], steps_per_beat=4)
s.track("snare", [("A", drums(". . . . X . . . . . . . X . . x", 16))], steps_per_beat=4)
s.track("hat", [("A", drums(". . x . . . x . . . x . . . x x", 16))], steps_per_beat=4)
songs.append(s)

# ------------------------------------------------------------------ town_music_2
# C major at rest: evening at the inn, flute over a soft pad and a lazy bass.
k = Key(60, "major")
s = Song("town_music_2", 84, seed=23, echo=(0.357, 0.35, 0.25), tail=3.0)
s.instrument("pad", inst("triangle", [0.5, 0.4, 0.7, 0.9], 0.2, unison=2, detune=6, gate=1.0))
s.instrument("flute", inst("sine", [0.08, 0.15, 0.75, 0.3], 0.35, vibratoRate=5, vibratoDepth=0.25, lowpass=3000, gate=0.95))
s.instrument("bass", inst("sine", [0.01, 0.4, 0.5, 0.3], 0.5, gate=0.9))
s.instrument("harp", inst("triangle", [0.002, 0.4, 0.0, 0.3], 0.22, gate=0.5))
s.instrument("shaker", SHAKER)
prog = [0, 5, 3, 4, 0, 5, 1, 4, 3, 4, 0, 0]  # I vi IV V I vi ii V IV V I I
s.track("pad", [("A", pad(k, prog))], steps_per_beat=1)
s.track("bass", [("A", bass(k, prog, ["R", "-", "-", ".", "F", "-", ".", "."]))])
s.track("harp", [("A", arp(k, prog, [".", ".", 0, 1, 2, 3, 2, 1]))])
fl = melody(k, [[4, "-", "-", 5, 4, "-", 2, "-"], [0, "-", "-", "-", 2, "-", "-", "-"], [3, "-", 2, "-", 3, "-", 5, "-"], [4, "-", "-", "-", "-", "-", ".", "."],
                [4, "-", "-", 5, 4, "-", 2, "-"], [7, "-", "-", "-", 5, "-", "-", "-"], [3, "-", 4, "-", 5, "-", 3, "-"], [1, "-", "-", "-", "-", "-", ".", "."],
                [5, "-", 6, "-", 7, "-", 5, "-"], [4, "-", 5, "-", 4, "-", 1, "-"], [2, "-", "-", "-", 1, "-", "-", "-"], [0, "-", "-", "-", "-", "-", ".", "."]])
s.track("flute", [("A", fl)])
s.track("shaker", [("A", drums(". . x . . . x x . . x . . . x .", 12))], steps_per_beat=4)
songs.append(s)

# ------------------------------------------------------------------ cellar_roots
# A minor, cellars and roots: bouncing marimba ostinato, plucked bass, hand drums.
k = Key(57, "dorian")
s = Song("cellar_roots", 112, seed=31, echo=(0.268, 0.2, 0.15))
s.instrument("marimba", inst("sine", [0.001, 0.18, 0.0, 0.1], 0.35, fmRatio=4.0, fmIndex=1.2, gate=0.5))
s.instrument("bass", inst("saw", [0.003, 0.18, 0.3, 0.1], 0.3, lowpass=700, gate=0.7))
s.instrument("lead", inst("square", [0.01, 0.1, 0.6, 0.12], 0.14, duty=0.4, lowpass=2000, vibratoRate=6, vibratoDepth=0.12, gate=0.85))
s.instrument("tom", TOM)
s.instrument("hat", HAT)
s.instrument("kick", KICK)
progA = [0, 0, 6, 6]   # i i VII VII
progB = [3, 3, 4, 4]   # IV IV v v  (dorian major IV)
mar = [0, 2, 4, 2, 5, 2, 4, 2]
s.track("marimba", [("A", arp(k, progA, mar, octave=1))] * 2 + [("B", arp(k, progB, mar, octave=1)), ("A", arp(k, progA, mar, octave=1))])
bl = ["R", ".", "R", "F", ".", "R", "O", "."]
s.track("bass", [("A", bass(k, progA, bl, octave=-1))] * 2 + [("B", bass(k, progB, bl, octave=-1)), ("A", bass(k, progA, bl, octave=-1))])
rest = [["."] * 8] * 4
lA = melody(k, [[4, "-", 3, 4, 5, "-", 4, "-"], [2, "-", 0, "-", "-", "-", ".", "."], [3, "-", 2, 3, 4, "-", 3, "-"], [1, "-", -1, "-", "-", "-", ".", "."]])
lB = melody(k, [[3, "-", 4, "-", 5, "-", 7, "-"], [5, "-", 3, "-", "-", "-", ".", "."], [4, "-", 5, "-", 6, "-", 4, "-"], [6, "-", "-", "-", 7, "-", "-", "-"]])
s.track("lead", [("rest", rest), ("A", lA), ("B", lB), ("A", lA)])
s.track("tom", [("A", drums("X . . x . . X . . x . . X . x .", 16))], steps_per_beat=4)
s.track("kick", [("rest", drums(". . . . . . . . . . . . . . . .", 4)), ("A", drums("X . . . . . . . X . . . . . . .", 12))], steps_per_beat=4)
s.track("hat", [("A", drums("x . x x x . x . x . x x x . x x", 16))], steps_per_beat=4, gain=0.8)
songs.append(s)

# ------------------------------------------------------------------ mire_fog
# E phrygian, the mire: a murky drone, slow swelling pad, drips, a lonely reed.
k = Key(64, "phrygian")
s = Song("mire_fog", 76, seed=41, echo=(0.395, 0.45, 0.35), tail=3.5, rate=16000)
s.instrument("drone", inst("saw", [1.0, 0.5, 0.8, 1.5], 0.16, lowpass=500, unison=3, detune=18, vibratoRate=0.3, vibratoDepth=0.05, gate=1.0))
s.instrument("pad", inst("triangle", [0.9, 0.5, 0.7, 1.2], 0.2, unison=2, detune=10, lowpass=1600, gate=1.0))
s.instrument("drip", inst("sine", [0.001, 0.09, 0.0, 0.06], 0.3, fmRatio=1.5, fmIndex=2.0, gate=0.3))
s.instrument("reed", inst("square", [0.12, 0.2, 0.7, 0.4], 0.13, duty=0.2, lowpass=1300, vibratoRate=4.5, vibratoDepth=0.2, gate=0.95))
s.instrument("tom", TOM)
prog = [0, 1, 0, 6, 0, 1, 5, 4, 0, 1, 6, 0]  # i bII i bvii ...
s.track("drone", [("A", [[name(k.degree(0, -2)), "-", "-", "-"]] * 12)], steps_per_beat=1)
s.track("pad", [("A", pad(k, prog, octave=-1))], steps_per_beat=1)
drip = [[".", ".", ".", 4, ".", ".", ".", ".", ".", 7, ".", ".", ".", ".", 9, "."],
        [".", ".", ".", ".", ".", 7, ".", ".", ".", ".", ".", 4, ".", ".", ".", "."]]
s.track("drip", [("A", motif(k, prog, drip, octave=1))], steps_per_beat=4)
reed = melody(k, [["."] * 8, ["."] * 8, [4, "-", "-", "-", 3, "-", 1, "-"], [0, "-", "-", "-", "-", "-", ".", "."],
                  ["."] * 8, [1, "-", 2, "-", 4, "-", 5, "-"], [4, "-", "-", "-", 3, "-", "-", "-"], [1, "-", "-", "-", "-", "-", ".", "."],
                  [4, "-", 5, "-", 4, "-", 3, "-"], [1, "-", "-", "-", 0, "-", 1, "-"], [-1, "-", "-", "-", "-", "-", "-", "-"], [0, "-", "-", "-", "-", "-", ".", "."]], octave=0)
s.track("reed", [("A", reed)])
s.track("tom", [("A", drums("X . . . . . . . . . x . . . . .", 12))], steps_per_beat=4, gain=0.7)
songs.append(s)

# ------------------------------------------------------------------ peaks_wind
# B minor, the frozen peaks: glassy bell arpeggios, airy pad, slow high melody.
k = Key(59, "minor")
s = Song("peaks_wind", 96, seed=51, echo=(0.469, 0.45, 0.35), tail=3.5)
s.instrument("bells", inst("sine", [0.001, 0.5, 0.0, 0.5], 0.22, fmRatio=3.5, fmIndex=1.1, gate=0.4))
s.instrument("pad", inst("saw", [0.8, 0.5, 0.6, 1.2], 0.12, lowpass=1400, highpass=150, unison=3, detune=14, gate=1.0))
s.instrument("lead", inst("triangle", [0.05, 0.2, 0.7, 0.5], 0.33, vibratoRate=5, vibratoDepth=0.18, gate=0.95))
s.instrument("bass", inst("sine", [0.05, 0.4, 0.6, 0.5], 0.45, gate=0.95))
s.instrument("shaker", SHAKER)
progA = [0, 5, 2, 6]   # i VI III VII
progB = [3, 0, 4, 4]
bo = [0, 2, 4, 5, 4, 2, 1, 2]
s.track("bells", [("A", arp(k, progA, bo, octave=1))] * 2 + [("B", arp(k, progB, bo, octave=1)), ("A", arp(k, progA, bo, octave=1))])
s.track("pad", [("A", pad(k, progA))] * 2 + [("B", pad(k, progB)), ("A", pad(k, progA))], steps_per_beat=1)
bl = ["R", "-", "-", "-", "-", "-", "F", "-"]
s.track("bass", [("A", bass(k, progA, bl))] * 2 + [("B", bass(k, progB, bl)), ("A", bass(k, progA, bl))])
rest = [["."] * 8] * 4
lA = melody(k, [[7, "-", "-", "-", 6, "-", 4, "-"], [5, "-", "-", "-", "-", "-", 2, "-"], [4, "-", "-", "-", 2, "-", 4, "-"], [1, "-", "-", "-", "-", "-", ".", "."]])
lB = melody(k, [[5, "-", "-", "-", 7, "-", 8, "-"], [7, "-", "-", "-", 4, "-", "-", "-"], [6, "-", 5, "-", 4, "-", 3, "-"], [4, "-", "-", "-", "-", "-", "-", "-"]])
s.track("lead", [("rest", rest), ("A", lA), ("B", lB), ("A", lA)])
s.track("shaker", [("rest", drums(". . . . . . . . . . . . . . . .", 4)), ("A", drums(". . x . . . x . . . x . . x x .", 12))], steps_per_beat=4)
songs.append(s)

# ------------------------------------------------------------------ forge_anvils
# C harmonic minor, the forge: driving drums, anvil strikes, growling bass, brass stabs.
k = Key(60, "harmonic")
s = Song("forge_anvils", 126, seed=61, echo=(0.238, 0.2, 0.12))
s.instrument("bass", inst("saw", [0.003, 0.12, 0.5, 0.06], 0.3, lowpass=900, unison=2, detune=8, gate=0.7))
s.instrument("brass", inst("saw", [0.03, 0.15, 0.6, 0.15], 0.13, lowpass=2200, unison=2, detune=10, gate=0.85))
s.instrument("lead", inst("square", [0.01, 0.1, 0.7, 0.1], 0.14, duty=0.5, lowpass=2500, vibratoRate=6, vibratoDepth=0.15, gate=0.9))
s.instrument("kick", KICK)
s.instrument("snare", SNARE)
s.instrument("anvil", ANVIL)
s.instrument("hat", HAT)
progA = [0, 0, 5, 4]   # i i VI V
progB = [3, 3, 4, 4]   # iv iv V V
bl = ["R", "R", ".", "R", "O", ".", "R", "F"]
s.track("bass", [("A", bass(k, progA, bl))] * 2 + [("B", bass(k, progB, bl)), ("A", bass(k, progA, bl))] + [("A", bass(k, progA, bl))])
stab = [["R", ".", ".", "R", ".", ".", "R", "."]]
def stabs(prog):
    bars = []
    for d in prog:
        c = chord_token(k.triad(d, -1))
        bars.append([c, ".", ".", c, ".", ".", c, "."])
    return bars
s.track("brass", [("rest", [["."] * 8] * 4), ("A", stabs(progA)), ("B", stabs(progB)), ("A", stabs(progA)), ("A", stabs(progA))])
lA = melody(k, [[0, "-", 2, "-", 4, "-", 5, 4], [4, "-", "-", "-", 2, "-", 0, "-"], [5, "-", 4, "-", 2, "-", 4, "-"], [6, "-", "-", "-", 4, "-", "-", "-"]])
lB = melody(k, [[3, "-", 5, "-", 7, "-", 5, "-"], [8, "-", "-", "-", 7, "-", 5, "-"], [6, "-", 5, "-", 4, "-", 6, "-"], [7, "-", "-", "-", "-", "-", ".", "."]])
s.track("lead", [("rest", [["."] * 8] * 8), ("B", lB), ("A", lA), ("B", lB)])
s.track("kick", [("A", drums("X . . . X . . . X . . . X . X .", 20))], steps_per_beat=4)
s.track("snare", [("rest", drums(". . . . . . . . . . . . . . . .", 4)), ("A", drums(". . . . X . . . . . . . X . . x", 16))], steps_per_beat=4)
s.track("hat", [("A", drums("x . x . x . x . x . x . x . x x", 20))], steps_per_beat=4, gain=0.7)
s.track("anvil", [("A", drums("X . . . . . . . . . . . . . . . . . . . . . . . . . . . x . x .", 10))], steps_per_beat=4)
songs.append(s)

# ------------------------------------------------------------------ hollow_halls
# F# harmonic minor, the hollow citadel: organ chords, choir, timpani, a tolling bell.
k = Key(54, "harmonic")
s = Song("hollow_halls", 84, seed=71, echo=(0.357, 0.4, 0.3), tail=3.5, rate=16000)
s.instrument("organ", inst("square", [0.1, 0.3, 0.8, 0.8], 0.1, duty=0.5, lowpass=1200, unison=2, detune=5, gate=1.0))
s.instrument("choir", inst("saw", [0.5, 0.3, 0.7, 1.0], 0.1, lowpass=1000, unison=4, detune=16, vibratoRate=4.5, vibratoDepth=0.12, gate=1.0))
s.instrument("bass", inst("saw", [0.02, 0.4, 0.6, 0.4], 0.25, lowpass=500, gate=0.95))
s.instrument("bell", inst("sine", [0.001, 1.2, 0.0, 0.8], 0.3, drum=True, frequency=370, fmRatio=2.4, fmIndex=2.2, gate=0.5))
s.instrument("tom", inst("sine", [0.001, 0.4, 0.0, 0.2], 0.9, drum=True, frequency=80, frequencyEnd=52, gate=0.6))
prog = [0, 5, 1, 4, 0, 5, 3, 4, 3, 4, 0, 1, 4, 0]
s.track("organ", [("A", pad(k, prog, octave=0))], steps_per_beat=1)
s.track("bass", [("A", bass(k, prog, ["R", "-", "-", "-", "R", "-", "F", "-"], octave=-2))])
ch = melody(k, [["."] * 8] * 4 + [[7, "-", "-", "-", 6, "-", "-", "-"], [5, "-", "-", "-", 4, "-", "-", "-"], [3, "-", "-", "-", 4, "-", 5, "-"], [4, "-", "-", "-", "-", "-", "-", "-"],
                [5, "-", "-", "-", 6, "-", "-", "-"], [7, "-", "-", "-", 6, "-", "-", "-"], [4, "-", "-", "-", 2, "-", "-", "-"], [1, "-", "-", "-", "-", "-", "-", "-"],
                [6, "-", "-", "-", 5, "-", 4, "-"], [4, "-", "-", "-", "-", "-", "-", "-"]], octave=0)
s.track("choir", [("A", ch)])
s.track("bell", [("A", drums("X . . . . . . . . . . . . . . .", 14))], steps_per_beat=4)
s.track("tom", [("rest", drums(". . . . . . . . . . . . . . . .", 2)), ("A", drums(". . . . . . . . X . . . X . x .", 12))], steps_per_beat=4)
songs.append(s)

# ------------------------------------------------------------------ endless_music_1
# D minor, the endless dungeon: relentless sixteenth arpeggios, pumping bass, full drums.
k = Key(62, "minor")
s = Song("endless_music_1", 132, seed=81, echo=(0.341, 0.25, 0.15))
s.instrument("arp", inst("square", [0.002, 0.08, 0.3, 0.05], 0.12, duty=0.3, lowpass=3000, gate=0.6))
s.instrument("bass", inst("saw", [0.003, 0.1, 0.6, 0.05], 0.3, lowpass=800, unison=2, detune=10, gate=0.6))
s.instrument("pad", inst("saw", [0.4, 0.3, 0.6, 0.6], 0.08, lowpass=1500, unison=3, detune=14, gate=1.0))
s.instrument("lead", inst("saw", [0.01, 0.1, 0.7, 0.1], 0.12, lowpass=2600, vibratoRate=6, vibratoDepth=0.15, unison=2, detune=7, gate=0.9))
s.instrument("kick", KICK)
s.instrument("snare", SNARE)
s.instrument("hat", HAT)
progA = [0, 5, 6, 4]   # i VI VII v
progB = [3, 0, 6, 4]
ao = [0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 4, 3, 2, 1, 2, 1]
s.track("arp", [("A", arp(k, progA, ao))] * 2 + [("B", arp(k, progB, ao)), ("A", arp(k, progA, ao)), ("B", arp(k, progB, ao))], steps_per_beat=4)
bl = ["R", "R", "O", "R", "R", "R", "O", "R"]
s.track("bass", [("A", bass(k, progA, bl))] * 2 + [("B", bass(k, progB, bl)), ("A", bass(k, progA, bl)), ("B", bass(k, progB, bl))])
s.track("pad", [("A", pad(k, progA))] * 2 + [("B", pad(k, progB)), ("A", pad(k, progA)), ("B", pad(k, progB))], steps_per_beat=1)
lA = melody(k, [[4, "-", "-", 5, 4, "-", 2, "-"], [2, "-", "-", 3, 2, "-", 0, "-"], [1, "-", 2, "-", 3, "-", 4, "-"], [1, "-", "-", "-", "-", "-", ".", "."]])
lB = melody(k, [[5, "-", 4, "-", 3, "-", 2, "-"], [4, "-", "-", "-", 0, "-", "-", "-"], [6, "-", 5, "-", 4, "-", 6, "-"], [4, "-", "-", "-", 5, "-", 6, "-"]])
s.track("lead", [("rest", [["."] * 8] * 4), ("A", lA), ("B", lB), ("A", lA), ("B", lB)])
s.track("kick", [("A", drums("X . . . X . . . X . . . X . . x", 20))], steps_per_beat=4)
s.track("snare", [("A", drums(". . . . X . . . . . . . X . . .", 20))], steps_per_beat=4)
s.track("hat", [("A", drums("x . X . x . X . x . X . x . X x", 20))], steps_per_beat=4, gain=0.8)
songs.append(s)

# ------------------------------------------------------------------ cellar_drips
# A minor, deeper in the cellars: a slow music-box figure, drips and a creeping bass.
k = Key(57, "minor")
s = Song("cellar_drips", 88, seed=33, echo=(0.341, 0.4, 0.3), tail=3.0, rate=16000)
s.instrument("box", inst("sine", [0.001, 0.3, 0.0, 0.25], 0.28, fmRatio=5.0, fmIndex=0.8, gate=0.5))
s.instrument("bass", inst("triangle", [0.01, 0.3, 0.5, 0.2], 0.5, gate=0.9))
s.instrument("drip", inst("sine", [0.001, 0.07, 0.0, 0.05], 0.25, fmRatio=1.5, fmIndex=2.5, gate=0.3))
s.instrument("pad", inst("triangle", [0.6, 0.4, 0.6, 0.8], 0.16, unison=2, detune=9, lowpass=1400, gate=1.0))
s.instrument("tom", TOM)
prog = [0, 3, 0, 4, 5, 3, 1, 4, 0, 3, 4, 0]   # i iv i v VI iv ii v i iv v i
s.track("pad", [("A", pad(k, prog))], steps_per_beat=1)
s.track("bass", [("A", bass(k, prog, ["R", "-", ".", "R", "F", "-", ".", "."]))])
s.track("box", [("A", motif(k, prog, [[0, ".", 2, ".", 4, ".", 7, 4], [2, ".", 4, ".", 6, 4, 2, "."]], octave=1))])
s.track("drip", [("A", motif(k, prog, [[".", ".", ".", ".", ".", ".", 9, ".", ".", ".", ".", ".", ".", ".", ".", "."],
                                      [".", ".", 11, ".", ".", ".", ".", ".", ".", ".", ".", 7, ".", ".", ".", "."]], octave=1))], steps_per_beat=4)
s.track("tom", [("A", drums("X . . . . . . . . . . . x . . .", 12))], steps_per_beat=4, gain=0.6)
songs.append(s)

# ------------------------------------------------------------------ mire_lament
# D dorian, a lament over the marsh: a slow reed melody above a swaying bass.
k = Key(62, "dorian")
s = Song("mire_lament", 72, seed=43, echo=(0.417, 0.45, 0.35), tail=3.5, rate=16000)
s.instrument("reed", inst("square", [0.1, 0.2, 0.7, 0.4], 0.13, duty=0.25, lowpass=1500, vibratoRate=4.5, vibratoDepth=0.25, gate=0.95))
s.instrument("pad", inst("saw", [0.8, 0.5, 0.7, 1.2], 0.1, lowpass=800, unison=3, detune=16, gate=1.0))
s.instrument("bass", inst("sine", [0.05, 0.4, 0.6, 0.4], 0.5, gate=0.95))
s.instrument("harp", inst("triangle", [0.002, 0.4, 0.0, 0.3], 0.2, gate=0.5))
prog = [0, 6, 3, 0, 0, 6, 4, 4, 3, 0, 6, 0]
s.track("pad", [("A", pad(k, prog))], steps_per_beat=1)
s.track("bass", [("A", bass(k, prog, ["R", "-", "-", "-", "F", "-", "-", "-"]))])
s.track("harp", [("A", arp(k, prog, [0, ".", 2, ".", 4, ".", 2, "."]))])
reed = melody(k, [[4, "-", "-", "-", 3, "-", 2, "-"], [1, "-", "-", "-", "-", "-", ".", "."], [3, "-", "-", 2, 1, "-", 0, "-"], [2, "-", "-", "-", "-", "-", ".", "."],
                  [4, "-", "-", "-", 5, "-", 6, "-"], [7, "-", "-", "-", 6, "-", 5, "-"], [4, "-", "-", "-", 3, "-", 4, "-"], [5, "-", "-", "-", "-", "-", ".", "."],
                  [3, "-", 4, "-", 5, "-", 3, "-"], [2, "-", "-", "-", 0, "-", "-", "-"], [1, "-", "-", "-", -1, "-", "-", "-"], [0, "-", "-", "-", "-", "-", ".", "."]], octave=0)
s.track("reed", [("A", reed)])
songs.append(s)

# ------------------------------------------------------------------ peaks_echo
# B minor pentatonic, high and empty: sparse bells answering themselves, a cold shimmer.
k = Key(59, "minor")
s = Song("peaks_echo", 80, seed=53, echo=(0.563, 0.55, 0.45), tail=4.0)
s.instrument("bells", inst("sine", [0.001, 0.8, 0.0, 0.8], 0.3, fmRatio=3.5, fmIndex=1.4, gate=0.4))
s.instrument("shimmer", inst("saw", [1.0, 0.5, 0.6, 1.5], 0.08, lowpass=2500, highpass=600, unison=4, detune=20, gate=1.0))
s.instrument("bass", inst("sine", [0.1, 0.5, 0.6, 0.8], 0.45, gate=1.0))
prog = [0, 5, 2, 6, 0, 5, 3, 4, 0, 2, 6, 0]
s.track("shimmer", [("A", pad(k, prog, octave=0))], steps_per_beat=1)
s.track("bass", [("A", bass(k, prog, ["R", "-", "-", "-", "-", "-", "-", "-"]))])
bells = melody(k, [[7, ".", ".", ".", 4, ".", ".", "."], [".", ".", 9, ".", ".", ".", 7, "."], [".", ".", ".", ".", 4, ".", 2, "."], [0, ".", ".", ".", ".", ".", ".", "."],
                   [7, ".", ".", ".", 9, ".", ".", "."], [".", ".", 11, ".", ".", ".", 9, "."], [7, ".", ".", ".", 6, ".", 4, "."], [".", ".", ".", ".", ".", ".", ".", "."],
                   [4, ".", 7, ".", 9, ".", ".", "."], [7, ".", ".", ".", 4, ".", ".", "."], [2, ".", ".", ".", 1, ".", ".", "."], [0, ".", ".", ".", ".", ".", ".", "."]], octave=1)
s.track("bells", [("A", bells)])
songs.append(s)

# ------------------------------------------------------------------ forge_bellows
# C minor, the bellows breathe: a heavy half-time groove, bass ostinato, low brass swells.
k = Key(60, "minor")
s = Song("forge_bellows", 100, seed=63, echo=(0.3, 0.25, 0.15), rate=16000)
s.instrument("bass", inst("saw", [0.003, 0.15, 0.5, 0.08], 0.3, lowpass=650, unison=2, detune=8, gate=0.8))
s.instrument("brass", inst("saw", [0.25, 0.3, 0.7, 0.4], 0.12, lowpass=1400, unison=3, detune=10, gate=1.0))
s.instrument("lead", inst("square", [0.02, 0.1, 0.7, 0.15], 0.13, duty=0.45, lowpass=2000, vibratoRate=5.5, vibratoDepth=0.15, gate=0.9))
s.instrument("kick", KICK)
s.instrument("snare", SNARE)
s.instrument("anvil", ANVIL)
progA = [0, 0, 5, 6]
progB = [3, 3, 4, 4]
bl = ["R", ".", "R", "R", "F", ".", "T", "."]
s.track("bass", [("A", bass(k, progA, bl))] * 2 + [("B", bass(k, progB, bl)), ("A", bass(k, progA, bl))])
s.track("brass", [("A", pad(k, progA, octave=-1))] * 2 + [("B", pad(k, progB, octave=-1)), ("A", pad(k, progA, octave=-1))], steps_per_beat=1)
lA = melody(k, [[4, "-", "-", "-", 3, "-", 2, 3], [4, "-", "-", "-", 0, "-", "-", "-"], [5, "-", "-", 4, 3, "-", 2, "-"], [1, "-", "-", "-", "-", "-", ".", "."]])
lB = melody(k, [[3, "-", "-", 4, 5, "-", 7, "-"], [5, "-", "-", "-", 3, "-", "-", "-"], [4, "-", 5, "-", 6, "-", 4, "-"], [6, "-", "-", "-", 7, "-", "-", "-"]])
s.track("lead", [("rest", [["."] * 8] * 4), ("A", lA), ("B", lB), ("A", lA)])
s.track("kick", [("A", drums("X . . . . . . . X . X . . . . .", 16))], steps_per_beat=4)
s.track("snare", [("A", drums(". . . . . . . . . . . . X . . .", 16))], steps_per_beat=4)
s.track("anvil", [("A", drums(". . . . . . X . . . . . . . . . . . . . . . . . . . . . . . X .", 8))], steps_per_beat=4)
songs.append(s)

# ------------------------------------------------------------------ hollow_choir
# F# minor, the choir of the hollow king: voices alone, then bell and drum join.
k = Key(54, "harmonic")
s = Song("hollow_choir", 76, seed=73, echo=(0.395, 0.45, 0.35), tail=4.0, rate=16000)
s.instrument("choir", inst("saw", [0.6, 0.3, 0.7, 1.0], 0.09, lowpass=1100, unison=4, detune=18, vibratoRate=4.5, vibratoDepth=0.15, gate=1.0))
s.instrument("voice", inst("triangle", [0.2, 0.3, 0.7, 0.6], 0.3, vibratoRate=5, vibratoDepth=0.25, lowpass=2000, gate=0.95))
s.instrument("bass", inst("saw", [0.05, 0.4, 0.6, 0.5], 0.22, lowpass=450, gate=1.0))
s.instrument("bell", inst("sine", [0.001, 1.5, 0.0, 1.0], 0.3, drum=True, frequency=185, fmRatio=2.4, fmIndex=2.5, gate=0.5))
s.instrument("tom", inst("sine", [0.001, 0.4, 0.0, 0.2], 0.9, drum=True, frequency=75, frequencyEnd=50, gate=0.6))
prog = [0, 3, 4, 0, 5, 3, 4, 4, 0, 3, 1, 4]
s.track("choir", [("A", pad(k, prog, octave=0))], steps_per_beat=1)
s.track("bass", [("rest", [["."] * 8] * 4), ("A", bass(k, prog[4:], ["R", "-", "-", "-", "-", "-", "-", "-"]))])
v = melody(k, [[4, "-", "-", "-", 5, "-", 4, "-"], [3, "-", "-", "-", 2, "-", "-", "-"], [1, "-", "-", "-", 2, "-", 3, "-"], [4, "-", "-", "-", "-", "-", ".", "."],
               [5, "-", "-", "-", 6, "-", 7, "-"], [8, "-", "-", "-", 7, "-", 5, "-"], [6, "-", "-", "-", 5, "-", 4, "-"], [4, "-", "-", "-", "-", "-", ".", "."],
               [4, "-", 5, "-", 6, "-", 4, "-"], [5, "-", "-", "-", 3, "-", "-", "-"], [1, "-", "-", "-", 2, "-", 3, "-"], [0, "-", "-", "-", "-", "-", ".", "."]], octave=0)
s.track("voice", [("A", v)])
s.track("bell", [("rest", drums(". . . . . . . . . . . . . . . .", 4)), ("A", drums("X . . . . . . . . . . . . . . .", 8))], steps_per_beat=4)
s.track("tom", [("rest", drums(". . . . . . . . . . . . . . . .", 4)), ("A", drums("X . . . . . . . X . . . . . x .", 8))], steps_per_beat=4)
songs.append(s)

for song in songs:
    song.write(OUT)
print(len(songs), "songs")
