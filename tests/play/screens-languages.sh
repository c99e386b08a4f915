# The same screens in Arabic, which reads from right to left, and in Japanese; LANGUAGES=all takes them in every
# language (support/languages.bash).
source "$(dirname "$0")/support/screens.bash"
source "$(dirname "$0")/support/languages.bash"
if [[ -n ${LANGUAGES:-} ]]; then
    each_run screens --languages
    contact_sheets */
else
    screens_at "540x960 --language ar" "1200x1500 --language ar" "540x960 --language ja" "1080x2400 --language ja" \
        "1200x1500 --language ja"
fi
