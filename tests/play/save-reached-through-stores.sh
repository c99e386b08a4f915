# The save's database is reached only through the key-value stores: a source that names its file, drops the writes
# that wait for a commit or opens the database itself is named by the check; the whole tree holds.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_save.py"

rm -rf sample
mkdir -p sample/src/engine/io && touch sample/src/engine/io/KeyValueStore.cpp
plant() { mkdir -p "sample/src/$(dirname "$1")" && printf '%b\n' "$2" >"sample/src/$1"; }

# Each planted source, what it writes, and what the check must say of it: a reason, or "holds".
while IFS='|' read -r source code said; do
    plant "$source" "$code"
    status=0
    python3 "$root/tools/scripts/check_save.py" sample >found.txt 2>&1 || status=$?
    # The check fails with 1 on what it finds; anything else is the check itself gone wrong.
    ((status == 0 || status == 1)) || { cat found.txt >&2 && exit 1; }
    found=$(grep -F "src/$source:" found.txt) || found=
    if [[ $said == holds && -n $found ]] || [[ $said != holds && $found != *"$said"* ]]; then
        echo "src/$source with $code: the check says \"${found:-nothing}\", not \"$said\"" >&2
        exit 1
    fi
    rm "sample/src/$source"
done <<'CASES'
desktop/plugins/A.cpp|Files::Delete(Files::DataFolder() / "stores.db");|names the save's database file
desktop/plugins/B.cpp|Engine::KeyValueStore::Abandon();|drops the writes that wait for a commit
states/C.cpp|KeyValueStore :: Abandon ();|drops the writes that wait for a commit
desktop/D.cpp|Engine::StoreDatabase database(file);|opens the save's database itself
desktop/F.cpp|#include <sqlite3.h>|opens the save's database itself
services/G.cpp|sqlite3_open(path.c_str(), \&connection);|opens the save's database itself
desktop/H.cpp|const auto file = Files::DataFolder() / ("stores" + std::string(".db"));|names the save's database file
desktop/I.cpp|Files::Delete(Files::DataFolder() / "stores" ".db-wal");|names the save's database file
app/J.cpp|const auto drop = \&Engine::KeyValueStore::Abandon;|drops the writes that wait for a commit
app/K.cpp|constexpr const char* Title = "storesAndShops";|holds
desktop/DataFolder.cpp|constexpr const char* SaveFiles[] = {"stores.db"};|holds
engine/io/KeyValueStore.cpp|Abandon(); "stores.db";|holds
desktop/E.cpp|// "stores.db" is named in a comment only|holds
CASES
