# The first hour in a phone's store group, which has no keyboard.
STORE_GROUPS=googleplay source "$(dirname "${BASH_SOURCE[0]}")/first-hour.sh"
