#!/usr/bin/env python3
"""Writes the reference battle beside this script: a 2560x1440 map with 20 deploy points and 4
routes, 12 unit cards (circle ranges 150-300 for the far ones, one square and one cross among them,
four with an area buff, four near ones that lay an attacking token on themselves when deployed, all
with a skill the auto skill fires, each relocating its own way: walk, rush, warp, shoot, fly),
one enemy with two passive talents and a chance talent, a weather the first wave calls, and one
stage per size (50, 150, 300, 600 live enemies) whose endless waves of a third of the size come
every 300 ticks.

The files are an overlay on the sample data: the runner reads data/sample/assets first, then
these. Run again after a change; the output is stable."""
import copy
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "assets")
LAYOUT = 2
GROUND = 2
SIZES = {2: 50, 3: 150, 4: 300, 5: 600}  # stage id: live enemies
WAVE_EVERY = 300
LANES = [240, 560, 880, 1200]
CORE = (80, 720)
ENEMY_ID = 30002
FIRST_CARD = 10101
SKILL_IDS = (101, 102)  # the sample near and far cards' own skills
WEATHER_ID = 1
WEATHER_EVENT = 3
WAVE_EVENT = 4  # opens the wave entry
BOOT_ENTRY, WAVE_ENTRY = 1, 2

# Talent type ids and timings of the rows below.
PASSIVE, ATTACK, SUMMON, BATTLE_EVENT = 1, 2, 5, 18
OWNER, FRIEND_IN_RANGE, FRIEND_ALL, ENEMY_IN_RANGE, ENEMY_ALL = 1, 2, 3, 5, 6
POWER_RATE_PLUS, DEFENSE_RATE_MINUS, DEFENSE_ACTUAL_PLUS = 6, 12, 13
MOVE_SPEED_RATE_MINUS, ATTACK_SPEED_RATE_PLUS, RANGE_SHAPE_FIXED = 22, 26, 68
DAMAGE_UP, TOKEN_SUMMON, OPEN_ENTRY_GROUP, CHANGE_WEATHER = 1009, 1017, 1056, 1061
SQUARE, CROSS = 2, 4
TOKEN_ID = 101
ENCHANT, DAMAGE_DISABLE, SUMMON_ANY = 2, 1, 3


