#!/usr/bin/env python3
"""Checks the authored definition tables under assets/defs.

Every JSON file must parse; every id one table names must exist in the table that owns it;
asset references name the definition files the rules expect (`varnholt --check-assets` resolves
every address a table names);
every text the screens ask for must be present, and the texts used as format strings must carry
their placeholders. What `varnholt --check-assets` sees (every table read through the game's
loaders, every address resolved) and what tests/game/defs/content_check_test.cpp checks on the
loaded tables (the ids they name exist, stat tables have two ascending entries or more, NPC
balancing keys run 0..N-1, the counts the game needs) is not checked again here.

Usage: tools/check-content.py [REPO_ROOT]. Prints one line per fault and exits 1 on any fault.
"""

import json
import os
import re
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                       os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DEFS = os.path.join(ROOT, "assets", "defs")
README = os.path.join(ROOT, "assets", "README.md")

faults = []


def fault(where, message):
    faults.append("%s: %s" % (where, message))


def hkey(value):
    """A value usable as a set member or map key, whatever the JSON held."""
    return value if isinstance(value, (str, int, float, bool, type(None))) else repr(value)


def as_dict(value):
    return value if isinstance(value, dict) else {}


def pairs_of(owner, key, w):
    """The pairs of a serialisable dictionary member, each a record with key and value."""
    pairs = as_dict(as_dict(owner).get(key)).get("pairs")
    if not isinstance(pairs, list):
        fault(w, "%s needs {\"pairs\": [...]}" % key)
        return []
    good = [p for p in pairs if isinstance(p, dict) and "key" in p and "value" in p]
    if len(good) != len(pairs):
        fault(w, "every pair of %s needs a key and a value" % key)
    return good


# ---------------------------------------------------------------- enumerations and classes

TEXT_TYPES = ["General", "Unit", "UnitSpecial", "Character", "Dialogue", "Currency", "Item",
              "Battle", "Port", "UnlockTag"]
TEXT_TYPES_WITH_LOOKUPS = ["General", "Unit", "UnitSpecial", "Character", "Dialogue", "Currency",
                           "Port", "UnlockTag"]
STAT_TYPES = ["Movement", "Health", "Attack"]
PORT_SELECTABLES = ["Tavern", "Shipyard", "TownHall", "Blacksmith", "Mine"]
UNLOCK_TAG_TYPES = ["None", "Building"]
EQUAL_TYPES = ["Equal", "NotEqual"]

# Members of each polymorphic class: (required, optional).
ENTRY_CLASSES = {
    "InventoryEntryCurrencyInfo": ({"currencyId", "amount"}, set()),
    "InventoryEntryReputationXpInfo": ({"xp"}, set()),
    "InventoryEntryUnitInfo": ({"unitId"}, set()),
    "InventoryEntryUnitLevelInfo": ({"unitId", "unitLevel"}, set()),
    "InventoryEntryUnitStatLevelInfo": ({"unitId", "statType", "statLevel"}, set()),
    "InventoryEntryUnlockTagInfo": ({"tagId"}, set()),
}
REQUIREMENT_CLASSES = {
    "RequirementBattleStartedInfo": ({"battleId"}, {"_equalType"}),
    "RequirementBattleCompleteInfo": ({"battleId"}, {"_equalType"}),
    "RequirementOnboardingStepCompleteInfo": ({"onboardingStepId"}, {"_equalType"}),
    "RequirementReputationLevelInfo": ({"level"}, set()),
}
ATTACK_CLASSES = {
    "UnitStatAttackProjectileValues": ({"worldTemplateReferenceId", "damageValues"}, set()),
    "UnitStatAttackCollisionValues": ({"damageValues"}, set()),
    "UnitStatAttackAreaValues": ({"damageValues"}, set()),
    "UnitStatAttackAreaExpandValues": (
        {"worldTemplateReferenceId", "damageValues", "radius", "separationForce"}, set()),
    "UnitStatAttackBoostValues": (
        {"worldTemplateReferenceId", "damageValues", "massMultiplier", "maxSpeedMultiplier",
         "maxRotationSpeedMultiplier", "duration"}, set()),
}
ONBOARDING_CLASSES = {
    "OnboardingStepInfo": ({"_id"}, {"_activateRequirementInfos"}),
    "OnboardingStepButtonInfo": (
        {"_id", "_pointerAssetReference", "_pointerPositionOffset", "_textId", "_destroyOnClick"},
        {"_activateRequirementInfos"}),
}

# ---------------------------------------------------------------- texts the code asks for

