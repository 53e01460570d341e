#!/usr/bin/env python3
"""The enemy cast's contact-sheet rows, read from enemy_cast.hpp: one line a kind, its id and the
sprite indices of its runs, each run (each facing of a run) filling rows of eight, "-" padding a
row out.

Usage: cast_rows.py ENEMY_CAST_HPP
"""
import re, sys
if len(sys.argv) != 2:
    sys.exit(__doc__)
src = open(sys.argv[1]).read()
ids = re.findall(r'"([^"]+)"', src[src.index('FOE_IDS'):src.index('};', src.index('FOE_IDS'))])
foes = re.findall(r'^\s+(\w+),', src[src.index('enum class Foe'):src.index('};', src.index('enum class Foe'))], re.M)
rows = {}
for first, count, foe, facing in re.findall(r'\{(\d+), (\d+), Foe::(\w+), Motion::\w+, (\d+), "\w+"\}', src):
    first, count, facing = int(first), int(count), int(facing)
    block = facing or count
    cells = rows.setdefault(foe, [])
    for start in range(first, first + count, block):
        run = [str(i) for i in range(start, min(start + block, first + count))]
        while len(run) % 8:
            run.append('-')
        cells.extend(run)
for foe, cells in rows.items():
    name = ids[foes.index(foe)].replace(' ', '-')
    print(name, ' '.join(cells))
