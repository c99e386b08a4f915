#!/usr/bin/env python3
"""Names every call that makes an act's effect (what it takes, what it pays, the mark that it leaves) from any other
place than the one that the rules give the act (docs/rules/paying.md). A screen that paid a rung itself, or asked the
store past the purchase's one way in, would look right afterwards, and no test of the screen would tell; this tells.

Each act below names the calls that make its effect, the functions that alone may make them, and the sources where it
looks (the game's, or only the screens' that must leave the effect to the act).

    check_one_place.py [ROOT]                  reads the sources, a line at a time, before anything is built
    check_one_place.py --objects BUILD [ROOT]  reads what the built objects call, and from which function, which no
                                               `using`, alias, function pointer, macro or pasted name hides
"""
import collections
import os
import pathlib
import re
import sys

import built_calls

arguments = sys.argv[1:]
objects = None
if arguments[:1] == ["--objects"]:
    objects = pathlib.Path(arguments[1])
    arguments = arguments[2:]
root = pathlib.Path(arguments[0] if arguments else pathlib.Path(__file__).resolve().parents[2])

SUFFIXES = {".h", ".cpp"}

# What an act is: its name, the calls that make its effect (demangled, from their start), as the sources write them
# (the member's name after `->` or `.`), the functions that may make them (qualified, from their start), the files
# where they are written, and the sources where the check looks.
Act = collections.namedtuple("Act", "name way calls written places files sources")

ACTS = [
    Act("a purchase asks the store", "PurchaseHelper::ProcessPurchase",
        ("Korvalen::Enterprise::StoreManager::StartBuying(",),
        re.compile(r"\bStoreManager\s*(?:->|\.)\s*StartBuying\s*\("),
        ("Korvalen::Brisklane::PurchaseHelper::ProcessPurchase(",), ("src/meta/shop/PurchaseHelper.cpp",),
        ("src/",)),
    Act("a rung's claim moves the ladder on", "TokenEventManager::ClaimRung or ClaimFixedVaultRung",
        ("Korvalen::Brisklane::TokenEventManager::SetCurrentRungIndex(",),
        re.compile(r"\bSetCurrentRungIndex\s*\("),
        ("Korvalen::Brisklane::TokenEventManager::ClaimRung(",
         "Korvalen::Brisklane::TokenEventManager::ClaimFixedVaultRung(",
         # Where a new ladder starts or a saved one is read back, which moves no rung on.
         "Korvalen::Brisklane::TokenEventManager::StartProgression(",
         # The developer menu's slider, which sets the rung by hand.
         "Korvalen::Brisklane::TokenEventDebugController::SetStageSlider("),
        ("src/events/token/TokenEventManager.Progression.cpp", "src/events/token/TokenEventManager.h",
         "src/devmenu/debug/controllers/TokenEventDebugController.cpp"),
        ("src/",)),
    Act("a rung's claim pays its reward", "TokenEventManager::ClaimRung or ClaimFixedVaultRung",
        ("Korvalen::Brisklane::BrskCurrencyManager::GotFreeCurrency", "Korvalen::Brisklane::PurchaseHelper::Give",
         "Korvalen::Brisklane::VaultManager::CreditItems(", "Korvalen::Brisklane::VaultManager::AddFreeVault(",
         "Korvalen::Brisklane::VaultManager::AdjustPremiumVaultCount(",
         "Korvalen::Brisklane::VaultInfoDialogManager::GrantFixedVaultItems("),
        re.compile(r"(?:->|\.)\s*(?:GotFreeCurrency\w*|Give\w*|CreditItems|AddFreeVault|AdjustPremiumVaultCount"
                   r"|GrantFixedVaultItems)\s*\("),
        # The tutorial's rung costs nothing: its price is handed over, and the rung then paid as every other.
        ("Korvalen::Brisklane::TokenEventState::FinishTutorialRung(",),
        ("src/states/events/TokenEventState.Rungs.cpp",),
        ("src/states/events/TokenEventState", "src/ui/events/token/")),
]


def message(act, place):
    return (f"{act.name} past its one place, {act.way}: {place} makes its effect itself; call that, or list the "
            "place in check_one_place.py with its reason")


def read_objects():
    jobs = int(os.environ.get("BRISKLANE_TEST_JOBS", 0)) or None
    found = {}
    for act in ACTS:
        try:
            calls = built_calls.calls(objects, root, act.sources, lambda symbol: symbol.startswith(act.calls), jobs,
                                      through_library=False, defined=True)
        except FileNotFoundError as error:
            return [str(error)]
        callers = built_calls.demangled({call.function for call in calls if call.function})
        for call in calls:
            caller = callers.get(call.function, "") if call.function else ""
            if caller.startswith(act.places):
                continue
            place = f"{call.written}:{call.line}" if call.line else call.written
            maker = built_calls.function_name(caller) or "a table"
            found.setdefault(place, f"{place}: calls {call.symbol} from {maker}, so {message(act, place)}")
    return [problem for _, problem in sorted(found.items())]


def without_comments(text):
    """Blanks comments and string literals, keeping the lines where they were."""
    def blank(match):
        return '""' if match.group(0).startswith(("'", '"')) else re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', blank, text, flags=re.S)


def check():
    problems = []
    for act in ACTS:
        for path in sorted((root / "src").rglob("*")):
            name = path.relative_to(root).as_posix()
            if path.suffix not in SUFFIXES or not path.is_file() or not name.startswith(act.sources) or \
                    name in act.files:
                continue
            text = without_comments(path.read_text(encoding="utf-8", errors="ignore"))
            for number, line in enumerate(text.splitlines(), 1):
                if act.written.search(line):
                    problems.append(f"{name}:{number}: {message(act, f'{name}:{number}')}")
        problems += [f"{name}, the one place of {act.name}, is missing under {root}: the check looks in the wrong "
                     "place" for name in act.files if not (root / name).is_file()]
    return problems


found = read_objects() if objects else check()
print("\n".join(found), file=sys.stderr)
sys.exit(1 if found else 0)
