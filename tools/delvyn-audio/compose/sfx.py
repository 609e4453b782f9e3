"""Drafts assets/audio/sfx.json, the recipes of every sound effect, from compact helpers
(bells, thumps, hisses, swishes). Run it after editing; the JSON is what the build reads."""
import json
import os
from collections import OrderedDict

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../..")

def L(wave, freq=None, **kw):
    d = OrderedDict(wave=wave)
    if freq is not None: d["frequency"] = freq
    for k, v in kw.items():
        d[k] = v
    return d

def S(duration, layers, variants=2, gain=0.8, seed=1, exact=False, pv=None):
    d = OrderedDict(duration=duration, gain=gain, variants=variants)
    if exact: d["exact"] = True
    if pv is not None: d["pitchVariance"] = pv
    d["seed"] = seed
    d["layers"] = layers
    return d

def noise(**kw): return L("noise", **kw)

def bell(freq, length, ratio=3.5, index=2.0, gain=1.0, **kw):
    return L("sine", freq, fmRatio=ratio, fmIndex=index, adsr=[0.002, length * 0.6, 0.0, length * 0.4], gain=gain, length=length, **kw)

def thump(f0, f1, length, gain=1.0, **kw):
    return L("sine", f0, frequencyEnd=f1, adsr=[0.002, length * 0.7, 0.0, length * 0.3], gain=gain, length=length, **kw)

def hiss(length, lp=None, hp=None, gain=1.0, a=0.002, **kw):
    d = noise(adsr=[a, length * 0.6, 0.0, length * 0.4], gain=gain, length=length, **kw)
    if lp: d["lowpass"] = lp
    if hp: d["highpass"] = hp
    return d

def swish(length, lp0, lp1, hp=600, gain=1.0, a=0.3, **kw):
    return noise(adsr=[length * a, length * 0.3, 0.4, length * 0.3], lowpass=lp0, lowpassEnd=lp1, highpass=hp, gain=gain, length=length, **kw)

sounds = OrderedDict()
seed = [100]
def add(name, sound):
    seed[0] += 7
    sound["seed"] = seed[0]
    sounds[name] = sound

# ---- interface
add("Generic_Button", S(0.12, [
    L("square", 1250, frequencyEnd=800, duty=0.3, adsr=[0.001, 0.05, 0.0, 0.03], lowpass=5000, gain=0.5),
    hiss(0.03, hp=3000, gain=0.5)], variants=3, gain=0.6))
add("Paper_Slide_Down", S(0.4, [swish(0.38, 3500, 900, hp=700, gain=1.0), hiss(0.05, lp=1200, gain=0.4, start=0.3)], variants=2, exact=True, gain=0.55))
add("Paper_Slide_Up", S(0.4, [swish(0.38, 900, 3800, hp=700, gain=1.0)], variants=2, exact=True, gain=0.55))
add("Paper_Slide_Down_Fast", S(0.2, [swish(0.19, 4000, 1200, hp=800, a=0.2)], variants=2, gain=0.5))
add("Paper_Slide_Up_Fast", S(0.2, [swish(0.19, 1200, 4500, hp=800, a=0.2)], variants=2, gain=0.5))
add("Page_Flip", S(0.3, [
    noise(adsr=[0.01, 0.05, 0.0, 0.03], highpass=1500, lowpass=6000, length=0.09, repeat=2, every=0.1, gainStep=0.7),
    thump(200, 120, 0.06, gain=0.3, start=0.08)], variants=3, gain=0.55))
add("Card_Flip1", S(0.14, [
    noise(adsr=[0.001, 0.03, 0.0, 0.02], highpass=2200, lowpass=8000, length=0.05),
    noise(adsr=[0.015, 0.04, 0.0, 0.03], highpass=900, lowpass=3000, gain=0.5, start=0.03, length=0.08),
    thump(700, 300, 0.03, gain=0.3)], variants=3, gain=0.6))
add("Card_Flip2", S(0.18, [
    swish(0.1, 2000, 5000, hp=1200, gain=0.6, a=0.4),
    noise(adsr=[0.001, 0.025, 0.0, 0.02], highpass=2500, length=0.04, start=0.09),
    thump(500, 250, 0.03, gain=0.3, start=0.09)], variants=3, gain=0.6))
