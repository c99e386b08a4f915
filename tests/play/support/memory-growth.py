"""How much the memory of a long playtest grew beyond what the content that it met for the first time explains.

Reads the JSON lines of `stats`, one a stretch, on standard input; FIRST names the first stretch to count (the pools
and caches are full by then) and LIMIT the most growth, in MB, to let pass. A world, a mode or a race met for the first
time late in the game loads its models and blocks then and keeps them, so that memory steps up with the count of
assets; a leak climbs with the time played whatever the game meets. Fitting the resident size to both at once tells
them apart: the part that follows the stretches is the growth that no content explains, here over all the counted
stretches. Exits 1 when that growth passes LIMIT.

    python3 memory-growth.py FIRST LIMIT < stats.jsonl
"""

import json
import sys


def solve(matrix, values):
    """Gaussian elimination for the small system of the normal equations."""
    rows = [row[:] + [value] for row, value in zip(matrix, values)]
    size = len(rows)
    for column in range(size):
        pivot = max(range(column, size), key=lambda row: abs(rows[row][column]))
        rows[column], rows[pivot] = rows[pivot], rows[column]
        if abs(rows[column][column]) < 1e-12:
            raise ValueError("the stretches do not tell the content from the time")
        for row in range(size):
            if row != column:
                factor = rows[row][column] / rows[column][column]
                rows[row] = [a - factor * b for a, b in zip(rows[row], rows[column])]
    return [rows[row][size] / rows[row][row] for row in range(size)]


def fit(resident, assets):
    """Least squares of resident = base + per_stretch * stretch + per_asset * assets; per_asset is 0 when no new
    content came."""
    columns = [[1.0] * len(resident), [float(stretch) for stretch in range(len(resident))]]
    if len(set(assets)) > 1:
        columns.append([float(count) for count in assets])
    normal = [[sum(a * b for a, b in zip(one, other)) for other in columns] for one in columns]
    right = [sum(a * value for a, value in zip(column, resident)) for column in columns]
    coefficients = solve(normal, right) + [0.0]
    return coefficients[1], coefficients[2]


def main():
    first, limit = int(sys.argv[1]), float(sys.argv[2])
    stats = [json.loads(line) for line in sys.stdin if line.startswith("{")]
    counted = stats[first:]
    if len(counted) < 10:
        print(f"Only {len(counted)} stretches after the first {first}: too few to tell growth from noise.")
        return 1
    resident = [entry["rss_mb"] for entry in counted]
    assets = [entry["assets"] for entry in counted]
    per_stretch, per_asset = fit(resident, assets)
    growth = per_stretch * (len(counted) - 1)
    print(
        f"From stretch {first} on, {assets[-1] - assets[0]} assets more, at {per_asset * 1024:.1f} KB each, and "
        f"{growth:.2f} MB that no content explains (at most {limit:g})."
    )
    return 0 if growth <= limit else 1


if __name__ == "__main__":
    sys.exit(main())
