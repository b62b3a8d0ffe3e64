#!/usr/bin/env python3
"""Estimate of a playthrough, set by set, from the content tables.

A player who plays the set plan greedily: cleans every trash object, buys or
crafts whatever a repair or a quest needs (keeping whatever is left over),
holds the coins each repair asks for, claims every quest (their coins come in
at the end of the set, which is pessimistic) and taps the cat for every coin
missing. Cat ingredient drops are left out; they only shorten the game.

    python3 tools/balance_model.py [content folder] [taps per second]

content/README.md quotes its table; run it again after changing the content.
"""
import collections
import json
import sys

CONTENT = sys.argv[1] if len(sys.argv) > 1 else "content"
TAPS_PER_SECOND = float(sys.argv[2]) if len(sys.argv) > 2 else 2.5
COINS_PER_TAP = 3.6
SECONDS = dict(clean=6, repair=10, craft=2.5, buy=1, claim=4, level_up=10, look_around=90, tutorial=240)
LIVING_ROOM_PRICE = 1500


def load(name):
    with open(f"{CONTENT}/{name}.json", encoding="utf-8") as file:
        return json.load(file)


house = load("house")
recipes = {recipe["ItemSo"]: recipe for recipe in load("recipes")["recipes"]}
quest_sets = {quests["questSetType"]: quests for quests in load("quests")["questSets"]}
levels = {level["Level"]: level for level in load("levels")["levels"]}
store = {row["itemSO"]: row["price"] for row in load("store")["rows"]}


class Player:
    def __init__(self):
        self.money = 0.0
        self.inventory = collections.Counter()
        self.start_set()

    def start_set(self):
        self.spent = self.trash = self.tapped = self.seconds = 0.0

    def tap_for(self, coins):
        if coins > self.money:
            self.tapped += coins - self.money
            self.money = coins

    def pay(self, coins):
        self.tap_for(coins)
        self.money -= coins
        self.spent += coins

    def buy(self, item):
        self.pay(store[item])
        self.inventory[item] += 1
        self.seconds += SECONDS["buy"]

    def craft(self, item):
        recipe = recipes[item]
        for ingredient in recipe["recipeIngredients"]:
            self.hold(ingredient["requestItem"], ingredient["requiredAmount"])
        self.pay(recipe.get("requiredMoney", 0))
        for ingredient in recipe["recipeIngredients"]:
            self.inventory[ingredient["requestItem"]] -= ingredient["requiredAmount"]
        self.inventory[item] += recipe.get("productionAmount", 1)
        self.seconds += SECONDS["craft"]

    def hold(self, item, amount):
        while self.inventory[item] < amount:
            if item in store:
                self.buy(item)
            else:
                self.craft(item)

    def receive(self, rewards):
        for reward in rewards:
            if reward["itemSO"] == "Coin":
                self.money += reward["amount"]
            else:
                self.inventory[reward["itemSO"]] += reward["amount"]

    def play_set(self, room, furniture_set, level):
        quests = quest_sets[furniture_set["setQuest"]]["quests"]
        if level == 1:
            self.seconds += SECONDS["tutorial"]
        if room["roomType"] == "LivingRoom" and furniture_set["setNumber"] == 0:
            self.pay(LIVING_ROOM_PRICE)
        for slot in furniture_set["furnitures"]:
            cost = len(slot["trash"]) * slot["trashCost"]
            self.pay(cost)
            self.trash += cost
            self.seconds += SECONDS["clean"] * len(slot["trash"])
        for quest in quests:
            target, required = quest.get("targetSO"), quest.get("required", 1)
            if quest["behavior"] == "Buy":
                for _ in range(required):
                    self.buy(target)
            elif quest["behavior"] == "Craft":
                for _ in range(required):
                    self.craft(target)
            elif quest["behavior"] == "Deliver":
                self.hold(target, required)
        for slot in furniture_set["furnitures"]:
            recipe = recipes[slot["item"]]
            for ingredient in recipe["recipeIngredients"]:
                self.hold(ingredient["requestItem"], ingredient["requiredAmount"])
            self.tap_for(recipe.get("requiredMoney", 0))
            # A repair takes one piece of each ingredient it lists.
            for ingredient in recipe["recipeIngredients"]:
                self.inventory[ingredient["requestItem"]] -= 1
            self.seconds += SECONDS["repair"]
        quest_coins = sum(r["amount"] for q in quests for r in q.get("questReward_Items", []) if r["itemSO"] == "Coin")
        for quest in quests:
            self.receive(quest.get("questReward_Items", []))
            self.seconds += SECONDS["claim"]
        self.receive(levels.get(level + 1, {}).get("levelReward_Items", []))
        self.seconds += SECONDS["level_up"] + SECONDS["look_around"]
        taps = self.tapped / COINS_PER_TAP
        minutes = (taps / TAPS_PER_SECOND + self.seconds) / 60
        return dict(spent=self.spent, trash=self.trash, quest=quest_coins, tapped=self.tapped, taps=taps,
            minutes=minutes, exp=sum(q["exp"] for q in quests))


def main():
    player = Player()
    rows = []
    level = 1
    for room in house["rooms"]:
        for furniture_set in room["sets"]:
            player.start_set()
            rows.append((furniture_set["setQuest"], player.play_set(room, furniture_set, level)))
            level += 1
    keys = ["spent", "trash", "quest", "tapped", "taps", "minutes", "exp"]
    total = {key: sum(row[key] for _, row in rows) for key in keys}
    print("| set | coins spent | of which trash | quest coins | coins from tapping | taps | minutes | exp |")
    print("|---|---|---|---|---|---|---|---|")
    for number, (name, row) in enumerate(rows + [("total", total)], start=1):
        label = "total" if name == "total" else f"{number} `{name}`"
        print(f"| {label} | {row['spent']:.0f} | {row['trash']:.0f} | {row['quest']:.0f} | {row['tapped']:.0f} "
            f"| {row['taps']:.0f} | {row['minutes']:.1f} | {row['exp']:.0f} |")
    left = {item: amount for item, amount in sorted(player.inventory.items()) if amount}
    print(f"\nat {TAPS_PER_SECOND} taps a second; left at the end: {left}")


main()
