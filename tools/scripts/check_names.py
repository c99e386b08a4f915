#!/usr/bin/env python3
"""Holds the names of the two longest paths of the game, where a newcomer was lost among several names for one thing.

- A step of the token event's ladder is a rung, in its code, content, tests and docs: not a milestone, nor a stage or
  a progression where the rung is meant. What the code reads or writes outside under an older name (a preference's
  key, an analytics code, the playtest driver's readout, the reward dialog's object that the playtests read) keeps it,
  and is listed below, each with where it may stand.
- The purchase that the player started is held by `StoreManager` alone and asked through `PurchaseUnderWay`: no other
  source of the purchase's path keeps a flag of its own of a purchase in progress, ongoing or waiting; and no method of
  the store, the purchasing managers or the purchase helper hands on to its base's method of the same name.

    check_names.py [ROOT]    fails with the file and line of each name that has come back
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

# The token event's sources, by prefix of their path.
RUNG_SOURCES = (
    "src/events/token/", "src/ui/events/token/", "src/states/events/TokenEvent", "src/data/events/TokenEvent",
    "src/app/joins/TokenEventJoin", "src/ui/toolkit/screens/RewardDialogController", "src/dialogs/rewards/",
    "src/data/rewards/", "src/devmenu/debug/controllers/TokenEvent", "tools/playtest/EventValues",
    "tests/events/TokenEvent", "tests/ui/events/TokenEvent", "tests/ui/toolkit/RewardDialog",
    "tests/play/support/schedule.py", "tests/play/token-event", "content/UI/TokenEvent/", "content/Data/TokenEvents/",
    "content/UI/Dialogs/RewardDialog.yaml", "content/UI/RewardParts.yaml", "docs/architecture/timed-events.md",
)
RUNG_NAMES = re.compile(
    r"milestone|ProgressStage\w*RewardDialog|progressionStage|EventStage|\bProgressionStage\b|"
    r"RewardUserForProgression|onProgressionAnimationEnd|EnoughTokensToProgress|Play\w*ProgressionAnimation|"
    r"ProgressionTokenEventCollect",
    re.IGNORECASE)
# What keeps its older name because something outside the code reads it, and the only files where it may stand.
KEPT = {
    '"TokenEventProgressionCurrentMilestone"': ("src/events/token/", "tests/events/TokenEvent"),
    "token-event.milestone": ("tests/play/token-event",),
    "Panel/Milestone": ("content/UI/Dialogs/RewardDialog.yaml", "tests/play/token-event"),
    '"ProgressionTokenEventLastRewardClaimedMilestoneIndex"': ("src/events/token/", "tests/events/TokenEvent"),
    '"ProgressionTokenEventMaxMilestoneReached"': ("src/events/token/",),
    '"wrong-milestone-data"': ("src/events/token/",),
    '"milestone"': ("tools/playtest/EventValues",),
    '"token-event.milestone"': ("tools/playtest/EventValues",),
    "/Milestone:": ("content/UI/Dialogs/RewardDialog.yaml",),
}

# The purchase's path.
PURCHASE_SOURCES = ("src/meta/shop/", "src/states/shop/", "src/states/home/yard/", "tests/meta/shop/")
PURCHASE_STATE = re.compile(
    r"\w*(?:Iap|Purchase|Buying)(?:InProgress|Ongoing|IsPending)\w*|"
    r"\w*(?:InProgress|Ongoing|Pending|Waiting)(?:Iap|Purchase)\w*",
    re.IGNORECASE)
THE_HOLDER = "src/meta/shop/purchasing/StoreManager."
# Where each step from the store's answer to the balance has a name of its own, so that no method hands on to its
# base's method of the same name.
PATH_SOURCES = ("src/meta/shop/purchasing/", "src/meta/shop/PurchaseHelper.")
DEFINITION = re.compile(r"^[^\s/#].*?\b(\w+)::(~?\w+)\s*\(")
QUALIFIED_CALL = re.compile(r"\b(\w+)::(\w+)\s*\(")
SUFFIXES = {".h", ".cpp", ".yaml", ".models", ".md", ".py"}


def lines_of(path):
    return path.read_text(encoding="utf-8", errors="ignore").splitlines()


def bounces(name, lines):
    """Each call, in a method's body, of another class's method of the same name: a base's part of the step."""
    found, method = [], None
    for number, line in enumerate(lines, 1):
        definition = DEFINITION.match(line)
        body = line
        if definition:
            method, body = definition.groups(), line[definition.end():]
        elif line.startswith("}"):
            method = None
        for match in QUALIFIED_CALL.finditer(body) if method else ():
            if match.group(2) == method[1] and match.group(1) != method[0]:
                found.append(f"{name}:{number}: {method[0]}::{method[1]} hands on to {match.group(1)}::{method[1]}: "
                             "give the base's part a name of its own")
    return found


problems = []
for path in sorted(root.rglob("*")):
    name = path.relative_to(root).as_posix()
    if path.suffix not in SUFFIXES or not path.is_file() or name.startswith(("build/", ".git/")):
        continue
    rung_source = name.startswith(RUNG_SOURCES)
    purchase_source = name.startswith(PURCHASE_SOURCES) and not name.startswith(THE_HOLDER)
    if not rung_source and not purchase_source:
        continue
    if name.startswith(PATH_SOURCES) and path.suffix == ".cpp":
        problems += bounces(name, lines_of(path))
    for number, line in enumerate(lines_of(path), 1):
        if rung_source:
            for kept, places in KEPT.items():
                if name.startswith(places):
                    line = line.replace(kept, "")
            for match in RUNG_NAMES.finditer(line):
                problems.append(f"{name}:{number}: \"{match.group(0)}\": a step of the token event's ladder is a rung")
        if purchase_source:
            for match in PURCHASE_STATE.finditer(line):
                problems.append(f"{name}:{number}: \"{match.group(0)}\": the purchase under way is held by "
                                "StoreManager alone; ask StoreManager::PurchaseUnderWay")
if not (root / (THE_HOLDER + "h")).is_file():
    problems.append(f"{root / THE_HOLDER}h is missing: the check looks at another tree")
print("\n".join(problems), file=sys.stderr)
sys.exit(1 if problems else 0)