GENERAL_TEXTS = {
    "Shared": ["ReputationXpTitle", "ReputationXpFullTitle", "ReputationNextRewardTitle"],
    "ScreenBattleResults": ["BannerTitle", "ContinueButton", "RewardCellMvpTitle",
                            "RewardListTitle", "UserCellMvpTitle", "UserListCollectedTitle"],
    "ScreenDialogue": ["SkipButton"],
    "ScreenFindUsers": ["Title", "Count"],
    "ScreenHub": ["BattleButtonTitle"] + [
        "GenericPopupSelectable%s%s" % (p, s) for p in ("Locked", "ComingSoon")
        for s in ("Title", "Description", "Button")],
    "ScreenPolicy": ["Description", "Tutorial", "PrivacyPolicyButton", "AcceptButton"],
    "ScreenReputationLevel": ["Title", "SegmentButtonTitleGet"] + [
        "GenericPopupUnlockConfirmationUnlockTag" + s for s in ("Title", "Description", "Button")],
    "ScreenReward": ["ContinueButton", "TitleBattleComplete", "TitleDefault"],
    "ScreenSettings": ["Title", "AudioSfxButton", "AudioSoundtrackButton", "DiscordButton",
                       "UsageData", "UsageDataClearButton", "UsageDataClearedButton"],
    "ScreenShipyard": [
        "SwitchEquipButton", "SwitchEquipButtonSelected", "ShipCostFree", "LevelUnitTitle",
        "LevelShipValue", "LevelButtonMaxLevel", "UnitLockedRequirement", "StatPanelTitle",
        "SpecialPanelTitle", "SpecialPanelRechargeRateTitle", "SpecialPanelRechargeRateValue",
        "StatCellLevelValue", "StatCellLevelUpButtonLevelUpUnit", "StatCellLevelUpButtonMaxLevel",
    ] + ["GenericPopup%s%s" % (p, s) for p in (
        "UnitLocked", "UnitUnaffordable", "SpecialLocked", "LevelUnitLocked",
        "LevelUnitUnacquired", "LevelReputationLocked", "LevelUnaffordableLocked", "LevelMax",
        "StatLevelUnitLocked", "StatLevelUnitUnacquired", "StatLevelUnitLevelLocked",
        "StatLevelUnaffordableLocked", "StatLevelMax") for s in ("Title", "Description", "Button")],
    "ScreenWorld": ["HoldDeviceTitle", "RespawningTitle"],
    "ScreenWorldPlunder": ["IntroBannerTitle", "IntroBannerObjective"],
}
# Texts filled as composite formats, with the placeholder indices their callers pass.
FORMAT_TEXTS = {
    ("General", "ScreenFindUsers", "Count"): {0, 1},
    ("General", "ScreenShipyard", "LevelShipValue"): {0},
    ("General", "ScreenShipyard", "UnitLockedRequirement"): {0},
    ("General", "ScreenShipyard", "SpecialPanelRechargeRateValue"): {0},
    ("General", "ScreenShipyard", "StatCellLevelValue"): {0},
    ("General", "ScreenShipyard", "StatCellLevelUpButtonLevelUpUnit"): {0, 1},
    ("Unit", "General", "UnitLevel"): {0},
}

PLACEHOLDER = re.compile(r"\{(\d+)(,-?\d+)?(:[^{}]*)?\}")


def check_format(where, text, expected):
    """Composite format syntax: '{{' and '}}' escape, '{n[,align][:format]}' placeholders."""
    indices, i = set(), 0
    while i < len(text):
        c = text[i]
        if text.startswith("{{", i) or text.startswith("}}", i):
            i += 2
            continue
        if c == "{":
            m = PLACEHOLDER.match(text, i)
            if not m:
                fault(where, "malformed placeholder in %r" % text)
                return
            indices.add(int(m.group(1)))
            i = m.end()
            continue
        if c == "}":
            fault(where, "stray '}' in %r" % text)
            return
        i += 1
    if expected is None:
        if indices:
            fault(where, "text is shown as is but holds placeholders: %r" % text)
    elif indices != expected:
        fault(where, "placeholders %s, the caller fills %s: %r" %
              (sorted(indices), sorted(expected), text))


# ---------------------------------------------------------------- loading

files = {}  # address -> (relative path, parsed JSON)
if not os.path.isdir(DEFS):
    print("check-content: no directory %s" % DEFS)
    sys.exit(1)
for dirpath, _, names in os.walk(DEFS):
    for name in sorted(names):
        path = os.path.join(dirpath, name)
        rel = os.path.relpath(path, ROOT)
        if not name.endswith(".json"):
            fault(rel, "not a JSON file")
            continue
        address = name[:-5]
        try:
            with open(path, encoding="utf-8") as f:
                data = json.load(f)
        except (ValueError, OSError) as e:
            fault(rel, "does not parse: %s" % e)
            continue
        if address in files:
            fault(rel, "address %r also used by %s" % (address, files[address][0]))
            continue
        files[address] = (rel, data)


def load(address, kind):
    if address not in files:
        fault("assets/defs", "missing %s %r" % (kind, address))
        return None
    return files[address][1]


def where(address):
    return files[address][0] if address in files else address


