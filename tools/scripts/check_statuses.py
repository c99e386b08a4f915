#!/usr/bin/env python3
"""Names every place in the shell playtests (tests/play/*.sh) and their support (tests/play/support/*.bash) where the
status of a command that can fail the test is thrown away, so that a driver that crashes there passes it.

A command that can fail a playtest is a program of the build (`$BRISKLANE_BIN/...`), a script of the project's
(`python3`, `tools/scripts/...`), `timeout` around one, or a function of the scripts that runs one of these. Its status
is lost in a declaration (`local x=$(...)` returns the status of `local`), in a command substitution that is an
argument of another command, a test or a here-string (only a plain `x=$(...)` hands the status on), in a pipe into
`grep -q` or `head` (which stop reading and leave a writer's end unheard, or turn it into a broken pipe that the
script then forgives), in a function called as the condition of an `if`, `while`, `until`, `!`, `&&` or `||` (bash
turns `set -e` off in all of its body), in a background job whose status no `wait PID` reads, behind a `|| true`,
and after a `set +e` or `set +o pipefail` that takes back what every playtest runs under.
Every playtest runs under `bash -euo pipefail -O inherit_errexit` (cmake/Tests.cmake), so that a command that fails
inside a substitution fails the script as it would outside. A test of a substitution that passes on empty output (`!=`, `-ne`, `-lt`, `-le`, `-z`) passes on a reader that found
nothing at all. The places where a form is meant are listed, with the reason, in tools/scripts/meant-statuses.txt as
"PATH FORM COUNT REASON": the check fails on a place that holds more of a form than its count, and on one that holds
fewer, so that the list stays true.

    check_statuses.py [ROOT]
"""
import collections
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2])

LISTED = "tools/scripts/meant-statuses.txt"
# Where ctest is told how to run each shell playtest.
RUNNER = "cmake/Tests.cmake"
FORMS = {
    "declaration": "a declaration with a command substitution returns the declaration's status: declare the name, "
                   "then assign it on a line of its own",
    "argument": "a command substitution inside an argument, a test or a here-string loses its status: assign it to "
                "a name first (x=$(...)), then use the name",
    "pipe": "a pipe into grep -q or head stops reading early: write the output to a file, then read the file",
    "condition": "a function called as a condition runs its whole body with set -e off: call it as a statement, and "
                 "test what it left (its output, a file)",
    "background": "a background job whose status no `wait PID` reads ends unheard: keep its $! and wait for it",
    "forgiven": "`|| true` forgives every failure, a crash of the driver with it: test for the status that is meant",
    "empty": "a test that passes on empty output passes on a reader that found nothing: assign the value first and "
             "check it is there",
    "unset": "a script that turns off -e or pipefail, which every playtest runs under, lets every failure after it "
             "go: test the status that is meant where it is meant",
}

# The words that start a command which can fail a playtest, before any function of the scripts is counted.
FAILING = re.compile(r'(?:^|[\s;|&({!`])(?:"?\$\{?BRISKLANE_BIN\}?/|python3\b|timeout\b|"?\$\{?(?:root|here)\}?/'
                     r'(?:\.\./\.\./)?tools/|tools/scripts/)')
DECLARATION = re.compile(r"(?:^\s*|[;&|{(]\s*|\bthen\s+|\bdo\s+)(?:local|export|readonly|declare|typeset)\s[^;]*?=[^;]*?"
                         r"\$\((?!\()")
FUNCTION = re.compile(r"^\s*(?:function\s+)?([A-Za-z_][A-Za-z0-9_-]*)\s*\(\)\s*\{?")
HEREDOC = re.compile(r"<<(-?)\s*(['\"]?)([A-Za-z_][A-Za-z0-9_]*)\2")
PIPE_INTO_EARLY_STOP = re.compile(r"\|\s*(?:grep\s+(?:-\w*[qm]\w*|--quiet|--max-count)\b|head\b)")
FORGIVEN = re.compile(r"\|\|\s*(?:true|:)(?=\s*(?:$|[;)}&|#]))")
EMPTY_TEST = re.compile(r"(?:\[\[?|\(\()[^\]]*?(?:-z\s+\"?\$\((?!\()|\$\((?!\().*?(?:!=|-ne\b|-lt\b|-le\b|\s<=?\s))")


