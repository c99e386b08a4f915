"""Compares the words in the 3-D world that one language's launches read (`world-words`) with English's.

    world-words.py FOLDER LANGUAGE...   reads the printed lines of each launch, FOLDER/LAUNCH-LANGUAGE.log, beside
                                        those of FOLDER/LAUNCH-en.log, and fails naming every word that is missing,
                                        does not fit (`texts.unfit`), is left in English or a text key, is far
                                        smaller than English's, or, in Arabic, is not shaped into its drawn forms;
                                        each `print world-words` is a step, and one where English shows no word at
                                        all reached none of the signs that it was made for
"""
import os
import re
import sys

# At least this share of English's letter size.
SMALLEST = 0.75

# Words that a language writes as English does, and readers there take as their own.
SHARED = {
    "fr": {"SALOON", "SKATE", "SURF", "BUS", "SECRET", "RECORD"},
    "de": {"SALOON", "START", "BUS", "POST", "BOSS!"},
    "es": {"SKATE", "SURF", "BUS"},
    "it": {"SALOON", "CINEMA", "SKATE", "SURF", "BUS", "BOSS!", "RECORD", "CHECKPOINT"},
    "pt": {"SALOON", "CINEMA", "SKATE"},
    "tr": {"BOSS!"},
    "vi": set(),
}
LATIN = set(SHARED)

# Words that a language leaves out: simplified Chinese marks the gift's video with a play icon instead.
ABSENT = {("zh", "EarthDay/Gift/Lid/Ad/Word/Label")}

WORD = re.compile(r'(?P<path>\S+) "(?P<text>[^"]*)" (?P<letters>[0-9.]+) (?P<narrowing>[0-9.]+)(?P<hidden> hidden)?')


def words(path, launch):
    """Each step's words, by the step's name and the word's place below the pool or scene that holds it, and those of
    them that `texts.unfit` names."""
    steps, paths, unfitting = {}, set(), []
    with open(path, encoding="utf-8") as file:
        for line in file:
            if line.startswith("texts.unfit=") and steps:
                for unfit in line[len("texts.unfit="):].rstrip("\n").split("; "):
                    path = unfit.split(": ")[0]
                    if path in paths:
                        unfitting.append(f"{launch}#{len(steps)} {unfit}")
            if line.startswith("world-words="):
                step = steps.setdefault(f"{launch}#{len(steps) + 1}", {})
                for word in line[len("world-words="):].rstrip("\n").split("; "):
                    found = WORD.fullmatch(word)
                    if not found:
                        continue
                    paths.add(found["path"])
                    place = re.sub(r"^.*/Pools/[^/]+/", "", found["path"])
                    step[place] = (found["text"], float(found["letters"]), float(found["narrowing"]))
    return steps, unfitting


def shaped(text):
    letters = [c for c in text if "\u0600" <= c <= "\u06ff" or "\ufb50" <= c <= "\ufeff"]
    # A lone hamza has no other form to take.
    return letters and not any("\u0622" <= c <= "\u064a" for c in letters)


def main(folder, languages):
    faults = []
    launches = sorted({name[:-len("-en.log")] for name in os.listdir(folder) if name.endswith("-en.log")})
    for language, launch in ((language, launch) for language in languages for launch in launches):
        english, _ = words(f"{folder}/{launch}-en.log", launch)
        theirs, unfitting = words(f"{folder}/{launch}-{language}.log", launch)
        # A step passes only where it reached the signs that it was made for: English's shows some.
        if language == languages[0]:
            faults += [f"en {step}: no word in the world" for step, signs in english.items() if not signs]
        faults += [f"{language} {unfit}" for unfit in unfitting]
        for step, signs in english.items():
            for place, (text, letters, _) in signs.items():
                where = f"{language} {step} {place}"
                if (language, place) in ABSENT:
                    continue
                if place not in theirs.get(step, {}):
                    faults.append(f"{where}: missing (English: {text})")
                    continue
                their_text, their_letters, narrowing = theirs[step][place]
                print(f"{where}: {their_text} letters {their_letters:.2f} of English's {letters:.2f}, "
                      f"width {narrowing:.2f}")
                if re.fullmatch(r"[a-z0-9_.-]+\.[a-z0-9_.-]+", their_text):
                    faults.append(f"{where}: shows its key {their_text}")
                if language in LATIN and their_text == text and text not in SHARED[language]:
                    faults.append(f"{where}: left in English, {text}")
                if their_letters < SMALLEST * letters:
                    faults.append(f"{where}: {their_text} at {their_letters:.2f}, below {SMALLEST} of English's "
                                  f"{letters:.2f}")
                if language == "ar" and not shaped(their_text):
                    faults.append(f"{where}: {their_text} is not shaped for drawing from the right")
    for fault in faults:
        print("FAULT", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