# Battle ids the tables may name before the battle table ships, listed in the README.
battle_ids = set()
try:
    with open(README, encoding="utf-8") as f:
        section = None
        for line in f:
            heading = re.match(r"#{2,4} (.*)", line)
            if heading:
                section = heading.group(1).strip().lower()
                continue
            if section and section.startswith("battle ids"):
                battle_ids.update(t for t in re.findall(r"`([A-Za-z0-9_]+)`", line)
                                  if t.startswith("Battle"))
except OSError:
    fault("assets/README.md", "missing")

# Once battles ship, a requirement names one of them: an id that is only listed would never be met.
shipped_battle_ids = set()
for name in sorted(os.listdir(os.path.join(DEFS, "battles"))) if os.path.isdir(
        os.path.join(DEFS, "battles")) else []:
    try:
        with open(os.path.join(DEFS, "battles", name), encoding="utf-8") as f:
            battle = json.load(f)
    except (OSError, ValueError):
        continue
    if isinstance(battle, dict) and battle.get("$type") == "BattlePlunderInfo" and "id" in battle:
        shipped_battle_ids.add(battle["id"])
if shipped_battle_ids:
    battle_ids = shipped_battle_ids


def is_ref(value):
    return isinstance(value, dict) and set(value) == {"asset"} and isinstance(value["asset"], str)


def deref(value, where_, kind):
    if not is_ref(value):
        fault(where_, "expected an asset reference {\"asset\": ...} to a %s" % kind)
        return None, None
    target = value["asset"]
    if target not in files:
        fault(where_, "%s %r has no definition file" % (kind, target))
        return target, None
    return target, files[target][1]


def typed(value, where_, classes, kind):
    """Checks a polymorphic record's tag and members; returns its class or None."""
    if not isinstance(value, dict) or "$type" not in value:
        fault(where_, "%s without a $type tag" % kind)
        return None
    cls = hkey(value["$type"])
    if cls not in classes:
        fault(where_, "%s has $type %r, expected one of %s" % (kind, cls, sorted(classes)))
        return None
    required, optional = classes[cls]
    members = set(value) - {"$type"}
    for m in sorted(required - members):
        fault(where_, "%s %s lacks %r" % (kind, cls, m))
    for m in sorted(members - required - optional):
        fault(where_, "%s %s has unknown member %r" % (kind, cls, m))
    return cls


def table(address, kind):
    data = load(address, kind)
    if data is None:
        return []
    if not isinstance(data, list):
        fault(where(address), "must be a JSON array of records")
        return []
    return data


def ids_of(records, address, key="id"):
    ids = []
    for i, r in enumerate(records):
        if not isinstance(r, dict) or not isinstance(r.get(key), str) or not r[key]:
            fault("%s#/%d" % (where(address), i), "record without a string %r" % key)
            continue
        if r[key] in ids:
            fault("%s#/%d" % (where(address), i), "duplicate %s %r" % (key, r[key]))
        ids.append(r[key])
    return ids


# ---------------------------------------------------------------- texts

texts = {}
for address, (rel, data) in files.items():
    if not address.endswith("TextInfo"):
        continue
    type_name = address.replace("TextInfo", "")
    if type_name not in TEXT_TYPES:
        fault(rel, "%r is not a text type name" % type_name)
        continue
    if not rel.replace(os.sep, "/").startswith("assets/defs/texts/"):
        fault(rel, "text tables live in assets/defs/texts/")
    if not isinstance(data, dict):
        fault(rel, "must be an object of text ids")
        continue
    for tid, subs in data.items():
        if not isinstance(subs, dict) or not all(isinstance(v, str) for v in subs.values()):
            fault(rel + "#/" + tid, "must be an object of sub-ids with string texts")
            data[tid] = {}
    texts[type_name] = data
for t in TEXT_TYPES_WITH_LOOKUPS:
    if t not in texts:
        fault("assets/defs/texts", "missing %sTextInfo.json" % t)

required_texts = []  # (type, id, sub-id, asked for by)


def need(type_name, tid, sub, by):
    required_texts.append((type_name, hkey(tid), hkey(sub), by))


for gid, subs in GENERAL_TEXTS.items():
    for s in subs:
        need("General", gid, s, "screen " + gid)
for s in ("UnitLevel", "RewardTitle", "RewardLevelTitle"):
    need("Unit", "General", s, "inventory entries")
for st in STAT_TYPES:
    need("Unit", "General", "Stat%sName" % st, "shipyard stat rows")
for s in ("Title", "Description", "RechargeRate", "DescriptionNextLevelTitle"):
    need("UnitSpecial", "General", s, "shipyard special panel")
for p in PORT_SELECTABLES:
    need("Port", "General", "Selectable%sTitle" % p, "hub labels")
for s in ("TitleBuilding", "TitleDefault"):
    need("UnlockTag", "Shared", s, "unlock tag entries")

# ---------------------------------------------------------------- characters and dialogues

characters = table("CharacterInfo", "table")
character_ids = ids_of(characters, "CharacterInfo")
for i, c in enumerate(characters):
    if isinstance(c, dict):
        if not isinstance(c.get("assetId"), str) or not c["assetId"]:
            fault("%s#/%d" % (where("CharacterInfo"), i), "character without an assetId")
        else:
            need("Character", c["assetId"], "Name", "dialogue names")
