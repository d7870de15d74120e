#!/usr/bin/env python3
"""Writes the seven short signals SOUND1.wav ... SOUND7.wav of the question window (22.05 kHz mono)."""
import math, struct, wave

RATE = 22050

def tone(parts):
    """parts: (frequency in Hz or 0 for silence, seconds) pairs."""
    samples = []
    for freq, seconds in parts:
        n = int(RATE * seconds)
        for i in range(n):
            fade = min(1.0, i / 200, (n - i) / 200)
            samples.append(0.45 * fade * math.sin(2 * math.pi * freq * i / RATE) if freq else 0.0)
    return samples

SOUNDS = {
    1: [(880, 0.15), (0, 0.08), (880, 0.15)],                 # 10 minutes left
    2: [(988, 0.12), (0, 0.06), (988, 0.12), (0, 0.06), (988, 0.12)],  # 5 minutes left
    3: [(660, 0.25), (523, 0.25), (392, 0.45)],               # time is up
    4: [(523, 0.08), (784, 0.12)],                            # another sheet loaded
    5: [(1319, 0.03)],                                        # hover hint
    6: [(523, 0.12), (659, 0.12), (784, 0.12), (1047, 0.3)],  # passed
    7: [(392, 0.2), (330, 0.2), (262, 0.4)],                  # failed
}

for number, parts in SOUNDS.items():
    with wave.open(f"SOUND{number}.wav", "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in tone(parts)))