def write(rel, doc, compact=False):
    path = os.path.join(HERE, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        if compact:
            json.dump(doc, f, separators=(",", ":"), ensure_ascii=False)
        else:
            json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def load(rel):
    with open(os.path.join(SAMPLE, rel), encoding="utf-8") as f:
        return json.load(f)


def pos(x, y):
    return {"x": x, "y": y}


def layout():
    write(f"MapLayout/mapLayout_{LAYOUT}/layout_{LAYOUT}.asset",
          {"type": "", "data": {"m_layoutId": LAYOUT, "m_groundId": GROUND, "m_mapSize": 3}})
    points = []
    # Five points per lane: ground points on the road, far points beside it.
    for lane, y in enumerate(LANES):
        for i, x in enumerate([600, 900, 1200, 1500, 1800]):
            pid = lane * 5 + i + 1
            ground = i % 2 == 0
            edges = [p for p in (pid - 1, pid + 1) if lane * 5 < p <= lane * 5 + 5]
            point = {"m_pointId": pid, "m_summonType": 1 if ground else 2,
                     "m_point": {"m_pos": pos(x, y if ground else y + 90)}, "m_edge": edges}
            points.append(point)
    write(f"MapLayout/mapLayout_{LAYOUT}/locations_{LAYOUT}.asset",
          {"type": "", "data": {"m_layoutId": LAYOUT, "m_summonPoints": points, "m_playerRoutes": [],
                                "m_corePos": [pos(*CORE)]}})
    routes = []
    for lane, y in enumerate(LANES):
        routes.append({"m_routeId": lane + 1, "m_omenPos": pos(2400, y),
                       "m_points": [{"m_pos": pos(2480, y)}, {"m_pos": pos(300, y)}, {"m_pos": pos(*CORE)}]})
    write(f"MapLayout/mapLayout_{LAYOUT}/routes_{LAYOUT}.asset",
          {"type": "", "data": {"m_layoutId": LAYOUT, "m_routes": routes}})
    write(f"MapLayout/mapLayout_{LAYOUT}/objects_{LAYOUT}.asset",
          {"type": "", "data": {"m_layoutId": LAYOUT, "m_objects": []}})
    write(f"MapGround/mapGround_{GROUND}/ground_{GROUND}.prefab",
          {"name": f"ground_{GROUND}",
           "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"ground_{GROUND}", "spriteSize": [25.6, 14.4]}}]})


def stages():
    """Endless waves: the boot entry starts the battle, calls the weather and opens the wave entry;
    the wave entry enters its enemies over WAVE_EVERY ticks and, WAVE_EVERY ticks after it opened,
    opens itself again. Nothing lists the waves, so they go on however long the battle runs."""
    for stage, live in SIZES.items():
        wave = max(1, live // 3)
        deploys = [{"m_deployId": i + 1, "m_timing": i * WAVE_EVERY // wave, "m_routeId": i % len(LANES) + 1,
                    "m_appId": ENEMY_ID, "m_entryId": WAVE_ENTRY} for i in range(wave)]
        entries = [
            # The start event sits on the boot entry: left alone, it would go to the last boot entry.
            {"m_entryId": BOOT_ENTRY, "m_startTime": 0, "m_autoBoot": True,
             "m_event": {"m_events": [{"m_eventId": 1, "m_timing": 0}, {"m_eventId": WAVE_EVENT, "m_timing": 0},
                                      {"m_eventId": WEATHER_EVENT, "m_timing": 60}]},
             "m_deploy": {"m_deployments": []}, "m_nextEntryId": 0, "m_callCount": 1},
            {"m_entryId": WAVE_ENTRY, "m_startTime": 0, "m_autoBoot": False,
             "m_event": {"m_events": [{"m_eventId": WAVE_EVENT, "m_timing": WAVE_EVERY}]},
             "m_deploy": {"m_deployments": deploys}, "m_nextEntryId": 0, "m_callCount": 1},
        ]
        base = f"MapStage/mapStage_{stage}"
        write(f"{base}/stage_{stage}.asset", {"type": "", "data": {"m_stageId": stage, "m_layoutId": LAYOUT}})
        write(f"{base}/entries_{stage}.asset", {"type": "", "data": {"m_stageId": stage, "m_entries": entries}},
              compact=True)
        write(f"{base}/objadds_{stage}.asset", {"type": "", "data": {"m_stageId": stage, "m_additions": []}})
        write(f"{base}/pntadds_{stage}.asset", {"type": "", "data": {"m_stageId": stage, "m_additions": []}})


def talent(talent_id, params, timing, range_type=OWNER):
    return {"talentId": talent_id, "param": [{"num": p} for p in params], "timing": timing, "range": range_type}


def ability(ability_id, name, talents):
    return {"id": ability_id, "name": name, "text": "", "talentList": talents}


# The one ability of each card, by its place in the deck: a token on the first near card of each
# lane, an area buff on four far cards, a square and a cross range on the last two.
CARD_ABILITIES = [1107, 1107, 1107, 1107, 0, 0, 1103, 1104, 1105, 1106, 1101, 1102]
ENEMY_ABILITIES = [1201, 1202, 1203, 0, 0]
# How each card relocates, by its place in the deck: the near cards walk, rush or warp, the far
# ones shoot on the way, fly or fly and shoot (Normal 1, Rush 2, Shoot 3, Warp 4, Fly 5, FlyShoot 6).
CARD_MOVES = [1, 1, 2, 2, 4, 4, 3, 3, 5, 5, 6, 3]


def abilities():
    rows = [
        ability(1101, "RefSquare", [talent(RANGE_SHAPE_FIXED, [[SQUARE], [0]], PASSIVE)]),
        ability(1102, "RefCross", [talent(RANGE_SHAPE_FIXED, [[CROSS], [0]], PASSIVE)]),
        ability(1103, "RefPowerArea", [talent(POWER_RATE_PLUS, [[10], [0]], PASSIVE, FRIEND_IN_RANGE)]),
        ability(1104, "RefSpeedArea", [talent(ATTACK_SPEED_RATE_PLUS, [[10], [0]], PASSIVE, FRIEND_IN_RANGE)]),
        ability(1105, "RefSlowArea", [talent(MOVE_SPEED_RATE_MINUS, [[20], [0]], PASSIVE, ENEMY_IN_RANGE)]),
        ability(1106, "RefBreakArea", [talent(DEFENSE_RATE_MINUS, [[10], [0]], PASSIVE, ENEMY_IN_RANGE)]),
        # On deploy the unit carries an archer token that shoots beside it.
        ability(1107, "RefTurret", [talent(TOKEN_SUMMON, [[TOKEN_ID], [1]], SUMMON)]),
        # The possession ability of the sample near card: while the player owns it, every unit hits harder.
        ability(1108, "RefSupport", [talent(POWER_RATE_PLUS, [[10], [0]], PASSIVE, FRIEND_ALL)]),
        ability(1201, "RefFury", [talent(POWER_RATE_PLUS, [[10], [0]], PASSIVE)]),
        ability(1202, "RefHide", [talent(DEFENSE_ACTUAL_PLUS, [[5], [0]], PASSIVE)]),
        # Half of the enemy's hits strike harder: a draw of the battle's generator per hit.
        ability(1203, "RefLucky", [talent(DAMAGE_UP, [[20], [50]], ATTACK)]),
    ]
    write("MdF_Output/Data/ability_data.asset", {"type": "cAbilityDataTable", "data": {"table": rows}})
    write("MdF_Output/Data/possession_ability_data.asset", {"type": "cPossessionAbilityDataTable", "data": {
        "table": [{"id": 1, "card_id": 10001, "ability_id": 1108}]}})
    # The weather's own ability, offered every tick while it lasts.
    write("MdF_Output/Data/ex_ability_data.asset", {"type": "cAbilityDataTable", "data": {"table": [
        ability(1301, "RefRain", [talent(MOVE_SPEED_RATE_MINUS, [[10], [0]], PASSIVE, ENEMY_ALL)])]}})
    write("MdF_Output/Data/weather_list.asset",
          {"type": "cWeatherDataTable", "data": {"table": [{"id": WEATHER_ID, "name": "RefRain"}]}})
    events = load("MdF_Output/Data/battle_event.asset")
    events["data"]["table"].append(ability(WEATHER_EVENT, "rain", [
        talent(CHANGE_WEATHER, [[WEATHER_ID], [1301], [-1], [0]], BATTLE_EVENT)]))
    events["data"]["table"].append(ability(WAVE_EVENT, "wave", [talent(OPEN_ENTRY_GROUP, [[WAVE_ENTRY]], BATTLE_EVENT)]))
    write("MdF_Output/Data/battle_event.asset", events)
    write("MdF_Output/Data/skill_data.asset", {"type": "cSkillDataTable", "data": {"table": [
        {"id": skill, "name": f"RefRally{skill}", "text": "", "maxLevel": 1, "minCoolTime": 300, "maxCoolTime": 300,
         "minDurationTime": 150, "maxDurationTime": 150,
         "talentList": [talent(POWER_RATE_PLUS, [[20], [0]], PASSIVE)]} for skill in SKILL_IDS]}})
    # The cross's arm breadth.
    props = load("MdF_Output/Data/property_sheet.asset")
    ints = [p for p in props["data"]["m_propertyInt"] if p["m_key"] != 10]
    ints.append({"m_key": 10, "m_value": 60})
    props["data"]["m_propertyInt"] = ints
    write("MdF_Output/Data/property_sheet.asset", props)


def masters():
    jobs = load("MdF_Output/Data/job_data.asset")
    archer = next(j for j in jobs["data"]["table"] if j["id"] == 21)
    ranges = [150, 180, 210, 240, 270, 300]
    for n, r in enumerate(ranges):
        job = copy.deepcopy(archer)
        job["id"] = 22 + n
        job["name"] = f"Archer{r}"
        job["attackRange"] = r
        jobs["data"]["table"].append(job)
    write("MdF_Output/Data/job_data.asset", jobs)

    near = load("MdF_Output/UnitCard/unit_card_10001.asset")
    far = load("MdF_Output/UnitCard/unit_card_10002.asset")
    for n in range(12):
        card = copy.deepcopy(near if n < 6 else far)
        d = card["data"]
        d["id"] = FIRST_CARD + n
        d["charaName"] = f"Ref{n + 1}"
        d["resource"] = 10001 if n < 6 else 10002
        d["cost"] = 5
        if n >= 6:
            d["classId"] = 22 + (n - 6)
        d["ability"] = [CARD_ABILITIES[n], 0, 0, 0, 0]
        d["moveAction"] = CARD_MOVES[n]
        write(f"MdF_Output/UnitCard/unit_card_{FIRST_CARD + n}.asset", card)

    # The far cards shoot straight missiles.
    write("MdF_Output/Data/missile_data.asset",
          {"type": "cMissileDataTable", "data": {"table": [
              {"id": 1, "missileId": 1, "trajectory": 1, "speed": 40, "shotWaitTime": 0, "activeTime": 120,
               "damageDuration": 0, "lostInvalid": False, "blastShape": 0, "blastRange": 0, "blastBreadth": 0,
               "blastRotate": 0, "highestPoint": 0, "landEffect": 0, "landEffectSize": 0, "blastEffect": 0,
               "blastEffectSize": 0, "landHitType": 0, "blastHitType": 0, "drawSize": 0, "drawIndex": 0,
               "damageField": [0, 0, 0], "finalAction": 0, "fixedOrientation": False, "targetBone": 0,
               "penetrationRange": 0}]}})

    # The near cards' token: the sample archer card riding on its carrier for the whole battle, out of
    # reach of hits.
    tokens = load("MdF_Output/Data/token_data.asset")
    tokens["data"]["table"].append({
        "id": TOKEN_ID, "name": "RefTurret", "category": ENCHANT, "cost": 0, "summonIndex": 10002, "enchantBone": 0,
        "time": -1, "stock": 1, "simultaneous": -1, "exclude": 0, "standby": 0, "interval": 0, "directionLock": False,
        "damageType": DAMAGE_DISABLE, "isAttack": True, "summonType": SUMMON_ANY, "offsetX": 0.0, "offsetY": 0.0,
        "isAppearAnim": False, "isPlayVoice": False})
    write("MdF_Output/Data/token_data.asset", tokens)

    enemy = load("MdF_Output/EnemyData/enemy_30001.asset")
    e = enemy["data"]
    e["id"] = ENEMY_ID
    e["charaName"] = "RefGoblin"
    e["resource"] = 30001
    e["life"] = 2400
    # Fast enough to reach the core about 900 ticks after entering: three waves live at once.
    e["moveSpeed"] = 360
    e["receiveRange"] = 40
    e["ability"] = ENEMY_ABILITIES
    write(f"MdF_Output/EnemyData/enemy_{ENEMY_ID}.asset", enemy)


STATUS_NAMES = ["None", "Paralyze", "TimeStop", "Flight", "Covert", "Incite", "HitStop", "Bind", "Confuse", "Charm",
                "SkillSealed", "Down", "Stun", "Petrifaction", "SpiderNet", "Poison", "BlowOff", "KnockBack",
                "Tentacle", "HealBan", "EnchantBan", "AwakeAttrAbility", "Burn", "Scratch", "Frozen", "Darkness"]


def fly_texts():
    """Floating-text templates with no art, one per name the battle asks for: a headless run has no
    bundles to download, and a load that cannot finish would wait, frame after frame, for ever."""
    anims, gives, sizes = ["None", "Up", "Down"], ["None", "Add", "Remove"], ["None", "S", "M", "L", "Critical"]
    names = {"Btl_FlyText": [f"Btl_FlyText_{a}_{g}_{b}" for a in anims for g in gives for b in (-1, 0, 1, 2)],
             "Btl_Damage": [f"Btl_Damage_{s}_{a}" for s in sizes for a in anims],
             "Btl_Heal": [f"Btl_Heal_{s}_{a}" for s in sizes for a in anims],
             "Btl_Status": [f"Btl_Status_{n}" for n in STATUS_NAMES]}
    for folder, files in names.items():
        for name in files:
            write(f"Battle/{folder}/{name}.prefab", {"name": name, "children": [{"name": "Number"}]})


if __name__ == "__main__":
    fly_texts()
    layout()
    stages()
    masters()
    abilities()
