# named_by FILTER: the regular expression of the tests' names that ./test's FILTER names. It matches from the start of
# a name or of a part after a slash, so that `io` is unit/engine/io and not every name with "io" inside it, and
# `play/memory` is both memory tests. Source it from the project's root.
named_by() { echo "(^|/)(${1%/})"; }
