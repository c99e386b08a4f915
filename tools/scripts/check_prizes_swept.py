#!/usr/bin/env python3
"""Names every place of src/ that pays into a balance and that no case at the cap reaches, so that a place added later
fails here until a case holds it at the top of a balance, or it is listed below with why the cap costs it nothing.

A balance stops at the cap (`Outside::Cap`), and what a credit would add past it is lost; an act that takes a price, a
video or a claim for a prize asks `PrizeRoom` first, so that the prize lands whole or the act takes nothing. A place
is a class (named by its source file, before the file's first dot) whose source calls one of the credits below, found
from the calls themselves. A case that puts the prize's balance at the cap, and just below it, and holds what the
player keeps says so in the comment block above its test or in the comments of its playtest:

    // Pays at the cap: TokenEventManager
    # Pays at the cap: TokenEventState ObstacleArenaManager

A mark that names no place, a place listed below that pays nothing, or one both marked and listed, fails too.

    check_prizes_swept.py [ROOT]
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

# The calls that put currency on a balance: the currency manager's credits, and the purchase helper's gifts that make
# them. The two folders that define them are the doors, not places.
CREDITS = re.compile(r"\b(GotFreeCurrency|GotFreeCurrencyWithoutAnalytics|PurchasedCurrency|AdjustCurrency|CurrencyDebug"
                     r"|GiveVault|GiveVaultReward|GiveRandomVideoReward|GiveTokenVideoReward|GiveTimeTrialEarnedReward"
                     r"|GiveSurvivalEarnedReward|GiveRideEarnedGoldBars|GiveLavaTokens|GiveAdjustedCurrency"
                     r"|GiveAdjustedTokens|MakeDynamitesToBricksConversion)\s*\(")
DOORS = ("src/player/currency/", "src/meta/shop/PurchaseHelper.")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
# Places that take no price, video or claim for what they pay, each with why the cap takes nothing from the player.
UNPRICED = {
    "AdjustmentManager": "the server's adjustment, which is refused past the cap where it is read",
    "CurrencyABTest": "a new player's starting balances",
    "FloorIsLavaDebugController": "the developer menu, which no player sees",
    "FloorIsLavaMenuSection": "the developer menu, which no player sees",
    "CharacterManager": "the magnets handed over for the powers' tutorial, a few of them, for nothing",
    "FarMeeting": "what a clock put right gives back",
    "ConsumableSelectionState": "dynamite handed back for boosters not used",
    "MultiplayerManager": "a race's winnings, won in the run",
    "WeeklyRacingManager": "a weekly race's prize, which the server names",
    "ExtractionModeManager": "extraction's parts, earned in runs",
    "ExtractionGameOverState": "extraction's run's winnings",
    "RunnerManager": "the bars that a ride picked up in the run",
    "FloorIsLavaRun": "floor is lava's tokens, picked up in the run",
    "GameWallState": "the game wall's gift for another app tried",
    "ObstacleArenaTicketManager": "the arena's tickets that time and the tournaments hand out",
    "EnterCouponDialogState": "a coupon's code, which costs nothing",
}
# Places that take a price, a video or a claim for what they pay and are not held at the cap yet, each with why: the
# list may only shrink.
LEFT = {
    "VaultManager": "a vault's loot is rolled as it opens, and a roll that passes over a full balance is not built",
    "FloorIsLavaManager": "the rungs fill from the run's tokens, and the pass's rewards wait for their video",
    "RouletteProgressionManager": "the wheel bar's prize follows spins already watched",
    "TokenEventState": "the tutorial's rung hands over its own price",
    "ShopState": "a pack for a video is refused at the cap, and the bundled shop sells none for a case to tap",
    "NoCurrencyDialogState": "a conversion is refused past the cap, which it reaches only for a price near the cap",
}
MARK = re.compile(r"^\s*(?://|#)\s*Pays at the cap:(.*)$")


def places():
    """Each class that calls a credit, with the files that do."""
    found = {}
    for path in sorted((root / "src").rglob("*.cpp")):
        name = path.relative_to(root).as_posix()
        if name.startswith(DOORS):
            continue
        if CREDITS.search(COMMENT.sub("", path.read_text(encoding="utf-8", errors="ignore"))):
            found.setdefault(path.name.split(".")[0], []).append(name)
    return found


def marks():
    """Each place that a case marks, with where."""
    reached = {}
    for path in sorted((root / "tests").rglob("*")):
        if path.suffix not in (".cpp", ".sh", ".play") or not path.is_file():
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="ignore").splitlines(), 1):
            mark = MARK.match(line)
            if mark:
                for name in mark.group(1).split():
                    reached.setdefault(name, []).append(f"{path.relative_to(root).as_posix()}:{number}")
    return reached


problems = []
paying = places()
reached = marks()
if not paying:
    problems.append("no source of src/ calls a credit: the check looks at another tree")
for name, files in sorted(paying.items()):
    listed = [table for table in (UNPRICED, LEFT) if name in table]
    if name in reached and listed:
        problems.append(f"{name} is held at the cap ({reached[name][0]}) and listed: take it out of the list")
    elif name not in reached and not listed:
        problems.append(f"{files[0]} pays into a balance, and no case holds {name} at the cap: mark a case "
                        "\"Pays at the cap: " + name + "\" that puts the balance at the cap and just below it, or list "
                        "it in check_prizes_swept.py with why the cap costs the player nothing there")
for name, where in sorted(reached.items()):
    if name not in paying:
        problems.append(f"{where[0]}: \"Pays at the cap: {name}\" names no place that pays into a balance")
for table, title in ((UNPRICED, "UNPRICED"), (LEFT, "LEFT")):
    for name in sorted(table):
        if name not in paying:
            problems.append(f"check_prizes_swept.py: {title} lists {name}, which pays into no balance")
print("\n".join(problems), file=sys.stderr)
if not problems:
    print(f"Every one of the {len(paying)} places that pay into a balance is held at the cap "
          f"({sum(name in reached for name in paying)}) or listed ({len(UNPRICED)} pay for nothing, {len(LEFT)} left).")
sys.exit(1 if problems else 0)