if len(character_ids) < 2:
    fault(where("CharacterInfo"), "needs a mentor and a rival captain at least")

dialogues = table("DialogueInfo", "table")
dialogue_ids = ids_of(dialogues, "DialogueInfo")
for i, d in enumerate(dialogues):
    w = "%s#/%d" % (where("DialogueInfo"), i)
    if not isinstance(d, dict):
        continue
    lines = d.get("lineInfos")
    if not isinstance(lines, list) or not lines:
        fault(w, "dialogue without lines")
        continue
    seen = set()
    for j, line in enumerate(lines):
        lw = "%s/lineInfos/%d" % (w, j)
        if not isinstance(line, dict):
            fault(lw, "line is not a record")
            continue
        tid = line.get("textId")
        if not isinstance(tid, str) or not tid:
            fault(lw, "line without a textId")
            continue
        if tid in seen:
            fault(lw, "textId %r repeats within the dialogue" % tid)
        seen.add(tid)
        need("Dialogue", d.get("id"), tid, "dialogue " + str(d.get("id")))

# ---------------------------------------------------------------- currencies, tags, reputation

currencies = table("CurrencyInfo", "table")
currency_ids = ids_of(currencies, "CurrencyInfo")
hard_caps = {}
for i, c in enumerate(currencies):
    if isinstance(c, dict) and c.get("id") in currency_ids:
        cap = c.get("hardCap")
        if not isinstance(cap, int) or isinstance(cap, bool) or not 0 < cap <= 2**31 - 1:
            fault("%s#/%d" % (where("CurrencyInfo"), i), "hardCap must be a positive 32-bit int")
        else:
            hard_caps[c["id"]] = cap
        need("Currency", c["id"], "Name", "currency entries")

tags = table("UnlockTagInfo", "table")
tag_ids = ids_of(tags, "UnlockTagInfo")
for i, t in enumerate(tags):
    if not isinstance(t, dict):
        continue
    w = "%s#/%d" % (where("UnlockTagInfo"), i)
    if t.get("type") not in UNLOCK_TAG_TYPES:
        fault(w, "type must be one of %s" % UNLOCK_TAG_TYPES)
    if not isinstance(t.get("iconAssetId"), str) or not t["iconAssetId"]:
        fault(w, "tag without an iconAssetId")
    need("UnlockTag", t.get("id"), "Name", "unlock tag entries")

reputation = table("ReputationLevelInfo", "table")
rep_levels = []
for i, r in enumerate(reputation):
    w = "%s#/%d" % (where("ReputationLevelInfo"), i)
    if not isinstance(r, dict) or not isinstance(r.get("level"), int):
        fault(w, "record without an integer level")
        continue
    rep_levels.append(r["level"])
if rep_levels != list(range(1, len(rep_levels) + 1)):
    fault(where("ReputationLevelInfo"), "levels must run 1..N in order, got %s" % rep_levels)
max_rep = max(rep_levels) if rep_levels else 0

# ---------------------------------------------------------------- units

unit_defs = load("UnitDefsInfo", "root asset") or {}
user = as_dict(as_dict(unit_defs).get("_user"))
npc = as_dict(as_dict(unit_defs).get("_npc"))
W_UD = where("UnitDefsInfo")

stats = as_dict(user.get("_stats"))
for lo, hi in (("_speedMin", "_speedMax"), ("_healthMin", "_healthMax"),
               ("_damageMin", "_damageMax")):
    if not isinstance(stats.get(lo), (int, float)) or not isinstance(stats.get(hi), (int, float)):
        fault(W_UD + "#/_user/_stats", "needs numbers %s and %s" % (lo, hi))
    elif stats[lo] >= stats[hi]:
        fault(W_UD + "#/_user/_stats", "%s must be below %s" % (lo, hi))


def resolve_list(key, kind):
    out = []
    for i, value in enumerate(user.get(key, []) or []):
        target, data = deref(value, "%s#/_user/%s/%d" % (W_UD, key, i), kind)
        if isinstance(data, dict):
            out.append((target, data))
    if not out:
        fault(W_UD + "#/_user/" + key, "no %s" % kind)
    return out


unit_assets = resolve_list("_unitInfos", "UnitUserInfo")
weapon_assets = resolve_list("_weaponInfos", "UnitWeaponUserInfo")
special_assets = resolve_list("_specialInfos", "UnitSpecialUserInfo")
unit_ids = ids_of([d for _, d in unit_assets], "UnitDefsInfo", "_id")
weapon_ids = {hkey(d.get("_id")): a for a, d in weapon_assets}
special_ids = {hkey(d.get("_id")): a for a, d in special_assets}
for uid in unit_ids:
    need("Unit", uid, "Name", "shipyard and unit entries")
for sid in special_ids:
    for s in ("Title", "Description", "DescriptionDamageStatTitle"):
        need("UnitSpecial", sid, s, "shipyard special panel")