add("Card_Place", S(0.16, [
    thump(190, 90, 0.09, gain=0.8),
    hiss(0.05, lp=1800, hp=300, gain=0.6)], variants=3, gain=0.55))

# ---- town buildings
add("Door_Open", S(0.7, [
    L("saw", 95, frequencyEnd=150, adsr=[0.05, 0.2, 0.6, 0.15], lowpass=900, vibratoRate=11, vibratoDepth=0.8, gain=0.5, length=0.5),
    L("saw", 190, frequencyEnd=260, adsr=[0.08, 0.2, 0.4, 0.15], lowpass=1400, highpass=300, vibratoRate=7, vibratoDepth=0.5, gain=0.25, length=0.45, start=0.05),
    thump(120, 60, 0.15, gain=0.6, start=0.5),
    hiss(0.03, hp=2500, gain=0.4, start=0.02)], variants=2, gain=0.6))
add("Door_Close", S(0.4, [
    thump(130, 50, 0.25, gain=1.0),
    hiss(0.12, lp=700, gain=0.7),
    hiss(0.025, hp=3000, gain=0.5, start=0.14),
    L("square", 1800, duty=0.2, adsr=[0.001, 0.02, 0.0, 0.01], gain=0.15, length=0.03, start=0.14)], variants=2, gain=0.7))
add("Travel_Enter", S(0.8, [
    bell(1320, 0.45, ratio=3.5, index=1.6, repeat=3, every=0.09, pitchStep=2, gainStep=0.85),
    hiss(0.08, hp=1200, lp=4000, gain=0.3)], variants=2, gain=0.6))
add("Town_Portal", S(1.0, [
    L("sine", 300, frequencyEnd=900, adsr=[0.3, 0.3, 0.5, 0.35], vibratoRate=5, vibratoDepth=0.3, gain=0.5, length=0.95),
    L("triangle", 660, adsr=[0.005, 0.12, 0.0, 0.06], gain=0.35, length=0.18, repeat=6, every=0.08, pitchStep=3, start=0.1),
    swish(0.9, 500, 4000, hp=2500, gain=0.25, a=0.5)], variants=2, gain=0.6))
add("Portal_Transition", S(1.6, [
    swish(1.5, 300, 5000, hp=150, gain=1.0, a=0.55),
    L("sine", 70, frequencyEnd=320, adsr=[0.6, 0.4, 0.6, 0.5], gain=0.7, length=1.5),
    L("triangle", 880, adsr=[0.005, 0.15, 0.0, 0.08], gain=0.25, length=0.22, repeat=8, every=0.1, pitchStep=2, start=0.5)], variants=2, gain=0.65))
add("Portal_Cards", S(0.25, [
    L("triangle", 880, adsr=[0.002, 0.12, 0.0, 0.08], gain=0.7, length=0.2),
    L("sine", 1760, adsr=[0.002, 0.06, 0.0, 0.04], gain=0.25, length=0.1)], variants=3, gain=0.5))
add("Blacksmith_Open", S(1.0, [
    bell(880, 0.9, ratio=2.76, index=3.0, gain=0.9),
    bell(1320, 0.5, ratio=1.41, index=1.5, gain=0.3),
    hiss(0.05, hp=2000, gain=0.6),
    thump(110, 60, 0.15, gain=0.5)], variants=2, gain=0.6))
add("Blacksmith_Upgrade", S(1.2, [
    bell(880, 0.5, ratio=2.76, index=3.0, repeat=3, every=0.2, pitchStep=2, gainStep=1.1),
    hiss(0.04, hp=2500, gain=0.5, repeat=3, every=0.2),
    L("triangle", 1760, adsr=[0.002, 0.1, 0.0, 0.05], gain=0.25, length=0.15, repeat=6, every=0.06, pitchStep=2, start=0.6)], variants=2, gain=0.65))
add("Open_Training", S(0.7, [
    thump(160, 70, 0.12, gain=0.8),
    hiss(0.06, lp=1500, gain=0.6),
    L("saw", 220, adsr=[0.03, 0.1, 0.7, 0.15], lowpass=1300, vibratoRate=5, vibratoDepth=0.15, gain=0.4, length=0.45, start=0.15)], variants=2, gain=0.6))
