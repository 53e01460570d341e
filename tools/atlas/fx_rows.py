#!/usr/bin/env python3
"""The campaign effects' contact-sheet cells, read from campaign_fx.hpp: the sprite indices of
each run filling rows of eight, "-" padding a row out, all on one line.

Usage: fx_rows.py CAMPAIGN_FX_HPP
"""
import re, sys
if len(sys.argv) != 2:
    sys.exit(__doc__)
cells = []
for first, count in re.findall(r'\{(\d+), (\d+), Fx::\w+, "\w+"\}', open(sys.argv[1]).read()):
    run = [str(i) for i in range(int(first), int(first) + int(count))]
    while len(run) % 8:
        run.append('-')
    cells.extend(run)
print(' '.join(cells))
