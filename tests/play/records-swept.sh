# Every record with a key table is walked by the records' sweeps, or listed with why none is needed: the check names a
# record that neither holds, wherever its keys are declared, passes over a record in a comment's example, and names a
# listed record that a sweep walks or that is gone.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_records_swept.py" "$root" || exit 1

rm -rf sample
mkdir -p sample/src/config sample/tests/support sample/tests/config sample/tools/scripts
cat >sample/src/config/Records.h <<'CPP'
/// An example in a comment: JSON_RECORD(Example);
struct Sampled {
    JSON_RECORD(Sampled);
};
struct Unswept {
    JSON_RECORD(Unswept);
};
CPP
cat >sample/src/config/Records.cpp <<'CPP'
JSON_KEYS(Listed) {}
JSON_KEYS(Config::Defaulted) {}
CPP
printf 'const WireSample WireSamples[] = {\n    Sample<Sampled>(R"({})"),\n};\n' >sample/tests/support/RecordSamples.h
printf 'const WireSample OtherDocumentsSamples[] = {\n};\n' >sample/tests/config/RecordKeysTest.cpp
printf 'const WireSample OutsideSamples[] = {\n    Defaults<E::Defaulted>(),\n};\n' >sample/tests/config/RecordFieldsTest.cpp
printf '# The list.\nListed written only\n' >sample/tools/scripts/unswept-records.txt
status=0
python3 "$root/tools/scripts/check_records_swept.py" sample 2>found.txt || status=$?
((status == 1)) || { cat found.txt >&2 && echo "The check misses a record that no sweep walks." >&2 && exit 1; }
grep -q '^src/config/Records.h:6: Unswept has a key table, and no sweep of the records walks it' found.txt ||
    { cat found.txt >&2 && exit 1; }
[[ $(wc -l <found.txt) == 1 ]] || { cat found.txt >&2 && echo "The check names records that are swept." >&2 && exit 1; }

# Listed, it passes; a listed record that a sweep walks, or that is gone, is named.
printf 'Unswept written only\nSampled written only\nGone written only\n' >>sample/tools/scripts/unswept-records.txt
python3 "$root/tools/scripts/check_records_swept.py" sample 2>found.txt && exit 1
grep -q 'unswept-records.txt:4: Sampled is walked by the sweeps' found.txt || { cat found.txt >&2 && exit 1; }
grep -q 'unswept-records.txt:5: Gone is no record of src/ any more' found.txt || { cat found.txt >&2 && exit 1; }
[[ $(wc -l <found.txt) == 2 ]] || { cat found.txt >&2 && exit 1; }
sed -i '/^Sampled\|^Gone/d' sample/tools/scripts/unswept-records.txt
python3 "$root/tools/scripts/check_records_swept.py" sample || exit 1
