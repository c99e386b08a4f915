# What the arena's stages and its final prize won before a kill still owe is paid once home is next reached, so a
# save that owes them stands for the save with them paid. `owed_paid BALANCE [OWED]` reads a state as lines of
# "what=value" and prints it with its debts paid: those of OWED ("bar-gold:300 character/neon_orrin:1", or "none") and
# those of the state's own line "arena.owed=...", which then reads "none". A currency adds to the line BALANCE.ID
# ("currency." or "balance."), a diamond vault to vaults.diamond, and a character or a ride that is not yet unlocked
# joins the unlocked and the newly unlocked of its group in record.cS, a character counting in owns.characters too; a
# tournament won to its end is then over, and its "arena.stage=reward" reads 1. A line that the state does not have is
# left out, as is a free vault, which no line counts. A record without the group's lists is an error: the debt could
# not be paid where the comparison would look for it.
owed_paid() {
    awk -v balance="$1" -v owed="${2:-none}" '
        function unlocked(record, group, item, at, lists, end, list, first, content, trimmed) {
            at = index(record, "\"" group "\":{")
            if (!at) return ""
            lists = substr(record, at)
            end = index(lists, "}")
            for (list = 1; list <= 2; list++) {
                first = index(lists, "\"" (list == 1 ? "u" : "nU") "\":[")
                if (!first || first > end) return ""
                first += length(list == 1 ? "\"u\":[" : "\"nU\":[")
                content = substr(lists, first)
                content = substr(content, 1, index(content, "]") - 1)
                if (list == 1 && index(content, "\"" item "\"")) return record
                trimmed = content
                gsub(/^ +| +$/, "", trimmed)
                trimmed = " " (trimmed == "" ? "" : trimmed ", ") "\"" item "\" "
                lists = substr(lists, 1, first - 1) trimmed substr(lists, first + length(content))
                end += length(trimmed) - length(content)
            }
            if (group == "cs") added["owns.characters"]++
            return substr(record, 1, at - 1) lists
        }
        BEGIN { FS = "="; debts = owed == "none" ? "" : owed }
        { key[NR] = $1; value[NR] = substr($0, length($1) + 2) }
        $1 == "arena.owed" { if (value[NR] != "none") debts = debts " " value[NR]; value[NR] = "none" }
        $1 == "record.cS" { record = NR }
        $1 == "arena.stage" { stage = NR }
        END {
            count = split(debts, list, " ")
            for (d = 1; d <= count; d++) {
                colon = index(list[d], ":")
                if (!colon) continue
                item = substr(list[d], 1, colon - 1)
                amount = substr(list[d], colon + 1) + 0
                slash = index(item, "/")
                kind = slash ? substr(item, 1, slash - 1) : ""
                item = substr(item, slash + 1)
                if (kind == "") added[balance item] += amount
                else if (kind == "diamondvault") added["vaults.diamond"] += amount
                else if ((kind == "character" || kind == "transport") && record) {
                    group = kind == "character" ? "cs" : "tCS"
                    paid = unlocked(value[record], group, item)
                    if (paid == "") {
                        print "record.cS has no lists u and nU of " group ": " value[record] >"/dev/stderr"
                        exit 1
                    }
                    value[record] = paid
                }
            }
            # Home pays what the last stage won and ends the tournament: the next one starts from its first stage.
            if (stage && value[stage] == "reward" && count) value[stage] = 1
            for (i = 1; i <= NR; i++) print key[i] "=" (key[i] in added ? value[i] + added[key[i]] : value[i])
        }'
}
