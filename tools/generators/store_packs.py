"""Writes the store's catalogue: Data/Packs, Data/IapPacks, and Store/Prices for the desktop's store.

A pack is on sale only while the configuration document lists it under "iapuPacks", which also says what it holds.
Every store sells a pack under the one product id, Amazon's too, so that one configuration document and one price
list serve every store group.
"""

import json
import re
import sys
from pathlib import Path

ID_PREFIX = "com.korvalen.brisklane."

DYNAMITE = {"XS": 0.99, "S": 1.99, "M": 4.99, "L": 9.99, "XL": 19.99, "XXL": 49.99}
DIAMONDS = {"S": 1.99, "M": 4.99, "L": 9.99}
TICKETS = {"S": 0.99, "M": 2.99, "L": 4.99}
# The price variants that the backend can offer in place of a regular pack, and what they do to its price.
VARIANTS = {"": 1.0, "B": 0.8, "C": 1.2}

YARD_UNLOCKS = "Lumi Bodo Pip Ferro Orrin2 Bodo2 LumiB BodoB PipB FerroB Orrin2B Lumi2B Bodo2B".split()
YARD_BUILDS = "Orrin Lumi Bodo Pip Ferro Orrin2 Lumi2".split()
SPECIAL_DISCOUNTS = {"A": 75, "B": 90, "C": 60, "D": 70, "E": 80}
CHARACTERS = "KingOrrin CyberLumi HyperOrrin PhoenixLumi StormNell MagmaFerro AquaBodo".split()
LAVA_PASSES = "LavaPass LavaPass2 LavaPassRelic LavaPassRelic2".split()


class Catalogue:
    def __init__(self):
        self.packs = {}
        self.prices = {}

    def add(self, name, kind, price, currency="None", discount=0):
        words = re.findall(r"[A-Z]+(?![a-z])|[A-Z][a-z]+|\d+", name)
        product_id = ID_PREFIX + "_".join(words).lower()
        self.prices[product_id] = max(round(price * (100 - discount) / 100), 1) - 0.01
        self.packs[name] = {
            "Id": product_id,
            "CustomAmazonId": product_id,
            "Type": kind,
            "CurrencyType": currency,
            "IsForMoney": True,
            "IsStoreIap": True,
            "IsConsumable": currency != "None",
            "RemoveAds": kind in ("NoAds", "FullGame", "MegaSale"),
            "DiscountPercentage": discount,
        }

    def add_variants(self, name, kind, price, currency="None"):
        for suffix, factor in VARIANTS.items():
            self.add(name + suffix, kind, price * factor, currency)

    def add_with_discount(self, name, kind, price, currency, discount):
        self.add(name, kind, price, currency)
        self.add(f"{name}Discounted{discount}", kind, price, currency, discount)


def add_currencies(catalogue):
    for size, price in DYNAMITE.items():
        catalogue.add_variants(f"Dynamite{size}", "Currency", price, "Dynamite")
    for size, discount in {"S": 50, "M": 60, "L": 60, "XL": 60, "XXL": 60}.items():
        catalogue.add_with_discount(f"Dynamite{size}", "Currency", DYNAMITE[size], "Dynamite", discount)
    for size in ("S", "M", "L", "XL"):
        catalogue.add(f"Dynamite{size}Upsale", "Currency", DYNAMITE[size], "Dynamite")
    catalogue.add("DynamiteSCN", "Currency", DYNAMITE["S"], "Dynamite")
    for size, price in DIAMONDS.items():
        catalogue.add_variants(f"Diamonds{size}", "Currency", price, "Diamond")
    for size, price in TICKETS.items():
        catalogue.add(f"ObstacleArenaTickets{size}", "Currency", price, "ObstacleArenaTicket")
    catalogue.add("DiamondVault", "Currency", 2.99, "DiamondVault")
    catalogue.add("SaveMeBonus1", "Currency", 0.99, "Dynamite")


def add_offers(catalogue):
    for name in ("StarterPack", "StarterPackZh"):
        catalogue.add_with_discount(name, "Starter", 9.99, "Dynamite", 70)
    for letter, discount in SPECIAL_DISCOUNTS.items():
        catalogue.add_with_discount(f"SpecialPack{letter}", "Special", 19.99, "Dynamite", discount)


def add_unlocks(catalogue):
    for yard in YARD_UNLOCKS:
        catalogue.add(f"Unlock{yard}", "Building", 1.99)
    for yard in YARD_BUILDS:
        catalogue.add(f"Build{yard}", "Building", 3.99)
    for tier, price in {"Low": 19.99, "Medium": 29.99, "High": 39.99}.items():
        catalogue.add(f"FullGamePack{tier}", "FullGame", price)
    catalogue.add("VipCharacters", "VipCharacters", 14.99)
    catalogue.add("AllYards", "AllYards", 9.99)
    catalogue.add("MegaSale", "MegaSale", 19.99)
    catalogue.add_variants("DinoBundleCharacters", "DinoBundle", 4.99)
    catalogue.add_variants("RemoveAdsPack", "NoAds", 4.99)
    catalogue.add_variants("InfiniteSaveMe", "Special", 9.99)


def path_of(name):
    return f"Data/Packs/{name}"


def write(folder, path, document):
    file = folder / f"{path}.yaml"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(json.dumps(document, indent=1) + "\n")


def main(folder):
    catalogue = Catalogue()
    add_currencies(catalogue)
    add_offers(catalogue)
    add_unlocks(catalogue)
    # Each pack so far fills the catalogue's field of its own name; the rest go into its lists.
    roles = {name: path_of(name) for name in catalogue.packs}

    for name in CHARACTERS:
        catalogue.add(name, "Character", 3.99)
    for name in LAVA_PASSES:
        catalogue.add(name, "Special", 4.99)
    lists = {
        "CharactersList": [{"Name": name, "DefaultIap": path_of(name)} for name in CHARACTERS],
        "FloorIsLavaPasses": [path_of(name) for name in LAVA_PASSES],
    }

    write(folder, "Data/Packs", {"type": "BrskIapPack", "library": catalogue.packs})
    write(folder, "Data/IapPacks", {"type": "IapPacks", **roles, **lists})
    write(folder, "Store/Prices", {"type": "Table", **{key: f"{price:.2f}" for key, price in catalogue.prices.items()}})


if __name__ == "__main__":
    main(Path(sys.argv[1]))
