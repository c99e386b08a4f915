"""What the player met and kept where the local server's replies came in the shapes of the unit sweeps, held to what
each shape could pay. usage: reply_shapes.py KIND OUTPUT FIRST LAST SHAPES: the launch's OUTPUT played the shapes FIRST
to LAST (not included) of KIND's section of SHAPES; prints each fault found and fails if any was."""
import json
import re
import sys

CAP = 1_000_000_000
ICONS = {"icn_DynamiteReward_UI_TEX": "dynamite", "icn_StarReward_UI_TEX": "diamond",
         "icn_BrickReward_UI_TEX": "bar-gold", "icn_vault_UI_TEX": "vault"}
CURRENCIES = ("bar-gold", "dynamite", "diamond")
# The coupon's dialog's words for a code refused, and for an answer that was none.
REFUSED, UNANSWERED = "That code did not work.", "The coupon cannot be redeemed just now. Try again later."


def figure(text):
    """A figure as a screen writes it, with its sign and separators: "+1,250"; None for none."""
    match = re.fullmatch(r"([+x×-]?)([0-9][0-9,]*)", text or "")
    return (-1 if match.group(1) == "-" else 1) * int(match.group(2).replace(",", "")) if match else None


def whole(value):
    return type(value) is int and 1 <= value <= CAP


def shapes(path, section):
    """The shapes of a section as the playtest plays them: those at the cap last, since a balance at the cap would
    keep any shape after them from showing what it pays."""
    found = []
    for line in open(path, encoding="utf-8"):
        kind, name, text = line.rstrip("\n").split("\t", 2)
        if kind == section:
            found.append((name, text))
    return ([shape for shape in found if not shape[0].endswith("the cap")] +
            [shape for shape in found if shape[0].endswith("the cap")])


def blocks(output):
    """The prints of OUTPUT, a list of (key, value) for each act: from the balances before it to those after it."""
    found = []
    for line in open(output, encoding="utf-8", errors="replace"):
        match = re.match(r"([^=\s]+)=(.*)$", line.rstrip("\n"))
        if not match:
            continue
        if match.group(1) == "wallet.bar-gold" and (
                not found or [key for key, _ in found[-1]].count("wallet.bar-gold") == 2):
            found.append([])
        if found:
            found[-1].append((match.group(1), match.group(2)))
    return found


def met(block):
    """What one act printed: what the player held and the reports before it and after it, the dialog, and what the
    dialog showed of each currency."""
    balances = [(key, value) for key, value in block if key.startswith("wallet.") or key in ("vaults.diamond", "reports.")]
    half = len(balances) // 2

    def held(part):
        return {"vault" if key == "vaults.diamond" else key[7:]: int(value) for key, value in part if key != "reports."}
    before, after = held(balances[:half]), held(balances[half:])
    told = int(dict(balances[half:])["reports."]) - int(dict(balances[:half])["reports."])
    values = dict(block)
    shown = {}
    rows = [key for key, _ in block if key.startswith("sprite.")]
    for icon_key in rows:
        amount_key = icon_key.replace("sprite.", "text.").replace("/Picture/Icon", "/Amount").replace("/Icon", "/Amount")
        icon, amount = values[icon_key], figure(values.get(amount_key))
        if icon == "none" or amount is None:
            continue
        currency = ICONS.get(icon, icon)
        shown[currency] = shown.get(currency, 0) + amount
    return before, after, told, values.get("dialog"), values.get(
        "shown.Dialogs/EnterCouponDialogState/Panel/Error") == "yes", shown


def coupon_due(text):
    """What a coupon's answer should end in, "granted", "refused" or "no answer"; what it pays of each currency; and
    whether the game should tell of something that it refused."""
    answer = json.loads(text)
    if not isinstance(answer, dict):
        return "no answer", {}, True
    code = answer.get("responseCode")
    if type(code) is not int or not 200 <= code <= 499:
        return "no answer", {}, True
    if code >= 300:
        return "refused", {}, code not in (400, 404)
    packs = answer.get("pRs")
    told = packs is not None and not isinstance(packs, list)
    due = {}
    for pack in packs if isinstance(packs, list) else []:
        usable = isinstance(pack, dict) and pack.get("v") in CURRENCIES and whole(pack.get("a"))
        told = told or not usable
        if usable:
            due[pack["v"]] = due.get(pack["v"], 0) + pack["a"]
    if not due:
        return "refused", {}, True
    return "granted", due, told


