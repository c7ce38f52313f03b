#!/usr/bin/env python3
"""Writes the small generated assets of the sample world under assets/: the battle figures (one
skeleton for every unit and enemy, data/resources/Character/Figure/SampleFigure.json), empty
templates for the battle's and the screens' decorations, one-pixel pictures and short silences, so
the asset host answers every asset the road asks for; and the master-data rows the sample account
needs (the player ranks, the sample items, the quest's stamina cost). Run again after a change; the
output is stable. Existing asset files are left alone; the rows are written anew."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, "assets")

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
    "Motion/Gacha_C/Gacha_C_StandingPicture",
    "Motion/Gacha_C/Gacha_C_R",
    "Motion/Gacha_C/Gacha_C_SR",
    "Motion/Gacha_C/Gacha_C_SSR",
    "Battle/Btl_Motion/Btl_Phase_Win_Star/Btl_Phase_Win_Star_1",
    "Battle/Btl_Motion/Btl_Phase_Win_Star/Btl_Phase_Win_Star_2",
    "Battle/Btl_Motion/Btl_Phase_Win_Star/Btl_Phase_Win_Star_3",
    "GachaEnclosure/GachaEnclosure_001/Banner",
    "UI/Gacha/Gacha_Stage_Normal",
    "UI/Game/Game_TimeLimitObject",
    "pose/pose_10001_0/pose_10001_0",
    "pose/pose_10002_0/pose_10002_0",
    "pose/pose_30005_0/pose_30005_0",
]

PICTURES = [
    "Banner/prologue_event/banner_event",
    "Banner/substory_sample/banner_subevent",
    "Banner/welcome_event/banner_event",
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
]


def write(rel, text):
    path = os.path.join(ASSETS, rel)
    if os.path.exists(path):
        return
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


RANKS = 40  # rank r starts at 5 r (r - 1) experience, stamina ceiling 50 + 2 (r - 1), as devserver/QuestRewards
SAMPLE_ITEMS = 150  # the sample account's items (more than one page of the item list)
QUEST_STAMINA = 5  # the sample quest's stamina cost, as the stand-in server's "quest_stamina"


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
HEADERS = {1: "ホーム", 2: "ユニット", 3: "ストーリー", 4: "クエスト", 5: "ガチャ", 6: "ショップ", 7: "メニュー",
           11: "ミッション", 12: "編成"}


def tables():
    messages = table("message_data.asset")
    have = {r["id"] for r in messages["data"]["table"]}
    messages["data"]["table"] += [{"id": k, "title": "", "message": v} for k, v in MESSAGES.items() if k not in have]
    put("message_data.asset", messages)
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
        row["mana"] = QUEST_STAMINA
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
    for rel in ("gacha_stamp_sheet_data.asset", "gacha_stamp_cell_data.asset"):
        if not os.path.exists(os.path.join(ASSETS, "MdF_Output/Data", rel)):
            put(rel, {"type": "", "data": {"table": []}})
    for rel in PICTURES:
        write(rel + ".png", json.dumps({"width": 1, "height": 1}) + "\n")
    for rel in SOUNDS:
        write(rel + ".wav", json.dumps({"length": 0.1, "frequency": 44100, "channels": 1}) + "\n")


if __name__ == "__main__":
    main()
