#!/usr/bin/env python3
"""Writes the fuzz targets' dictionaries (fuzz/dict/<target>.dict) from the repository's files:
the keys of the save, data, layout and scene files, their kinds and behaviour names, and the
scenario command words."""

import glob
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
JSON_TOKENS = ["{", "}", "[", "]", ":", ",", '""', "true", "false", "null", "-1", "0", "1e400"]


def strings(value, keys, texts):
    if isinstance(value, dict):
        for k, v in value.items():
            keys.add(k)
            strings(v, keys, texts)
    elif isinstance(value, list):
        for v in value:
            strings(v, keys, texts)
    elif isinstance(value, str) and len(value) < 40:
        texts.add(value)


def from_files(pattern, with_texts):
    keys, texts = set(), set()
    for path in glob.glob(os.path.join(ROOT, pattern)):
        with open(path, encoding="utf-8") as f:
            strings(json.load(f), keys, texts)
    words = {f'"{k}"' for k in keys}
    if with_texts:
        words |= {f'"{t}"' for t in texts}
    return words


def write(target, words):
    os.makedirs(os.path.join(ROOT, "fuzz", "dict"), exist_ok=True)
    with open(os.path.join(ROOT, "fuzz", "dict", f"{target}.dict"), "w", encoding="utf-8") as out:
        for word in sorted(words | set(JSON_TOKENS) if target != "scenario" else words):
            escaped = "".join(c if c.isprintable() and c not in '"\\' else f"\\x{ord(c):02X}"
                              for c in word) if word.isascii() else word.replace('"', '\\"')
            out.write(f'"{escaped}"\n')


def scenario_words():
    words = set()
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\| `([^`]+)`", line)
            if m:
                words.update(w for w in re.split(r"[ |\[\]]+", m.group(1)) if w)
    for path in glob.glob(os.path.join(ROOT, "scenarios", "*.kart")) + glob.glob(
            os.path.join(ROOT, "tests", "scenarios", "*.kart")):
        with open(path, encoding="utf-8") as f:
            for line in f:
                words.update(line.split("#")[0].split())
    words.update(os.path.splitext(os.path.basename(p))[0]
                 for p in glob.glob(os.path.join(ROOT, "assets", "layouts", "*.json")))
    return words | {"\n"}


write("save", from_files("fuzz/corpus/save/*.json", False))
write("data", from_files("data/*.json", False))
write("layout", from_files("assets/layouts/*.json", True))
write("scene", from_files("assets/scenes/*.json", True))
write("scenario", scenario_words())