def check_coupons(output, first, last, path):
    faults = []
    played = shapes(path, "coupon")[first:last]
    found = blocks(output)
    if len(found) != 2 * len(played):
        return [f"{len(found)} redemptions printed where {2 * len(played)} were played"]
    for index, (name, text) in enumerate(played):
        outcome, due, must_tell = coupon_due(text)
        for attempt, block in enumerate(found[2 * index:2 * index + 2]):
            before, after, told, dialog, error, shown = met(block)
            paid = {currency: after[currency] - before[currency] for currency in CURRENCIES
                    if after[currency] != before[currency]}
            words = dict(block).get("text.Dialogs/EnterCouponDialogState/Panel/Error/Message", "")
            met_outcome = ("granted" if dialog == "RewardDialogState" else
                           "refused" if dialog == "EnterCouponDialogState" and error and words == REFUSED else
                           "no answer" if dialog == "EnterCouponDialogState" and error and words == UNANSWERED else
                           f"the dialog {dialog} saying {words!r}")
            expected = outcome if attempt == 0 or outcome == "no answer" else "refused"
            where = f"SHAPE{first + index} ({name}){' again' if attempt else ''}"
            if met_outcome != expected:
                faults.append(f"{where}: {met_outcome} where {expected} was due: {text}")
            if any(amount < 0 for amount in paid.values()):
                faults.append(f"{where}: a balance fell: {paid}")
            # A balance stops at the cap, whatever the reward shows.
            for currency in set(paid) | set(shown):
                capped = after[currency] == CAP and paid.get(currency, 0) <= shown.get(currency, 0)
                if met_outcome == "granted" and paid.get(currency, 0) != shown.get(currency, 0) and not capped:
                    faults.append(f"{where}: the dialog showed {shown} and {paid} was paid")
                    break
            if met_outcome != "granted" and paid:
                faults.append(f"{where}: {met_outcome}, and {paid} was paid")
            if attempt == 0 and met_outcome == "granted" and shown != due:
                faults.append(f"{where}: the dialog showed {shown} where the answer could pay {due}")
            if attempt == 0 and must_tell and told <= 0:
                faults.append(f"{where}: nothing was told of what was refused")
    return faults


def adjustment_due(text):
    """What an adjustment should give of each currency, whether it should unlock the character, and whether the game
    should tell of a pack that it refused; None for one that gives nothing, untold."""
    adjustment = json.loads(text)
    if not isinstance(adjustment, dict) or not isinstance(adjustment.get("aId"), str) or not adjustment["aId"]:
        return None
    packs = adjustment.get("pRs")
    told = packs is not None and not isinstance(packs, list)
    due, unlocks = {}, False
    for pack in packs if isinstance(packs, list) else []:
        kind = pack.get("t") if isinstance(pack, dict) else None
        amount = pack.get("a") if isinstance(pack, dict) else None
        currency = "vault" if isinstance(pack, dict) and pack.get("v") == "diamond-vault" else (
            pack.get("v") if isinstance(pack, dict) else None)
        if kind == "CURRENCY" and currency in CURRENCIES + ("vault",) and type(amount) is int and abs(amount) <= CAP:
            due[currency] = due.get(currency, 0) + amount
        elif kind in ("UNLOCK", "ADDON") and pack.get("v") == "gymnast_lumi" and (
                amount is None or type(amount) is int and abs(amount) <= CAP):
            unlocks = True
        else:
            told = True
    return {currency: amount for currency, amount in due.items() if amount}, unlocks, told


