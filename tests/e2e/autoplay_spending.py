#!/usr/bin/env python3
"""Checks what the automatic player's spending left in the player's records: a second ship
bought and sailed, and at least one stat of a ship raised.
autoplay_spending.py DATA-DIR"""
import sys
from pathlib import Path

from save_records import read

inventory = read(Path(sys.argv[1]) / "Inventory.dat")
units = {u["IdKey"]: u for u in inventory["UnitsKey"]}
assert len(units) >= 2, f"one ship only: {sorted(units)}"
current = inventory["CurrentUnitIdKey"]
assert current in units and current != inventory["UnitsKey"][0]["IdKey"], \
    f"sailing {current} of {sorted(units)}"
raised = [(u, s, level) for u, unit in units.items() for s, level in unit["StatLevelKey"].items()
          if level >= 2]
assert raised, f"no stat raised: {units}"
print(f"sailing {current}; stats raised {raised}")
print("autoplay spending passed")
