# No sign or unit is glued onto a figure in code, where each language writes its own: the check finds each way of
# gluing one in the game's sources, passing over comments, the helpers that write the signs and what no player reads.
root=$(dirname "$0")/../..
python3 "$root/tools/scripts/check_figures.py" "$root" || exit 1

rm -rf sample
mkdir -p sample/src/meta/shop sample/src/engine/render sample/src/ui/toolkit/text
# Each glued sign is marked on its line.
cat >sample/src/meta/shop/Badges.cpp <<'CPP'
// A comment may say "-" + std::to_string(p) + "%".
void Show(Text* badge, int percent, int count, int64_t amount) {
    badge->SetContent("-" + std::to_string(percent) + "%"); // way
    std::string times = std::to_string(count);
    times += "x"; // way
    badge->SetContent(fmt::format("-{}%", percent)); // way
    badge->SetContent(fmt::format("{} %", percent)); // way
    badge->SetContent(std::string("+").append(Grouped(amount))); // way
    badge->SetContent(StringFormatHelper::FormatPercentOff(percent));
    badge->SetContent(fmt::format("{:02x}", count));
    badge->SetContent(L10n::GetText("common.times", std::to_string(count)));
    const std::string kept = "Tile" + std::to_string(count) + "_" + std::to_string(percent);
}
CPP
cat >sample/src/engine/render/Sizes.cpp <<'CPP'
std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }
CPP
cat >sample/src/ui/toolkit/text/StringFormatHelper.cpp <<'CPP'
std::string Gained(int64_t amount) { return "+" + InFull(amount); }
CPP
status=0
python3 "$root/tools/scripts/check_figures.py" sample 2>found.txt || status=$?
((status == 1)) || { cat found.txt >&2 && echo "The check misses a sign glued onto a figure." >&2 && exit 1; }
marked=0
for line in $(grep -n '// way$' sample/src/meta/shop/Badges.cpp | cut -d: -f1); do
    grep -q "^src/meta/shop/Badges.cpp:$line: glues a sign" found.txt ||
        { cat found.txt >&2 && echo "Not found: $(sed -n "${line}p" sample/src/meta/shop/Badges.cpp)" >&2 && exit 1; }
    ((++marked))
done
# It finds nothing else, though the sample, which is no whole project, is also told so.
[[ $(grep -c ': glues a sign' found.txt) == "$marked" ]] || { cat found.txt >&2 && exit 1; }