entries_seen = []  # (where, entry) for the referential pass
requirements_seen = []


def note_entry(value, w):
    cls = typed(value, w, ENTRY_CLASSES, "inventory entry")
    if cls:
        entries_seen.append((w, value))


def note_requirements(value, w):
    if not isinstance(value, list):
        fault(w, "requirements must be an array")
        return
    for i, r in enumerate(value):
        if typed(r, "%s/%d" % (w, i), REQUIREMENT_CLASSES, "requirement"):
            requirements_seen.append(("%s/%d" % (w, i), r))


def info_from_loader(value, w, kind):
    """A loader asset names a JSON text through _infoTextReference; returns (address, data)."""
    target, loader = deref(value, w, kind + " loader")
    if not isinstance(loader, dict):
        return None, None
    lw = where(target)
    if set(loader) != {"_infoTextReference"}:
        fault(lw, "a loader holds exactly one member, _infoTextReference")
    return deref(loader.get("_infoTextReference"), lw + "#/_infoTextReference", kind)


def level_value(entry, kind):
    """Display value and bar fraction of one stat entry (as the shipyard draws it)."""
    if kind == "movementValues":
        v = entry[kind].get("speedMax")
        return v, stats.get("_speedMin"), stats.get("_speedMax")
    if kind == "healthValues":
        v = entry[kind].get("hp")
        return v, stats.get("_healthMin"), stats.get("_healthMax")
    v = entry[kind].get("damageValues", {}).get("damage")
    return v, stats.get("_damageMin"), stats.get("_damageMax")


def check_stat_table(address, data, kind, for_user, unit_level_max=None, first_level=1):
    w = where(address)
    infos = data.get("_levelInfos") if isinstance(data, dict) else None
    if not isinstance(infos, list):
        fault(w, "needs _levelInfos, an array")
        return []
    levels = []
    for i, e in enumerate(infos):
        ew = "%s#/_levelInfos/%d" % (w, i)
        if not isinstance(e, dict) or not isinstance(e.get("level"), int):
            fault(ew, "entry without an integer level")
            continue
        levels.append(e["level"])
        if not isinstance(e.get("requirementUnitLevel"), int):
            fault(ew, "entry without an integer requirementUnitLevel")
        elif unit_level_max is not None and e["requirementUnitLevel"] > unit_level_max:
            fault(ew, "needs ship level %d, ships using it top out at %d" %
                  (e["requirementUnitLevel"], unit_level_max))
        if not isinstance(e.get(kind), dict):
            fault(ew, "entry without %s" % kind)
            continue
        if kind == "attackValues":
            typed(e[kind], ew + "/attackValues", ATTACK_CLASSES, "attack values")
            dmg = e[kind].get("damageValues")
            if not isinstance(dmg, dict) or not isinstance(dmg.get("damage"), (int, float)):
                fault(ew, "attack values without damageValues.damage")
                continue
        elif kind == "movementValues":
            mv = e[kind]
            if not all(isinstance(mv.get(k), int) and mv[k] > 0 for k in ("speedMax", "acceleration")):
                fault(ew, "movementValues need positive integers speedMax and acceleration")
                continue
        elif kind == "healthValues":
            if not isinstance(e[kind].get("hp"), int) or e[kind]["hp"] <= 0:
                fault(ew, "healthValues need a positive integer hp")
                continue
        if for_user:
            if "acquireCostInfo" in e:
                note_entry(e["acquireCostInfo"], ew + "/acquireCostInfo")
            elif e["level"] > first_level:
                fault(ew, "a buyable stat level needs an acquireCostInfo")
            value, lo, hi = level_value(e, kind)
            if all(isinstance(x, (int, float)) for x in (value, lo, hi)) and hi > lo:
                fraction = (value - lo) / (hi - lo)
                if not 0.0 <= fraction <= 1.0:
                    fault(ew, "value %s lies outside the display scale %s..%s" % (value, lo, hi))
    if for_user and levels and levels[0] != first_level:
        fault(w, "a user table starts at level %d" % first_level)
    return infos


