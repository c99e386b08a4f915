# What a heading must keep in every language: at least this share of the size that its screen gives its letters. A
# name too long for that takes two lines, or the language a shorter word, rather than shrink to a caption's size.
heading_least=0.8

# `heading PATH` prints the commands that show the heading at PATH, fail unless it is drawn, and hold its letters to
# `heading_least`.
heading() {
    printf '%s\n' "print text.$1" "expect shown.$1 == yes" "expect letters.$1 >= $heading_least"
}