add("Upgrade_Training", S(1.1, [
    L("saw", 262, adsr=[0.02, 0.08, 0.7, 0.12], lowpass=1800, gain=0.35, length=0.2),
    L("saw", 330, adsr=[0.02, 0.08, 0.7, 0.12], lowpass=1800, gain=0.35, length=0.2, start=0.14),
    L("saw", 392, adsr=[0.02, 0.08, 0.7, 0.12], lowpass=1800, gain=0.35, length=0.2, start=0.28),
    L("saw", 523, adsr=[0.02, 0.15, 0.6, 0.3], lowpass=2200, vibratoRate=5, vibratoDepth=0.15, gain=0.45, length=0.65, start=0.42),
    thump(150, 60, 0.15, gain=0.5, start=0.42)], variants=2, gain=0.6))
add("Vozur_Open", S(0.8, [
    noise(frequency=35, adsr=[0.02, 0.2, 0.5, 0.2], lowpass=1800, highpass=200, gain=0.7, length=0.5),
    bell(1568, 0.4, ratio=3.0, index=1.2, gain=0.45, start=0.3),
    bell(2093, 0.35, ratio=3.0, index=1.2, gain=0.3, start=0.4)], variants=2, gain=0.55))
add("Vozur_Upgrade", S(1.0, [
    bell(2200, 0.12, ratio=1.41, index=1.5, gain=0.5, repeat=6, every=0.06, pitchStep=-1, gainStep=0.9),
    bell(1047, 0.6, ratio=3.0, index=1.4, gain=0.55, start=0.4),
    bell(1568, 0.5, ratio=3.0, index=1.4, gain=0.4, start=0.5)], variants=2, gain=0.6))

# ---- loot and money
add("Bag_Open", S(0.45, [
    noise(adsr=[0.02, 0.08, 0.2, 0.06], highpass=600, lowpass=2500, gain=0.7, length=0.14, repeat=2, every=0.13, gainStep=0.8),
    thump(140, 80, 0.08, gain=0.5, start=0.25),
    bell(2400, 0.1, ratio=1.41, index=1.2, gain=0.15, start=0.3)], variants=2, gain=0.55))
add("Treasure", S(0.9, [
    L("triangle", 1047, adsr=[0.002, 0.1, 0.0, 0.1], gain=0.5, length=0.2, repeat=6, every=0.06, pitchStep=2),
    bell(2093, 0.5, ratio=3.0, index=1.0, gain=0.4, start=0.36),
    bell(2637, 0.45, ratio=3.0, index=1.0, gain=0.3, start=0.42)], variants=2, gain=0.6))
add("Coins_Clink", S(0.45, [
    bell(2200, 0.12, ratio=1.41, index=1.5, gain=0.6, repeat=4, every=0.07, pitchStep=-1, gainStep=0.8),
    bell(3100, 0.08, ratio=1.41, index=1.0, gain=0.3, repeat=3, every=0.09, start=0.035)], variants=3, gain=0.55))
add("Equip_Armor", S(0.5, [
    hiss(0.1, lp=2500, hp=200, gain=0.7),
    bell(600, 0.35, ratio=1.73, index=2.5, gain=0.5, start=0.02),
    bell(950, 0.25, ratio=1.41, index=2.0, gain=0.3, start=0.1),
    thump(120, 70, 0.1, gain=0.5)], variants=2, gain=0.6))
add("Equip_Weapon", S(0.55, [
    swish(0.2, 2500, 7000, hp=3000, gain=0.7, a=0.5),
    bell(2500, 0.4, ratio=1.51, index=1.2, gain=0.45, start=0.15),
    bell(3750, 0.3, ratio=1.51, index=0.8, gain=0.2, start=0.16)], variants=2, gain=0.6))

# ---- potions
add("Potion_Enter", S(0.45, [
    bell(1800, 0.2, ratio=2.0, index=0.8, gain=0.5),
    bell(2400, 0.15, ratio=2.0, index=0.8, gain=0.3, start=0.08),
    L("sine", 400, frequencyEnd=1000, adsr=[0.001, 0.03, 0.0, 0.02], gain=0.5, length=0.05, start=0.25)], variants=2, gain=0.55))
add("UsePotion", S(0.65, [
    L("sine", 320, vibratoRate=11, vibratoDepth=2.5, adsr=[0.02, 0.2, 0.5, 0.15], lowpass=1000, gain=0.6, length=0.5),
    L("sine", 500, frequencyEnd=950, adsr=[0.002, 0.03, 0.0, 0.02], gain=0.35, length=0.05, repeat=4, every=0.12, pitchStep=1, start=0.05)], variants=2, gain=0.6))