unit_level_max_by_weapon, unit_level_max_by_special = {}, {}
for address, u in unit_assets:
    w = where(address)
    for key in ("_worldTemplateReference", "_fakeMovementTemplateReference",
                "_uiRenderTemplateReference", "_iconSpriteReference"):
        if not is_ref(u.get(key)):
            fault(w, "%s must be an asset reference" % key)
    weapon_target, weapon = deref(u.get("_weaponInfo"), w + "#/_weaponInfo", "weapon")
    if weapon is not None and weapon_target not in weapon_ids.values():
        fault(w, "weapon %r is not in UnitDefsInfo _weaponInfos" % weapon_target)
    special_target = None
    if u.get("_specialInfo") is not None:
        special_target, special = deref(u.get("_specialInfo"), w + "#/_specialInfo", "special")
        if special is not None and special_target not in special_ids.values():
            fault(w, "special %r is not in UnitDefsInfo _specialInfos" % special_target)
    ua, unlock = info_from_loader(u.get("_unlockLoader"), w + "#/_unlockLoader", "unlock info")
    level_max = 1
    if isinstance(unlock, dict):
        uw = where(ua)
        note_requirements(unlock.get("unlockRequirements", []), uw + "#/unlockRequirements")
        price = unlock.get("acquireCostInfo", [])
        if not isinstance(price, list):
            fault(uw, "acquireCostInfo of a ship is an array of entries")
        else:
            for i, e in enumerate(price):
                note_entry(e, "%s#/acquireCostInfo/%d" % (uw, i))
        infos = unlock.get("levelInfos")
        if not isinstance(infos, list) or not infos:
            fault(uw, "levelInfos must hold one entry per ship level")
            infos = []
        level_max = max(len(infos), 1)
        last_rep = 0
        for i, e in enumerate(infos):
            ew = "%s#/levelInfos/%d" % (uw, i)
            if not isinstance(e, dict):
                fault(ew, "level entry is not a record")
                continue
            if e.get("level") != i + 1:
                fault(ew, "entry %d describes level %d; found level %r" % (i, i + 1, e.get("level")))
            rep = e.get("requirementReputationLevel")
            if not isinstance(rep, int) or not 0 <= rep <= max_rep:
                fault(ew, "requirementReputationLevel must be a reputation level (0..%d)" % max_rep)
            elif rep < last_rep:
                fault(ew, "reputation requirements must not fall with the level")
            else:
                last_rep = rep
            if "acquireCostInfo" in e:
                note_entry(e["acquireCostInfo"], ew + "/acquireCostInfo")
            elif i > 0:
                fault(ew, "a buyable ship level needs an acquireCostInfo")
    for key, kind in (("_statMovementLevelCollectionLoader", "movementValues"),
                      ("_statHealthLevelCollectionLoader", "healthValues")):
        ta, tdata = info_from_loader(u.get(key), w + "#/" + key, "stat table")
        if tdata is not None:
            check_stat_table(ta, tdata, kind, True, level_max)
    if weapon_target:
        unit_level_max_by_weapon.setdefault(weapon_target, []).append(level_max)
    if special_target:
        unit_level_max_by_special.setdefault(special_target, []).append(level_max)

for address, wpn in weapon_assets:
    w = where(address)
    for key in ("_iconSpriteReference", "_worldTemplateReference"):
        if not is_ref(wpn.get(key)):
            fault(w, "%s must be an asset reference" % key)
    ta, tdata = info_from_loader(wpn.get("_statAttackLevelCollectionInfoLoader"),
                                 w + "#/_statAttackLevelCollectionInfoLoader", "attack table")
    if tdata is not None:
        maxes = unit_level_max_by_weapon.get(address, [])
        check_stat_table(ta, tdata, "attackValues", True, min(maxes) if maxes else None)

for address, sp in special_assets:
    w = where(address)
    rate = sp.get("_rechargeRate")
    if not isinstance(rate, (int, float)) or rate <= 0:
        fault(w, "_rechargeRate must be a positive number of seconds")
    for key in ("_iconSpriteReference", "_worldTemplateReference"):
        if not is_ref(sp.get(key)):
            fault(w, "%s must be an asset reference" % key)
    ta, tdata = info_from_loader(sp.get("_levelCollectionInfoLoader"),
                                 w + "#/_levelCollectionInfoLoader", "special table")
    if tdata is not None:
        infos = check_stat_table(ta, tdata, "attackValues", False)
        levels = [e.get("level") for e in infos if isinstance(e, dict)]
        for m in unit_level_max_by_special.get(address, []):
            if levels != list(range(1, len(levels) + 1)) or len(levels) < m:
                fault(where(ta), "needs one entry per ship level 1..%d" % m)

pairs = pairs_of(npc, "_npcLevelBalancing", W_UD + "#/_npc")
if pairs:
    for p in pairs:
        if not isinstance(p.get("value"), int) or p["value"] < 1:
            fault(W_UD + "#/_npc/_npcLevelBalancing", "every value must be an NPC level >= 1")
            break

npc_assets = {}
for address, (rel, data) in files.items():
    if address.endswith("UnitNpcInfo"):
        if not isinstance(data, dict) or not isinstance(data.get("_id"), str):
            fault(rel, "NPC definition without an _id")
            continue
        if not is_ref(data.get("_worldTemplateReference")):
            fault(rel, "_worldTemplateReference must be an asset reference")
        npc_assets[address] = data
        for kind, suffix in (("movementValues", "MovementLevels"), ("healthValues", "HealthLevels"),
                             ("attackValues", "AttackLevels")):
            table_address = data["_id"] + suffix
            if table_address + "Loader" not in files:
                fault(rel, "missing the NPC level table loader %r" % (table_address + "Loader"))
                continue
            ta, tdata = info_from_loader({"asset": table_address + "Loader"}, rel, "NPC table")
            if tdata is not None:
                check_stat_table(ta, tdata, kind, False)
