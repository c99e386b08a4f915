"""A figure as the game's small places write an amount (a wheel's slice, a wall's tile), for the playtests that read
one back: `from short_figures import short`, with this folder on PYTHONPATH."""


def short(amount):
    """In full up to four figures, and past them short, cut down to three figures: 15,555 is "15.5K", the cap "1B"."""
    if amount <= 9999:
        return f"{amount:,}"
    unit = 1
    while amount // unit >= 1000:
        unit *= 10
    amount = amount // unit * unit
    for size, letter in ((10**9, "B"), (10**6, "M"), (10**3, "K")):
        if amount >= size:
            tenths = amount * 10 // size
            return f"{tenths // 10:,}" + (f".{tenths % 10}" if tenths % 10 else "") + letter