add("Berserker", S(0.8, [
    L("saw", 82, vibratoRate=18, vibratoDepth=0.7, adsr=[0.05, 0.2, 0.7, 0.25], lowpass=700, gain=0.7, length=0.7, unison=3, detune=15),
    thump(120, 45, 0.3, gain=0.9),
    hiss(0.2, lp=900, gain=0.4, a=0.05)], variants=2, gain=0.65))
add("Endurance", S(1.0, [
    L("triangle", 220, adsr=[0.25, 0.2, 0.7, 0.35], gain=0.5, length=0.95),
    L("triangle", 277, adsr=[0.3, 0.2, 0.7, 0.35], gain=0.4, length=0.9, start=0.05),
    L("triangle", 330, adsr=[0.35, 0.2, 0.7, 0.35], gain=0.4, length=0.85, start=0.1),
    thump(90, 50, 0.2, gain=0.4)], variants=2, gain=0.6))
add("Barrier", S(0.9, [
    L("square", 150, duty=0.4, adsr=[0.05, 0.2, 0.6, 0.3], lowpass=700, vibratoRate=8, vibratoDepth=0.1, gain=0.45, length=0.85),
    bell(1200, 0.7, ratio=2.0, index=1.0, gain=0.35, start=0.03),
    swish(0.4, 800, 4000, hp=1500, gain=0.3)], variants=2, gain=0.6))
add("Clairvoyance", S(1.1, [
    L("sine", 1200, vibratoRate=6, vibratoDepth=0.3, adsr=[0.15, 0.3, 0.5, 0.4], gain=0.5, length=1.0, unison=2, detune=8),
    L("sine", 1800, vibratoRate=5, vibratoDepth=0.2, adsr=[0.3, 0.3, 0.4, 0.4], gain=0.3, length=0.9, start=0.1),
    L("triangle", 2400, adsr=[0.002, 0.1, 0.0, 0.1], gain=0.2, length=0.2, repeat=4, every=0.15, pitchStep=-2, start=0.2)], variants=2, gain=0.55))
add("Swiftness", S(0.45, [
    swish(0.4, 1500, 7000, hp=1000, gain=0.8, a=0.4),
    L("sine", 600, frequencyEnd=1900, adsr=[0.02, 0.2, 0.3, 0.1], gain=0.35, length=0.3)], variants=2, gain=0.55))
add("Recovery", S(0.8, [
    L("triangle", 660, adsr=[0.003, 0.15, 0.0, 0.1], gain=0.55, length=0.25, repeat=4, every=0.09, pitchStep=5),
    L("sine", 1320, adsr=[0.2, 0.2, 0.4, 0.3], gain=0.25, length=0.7, start=0.1)], variants=2, gain=0.55))
add("Fortune", S(0.9, [
    bell(1568, 0.3, ratio=3.0, index=1.2, gain=0.5, repeat=5, every=0.08, pitchStep=4, gainStep=0.9),
    bell(2200, 0.12, ratio=1.41, index=1.5, gain=0.3, repeat=4, every=0.1, pitchStep=-1, start=0.05)], variants=2, gain=0.55))
add("Potion_Buy", S(0.7, [
    bell(1800, 0.25, ratio=2.0, index=0.8, gain=0.5),
    bell(2200, 0.12, ratio=1.41, index=1.5, gain=0.4, repeat=3, every=0.07, pitchStep=-1, start=0.15),
    bell(1319, 0.35, ratio=3.0, index=1.0, gain=0.35, start=0.35)], variants=2, gain=0.55))
add("Trinket_Purchase", S(1.0, [
    L("triangle", 784, adsr=[0.003, 0.15, 0.0, 0.1], gain=0.45, length=0.25, repeat=5, every=0.08, pitchStep=4),
    bell(1568, 0.6, ratio=3.0, index=1.2, gain=0.4, start=0.4),
    swish(0.5, 2000, 6000, hp=3000, gain=0.2, start=0.3)], variants=2, gain=0.6))
add("Buy_Rune", S(1.0, [
    L("sine", 330, fmRatio=1.5, fmIndex=1.0, adsr=[0.15, 0.3, 0.5, 0.4], gain=0.5, length=0.9, vibratoRate=4, vibratoDepth=0.2),
    bell(990, 0.6, ratio=3.0, index=1.0, gain=0.45, start=0.2),
    bell(1485, 0.5, ratio=3.0, index=1.0, gain=0.3, start=0.3)], variants=2, gain=0.6))