def logical_lines(text):
    """The file's commands as (first line number, text, here-documents): comments dropped, and lines that a backslash,
    an open pipe or list, or an open quote or substitution carries on joined. Each here-document's body comes apart
    from its command, with whether it expands what it holds."""
    lines = text.split("\n")
    number, out = 0, []
    while number < len(lines):
        start, piece, bodies = number, "", []
        while number < len(lines):
            line = strip_comment(lines[number])
            number += 1
            piece += line + "\n"
            for match in HEREDOC.finditer(line):
                body = []
                while number < len(lines) and (lines[number].lstrip("\t") if match.group(1) else lines[number]) != \
                        match.group(3):
                    body.append(lines[number])
                    number += 1
                number += 1
                bodies.append((not match.group(2), "\n".join(body)))
            if line.endswith("\\") or re.search(r"(\||&&|\|\|)\s*$", line) or unbalanced(piece):
                continue
            break
        out.append((start + 1, piece, bodies))
    return out


def strip_comment(line):
    quote, depth = None, 0
    for index, char in enumerate(line):
        if quote == "'":
            quote = None if char == "'" else quote
        elif char == "\\":
            continue
        elif quote == '"' and char == '"':
            quote = None
        elif quote is None and char in "'\"":
            quote = char
        elif char == "#" and quote is None and (index == 0 or line[index - 1] in " \t;(") and \
                not line[max(0, index - 2):index].endswith("$"):
            return line[:index].rstrip()
    return line


def unbalanced(piece):
    """Whether a quote or a command substitution is still open at the end of `piece`."""
    return closing("(" + piece, 1, top=True)[1] > 0


def substitutions(piece):
    """Each command substitution `$(...)` of `piece`, outermost first, as (start, end, body)."""
    found, index = [], 0
    while True:
        index = piece.find("$(", index)
        if index < 0:
            return found
        if piece.startswith("$((", index):
            index += 3
            continue
        end = closing(piece, index + 2)[0]
        found.append((index, end, piece[index + 2:end - 1]))
        index += 2


def closing(piece, index, top=False):
    """Where the substitution or arithmetic whose body starts at `index` ends, past its `)`, and how deep it still
    stands at the end of `piece` (0 once closed; a quote left open counts): quotes and the substitutions within it
    are skipped whole."""
    depth, quote = 1, None
    while index < len(piece) and depth:
        char = piece[index]
        if char == "\\" and quote != "'":
            index += 2
            continue
        if quote == "'":
            quote = None if char == "'" else quote
        elif quote == '"':
            if char == '"':
                quote = None
            elif piece.startswith("$(", index):
                index, open_ = closing(piece, index + 2)
                if open_:
                    return index, open_ + 1
                continue
        elif char in "'\"":
            quote = char
        elif char == "(" and not (top and depth == 1 and piece[index - 1] != "$"):
            depth += 1
        elif char == ")" and not (top and depth == 1):
            depth -= 1
        index += 1
    return index, depth - (1 if top else 0) + (1 if quote else 0) if depth or quote else 0


def function_bodies(texts):
    """Each function of the scripts, by name, with the text of each of its definitions."""
    bodies = {}
    for text in texts:
        lines = text.split("\n")
        for number, line in enumerate(lines):
            match = FUNCTION.match(line)
            if not match or match.group(1) in {"if", "while", "for"}:
                continue
            indent = len(line) - len(line.lstrip())
            body = [line]
            if not re.search(r"\}\s*$", line) or line.count("{") > line.count("}"):
                for later in lines[number + 1:]:
                    if FUNCTION.match(later) and len(later) - len(later.lstrip()) <= indent:
                        break
                    body.append(later)
                    if later.strip() == "}" and len(later) - len(later.lstrip()) == indent:
                        break
            bodies.setdefault(match.group(1), []).append(strip_body("\n".join(body)))
    return bodies


