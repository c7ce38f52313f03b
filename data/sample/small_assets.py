#!/usr/bin/env python3
"""Writes the small generated assets of the sample world under assets/: the battle figures (one
skeleton for every unit and enemy, data/resources/Character/Figure/SampleFigure.json), empty
templates for the battle's and the screens' decorations, one-pixel pictures and short silences, so
the asset host answers every asset the road asks for; the templates whose screens read components
of their own (two of them, the battle HUD's, into the client's built-in data/resources); and the
master-data rows the sample account needs (the player ranks, the sample items, the quest's stamina
cost and music, the battle's voices, the units' picture offsets). Run again after a change; the
output is stable. Existing placed-only assets are left alone; the component templates and the rows
are written anew."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "assets")
RESOURCES = os.path.join(HERE, "..", "resources")

FIGURES = [10001, 10002, 30001]  # unit and enemy resource ids of the sample cards

# Templates the battle and the screens load; an empty object is enough where nothing reads inside.
TEMPLATES = [
    "Battle/Btl_ClassActionAura/Btl_ClassActionAura",
    "Battle/Btl_Core/Btl_Core",
    "Battle/Btl_LifeBar/Btl_LifeBar_ClassAction",
    "Battle/Btl_LifeBar/Btl_LifeBar_Down",
    "Battle/Btl_LifeBar/Btl_LifeBar_Enemy",
    "Battle/Btl_LifeBar/Btl_LifeBar_Player",
    "Battle/Btl_LifeBar/Btl_LifeBar_Skill",
    "Battle/Btl_LifeBar/Btl_LifeBar_Token",
    "Battle/Btl_Motion/Btl_Phase_Start/Btl_Phase_Start",
    "Battle/Btl_Motion/Btl_Phase_Win/Btl_Phase_Win",
    "Battle/Btl_Overheadicon/Btl_Key",
    "Battle/Btl_Range/Btl_Range_Circle_1",
    "Battle/Btl_Range/Btl_Range_Circle_5",
    "Battle/Btl_Range/Btl_Range_Circle_6",
    "Battle/Btl_RangeMarker/Btl_RangeMarker",
    "Battle/Btl_RangeTarget/Btl_EnemyRangeTarget",
    "Battle/Btl_RangeTarget/Btl_RangeTarget",
    "Battle/Btl_Route/Btl_WarpIcon",
    "Battle/Btl_SkillAura/Btl_SkillAura",
    "Battle/Btl_SkillNotice/Btl_SkillNotice_ClassAction",
    "Battle/Btl_SkillNotice/Btl_SkillNotice_Skill",
    "Battle/Btl_SkillNotice/Btl_SkillNotice_Special",
    "Battle/Btl_SummonPoint/Btl_Summon_MoveCost",
    "Battle/Btl_SummonPoint/Btl_Summon_SetFar_00_0",
    "Battle/Btl_SummonPoint/Btl_Summon_SetFar_00_1",
    "Battle/Btl_SummonPoint/Btl_Summon_SetNear_00_0",
    "Battle/Btl_SummonPoint/Btl_Summon_SetNear_00_1",
    "Effects/ef_10036/ef_10036",
    "Effects/ef_10041/ef_10041",
    "Effects/ef_10043/ef_10043",
    "Effects/ef_10045/ef_10045",
    "Effects/ef_10100/ef_10100",
    "Effects/ef_10104/ef_10104",
    "Effects/ef_10105/ef_10105",
    "Effects/ef_10110/ef_10110",
    "Effects/ef_10119/ef_10119",
    "Effects/ef_30003/ef_30003",
    "Battle/Btl_Motion/Btl_Phase_Win_Star/Btl_Phase_Win_Star_1",
    "Battle/Btl_Motion/Btl_Phase_Win_Star/Btl_Phase_Win_Star_2",
    "Battle/Btl_Motion/Btl_Phase_Win_Star/Btl_Phase_Win_Star_3",
    "UI/Game/Game_TimeLimitObject",
    "pose/pose_10001_0/pose_10001_0",
    "pose/pose_10002_0/pose_10002_0",
    "pose/pose_30005_0/pose_30005_0",
]

def node(name, components=(), children=(), **extra):
    """One object of a template: its name, components ({type, fields}) and children."""
    out = {"name": name}
    out.update(extra)
    if components:
        out["components"] = [{"type": t, "fields": f} if f else {"type": t} for t, f in components]
    if children:
        out["children"] = list(children)
    return out


def text(name, path):
    return node(name, [("Text", {"text": ""})]), f"{path}/{name}:Text"


def info_zone():
    """The footer panel of the tapped unit: name, level, status numbers, life bar, skill texts."""
    root = "Game_PlayerInfoZone"
    right = f"{root}/BaseRight"
    labels = {"nameText": "NameText", "levelNumber": "LevelNumber", "blockNumber": "BlockNumber",
              "attackTargetNumber": "AttackTargetNumber", "rangeNumber": "RangeNumber", "lifeNumber": "LifeNumber",
              "powerNumber": "PowerNumber", "defenseNumber": "DefenseNumber",
              "magicResistNumber": "MagicResistNumber", "moveSppedNumber": "MoveSpeedNumber"}
    fields, children = {}, []
    for field, name in labels.items():
        child, ref = text(name, right)
        children.append(child)
        fields[field] = ref
    children.append(node("PlayerLifeBar", [("Image", {})]))
    fields["playerLifeBarObject"] = f"{right}/PlayerLifeBar"
    fields["playerLifeBarImage"] = f"{right}/PlayerLifeBar:Image"
    token_limit, ref = text("TokenTimeLimitNumber", f"{root}/TokenTimeLimit")
    fields["tokenTimeLimitNumber"] = ref
    fields["tokenTimeLimitObject"] = f"{root}/TokenTimeLimit"
    fields["baseRightObject"] = right
    fields["leftZoneObject"] = f"{root}/LeftZone"
    skills = []
    for side in ("Left", "Right"):
        base = f"{root}/LeftZone/{side}SkillInfo"
        name_text, name_ref = text("SkillNameText", base)
        body_text, body_ref = text("SkillText", base)
        skills.append(node(f"{side}SkillInfo", [("SkillInfo", {"skillNameText": name_ref, "skillText": body_ref})],
                           [name_text, body_text]))
        fields[f"{side.lower()}SkillInfo"] = f"{base}:SkillInfo"
    return node(root, [("PlayerInfoZone", fields)],
                [node("BaseRight", children=children), node("TokenTimeLimit", children=[token_limit]),
                 node("LeftZone", children=skills)])


def toast(name):
    return node(name, [("PlayableDirector", {"playableAsset": "Motion/Timeline/UI_Com_Toast", "wrapMode": 2}),
                       ("ToastObject", {"text": f"{name}/Label:Text", "animation": f"{name}:PlayableDirector"})],
                [node("Label", [("Text", {"text": ""})])])


# Templates whose screens read components of their own (the rest above are only placed).
# The battle HUD's own templates, which the client reads from its built-in resources
# (data/resources): the tapped unit's panel and the route guide of a relocation.
RESOURCE_TEMPLATES = {
    "UI/Game/Game_PlayerInfoZone": info_zone(),
    "Battle/Btl_Route/Btl_MoveRoute": node("Btl_MoveRoute", [("CharacterMoveRouteView", {})],
                                           [node("LineParent", children=[node("MoveRouteLine", [("LineRenderer", {})])])]),
}
COMPONENT_TEMPLATES = {
    # The flash under a unit as it is placed: the child the battle plays and then removes.
    "Battle/Btl_SummonPoint/Btl_Summon_SetUnit_EF/Btl_Summon_SetUnit_EF": node("Btl_Summon_SetUnit_EF",
                                                                               children=[node("SetUnit_EF_1")]),
    # The toasts (a unit's level-up, experience without one, a note at the bottom): a text and a
    # one-second timeline, after which each goes.
    **{f"UI/Common/{name}": toast(name) for name in ("ToastLevelUp", "Common_BaseToast", "Common_BottomToast")},
    # The gacha: the banner's toggle, the draw stage (one stage figure whose stage animations end) and
    # the new unit's effect of each rarity.
    "GachaEnclosure/GachaEnclosure_001/Banner": node("Banner", [
        ("Image", {}), ("Button", {"targetGraphic": "Banner:Image", "onClick": "Gacha.ToggleButton.OnPressed"}),
        ("cToggleButtonBase", {"button": "Banner:Button"}),
        ("cGachaBanner", {"button": "Banner:cToggleButtonBase", "expire": "Banner/Expire",
                          "expireText": "Banner/Expire/ExpireText:Text"})],
        [node("Expire", children=[node("ExpireText", [("Text", {"text": ""})])])]),
    "UI/Gacha/Gacha_Stage_Normal": node("Gacha_Stage_Normal", [
        ("GachaStagePlayer", {"drawCharaRootNode": "Gacha_Stage_Normal/DrawChara:Transform",
                              "normalPrefab": "Gacha_Stage_Normal/Effects/Normal",
                              "goldPrefab": "Gacha_Stage_Normal/Effects/Gold",
                              "rainbowPrefab": "Gacha_Stage_Normal/Effects/Rainbow"})],
        [node("Ch01", [("SkeletonAnimation", {"skeleton": "Character/Figure/SampleGachaStage"})]),
         node("DrawChara"),
         node("Effects", children=[node(n, active=False) for n in ("Normal", "Gold", "Rainbow")])]),
}
for rarity in ("R", "SR", "SSR"):
    root = f"Gacha_C_{rarity}"
    COMPONENT_TEMPLATES[f"Motion/Gacha_C/{root}"] = node(root, [
        ("cGachaEvent", {"actionBase": f"{root}/Base", "bgColor": f"{root}/BgColor", "backParticle": f"{root}/Particle"})],
        [node("Base", [("PlayableDirector", {})], active=False), node("BgColor", [("PlayableDirector", {})], active=False),
         node("Particle", [("ParticleSystem", {})], active=False)])
# The drawn unit's standing picture on the unit's show.
COMPONENT_TEMPLATES["Motion/Gacha_C/Gacha_C_StandingPicture"] = node("Gacha_C_StandingPicture", [
    ("StandingPicture", {"characterBasePosObject": "Gacha_C_StandingPicture/Base:RectTransform"})],
    [node("Base", rectTransform={})], rectTransform={})

# Lists the battle preloads as it starts (none: every template loads when it is first needed).
PRELOAD_LISTS = {"Battle/Btl_Setting/PreloadAssetPathList.asset": {"type": "PreloadAssetPathList",
                                                                  "data": {"m_gameObjectPathList": []}}}


PICTURES = [
    "Banner/prologue_event/banner_event",
    "Banner/substory_sample/banner_subevent",
    "Banner/welcome_event/banner_event",
    "Bingo/UI/bingo_btn_9801",  # the home screen's bingo button
    "Character/ch_10001/icon_10001_0/icon_10001_0",
    "Event/substory_sample/event_sd",
    "Character/ch_10002/icon_10002_0/icon_10002_0",
    "Icon/Icon_Face/Icon_Face_Frame_R_UnitList",
    "Icon/Icon_Face/Icon_Face_Frame_HR_UnitList",
    "Icon/Icon_Face/Icon_Face_Frame_SR_UnitList",
    "Icon/Icon_Face/Icon_Face_Frame_SSR_UnitList",
    "Icon/Icon_Face/Icon_Face_Thumbnail_Bg_0_UnitList",
    "Icon/Icon_Job/Icon_Job_011",
    "Icon/Icon_Job/Icon_Job_021",
    "Icon/Icon_Type/Icon_Type_1",
    "Icon/Wallet/coin_gold",
    "LoginBonus/TitleLogo/Login_Base_Logo1",
]

SOUNDS = [
    "SE/se_1034/se_1034",
    "SE/se_40401/se_40401",
    "SE/se_106001/se_106001",
    "Voice/ch_10001_General_Basic_10001_001/10001_001",
    "Voice/ch_10002_General_Basic_10002_001/10002_001",
    "Voice/ch_10001_General_Basic_10001_000/10001_000",
    "Voice/ch_10002_General_Basic_10002_000/10002_000",
] + [f"Voice/ch_{rid}_General_Basic_{rid}_{n:03d}/{rid}_{n:03d}" for rid in (10001, 10002) for n in range(10, 20)] + [
    "Voice/ch_30005_General_Basic_30005_028/30005_028",  # the options page's title voice sample
]


def write(rel, text, anew=False):
    path = os.path.join(ASSETS, rel)
    if os.path.exists(path) and not anew:
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


RANKS = 40  # rank r starts at 5 r (r - 1) experience, stamina ceiling 50 + 2 (r - 1), as devserver/QuestRewards
SAMPLE_ITEMS = 150  # the sample account's items (more than one page of the item list)
QUEST_STAMINA = 5  # the sample quest's stamina cost, as the stand-in server's "quest_stamina"
QUEST_BGM = 1013  # the battle music (with its intro 5), whose clips the sample world has


def table(rel):
    with open(os.path.join(ASSETS, "MdF_Output/Data", rel), encoding="utf-8") as f:
        return json.load(f)


def put(rel, doc):
    with open(os.path.join(ASSETS, "MdF_Output/Data", rel), "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")


# The texts the road's screens show that the sample message table lacked: key value -> text.
MESSAGES = {
    8: "レベルアップ！",
    42: "{0}/{1}",
    122: "音が出ます。音量にご注意ください。",
    126: "所持上限を超えたアイテムはプレゼントボックスに送られました",
    129: "{0}を{1}個使って{2}回ガチャを引きますか？",
    130: "{0}が足りません（必要数 {1}）",
    134: "所持ユニット {0}/{1}",
    152: "次のレベルまで",
    277: "{0:N0}",
    309: "経験値を獲得しました",
    293: "×{0}",
    320: "アイテムを獲得しました",
    407: "スキップチケットを所持していません",
    514: "Lv",
    540: "{0}",
}
# The battle's voices (placing, moving, attacking, a skill, falling, winning, losing) the sample
# voice table lacked: row id -> title; each row's file id is its id.
VOICES = {10: "put 1", 11: "put 2", 12: "move", 13: "attack", 14: "activate skill", 15: "status ailment",
          16: "knocked out", 17: "victory 1", 18: "victory 2", 19: "lose"}
HEADERS = {1: "ホーム", 2: "ユニット", 3: "ストーリー", 4: "クエスト", 5: "ガチャ", 6: "ショップ", 7: "メニュー",
           11: "ミッション", 12: "編成"}


def tables():
    messages = table("message_data.asset")
    have = {r["id"] for r in messages["data"]["table"]}
    messages["data"]["table"] += [{"id": k, "title": "", "message": v} for k, v in MESSAGES.items() if k not in have]
    put("message_data.asset", messages)
    voices = table("sound_voice_data.asset")
    have = {r["id"] for r in voices["data"]["table"]}
    voices["data"]["table"] += [{"id": k, "define": k, "title": v, "file_id": k} for k, v in VOICES.items() if k not in have]
    put("sound_voice_data.asset", voices)
    # Where the units' pictures sit on the cut-in, the gacha's show and the stand pages (neutral).
    neutral = {"pos": {"x": 0, "y": 0}, "scale": {"x": 1, "y": 1}}
    put("unit_offset_data.asset", {"type": "cUnitOffsetDataTable", "data": {"table": [
        {"unit_id": rid, "skin_type": 0, "offset": {k: neutral for k in ("cutin", "gacha", "stand", "standFull")}}
        for rid in FIGURES if rid < 30000]}})
    put("header_message_data.asset", {"type": "cHeaderMessageDataTable", "data": {"table": [
        {"id": k, "title": v} for k, v in HEADERS.items()]}})
    put("player_rank_exp_table.asset", {"type": "PlayerRankExperienceTable",
                                        "data": {"table": {"table": [5 * r * (r - 1) for r in range(1, RANKS + 1)]}}})
    put("player_rank_info_table.asset", {"type": "PlayerRankInfoTable", "data": {"table": [
        {"staminaCap": 50 + 2 * (r - 1), "followCap": 20 + (r - 1)} for r in range(1, RANKS + 1)]}})
    items = table("item_template.asset")
    rows = [r for r in items["data"]["table"] if not r["item_id"].startswith("item.sample.")]
    rows += [{"item_id": f"item.sample.{n}", "display_name": f"見本の品 {n}", "rarity": 1, "val_cap": 999,
              "sale_price": 1, "salable": True, "text": "見本の世界の品。", "sort_priority": 100 + n}
             for n in range(1, SAMPLE_ITEMS + 1)]
    items["data"]["table"] = rows
    put("item_template.asset", items)
    quests = table("quest_data.asset")
    for row in quests["data"]["table"]:
        if row["id"] == 1:  # the road's quest; the others' rows keep what their writers gave
            row["mana"] = QUEST_STAMINA
            row["bgmIndex"] = QUEST_BGM
    put("quest_data.asset", quests)
    props = table("property_sheet.asset")
    ints = [r for r in props["data"]["m_propertyInt"] if r["m_key"] not in (6, 7, 8, 13, 17)]
    # rank caps, block reach of a deployed unit, stamina recovery seconds, first-clear stamina rate
    ints += [{"m_key": 6, "m_value": RANKS}, {"m_key": 7, "m_value": RANKS}, {"m_key": 8, "m_value": 60},
             {"m_key": 13, "m_value": 300}, {"m_key": 17, "m_value": 100}]
    props["data"]["m_propertyInt"] = ints
    put("property_sheet.asset", props)


def main():
    tables()
    for rid in FIGURES:
        name = f"ch_{rid}_0"
        write(f"Character/ch_{rid}/{name}/{name}.prefab", json.dumps(
            {"name": name, "components": [{"type": "SkeletonAnimation",
                                           "fields": {"skeleton": "Character/Figure/SampleFigure"}}]}, indent=1) + "\n")
    for rel in TEMPLATES:
        write(rel + ".prefab", json.dumps({"name": os.path.basename(rel)}) + "\n")
    for rel, doc in COMPONENT_TEMPLATES.items():
        write(rel + ".prefab", json.dumps(doc, indent=1, ensure_ascii=False) + "\n", anew=True)
    for rel, doc in RESOURCE_TEMPLATES.items():
        with open(os.path.join(RESOURCES, rel + ".prefab"), "w", encoding="utf-8") as f:
            f.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")
    for rel, doc in PRELOAD_LISTS.items():
        write(rel, json.dumps(doc, indent=1) + "\n", anew=True)
    for rel in ("gacha_stamp_sheet_data.asset", "gacha_stamp_cell_data.asset"):
        if not os.path.exists(os.path.join(ASSETS, "MdF_Output/Data", rel)):
            put(rel, {"type": "", "data": {"table": []}})
    for rel in PICTURES:
        write(rel + ".png", json.dumps({"width": 1, "height": 1}) + "\n")
    for rel in SOUNDS:
        write(rel + ".wav", json.dumps({"length": 0.1, "frequency": 44100, "channels": 1}) + "\n")


if __name__ == "__main__":
    main()