add("Quest_Coins", S(0.9, [
    bell(2200, 0.12, ratio=1.41, index=1.5, gain=0.5, repeat=8, every=0.06, pitchStep=-0.5, gainStep=0.92),
    bell(2900, 0.1, ratio=1.41, index=1.2, gain=0.35, repeat=7, every=0.065, pitchStep=0.5, start=0.03),
    bell(1047, 0.4, ratio=3.0, index=1.0, gain=0.3, start=0.45)], variants=2, gain=0.55))
add("Quest_Gems", S(0.9, [
    bell(2093, 0.3, ratio=3.0, index=0.8, gain=0.5, repeat=5, every=0.07, pitchStep=3, gainStep=0.9),
    L("sine", 4186, adsr=[0.002, 0.08, 0.0, 0.05], gain=0.15, length=0.12, repeat=5, every=0.09, start=0.03),
    swish(0.6, 3000, 7000, hp=4000, gain=0.15)], variants=2, gain=0.55))

# ---- combat
add("Block", S(0.4, [
    hiss(0.08, lp=1500, gain=0.8),
    bell(500, 0.3, ratio=1.4, index=2.5, gain=0.6),
    thump(140, 70, 0.1, gain=0.6)], variants=3, gain=0.65))
add("Miss_Sound", S(0.3, [swish(0.26, 4000, 1500, hp=800, gain=1.0, a=0.35)], variants=3, gain=0.5))
add("Rest", S(1.1, [
    L("triangle", 262, adsr=[0.25, 0.3, 0.6, 0.4], gain=0.4, length=1.0),
    L("triangle", 330, adsr=[0.3, 0.3, 0.6, 0.4], gain=0.35, length=0.95, start=0.05),
    L("triangle", 392, adsr=[0.35, 0.3, 0.6, 0.4], gain=0.35, length=0.9, start=0.1),
    noise(frequency=60, adsr=[0.1, 0.3, 0.5, 0.3], highpass=2500, gain=0.2, length=1.0)], variants=2, gain=0.55))
add("Defeated", S(1.8, [
    L("square", 392, duty=0.5, adsr=[0.01, 0.15, 0.5, 0.12], lowpass=1400, gain=0.4, length=0.3, repeat=3, every=0.28, pitchStep=-2),
    L("square", 262, duty=0.5, adsr=[0.01, 0.3, 0.5, 0.5], lowpass=1200, vibratoRate=5, vibratoDepth=0.2, gain=0.45, length=0.9, start=0.84),
    L("sine", 65, adsr=[0.2, 0.5, 0.5, 0.6], gain=0.5, length=1.6)], variants=2, gain=0.6))
add("Zone_Complete", S(1.8, [
    L("square", 523, duty=0.35, adsr=[0.01, 0.08, 0.6, 0.08], lowpass=2500, gain=0.35, length=0.14),
    L("square", 659, duty=0.35, adsr=[0.01, 0.08, 0.6, 0.08], lowpass=2500, gain=0.35, length=0.14, start=0.13),
    L("square", 784, duty=0.35, adsr=[0.01, 0.08, 0.6, 0.08], lowpass=2500, gain=0.35, length=0.14, start=0.26),
    L("saw", 523, adsr=[0.02, 0.3, 0.6, 0.5], lowpass=2600, vibratoRate=5, vibratoDepth=0.12, gain=0.3, length=1.3, start=0.39),
    L("saw", 659, adsr=[0.02, 0.3, 0.6, 0.5], lowpass=2600, vibratoRate=5, vibratoDepth=0.12, gain=0.28, length=1.3, start=0.39),
    L("saw", 1047, adsr=[0.02, 0.3, 0.6, 0.5], lowpass=2600, vibratoRate=5, vibratoDepth=0.12, gain=0.25, length=1.3, start=0.39),
    thump(130, 50, 0.3, gain=0.5, start=0.39)], variants=2, gain=0.65))
add("Zone_Flee", S(1.0, [
    thump(140, 80, 0.08, gain=0.6, repeat=5, every=0.11, gainStep=0.8),
    hiss(0.05, lp=1200, gain=0.4, repeat=5, every=0.11),
    swish(0.5, 3000, 800, hp=500, gain=0.5, start=0.45)], variants=2, gain=0.6))

