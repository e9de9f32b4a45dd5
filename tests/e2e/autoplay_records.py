#!/usr/bin/env python3
"""Checks what a headless autoplay run left in its data folder: the analytics outbox is JSON
lines with the session round the events, attribution recorded the install, and the pending
notifications hold the play reminder queued when the run lost focus."""
import json
import struct
import sys
import time
from pathlib import Path

data = Path(sys.argv[1])


def records(name):
    lines = (data / name).read_bytes().split(b"\n")
    assert lines[-1] == b"", f"{name}: the last line is not whole"
    return [json.loads(line) for line in lines[:-1]]


analytics = records("analytics.jsonl")
names = [r["name"] for r in analytics]
assert names[0] == "Session Start" and names[-1] == "Session End", names
assert "Screen Activated" in names, names
assert {"Has Focus": False} in [r.get("properties") for r in analytics if r["name"] == "Session Focus"]
for r in analytics:
    assert {"time", "session", "user", "key", "kind", "name"} <= r.keys(), r
assert any(r["kind"] == "install" for r in records("attribution.jsonl"))

raw = (data / "notifications.bin").read_bytes()
version, count = struct.unpack_from("<bi", raw, 0)
assert (version, count) == (0, 1), (version, count)
pos = 5


def take(fmt):
    global pos
    (value,) = struct.unpack_from(fmt, raw, pos)
    pos += struct.calcsize(fmt)
    return value


def text():
    global pos
    length, shift = 0, 0
    while True:
        b = raw[pos]
        pos += 1
        length |= (b & 0x7F) << shift
        shift += 7
        if b < 0x80:
            break
    value = raw[pos:pos + length].decode("utf-8")
    pos += length
    return value


assert take("<?") and take("<i") == 1
assert [text() for _ in range(4)] == ["Battle awaits...",
                                      "Lord Krakens forces are approaching. Can you defeat them?",
                                      "", "game_channel0"]
assert take("<?") and take("<i") == 1
ticks = take("<q")
assert pos == len(raw)
local_now = (time.time() + time.localtime().tm_gmtoff) * 10**7 + 621355968000000000
hours_ahead = (ticks - local_now) / 10**7 / 3600
assert 23.5 < hours_ahead <= 24, hours_ahead
print("autoplay records passed")