def failing_functions(bodies):
    """The functions of the scripts that run a command which can fail a playtest, found until none is added."""
    failing = set()
    while True:
        words = called(failing) if failing else None
        added = {name for name, texts_of in bodies.items() if name not in failing and any(
            FAILING.search(body) or (words and words.search(body)) for body in texts_of)}
        if not added:
            return failing
        failing |= added


def called(names):
    """A pattern of a call of any of `names`: the name where a command starts, after any assignments to it."""
    return re.compile(r"(?:^|[;|&({!`]|\b(?:then|do|else|if|elif|while|until)\s)\s*(?:[A-Za-z_][A-Za-z0-9_]*=\S*\s+)*"
                      r"(?:" + "|".join(map(re.escape, sorted(names))) + r")(?=[\s;|&}\"]|$)", re.M)


def one_statement(body):
    """Whether a function's body is a single command, list or pipeline, whose status is the function's wherever it
    is called."""
    inner = body[body.index("{") + 1:body.rindex("}")] if "{" in body and "}" in body else body
    inner = re.sub(r"'[^']*'|\"(?:\\.|[^\"\\])*\"", '""', inner).strip().rstrip(";")
    # A declaration that runs nothing cannot fail.
    pieces = [piece for _, piece, _ in logical_lines(inner)
              if piece.strip() and not re.fullmatch(r"\s*local\s+[^;`(]*", piece)]
    return len(pieces) <= 1 and ";" not in "".join(pieces)


def strip_body(body):
    return "\n".join(strip_comment(line) for line in body.split("\n")[0:1] + body.split("\n")[1:])


def runs_failing(text, failing_words):
    return bool(FAILING.search(text) or failing_words.search(text))


def plain_assignment(piece, start):
    """Whether the substitution at `start` is the whole value of a statement of assignments alone, which hands its
    status on."""
    before = re.split(r"(?:&&|\|\||[;{(]|\bthen\b|\bdo\b|\belse\b)\s*", piece[:start])[-1]
    return re.fullmatch(r"\s*(?:[A-Za-z_][A-Za-z0-9_]*(?:\[[^]]*\])?\+?=\S*\s+)*[A-Za-z_][A-Za-z0-9_]*"
                        r"(?:\[[^]]*\])?\+?=\"?", before) is not None


def forms_in(piece, bodies, failing, failing_words):
    found = []
    if DECLARATION.search(piece):
        found.append("declaration")
    # A declaration's substitution is named as a declaration alone.
    for start, end, body in [] if found else substitutions(piece):
        if runs_failing(body, failing_words) and not plain_assignment(piece, start):
            found.append("argument")
            break
    for expands, body in bodies:
        if expands and any(runs_failing(inner, failing_words) for _, _, inner in substitutions(body)):
            found.append("argument")
            break
    for match in PIPE_INTO_EARLY_STOP.finditer(piece):
        if runs_failing(piece[:match.start()].split(";")[-1], failing_words):
            found.append("pipe")
            break
    if failing:
        condition = re.compile(r"(?:\b(?:if|elif|while|until)\s+(?:!\s*)?|!\s+|&&\s*|\|\|\s*)(?:[A-Za-z_]+=\S*\s+)*(?:"
                               + "|".join(map(re.escape, sorted(failing))) + r")(?=[\s;|&)]|$)")
        leading = re.compile(r"(?:^|[;{]|(?<![$(])\(|\bthen|\bdo|\belse)\s*(?:[A-Za-z_]+=\S*\s+)*(?:" +
                             "|".join(map(re.escape, sorted(failing))) + r")\b[^;&|]*(?:&&|\|\|)")
        if condition.search(piece) or leading.search(piece):
            found.append("condition")
    if re.search(r"(?<![&>|])&(?![&>])\s*$", piece.rstrip()) and runs_failing(piece, failing_words):
        found.append("background")
    for match in FORGIVEN.finditer(piece):
        if runs_failing(piece[:match.start()], failing_words):
            found.append("forgiven")
            break
    if re.search(r"(?:^|[;&|{(]|\bthen|\bdo)\s*set\s+(?:\+[a-z]*e|\+o\s+(?:errexit|pipefail))\b", piece, re.M):
        found.append("unset")
    # Where the test finds the fault (`if [[ $(...) != x ]]; then fail`), empty output fails as it should; where it is
    # the assertion itself (a statement, or before `||`), empty output passes it.
    for match in EMPTY_TEST.finditer(piece):
        before = piece[:match.start()].rstrip()
        if not re.search(r"(?:\b(?:if|elif|while|until)|!|&&|\|\|)$", before) and \
                not re.match(r"[^\n]*?(?:\]\]?|\)\))\s*(?:&&|;\s*then|\n\s*then)", piece[match.start():]):
            found.append("empty")
            break
    return found