# ---- weapon hits (matched by family name)
add("Sword", S(0.4, [
    swish(0.12, 3000, 7000, hp=2000, gain=0.7, a=0.5),
    bell(1800, 0.28, ratio=1.51, index=1.5, gain=0.45, start=0.08),
    hiss(0.04, hp=1500, gain=0.6, start=0.08)], variants=3, gain=0.65))
add("Axe", S(0.4, [
    swish(0.1, 1500, 3500, hp=500, gain=0.6, a=0.6),
    thump(160, 55, 0.22, gain=0.9, start=0.08),
    hiss(0.1, lp=2500, gain=0.8, start=0.08)], variants=3, gain=0.7))
add("Dagger", S(0.3, [
    hiss(0.05, hp=3000, gain=0.8, repeat=2, every=0.08),
    thump(260, 120, 0.05, gain=0.4, repeat=2, every=0.08)], variants=3, gain=0.6))
add("Arrow", S(0.45, [
    L("triangle", 180, frequencyEnd=140, adsr=[0.001, 0.12, 0.0, 0.06], gain=0.6, length=0.18),
    swish(0.18, 3000, 7000, hp=3500, gain=0.5, a=0.3, start=0.03),
    thump(220, 90, 0.06, gain=0.6, start=0.22),
    hiss(0.04, lp=3000, gain=0.5, start=0.22)], variants=3, gain=0.6))
add("Blunt", S(0.35, [
    thump(110, 40, 0.25, gain=1.0),
    hiss(0.1, lp=800, gain=0.9),
    hiss(0.02, hp=2000, gain=0.3)], variants=3, gain=0.7))

# ---- statuses (matched by type name)
add("Fire", S(0.7, [
    swish(0.6, 600, 3500, hp=150, gain=0.9, a=0.2),
    noise(frequency=120, adsr=[0.05, 0.3, 0.4, 0.2], highpass=2000, gain=0.35, length=0.6)], variants=2, gain=0.6))
add("Ice", S(0.6, [
    bell(3000, 0.2, ratio=2.3, index=2.0, gain=0.5, repeat=4, every=0.05, pitchStep=-2, gainStep=0.85),
    hiss(0.3, hp=5000, gain=0.4),
    L("sine", 1500, frequencyEnd=600, adsr=[0.01, 0.3, 0.0, 0.1], gain=0.2, length=0.4)], variants=2, gain=0.55))
add("Stun", S(0.7, [
    thump(320, 150, 0.1, gain=0.7),
    L("sine", 1500, vibratoRate=14, vibratoDepth=2.0, adsr=[0.02, 0.2, 0.5, 0.2], gain=0.35, length=0.55, start=0.08),
    L("sine", 1900, vibratoRate=12, vibratoDepth=2.0, adsr=[0.02, 0.2, 0.5, 0.2], gain=0.25, length=0.5, start=0.12)], variants=2, gain=0.55))
add("Shock", S(0.5, [
    L("square", 110, fmRatio=7.1, fmIndex=6.0, adsr=[0.002, 0.2, 0.3, 0.15], highpass=400, lowpass=5000, gain=0.5, length=0.45),
    noise(frequency=900, adsr=[0.002, 0.15, 0.2, 0.1], highpass=800, gain=0.45, length=0.35)], variants=2, gain=0.55))
add("Poison", S(0.7, [
    L("sine", 380, frequencyEnd=720, adsr=[0.005, 0.04, 0.0, 0.03], lowpass=1500, gain=0.5, length=0.07, repeat=5, every=0.1, pitchStep=-1),
    hiss(0.5, lp=700, gain=0.35, a=0.1)], variants=2, gain=0.55))

# ---- runes (matched by rune name)
add("Regeneration", S(0.9, [
    L("triangle", 523, adsr=[0.01, 0.15, 0.2, 0.15], gain=0.45, length=0.3, repeat=3, every=0.12, pitchStep=4),
    L("sine", 262, adsr=[0.2, 0.3, 0.5, 0.3], gain=0.35, length=0.8)], variants=2, gain=0.55))
