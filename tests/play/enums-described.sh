# Each enumeration that the sources describe names every one of its enumerators, as a new game action or currency
# must be named beside its enumerator; and the check finds a name left out.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_enums.py" "$root"

rm -rf sample
mkdir -p sample/src
cat >sample/src/Lamp.h <<'CPP'
enum class Lamp { Off, On, Blinking, Any = On | Blinking };
CPP
cat >sample/src/Lamp.cpp <<'CPP'
DESCRIBE_ENUM(Lamp, Off, On);
CPP
for each in $(seq 100); do echo "enum class E$each { A }; DESCRIBE_ENUM(E$each, A);" >>sample/src/Many.cpp; done
if python3 "$root/tools/scripts/check_enums.py" sample 2>found.txt; then
    echo "The check misses an enumerator without its name." >&2
    exit 1
fi
grep -q 'DESCRIBE_ENUM(Lamp) leaves out Blinking of src/Lamp.h' found.txt