def waited(text):
    """The background jobs of a file that are waited for by their process ids: a `$!` kept in a name that a `wait`
    names later."""
    kept = set(re.findall(r"([A-Za-z_][A-Za-z0-9_]*)(?:\[[^]]*\])?\+?=\(?\$!", text))
    return any(re.search(r"\bwait\s+(?:-\w+\s+)*\"?\$\{?" + name + r"\b", text) for name in kept)


def read_list():
    listed, problems = {}, []
    path = root / LISTED
    if not path.is_file():
        return listed, [f"{LISTED} is missing: it lists the places where a status is meant to be let go"]
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        match = re.fullmatch(r"(\S+) (\S+) (\d+) (\S.*)", line)
        if not match or match.group(2) not in FORMS:
            problems.append(f"{LISTED}:{number}: write a place as \"PATH FORM COUNT REASON\", FORM one of "
                            f"{', '.join(FORMS)}")
            continue
        listed[(match.group(1), match.group(2))] = int(match.group(3))
    return listed, problems


def main():
    listed, problems = read_list()
    play = root / "tests/play"
    scripts = sorted(play.glob("*.sh")) + sorted((play / "support").glob("*.bash"))
    texts = {path: path.read_text(encoding="utf-8", errors="ignore") for path in scripts}
    if not scripts:
        problems.append(f"no shell playtest under {root}/tests/play: the check looks in the wrong place")
    runner = root / RUNNER
    if runner.is_file() and not re.search(r"brisklane_add_test\(\$\{name\} bash -euo pipefail -O inherit_errexit ",
                                          runner.read_text(encoding="utf-8")):
        problems.append(f"{RUNNER} runs the shell playtests without bash -euo pipefail -O inherit_errexit, under which "
                        f"a command that fails inside a substitution fails the script as it would outside")
    found = collections.defaultdict(list)
    for path, text in texts.items():
        name = path.relative_to(root).as_posix()
        # A script knows the functions of its own and of the support that it sources, and no others.
        scope, queue = [path], [path]
        while queue:
            for sourced in re.findall(r"(?:^|[\s;])(?:source|\.)\s+[^\n;]*?support/([\w-]+\.bash)",
                                 texts[queue.pop()], re.M):
                known = play / "support" / sourced
                if known in texts and known not in scope:
                    scope.append(known)
                    queue.append(known)
        bodies = function_bodies([texts[known] for known in scope])
        failing = failing_functions(bodies)
        # As a condition, only a function of more than one statement lets a failure go by.
        risky = {name for name in failing if not all(one_statement(body) for body in bodies[name])}
        failing_words = called(failing) if failing else re.compile(r"(?!)")
        jobs_waited = waited(text)
        for number, piece, heredocs in logical_lines(text):
            for form in forms_in(piece, heredocs, risky, failing_words):
                if form == "background" and jobs_waited and "$!" in "".join(
                        later for _, later, _ in logical_lines(text[text.find(piece):])[:3]):
                    continue
                found[(name, form)].append(number)
    for (name, form), lines in sorted(found.items()):
        allowed = listed.get((name, form), 0)
        if len(lines) > allowed:
            listing = f", of which {LISTED} allows {allowed}" if allowed else ""
            for line in lines:
                problems.append(f"{name}:{line}: {form}{listing}: {FORMS[form]}; or list the place, the form and "
                                f"why it is meant in {LISTED}")
    for (name, form), allowed in sorted(listed.items()):
        held = len(found.get((name, form), []))
        if held < allowed:
            problems.append(f"{LISTED}: {name} holds {held} of the form {form}, not {allowed}: lower its count")
    print("\n".join(problems), file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