add("Re_Boost", S(0.9, [
    swish(0.5, 500, 2500, hp=200, gain=0.5, a=0.3),
    L("triangle", 392, adsr=[0.01, 0.15, 0.3, 0.2], gain=0.45, length=0.35, repeat=2, every=0.18, pitchStep=7, start=0.15)], variants=2, gain=0.55))
add("Elemental_Shield", S(1.0, [
    L("square", 165, duty=0.3, adsr=[0.1, 0.2, 0.6, 0.3], lowpass=900, vibratoRate=6, vibratoDepth=0.15, gain=0.4, length=0.9),
    bell(1320, 0.7, ratio=2.0, index=1.4, gain=0.3, start=0.05),
    bell(1980, 0.6, ratio=2.0, index=1.0, gain=0.2, start=0.12)], variants=2, gain=0.55))
add("Glass_Cannon", S(0.8, [
    bell(2500, 0.35, ratio=2.3, index=1.5, gain=0.45),
    thump(90, 35, 0.45, gain=1.0, start=0.15),
    hiss(0.3, lp=1200, gain=0.6, start=0.15, a=0.005)], variants=2, gain=0.65))
add("Invisibility", S(0.9, [
    L("sine", 800, frequencyEnd=2200, adsr=[0.4, 0.2, 0.4, 0.25], highpass=500, gain=0.45, length=0.85, vibratoRate=7, vibratoDepth=0.3),
    swish(0.8, 2000, 6000, hp=2500, gain=0.25, a=0.6)], variants=2, gain=0.5))
add("LifeSteal", S(0.8, [
    L("saw", 420, frequencyEnd=110, adsr=[0.05, 0.3, 0.4, 0.25], lowpass=1400, lowpassEnd=400, gain=0.5, length=0.7, unison=2, detune=12),
    swish(0.6, 3000, 500, hp=300, gain=0.4, a=0.2)], variants=2, gain=0.55))
add("Mirror", S(1.0, [
    L("sine", 988, adsr=[0.02, 0.3, 0.5, 0.4], gain=0.4, length=0.9, unison=2, detune=10),
    bell(1976, 0.5, ratio=3.0, index=1.0, gain=0.35, repeat=2, every=0.2, pitchStep=7)], variants=2, gain=0.5))
add("Nimble", S(0.4, [
    L("sine", 1000, frequencyEnd=2500, adsr=[0.005, 0.08, 0.3, 0.05], gain=0.45, length=0.14, repeat=2, every=0.15, pitchStep=3),
    swish(0.2, 3000, 7000, hp=2500, gain=0.3)], variants=2, gain=0.5))
add("Spikes", S(0.5, [
    hiss(0.05, hp=3000, gain=0.7, repeat=3, every=0.07),
    bell(1200, 0.3, ratio=1.1, index=3.0, gain=0.4, repeat=3, every=0.07, pitchStep=1)], variants=2, gain=0.6))
add("Weak_Spot", S(0.5, [
    L("sine", 1760, adsr=[0.002, 0.1, 0.0, 0.06], gain=0.5, length=0.16, repeat=2, every=0.12),
    L("sine", 2640, adsr=[0.002, 0.08, 0.0, 0.05], gain=0.3, length=0.12, repeat=2, every=0.12)], variants=2, gain=0.5))

doc = OrderedDict(sampleRate=22050, sounds=sounds)
def tidy(value):
    if isinstance(value, float):
        r = round(value, 4)
        return int(r) if r == int(r) and abs(r) >= 1 else r
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return OrderedDict((k, tidy(v)) for k, v in value.items())
    return value

def dump(doc):
    doc = tidy(doc)
    out = ['{', ' "sampleRate": %d,' % doc["sampleRate"], ' "sounds": {']
    names = list(doc["sounds"])
    for i, name in enumerate(names):
        sound = doc["sounds"][name]
        head = OrderedDict((k, v) for k, v in sound.items() if k != "layers")
        out.append('  %s: {%s, "layers": [' % (json.dumps(name), json.dumps(head)[1:-1]))
        layers = sound["layers"]
        for j, layer in enumerate(layers):
            out.append('    ' + json.dumps(layer) + (',' if j + 1 < len(layers) else ''))
        out.append('  ]}' + (',' if i + 1 < len(names) else ''))
    out += [' }', '}']
    return "\n".join(out) + "\n"
open(os.path.join(ROOT, "assets/audio/sfx.json"), "w").write(dump(doc))
print(len(sounds), "sounds")
