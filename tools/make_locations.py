#!/usr/bin/env python3
"""Lays out content/locations.json: each hunting location's scenery is scattered with a fixed seed
around its hand-placed zones, so the file can be laid out again after a change to the rules below
and stays the same otherwise. Run from the repository root: tools/make_locations.py"""
import json
import math
import random

# Four zones in the corners: any two of them are a trail of 20 to 60 seconds at walking speed.
# name, world, ground size, ground colour, border kinds, inner kinds with weights, count, zones, seed
LOCATIONS = [
    ("Pine forest", "Level_01", 130, [0.24, 0.42, 0.22],
     ["Pine"], [("Pine", 6), ("Bush", 2), ("Stump", 1), ("Log", 1), ("Rock", 1)], 190,
     [(-52, -50), (51, -52), (-50, 52), (52, 51)], 11),
    ("Swamp", "Level_02", 140, [0.33, 0.37, 0.22],
     ["DeadTree", "Bush"], [("Pond", 2), ("Reeds", 4), ("DeadTree", 3), ("Bush", 2), ("Stump", 1)], 170,
     [(-55, -52), (54, -55), (-53, 55), (56, 52)], 23),
    ("Rocky hills", "Level_03", 145, [0.56, 0.50, 0.38],
     ["Boulder", "Rock"], [("Boulder", 3), ("Rock", 4), ("Oak", 1), ("Bush", 1)], 150,
     [(-57, -54), (56, -57), (-54, 58), (58, 56)], 37),
    ("Snowfield", "Level_04", 150, [0.86, 0.89, 0.93],
     ["SnowPine"], [("SnowPine", 5), ("IceRock", 2), ("Rock", 1), ("Log", 1)], 170,
     [(-60, -57), (58, -59), (-57, 60), (60, 58)], 41),
    # The first hunt: a small open glade, every zone in sight of the others, a short trail.
    ("Glade", "Tutorial", 48, [0.45, 0.64, 0.34],
     ["Oak", "Bush"], [("Oak", 2), ("Bush", 2), ("Stump", 1)], 8,
     [(-10, -9), (11, -7), (0, 11)], 5),
]

ZONE_RANGE = 6.0
CLEAR = ZONE_RANGE + 5.0  # scenery keeps this far from a zone's centre
SPACING = 3.5


def round2(v):
    return round(v, 2)


def layout(name, world, size, colour, border, inner, count, zones, seed):
    rng = random.Random(seed)
    half = size / 2.0
    placed = []

    def free(x, z, spacing):
        if any(math.hypot(x - zx, z - zz) < CLEAR for zx, zz in zones):
            return False
        return all(math.hypot(x - px, z - pz) >= spacing for px, pz in placed)

    scenery = []
    # A wall of scenery along the edge shows where the location ends.
    step = 6.0
    edge = half - 2.0
    t = -edge
    while t <= edge:
        for x, z in ((t, -edge), (t, edge), (-edge, t), (edge, t)):
            if free(x, z, 4.0):
                placed.append((x, z))
                scenery.append({"kind": rng.choice(border), "position": [round2(x), round2(z)],
                                "scale": round2(rng.uniform(1.0, 1.4)), "yRotation": rng.randrange(0, 360, 15)})
        t += step
    kinds = [k for k, w in inner for _ in range(w)]
    tries = 0
    inner_count = 0
    while inner_count < count and tries < 20000:
        tries += 1
        x = rng.uniform(-half + 8, half - 8)
        z = rng.uniform(-half + 8, half - 8)
        kind = rng.choice(kinds)
        spacing = 9.0 if kind == "Pond" else SPACING
        if not free(x, z, spacing):
            continue
        placed.append((x, z))
        scale = rng.uniform(0.8, 1.3) if kind != "Pond" else rng.uniform(0.8, 1.2)
        scenery.append({"kind": kind, "position": [round2(x), round2(z)], "scale": round2(scale),
                        "yRotation": rng.randrange(0, 360, 15)})
        inner_count += 1
    return {
        "worldType": world,
        "name": name,
        "groundSize": [size, size],
        "groundColor": colour,
        "scenery": scenery,
        "zones": [{"position": [x, z], "zoneRange": ZONE_RANGE if world != "Tutorial" else 4.0} for x, z in zones],
    }


def main():
    data = {
        "_about": "The hunting locations, one per hunting world. Metres from the location's centre: position [x, z], "
                  "x right, z forward. A build hands the zones out to the hero's arrival, the point of interest and the "
                  "monster; robber camps take the rest and the point of interest's zone. Laid out by tools/make_locations.py.",
        "locations": [layout(*entry) for entry in LOCATIONS],
    }
    with open("content/locations.json", "w") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    main()