if len(npc_assets) < 3:
    fault("assets/defs/units", "needs a raider, a gunboat and a leader with escorts")

# ---------------------------------------------------------------- treasure and the plunder ruleset

item_assets = {a: d for a, d in ((a, f[1]) for a, f in files.items()) if a.endswith("ItemInfo")
               and isinstance(d, dict) and "_worldAssetReference" in d}
item_ids = ids_of(list(item_assets.values()), "items", "_id")
if len(item_assets) < 4:
    fault("assets/defs/items", "needs coins, gold bar, chest and gem")
ruleset = load("BattleRulesetPlunderInfo", "ruleset")
if isinstance(ruleset, dict):
    rw = where("BattleRulesetPlunderInfo")
    if ruleset.get("$type") != "BattleRulesetPlunderInfo":
        fault(rw, "the ruleset is referenced through its base class; it needs its $type tag")
    dropped = set()
    covered = set()
    for i, p in enumerate(pairs_of(ruleset, "npcItemDropTables", rw)):
        pw = "%s#/npcItemDropTables/pairs/%d" % (rw, i)
        target, _ = deref(p.get("key"), pw + "/key", "NPC definition")
        if target and target not in npc_assets:
            fault(pw, "%r is not an NPC definition" % target)
        if target in covered:
            fault(pw, "%r has two drop tables" % target)
        covered.add(target)
        t = as_dict(p.get("value"))
        lo, hi = t.get("dropAmountMin"), t.get("dropAmountMax")
        if not (isinstance(lo, int) and isinstance(hi, int) and 0 <= lo <= hi):
            fault(pw, "needs integers 0 <= dropAmountMin <= dropAmountMax")
        drops = t.get("drops")
        if not isinstance(drops, list) or not drops:
            fault(pw, "a drop table needs drops")
            continue
        for j, d in enumerate(drops):
            target, _ = deref(d, "%s/value/drops/%d" % (pw, j), "item")
            if target and target not in item_assets:
                fault(pw, "%r is not an item definition" % target)
            dropped.add(target)
    for a in npc_assets:
        if a not in covered:
            fault(rw, "NPC %r has no drop table" % a)
    scored = {}
    for i, p in enumerate(pairs_of(ruleset, "itemScoreValues", rw)):
        pw = "%s#/itemScoreValues/pairs/%d" % (rw, i)
        target, _ = deref(p.get("key"), pw + "/key", "item")
        if not isinstance(p.get("value"), int) or p["value"] <= 0:
            fault(pw, "score values are positive integers")
        scored[target] = p.get("value")
    for a in sorted((set(item_assets) | dropped) - {None}):
        if a not in scored:
            fault(rw, "item %r has no score value" % a)
    rate = ruleset.get("scoreToGoldConversionRate")
    rounding = ruleset.get("scoreToGoldConversionRounding")
    if not isinstance(rate, (int, float)) or rate <= 0:
        fault(rw, "scoreToGoldConversionRate must be positive")
    if not isinstance(rounding, int) or rounding < 1:
        fault(rw, "scoreToGoldConversionRounding must be an integer >= 1")

# ---------------------------------------------------------------- rewards of the reputation levels

for i, r in enumerate(reputation):
    if not isinstance(r, dict):
        continue
    w = "%s#/%d" % (where("ReputationLevelInfo"), i)
    xp_required = r.get("xpRequired")
    level = r.get("level") if isinstance(r.get("level"), int) else 0
    if not isinstance(xp_required, int) or xp_required < 0 or (level > 1 and xp_required <= 0):
        fault(w, "xpRequired must be a positive integer above level 1")
    reward = r.get("rewardInfo")
    if not isinstance(reward, dict):
        fault(w, "level without a rewardInfo")
        continue
    if "characterId" in reward and reward["characterId"] not in character_ids:
        fault(w, "unknown reward characterId %r" % reward["characterId"])
    entries = reward.get("inventoryEntryInfos")
    if not isinstance(entries, list) or not entries:
        fault(w, "a level's reward needs at least one entry")
        continue
    for j, e in enumerate(entries):
        note_entry(e, "%s/rewardInfo/inventoryEntryInfos/%d" % (w, j))

# ---------------------------------------------------------------- onboarding steps

step_ids = []
for address, (rel, data) in sorted(files.items()):
    if not rel.replace(os.sep, "/").startswith("assets/defs/onboarding/"):
        continue
    cls = typed(data, rel, ONBOARDING_CLASSES, "onboarding step")
    if not cls:
        continue
    if not isinstance(data["_id"], str) or not data["_id"]:
        fault(rel, "an onboarding step needs a string _id")
        continue
    if data["_id"] in step_ids:
        fault(rel, "duplicate onboarding step id %r" % data["_id"])
    step_ids.append(data["_id"])
    note_requirements(data.get("_activateRequirementInfos", []), rel + "#/_activateRequirementInfos")
    if cls == "OnboardingStepButtonInfo":
        off = data.get("_pointerPositionOffset")
        if not (isinstance(off, list) and len(off) == 3 and
                all(isinstance(v, (int, float)) for v in off)):
            fault(rel, "_pointerPositionOffset is three numbers")
        if not isinstance(data.get("_destroyOnClick"), bool):
            fault(rel, "_destroyOnClick is true or false")
        if not isinstance(data.get("_textId"), str):
            fault(rel, "_textId is a string (empty hides the bubble)")
        elif data["_textId"]:
            need("General", "Onboarding", data["_textId"], "onboarding step " + data["_id"])