def check_adjustments(output, first, last, path):
    faults = []
    played = shapes(path, "adjustment")[first:last]
    found = blocks(output)
    if len(found) != 2 * len(played):
        return [f"{len(found)} saves printed where {2 * len(played)} were played"]
    for index, (name, text) in enumerate(played):
        due = adjustment_due(text)
        for attempt, block in enumerate(found[2 * index:2 * index + 2]):
            before, after, told, dialog, _, shown = met(block)
            owned = [value for key, value in block if key == "owned.gymnast_lumi"]
            paid = {currency: after[currency] - before[currency] for currency in before
                    if after[currency] != before[currency]}
            where = f"adjustment {first + index} ({name}){' again' if attempt else ''}"
            expected = due[0] if due and attempt == 0 else {}
            # A debit stops at the balance, and a credit at the cap.
            for currency in set(paid) | set(expected):
                want, got = expected.get(currency, 0), paid.get(currency, 0)
                if got != want and not (want < 0 and after[currency] == 0 and want <= got <= 0) and not (
                        want > 0 and after[currency] == CAP and 0 <= got < want):
                    faults.append(f"{where}: {paid} was paid where {expected} was due: {text}")
                    break
            unlocked = owned == ["no", "yes"]
            if unlocked != bool(due and attempt == 0 and due[1] and owned[0] == "no"):
                faults.append(f"{where}: the character went from {owned[0]} to {owned[1]}: {text}")
            if (paid or unlocked) and dialog != "RewardDialogState":
                faults.append(f"{where}: {paid} paid with {dialog} shown")
            # The first dialog shows the first pack that was paid, as the adjustment lists them; a balance stops at the
            # cap, whatever the dialog shows.
            if paid and {currency for currency in shown if after.get(currency) != CAP} - set(paid):
                faults.append(f"{where}: the dialog showed {shown} where {paid} was paid")
            if attempt == 0 and due and due[2] and told <= 0:
                faults.append(f"{where}: nothing was told of what was refused: {text}")
    return faults


SOUND_ROWS = {"ALL_TIME": ("Mira_K", "Lulu"), "WEEKLY": ("NoraJ", "Giulio")}
KNOWN_PRIZES = CURRENCIES + ("magnet", "helmet", "plane", "obstacle-arena-ticket")


def claim_due(reply):
    """What the first claim of a rankings reply that can be paid pays of each currency; {} for none."""
    claims = reply.get("rRs")
    for claim in claims if isinstance(claims, list) else [claims] if isinstance(claims, dict) else []:
        if not isinstance(claim, dict) or not isinstance(claim.get("tId"), str) or not claim["tId"]:
            continue
        due = {}
        prizes = claim.get("pRs")
        for prize in prizes if isinstance(prizes, list) else []:
            if isinstance(prize, dict) and prize.get("v") in KNOWN_PRIZES and whole(prize.get("a")):
                due[prize["v"]] = due.get(prize["v"], 0) + prize["a"]
        return due
    return {}


def check_rankings(output, first, last, path):
    faults = []
    played = [shape for shape in shapes(path, "rankings") if not re.search(r'\[[1-9][0-9]*\]\.|"ALL_TIME"\."g"\[0\]\.',
                                                                            shape[0])][first:last]
    played = [shape for shape in played if shape[1].startswith("{")]
    found = blocks(output)
    looks = [2 if name.startswith('"rRs"') else 1 for name, _ in played]
    if len(found) != sum(looks):
        return [f"{len(found)} looks printed where {sum(looks)} were played"]
    for index, (name, text) in enumerate(played):
        reply = json.loads(text)
        due = claim_due(reply)
        at = sum(looks[:index])
        for attempt, block in enumerate(found[at:at + looks[index]]):
            before, after, told, dialog, _, shown = met(block)
            paid = {currency: after[currency] - before[currency] for currency in CURRENCIES
                    if after[currency] != before[currency]}
            where = f"rankings {first + index} ({name}){' again' if attempt else ''}"
            listed = [(key, value) for key, value in block if key in ("rankings.rows", "texts.shown")]
            for period, (rows, words) in zip(("WEEKLY", "ALL_TIME"), (listed[0:2], listed[2:4])):
                sent = (reply.get("rM") or {}).get(period) if isinstance(reply.get("rM"), dict) else None
                sent = sent.get("g") if isinstance(sent, dict) else None
                entries = [row for row in sent if isinstance(row, dict)] if isinstance(sent, list) else []
                if int(rows[1]) > len(entries):
                    faults.append(f"{where}: {rows[1]} rows of the {period} ranking from {len(entries)} sent")
                # A ranking that the shape leaves whole is shown whole.
                if f'"{period}"' not in name and '"rM": ' not in name and '"rM" ' not in name:
                    missing = [player for player in SOUND_ROWS[period] if player not in words[1]]
                    if int(rows[1]) != 2 or missing:
                        faults.append(f"{where}: the whole {period} ranking shows {rows[1]} rows, without {missing}")
            expected = due if attempt == 0 else {}
            shows = {currency: amount for currency, amount in shown.items() if currency in CURRENCIES}
            if dialog == "WeeklyRacingRewardDialogState":
                if attempt:
                    faults.append(f"{where}: the claim's dialog again")
            elif paid:
                faults.append(f"{where}: {paid} paid with no claim shown")
            for currency in set(paid) | set(shows) | {c for c in expected if c in CURRENCIES}:
                want, got = expected.get(currency, 0), paid.get(currency, 0)
                capped = after[currency] == CAP and 0 <= got <= want
                if (got != want or shows.get(currency, 0) != want) and not capped:
                    faults.append(f"{where}: {shown} shown and {paid} paid where {expected} was due: {text}")
                    break
    return faults


