# Every key that the game stores has an entry, with its kind, in the table of stored keys: a key that the sources read or
# write outside it is read with no rule for its damage, and no sweep of the save damages it. The check names each such
# key, however the call spells it (on the store, through UserPrefs, by a helper that takes the store first, by a name
# defined beside it), and passes over a key that the table names by its prefix or suffix.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_stored_keys.py" "$root" || exit 1
python3 "$root/tools/scripts/stored_keys.py" --table "$root" >table.txt
grep -qx 'isSaveMeInfinitePurchased Bought whole' table.txt || { echo "The table lists no bought thing." >&2 && exit 1; }
grep -qx 'MetEvent. Stamp prefix' table.txt || { echo "The table lists no prefix." >&2 && exit 1; }

rm -rf sample
mkdir -p sample/src/backend/persistence sample/src/meta
cat >sample/src/backend/persistence/StoredKeys.cpp <<'CPP'
constexpr Entry Table[] = {
    {"Listed.Flag", DoneOnce},
    {"Listed.Joined.", Progress, Prefix},
    {"_seen", DoneOnce, Suffix},
};
CPP
# Each key outside the table is marked on its line.
cat >sample/src/meta/Keys.cpp <<'CPP'
constexpr const char* NamedKey = "Unlisted.Named";
void Touch(IPreferences& preferences) {
    preferences.GetBool("Listed.Flag");
    preferences.Set("Unlisted.Spelt", true); // way
    UserPrefs::GetInt(NamedKey, 3); // way
    SavedDataDamage::ReadBought(UserPrefs::Preferences(), "Unlisted.Bought"); // way
    Preferences->GetString("Listed.Joined.");
    Preferences->GetString("flower_seen");
}
CPP
status=0
python3 "$root/tools/scripts/check_stored_keys.py" sample 2>found.txt || status=$?
((status == 1)) || { cat found.txt >&2 && echo "The check misses keys outside the table." >&2 && exit 1; }
for key in Unlisted.Spelt Unlisted.Named Unlisted.Bought; do
    grep -q "^\"$key\" is read or written in src/, and no entry" found.txt ||
        { cat found.txt >&2 && echo "Not found: $key" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 3 ]] || { cat found.txt >&2 && echo "The check names keys that the table holds." >&2 && exit 1; }

# An entry held twice is two kinds for one key.
sed -i 's/^};/    {"Listed.Flag", Progress},\n};/' sample/src/backend/persistence/StoredKeys.cpp
python3 "$root/tools/scripts/check_stored_keys.py" sample 2>found.txt && exit 1
grep -q '"Listed.Flag" has 2 entries' found.txt || { cat found.txt >&2 && exit 1; }

# A thing bought and a list of what was paid keep a second copy: a key of those kinds that a call reads or writes past
# its kind's own readers and writers is named, on each such line, and one that only they touch passes.
rm -rf sample
mkdir -p sample/src/backend/persistence sample/src/meta
cat >sample/src/backend/persistence/StoredKeys.cpp <<'CPP'
constexpr Entry Table[] = {
    {"Listed.Paid", PaidList},
    {"Listed.Bought", Bought},
    {"Listed.Count", PaidList},
    {"Listed.Whole", PaidList},
};
CPP
cat >sample/src/meta/Copies.cpp <<'CPP'
constexpr const char* CountKey = "Listed.Count";
void Touch(IPreferences& preferences) {
    StoredJson::TryLoad(preferences, "Listed.Paid", codes); // way
    preferences.GetBool("Listed.Bought"); // way
    Preferences->Set(CountKey, 1); // way
    Preferences->Remove(CountKey); // way
    SavedDataDamage::ReadPaidList(preferences, "Listed.Whole", 10);
    SavedDataDamage::WritePaidList(preferences, "Listed.Whole", ids);
    SavedDataDamage::ReadClaimedPosition(*Preferences, CountKey, -1, 4);
    SavedDataDamage::ReadBought(preferences, "Listed.Bought");
    SavedDataDamage::RemoveWithCopy(preferences, "Listed.Whole");
}
CPP
python3 "$root/tools/scripts/check_stored_keys.py" sample 2>found.txt && { echo "A copy read alone passes." >&2 && exit 1; }
for way in 'Listed.Paid" is of the kind PaidList.* TryLoad' 'Listed.Bought" is of the kind Bought.* GetBool' \
    'Listed.Count" is of the kind PaidList.* Remove' 'Listed.Count" is of the kind PaidList.* Set'; do
    grep -q "^src/meta/Copies.cpp: \"$way" found.txt || { cat found.txt >&2 && echo "Not found: $way" >&2 && exit 1; }
done
[[ $(wc -l <found.txt) == 4 ]] || { cat found.txt >&2 && echo "The check names what the helpers read." >&2 && exit 1; }