# ---------------------------------------------------------------- referential pass over entries

for w, e in entries_seen:
    cls = e["$type"]
    if cls == "InventoryEntryCurrencyInfo":
        if e.get("currencyId") not in currency_ids:
            fault(w, "unknown currencyId %r" % e.get("currencyId"))
        amount = e.get("amount")
        if not isinstance(amount, int) or amount <= 0:
            fault(w, "currency amounts are positive integers")
        elif amount > hard_caps.get(hkey(e.get("currencyId")), 2**31 - 1):
            fault(w, "amount %d exceeds the currency's hardCap" % amount)
    elif cls == "InventoryEntryReputationXpInfo":
        if not isinstance(e.get("xp"), int) or e["xp"] <= 0:
            fault(w, "xp is a positive integer")
    elif cls == "InventoryEntryUnlockTagInfo":
        if e.get("tagId") not in tag_ids:
            fault(w, "unknown tagId %r" % e.get("tagId"))
    else:
        if e.get("unitId") not in unit_ids:
            fault(w, "unknown unitId %r" % e.get("unitId"))
        if cls == "InventoryEntryUnitStatLevelInfo" and e.get("statType") not in STAT_TYPES:
            fault(w, "statType must be one of %s" % STAT_TYPES)

# A requirement names a battle that ships, or one the README lists before it ships.
shipped_battle_ids = {d.get("id") for _, d in files.values()
                      if isinstance(d, dict) and d.get("$type") == "BattlePlunderInfo"}

for w, r in requirements_seen:
    cls = r["$type"]
    if "_equalType" in r and r["_equalType"] not in EQUAL_TYPES:
        fault(w, "_equalType must be one of %s" % EQUAL_TYPES)
    if cls == "RequirementReputationLevelInfo":
        if not isinstance(r.get("level"), int) or r["level"] not in rep_levels:
            fault(w, "level %r is not a reputation level" % r.get("level"))
    elif cls == "RequirementOnboardingStepCompleteInfo":
        if r.get("onboardingStepId") not in step_ids:
            fault(w, "unknown onboardingStepId %r" % r.get("onboardingStepId"))
    elif hkey(r.get("battleId")) not in battle_ids | shipped_battle_ids:
        fault(w, "battleId %r is neither a battle's id nor listed under 'Battle ids' in "
              "assets/README.md" % r.get("battleId"))

# ---------------------------------------------------------------- bot captains

bots = table("BotUserInfo", "table")
bot_ids = ids_of(bots, "BotUserInfo")
names = []
for i, b in enumerate(bots):
    if not isinstance(b, dict):
        continue
    w = "%s#/%d" % (where("BotUserInfo"), i)
    n = b.get("username")
    if not isinstance(n, str) or not n.strip():
        fault(w, "bot without a username")
        continue
    if n == "Player":
        fault(w, "'Player' is the player's own username")
    if len(n) > 16:
        fault(w, "username %r is longer than 16 characters (ship labels)" % n)
    if n in names:
        fault(w, "duplicate username %r" % n)
    names.append(n)
if len(bot_ids) < 40:
    fault(where("BotUserInfo"), "needs at least 40 bot captains, has %d" % len(bot_ids))

# ---------------------------------------------------------------- the text survey

for type_name, tid, sub, by in required_texts:
    table_ = texts.get(type_name)
    if table_ is None:
        continue  # reported above
    if tid not in table_:
        fault("assets/defs/texts/%sTextInfo.json" % type_name,
              "missing text id %r (asked for by %s)" % (tid, by))
    elif sub not in table_[tid]:
        fault("assets/defs/texts/%sTextInfo.json" % type_name,
              "missing text (%s, %s, %s) (asked for by %s)" % (type_name, tid, sub, by))
for type_name, table_ in texts.items():
    for tid, subs in table_.items():
        for sub, text in subs.items():
            w = "assets/defs/texts/%sTextInfo.json#/%s/%s" % (type_name, tid, sub)
            if not text.strip():
                fault(w, "empty text")
            check_format(w, text, FORMAT_TEXTS.get((type_name, tid, sub)))

if faults:
    for f in faults:
        print("content fault: " + f)
    print("check-content: %d fault(s)" % len(faults))
    sys.exit(1)
print("check-content: %d files, %d texts checked, no faults" %
      (len(files), sum(len(s) for t in texts.values() for s in t.values())))
