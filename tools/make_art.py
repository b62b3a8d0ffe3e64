#!/usr/bin/env python3
"""Writes our own SVG pictures under art/svg/ and the sprite manifest
art/manifest.json.

Run from anywhere: python3 tools/make_art.py
Each sprite key of the manifest names one of our drawings. (The manifest may
also name a Twemoji code point; those pictures are installed at build time and
never committed. None is used at present.)
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art_furniture as fu  # noqa: E402
import art_house as ho  # noqa: E402
import art_items as it  # noqa: E402
import art_people as pe  # noqa: E402
import art_story as st  # noqa: E402
import art_ui as ui  # noqa: E402
import art_tutorial as tu  # noqa: E402
from artkit import grey_svg  # noqa: E402

ART = os.path.join(os.path.dirname(HERE), "art")

# key: (folder, file stem, drawing, size, space, extras)
# Sizes of world pictures are in world units (a grid cell is 0.5), sizes of UI
# pictures in pixels of the 2337 x 1080 reference canvas.
FURNITURE = [
    ("Room_Chair", "room_chair", fu.chair, [0.5, 0.8]),
    ("Room_Desk", "room_desk", fu.desk, [1.0, 0.85]),
    ("Room_Drawer", "room_drawer", fu.drawer, [0.5, 0.65]),
    ("Room_Floor", "room_floor", fu.room_floor_icon, [0.8, 0.8]),
    ("Room_Bed", "room_bed", fu.bed, [1.5, 1.2]),
    ("Room_Wall", "room_wall", fu.room_wall_icon, [0.8, 0.8]),
    ("Room_FlowerPot", "room_flowerpot", fu.room_flowerpot, [0.5, 0.8]),
    ("Room_Light", "room_light", fu.room_light, [0.5, 1.3]),
    ("Room_Window", "room_window", fu.window, [1.0, 1.0]),
    ("Room_Dresser", "room_dresser", fu.dresser, [1.0, 1.3]),
    ("Room_Rug", "room_rug", fu.room_rug, [1.5, 1.0]),
    ("LivingRoom_Floor", "livingroom_floor", fu.livingroom_floor_icon, [0.8, 0.8]),
    ("LivingRoom_FirePlace", "livingroom_fireplace", fu.fireplace, [1.5, 1.4]),
    ("LivingRoom_FlowerPot", "livingroom_flowerpot", fu.livingroom_flowerpot, [0.5, 1.1]),
    ("LivingRoom_Sofa_S", "livingroom_sofa_s", fu.sofa_small, [1.0, 0.85]),
    ("LivingRoom_Sofa_L", "livingroom_sofa_l", fu.sofa_large, [1.5, 0.9]),
    ("LivingRoom_Table", "livingroom_table", fu.table, [1.0, 0.55]),
    ("LivingRoom_Wall", "livingroom_wall", fu.livingroom_wall_icon, [0.8, 0.8]),
    ("LivingRoom_Carpet", "livingroom_carpet", fu.livingroom_carpet, [2.0, 1.0]),
    ("LivingRoom_Clock", "livingroom_clock", fu.clock, [0.5, 0.6]),
    ("LivingRoom_Shelf", "livingroom_shelf", fu.shelf, [1.0, 1.4]),
    ("LivingRoom_Light", "livingroom_light", fu.pendant_light, [0.5, 0.9]),
]

# How a broken piece gathers dirt: hanging pieces get no dust at their feet,
# pieces lying flat no cobwebs.
BROKEN_KIND = {
    "Room_Window": "wall", "LivingRoom_Clock": "wall", "LivingRoom_Light": "wall",
    "Room_Wall": "wall", "LivingRoom_Wall": "wall",
    "Room_Rug": "flat", "LivingRoom_Carpet": "flat", "Room_Floor": "flat", "LivingRoom_Floor": "flat",
}

BENCHES = [
    ("WorkBench", "workbench", fu.workbench, [1.0, 0.9]),
    ("Wood_WorkBench", "wood_workbench", fu.wood_workbench, [1.0, 0.9]),
    ("Soil_WorkBench", "soil_workbench", fu.soil_workbench, [1.0, 0.9]),
    ("Wool_WorkBench", "wool_workbench", fu.wool_workbench, [1.0, 0.9]),
]

# Items shown with a Twemoji icon: key -> code point (file name stem).
ITEMS = [
    ("Coin", "coin", it.coin, [0.35, 0.35]),
    ("Coin_2", "coin_2", it.coin_2, [0.42, 0.42]),
    ("Coin_3", "coin_3", it.coin_3, [0.48, 0.48]),
    ("Coin_4", "coin_4", it.coin_4, [0.55, 0.55]),
    ("Soil", "soil", it.soil, [0.4, 0.4]),
    ("Board", "board", it.board, [0.4, 0.4]),
    ("Stick", "stick", it.stick, [0.4, 0.4]),
    ("Glass", "glass", it.glass, [0.4, 0.4]),
    ("Sand", "sand", it.sand, [0.4, 0.4]),
    ("Cushion", "cushion", it.cushion, [0.4, 0.4]),
    ("Fabric", "fabric", it.fabric, [0.4, 0.4]),
    ("Wood", "wood", it.wood, [0.4, 0.4]),
    ("Wool", "wool", it.wool, [0.4, 0.4]),
    ("Metal", "metal", it.metal, [0.4, 0.4]),
    ("Paper", "paper", it.paper, [0.4, 0.4]),
    ("Brick", "brick", it.brick, [0.4, 0.4]),
    ("Gem", "gem", it.gem, [0.4, 0.4]),
    ("Lighting", "lightning", it.lightning, [0.4, 0.4]),
    ("EXP", "exp", it.exp_star, [0.4, 0.4]),
    ("Apple", "apple", it.apple, [0.4, 0.4]),
    ("Recipe", "recipe", it.recipe, [0.4, 0.4]),
    ("Key", "key", it.key, [0.4, 0.4]),
    ("Girl", "girl", pe.girl, [0.6, 1.0]),
    ("Cat", "cat", pe.cat, [0.7, 0.6]),
    ("girl_clean", "girl_clean", pe.girl_clean, [0.9, 1.0]),
    ("girl_fix", "girl_fix", pe.girl_fix, [0.9, 1.0]),
]

UI_PEOPLE = [
    ("Girl_Portrait", pe.girl_portrait, [716, 783]),
    ("Cat_Portrait", pe.cat_portrait, [656, 460]),
]

# The house: trash, overlays, walls and floors, edit-mode cells and effects.
HOUSE = [
    ("trash_1", "trash_1", ho.trash_1, [0.6, 0.5], {}),
    ("trash_2", "trash_2", ho.trash_2, [0.55, 0.55], {}),
    ("trash_3", "trash_3", ho.trash_3, [0.6, 0.35], {}),
    ("trash_4", "trash_4", ho.trash_4, [0.65, 0.45], {}),
    ("broken_overlay", "broken_overlay", ho.broken_overlay, [1.0, 1.0], {}),
    ("room_wall_shabby", "room_wall_shabby", ho.room_wall_shabby, [2.0, 2.0], {"tile": True}),
    ("room_wall_fresh", "room_wall_fresh", ho.room_wall_fresh, [1.0, 1.0], {"tile": True}),
    ("room_floor_shabby", "room_floor_shabby", ho.room_floor_shabby, [2.0, 2.0], {"tile": True}),
    ("room_floor_fresh", "room_floor_fresh", ho.room_floor_fresh, [1.0, 1.0], {"tile": True}),
    ("livingroom_wall_shabby", "livingroom_wall_shabby", ho.livingroom_wall_shabby, [2.0, 2.0], {"tile": True}),
    ("livingroom_wall_fresh", "livingroom_wall_fresh", ho.livingroom_wall_fresh, [1.0, 1.0], {"tile": True}),
    ("livingroom_floor_shabby", "livingroom_floor_shabby", ho.livingroom_floor_shabby, [2.0, 2.0], {"tile": True}),
    ("livingroom_floor_fresh", "livingroom_floor_fresh", ho.livingroom_floor_fresh, [1.0, 1.0], {"tile": True}),
    ("corridor_wall_shabby", "corridor_wall_shabby", ho.corridor_wall_shabby, [2.0, 2.0], {"tile": True}),
    ("corridor_wall_fresh", "corridor_wall_fresh", ho.corridor_wall_fresh, [1.0, 1.0], {"tile": True}),
    ("baseboard", "baseboard", ho.baseboard, [1.0, 0.15], {"tile": True}),
    ("lock_cover", "lock_cover", ho.lock_cover, [3.0, 2.0], {}),
    ("lock_padlock", "lock_padlock", ho.padlock, [0.5, 0.6], {}),
    ("cell_green", "cell_green", ho.cell_green, [0.5, 0.5], {}),
    ("cell_red", "cell_red", ho.cell_red, [0.5, 0.5], {}),
    ("sparkle", "sparkle", ho.sparkle, [0.7, 0.7], {}),
    ("dust_puff", "dust_puff", ho.dust_puff, [0.7, 0.5], {}),
    ("broom", "broom", ho.broom, [0.5, 0.6], {}),
    ("hammer", "hammer", ho.hammer, [0.45, 0.45], {}),
]

UI = [
    ("popup_panel", ui.popup_panel, [900, 640]),
    ("title_ribbon", ui.title_ribbon, [640, 130]),
    ("close_button", ui.close_button, [110, 110]),
    ("button_green", ui.button_green, [320, 120]),
    ("button_orange", ui.button_orange, [320, 120]),
    ("button_grey", ui.button_grey, [320, 120]),
    ("clean_button_on", ui.clean_button_on, [130, 150]),
    ("clean_button_off", ui.clean_button_off, [130, 150]),
    ("repair_button_on", ui.repair_button_on, [130, 150]),
    ("repair_button_off", ui.repair_button_off, [130, 150]),
    ("coin_counter", ui.coin_counter, [340, 100]),
    ("level_badge", ui.level_badge, [140, 140]),
    ("level_gauge_frame", ui.level_gauge_frame, [320, 56]),
    ("level_gauge_fill", ui.level_gauge_fill, [308, 44]),
    ("notice_dot", ui.notice_dot, [44, 44]),
    ("quest_complete_banner", ui.quest_complete_banner, [640, 150]),
    ("toggle_on", ui.toggle_on, [150, 80]),
    ("toggle_off", ui.toggle_off, [150, 80]),
    ("checkbox_on", ui.checkbox_on, [72, 72]),
    ("checkbox_off", ui.checkbox_off, [72, 72]),
    ("menu_quest", ui.menu_quest, [150, 150]),
    ("menu_craft", ui.menu_craft, [150, 150]),
    ("menu_store", ui.menu_store, [150, 150]),
    ("menu_inventory", ui.menu_inventory, [150, 150]),
    ("menu_edit", ui.menu_edit, [150, 150]),
    ("menu_settings", ui.menu_settings, [150, 150]),
    ("mirror_button", ui.mirror_button, [140, 140]),
    ("store_button", ui.store_button, [140, 140]),
    ("place_button", ui.place_button, [140, 140]),
    ("cancel_button", ui.cancel_button, [140, 140]),
    ("hand_pointer", ui.hand_pointer, [120, 150]),
    ("speech_bubble", ui.speech_bubble, [440, 220]),
    ("lock_notice", ui.lock_notice, [380, 200]),
    ("title_logo", ui.title_logo, [900, 520]),
    ("title_background", ui.title_background, [2337, 1080]),
    ("ending_background", ui.ending_background, [2337, 1080]),
]

# Pictures that other screens may want beyond the list above.
UI_EXTRA = [
    ("item_cell", ui.item_cell, [160, 160]),
    ("tab_on", ui.tab_on, [240, 90]),
    ("tab_off", ui.tab_off, [240, 90]),
    ("dialogue_box", ui.dialogue_box, [1800, 330]),
    ("hold_gauge_frame", ui.hold_gauge_frame, [120, 120]),
    ("hold_gauge_fill", ui.hold_gauge_fill, [120, 120]),
    ("item_gauge_frame", ui.item_gauge_frame, [200, 40]),
    ("item_gauge_fill", ui.item_gauge_fill, [190, 30]),
    ("random_ingredient", ui.random_ingredient, [150, 150]),
    ("prologue_background", ui.prologue_background, [2337, 1080]),
    ("list_row", ui.list_row, [1000, 170]),
    ("loading_paw", ui.loading_paw, [120, 120]),
    ("sunburst", ui.sunburst, [600, 600]),
]

# The story's own pictures (title, prologue, ending), under svg/story/.
STORY = [
    ("story_title_home", "title_home", st.title_home, [1300, 820]),
    ("story_ending", "ending", st.ending, [2337, 1080]),
]


# Nine-slice borders (left, top, right, bottom, in UI pixels) of the pictures
# that stretch: the corners and rounded ends stay as drawn.
BORDERS = {
    "popup_panel": [70, 70, 70, 70],
    "dialogue_box": [70, 70, 70, 70],
    "button_green": [44, 44, 44, 44],
    "button_orange": [44, 44, 44, 44],
    "button_grey": [44, 44, 44, 44],
    "coin_counter": [96, 48, 48, 48],
    "item_cell": [32, 32, 32, 32],
    "title_ribbon": [100, 40, 100, 40],
    "tab_on": [30, 30, 30, 10],
    "tab_off": [30, 30, 30, 10],
    "speech_bubble": [160, 60, 60, 70],
    "quest_complete_banner": [180, 50, 90, 50],
    "level_gauge_frame": [28, 20, 28, 20],
    "item_gauge_frame": [18, 14, 18, 14],
    "list_row": [40, 40, 40, 40],
}

# The tutorial's focus overlay, under svg/tutorial/; the square one is sliced
# so that its corners keep their round over any button.
TUTORIAL = [
    ("focus_circle", tu.focus_circle, [220, 220], None),
    ("focus_square", tu.focus_square, [220, 220], {"border": [44, 44, 44, 44]}),
    ("hand_up_left", tu.hand_up_left, [120, 150], None),
    ("hand_down_left", tu.hand_down_left, [120, 150], None),
    ("hand_down_right", tu.hand_down_right, [120, 150], None),
]


def write(rel_path, text):
    path = os.path.join(ART, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    manifest = {}

    def own(key, folder, stem, draw, size, space, extras=None):
        text = draw().text()
        rel = "svg/%s/%s.svg" % (folder, stem)
        write(rel, text)
        entry = {"svg": rel, "size": size, "space": space}
        entry.update(extras or {})
        manifest[key] = entry
        return text

    for key, stem, draw, size in FURNITURE:
        text = own(key, "furniture", stem, draw, size, "world")
        # The broken look: the same drawing greyed and dusty, with cracks.
        broken = ho.add_broken_overlay(grey_svg(text), BROKEN_KIND.get(key, "standing"))
        rel = "svg/broken/%s_broken.svg" % stem
        write(rel, broken)
        manifest[key + "_Broken"] = {"svg": rel, "size": size, "space": "world"}
    for key, stem, draw, size in BENCHES:
        own(key, "furniture", stem, draw, size, "world")
    for key, stem, draw, size in ITEMS:
        own(key, "items", stem, draw, size, "world")
    for key, stem, draw, size, extras in HOUSE:
        own(key, "house", stem, draw, size, "world", extras)
    for key, stem, draw, size in STORY:
        own(key, "story", stem, draw, size, "ui")
    for key, draw, size in UI + UI_EXTRA + UI_PEOPLE:
        own(key, "ui", key, draw, size, "ui", {"border": BORDERS[key]} if key in BORDERS else None)

    for key, draw, size, extras in TUTORIAL:
        own(key, "tutorial", key, draw, size, "ui", extras)

    ordered = dict(sorted(manifest.items(), key=lambda kv: kv[0].lower()))
    lines = ["  %s: %s" % (json.dumps(key), json.dumps(entry, ensure_ascii=False)) for key, entry in ordered.items()]
    with open(os.path.join(ART, "manifest.json"), "w", encoding="utf-8") as out:
        out.write("{\n" + ",\n".join(lines) + "\n}\n")
    print("wrote %d sprite keys" % len(manifest))


if __name__ == "__main__":
    main()