PRODUCT, PACK = "com.korvalen.brisklane.dynamite_xs", 20


def check_completions(output, first, last, path):
    faults = []
    played = shapes(path, "completion")[first:last]
    found = blocks(output)
    if len(found) != 2 * len(played):
        return [f"{len(found)} completions printed where {2 * len(played)} were sent"]
    for index, (name, text) in enumerate(played):
        message = json.loads(text)
        token = message.get("transactionId") if isinstance(message, dict) else None
        delivers = isinstance(message, dict) and message.get("id") == PRODUCT and isinstance(token, str) and token
        for attempt, block in enumerate(found[2 * index:2 * index + 2]):
            before, after, told, dialog, _, shown = met(block)
            paid = {currency: after[currency] - before[currency] for currency in CURRENCIES
                    if after[currency] != before[currency]}
            where = f"completion {first + index} ({name}){' again' if attempt else ''}"
            expected = {"dynamite": PACK} if delivers and attempt == 0 else {}
            if paid != expected or (paid and (dialog != "RewardDialogState" or shown != paid)):
                faults.append(f"{where}: {paid} paid, {dialog} showing {shown}, where {expected} was due: {text}")
            if attempt == 0 and not delivers and told <= 0:
                faults.append(f"{where}: nothing was told of the completion refused: {text}")
    return faults


def check_claims(output, first, last, path):
    faults = []
    played = shapes(path, "claim-answer")[first:last]
    found = blocks(output)
    if len(found) != 2 * len(played):
        return [f"{len(found)} visits printed where {2 * len(played)} were played"]
    for index, (name, text) in enumerate(played):
        answers = re.fullmatch(r'\{("responseCode":2[0-9][0-9])?\}', text) is not None
        for visit, block in enumerate(found[2 * index:2 * index + 2]):
            before, after, told, dialog, _, shown = met(block)
            paid = {currency: after[currency] - before[currency] for currency in CURRENCIES
                    if after[currency] != before[currency]}
            state = dict(block).get("weekly.state")
            where = f"claim {first + index} ({name}){' again' if visit else ''}"
            expected = {"diamond": 50} if visit == 0 else {}
            capped = after["diamond"] == CAP and 0 <= paid.get("diamond", 0) <= 50
            if (paid != expected or shown.get("diamond", 0) != expected.get("diamond", 0)) and not capped:
                faults.append(f"{where}: {shown} shown and {paid} paid where {expected} was due")
            # Confirmed only by an answer; owed to the server, and sent again at the next visit, otherwise.
            owed = visit == 0 and not answers
            if state != ("3" if owed else "0"):
                faults.append(f"{where}: the claim's state is {state}, where it is {'owed' if owed else 'settled'}")
            if owed and told <= 0:
                faults.append(f"{where}: nothing was told of the answer that confirmed nothing: {text}")
    return faults


def main():
    kind, output, first, last, path = sys.argv[1:6]
    faults = {"coupons": check_coupons, "adjustments": check_adjustments, "rankings": check_rankings, "claims": check_claims,
              "completions": check_completions}[kind](output, int(first), int(last), path)
    print("\n".join(faults))
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
