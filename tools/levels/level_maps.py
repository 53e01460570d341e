"""The drawings of the 96 campaign levels, one per map node, each with a note of what it teaches
or tests that the level before it did not. make_levels.py builds the level files from them.

A drawing is the inside of the map (the border wall is added): 11 rows of 13 or of 19 columns,
the two sizes a level's map may have. A level whose play area is narrower or lower fills the rest
with rock ('#'), so that it still fills the screen. Its characters are those of the layout, plus:

  *  a spot where one of the level's enemies stands (taken in reading order; the builder spreads
     the rest of the crew over the free cells far from the starts);
  $  the crate that holds the mineral sample;
  +  the crate that holds the level's fixed item.

Near each start the builder keeps a few cells free of crates, so that nobody is walled in by
their first stick. Rail riders are set on the rails and eels in the water by the builder.
"""

MAPS = {
    # ---- Depth 1: the mouth of the mine (no tricks) ----
    "1-1": ("the crew starts together in the entrance, sealed by crates from a pillar gallery where "
            "moles wander: blow the crate door, step round a pillar, wait for the blast, walk on to "
            "the far exit", """
______b......
_1__2_#.#.#..
___#__b..*...
_3__4_#.#.#..
______#......
###b###.#.#..
.......$.....
.#.#.#.#.#.#.
.....*.......
.#.#.#.#.#.#.
......#....X.
"""),
    "1-2": ('the crew starts split between two tunnel mouths on the left; long tunnels with a gap in each wall lead right: dig through crates to reach the crew and the exit at the far end',
            """
1_2_.........
___######.###
......*......
.#####.######
.............
###.###.##*.X
.........$...
.######.####.
........*....
___####.#####
3_4_.........
"""),
    "1-3": ('keys in two nooks and a life walled in behind a crate: the crew starts in a side room with a crate door, the exit is across the map',
            """
##__1_#.......#K.##
##_2__#.#.#.#.#..##
##__3_b..........##
##_4__#.#.#.#.##.##
#######.....*....##
##.....#*#.#.#.#.##
##...$.........#X##
##.#.#.#.#.###.#.##
####.#......#K#..##
##+b.#.#.#..#.#..##
####.....*.......##
"""),
    "1-4": ('an open hall with two switches in far corners: the crew comes in together at the bottom and lights them while the crew walks in the open; the exit is at the top',
            """
#S....#.......#..X#
#.##..#.#.#.#.#.#.#
#.#.....*.........#
#...#.#...#.##.#..#
#.#.......#..*.S#.#
#...##.#.....#....#
#.#.$....#....##..#
#...#.##...#......#
#.#....1_2...#.#.##
#.#.#.#___..#.....#
#...#..3_4......*.#
"""),
    "1-5": ('rubble in short diagonal walls on a tall map: the crew starts together on the left, targets to blow up hide in the corners the walls make',
            """
##...#.....#....T##
##..#...#...#....##
##T..#.....#..#..##
##.#...#.#.*.#...##
##...#...#.....#.##
##12.#.#...#.#...##
##34...#.#...#.#.##
##..#.....#.*..#.##
##.#..#.#...#..#.##
##.#..#.....#..#.##
##...#..$#...T#.X##
"""),
    "1-6": ('two switches at the two ends of a split gallery go dark again: the crew starts in the middle of the lower gallery and races between them, the exit waits above',
            """
#X.....#.....#....#
#.####.#.....#.##.#
#.#S...#.#.#.#..#.#
#.#.##.....*.....##
#.#...#.##.##.#...#
#...#...#...#..*#.#
#.##...........##.#
#...#.#.1_2.#....S#
#.#...#.3_4.#.#.###
#...##.#...#...#..#
#.#....#...$......#
"""),
    "1-7": ('the first wide map: trapped miners in two walled nooks on the right, opened from below; the crew comes in on the left',
            """
1_.#...#.....#...#.
_2.#.#.#.###.#.#...
...........$...#R#.
3_.###.#.*.#.#.#.#.
_4.#...#...#.......
.....#...#...#.###.
.###.#.*.#.*.#.#R#.
.....#...#.....#.#.
.#.#...#...###.....
.#.###.#.#...#.#.#.
...#.....#.*...#..X
"""),
    "1-8": ('the lift comes to an open plaza: the crew starts together in a corner bay and keeps moving round the blocks until it arrives',
            """
##_1_2.#.........##
##_3_4...##...#..##
##.......#.......##
##.##.........##.##
##...#..#..#.....##
##...#.....#.....##
##.#...X.....#..###
##.#..#...#$.....##
##...##.....##.#.##
##.......#.......##
##.#...#....#..#.##
"""),
    "1-9": ('the first escape, on a long shaft: three lanes to the right with a gap in every wall, the crew starting together at the left end',
            """
1_....#..........__
_2.#######.##.####_
...........#.......
####.####.####.#.##
3_________________.
_4#######.###.##.#X
...........$.......
###.####..####.#.##
...............#...
.#######.#########.
...................
"""),
    "1-10": ('the fork on a tall map: the crew starts on the left, the upper branch ends at the exit, the lower hides a second exit in a crate',
            """
1_...#....#...#....
_2.#...#.....#...#X
...#.#...#.*.#.#.#.
3_.#.#.....#...#.#.
_4...#.#.#...#.....
.#####.......#####.
.....#.#.*.#.....#Y
.#.#.....#...#.#.#.
...#.#.#...#...#...
...#.#$....#......#
.#...#.#.#...#.#...
"""),
    "1-11": ('the main vein runs corner to corner: the crew starts split at its upper end, keys at its two bends, a life walled in off the vein, the exit at the lower end',
            """
1_..#....#....#....
_2#...#....#...#...
..#..#...##...#....
.....#.K.#....#..##
.##.....#.##.....+b
3_.#..#.....#.##.##
_4......*.....K....
....#...#.#........
..#...#.....#.$....
..#......#...#..#..
.......*....#....X.
"""),
    "1-12": ('the dark shortcut on a tall map: a tight winding maze where every corner can hide a spider; the crew starts together in the upper left, the exit is deep in the lower right',
            """
1_2_.#.......#.....
3_4#.#.#####.#.###.
.........#...#...#.
.###.#.#.#.#.###.#.
.#...#.#...#.....#.
.#.###.#####.#.###.
...#.....#...#.....
.#.#####.#.#####.#.
.....#.......$...#.
.###.#.#.###.#.#.#.
...#...#.#.....#..X
"""),

    # ---- Depth 2a: the powder store (barrels) ----
    "2a-1": ('barrels set off the lights in a narrow store: the crew comes in together on the left, one barrel beside it, another by the way down to the exit on the right',
            """
##.................
###.###.....###.##.
##...#..o*.........
##..#..#...#..#..#.
##12_......*..#....
###....o.#.o....##.
##34_......*..#....
##..#..#...#..#.##.
##....$...o.*.#....
###.###.....###.##X
##.................
"""),
    "2a-2": ('a long, low aisle of barrels: one blast runs down the whole row; the crew comes in split between the two left doors, the exit is at the far right end',
            """
###################
12_.##.##.##.##.##.
..........#........
..#.o.o.o.o.o.o....
..#................
..###.#######.###.X
..#.............#..
..#.o.o.o.o.o.o.#..
.......$.....#.....
34_.##.##.##.##.##.
###################
"""),
    "2a-3": ('three targets inside a powder vault: barrels at the doors do the work; the crew comes in together above the vault, the exit is below it',
            """
#....._1.2._......#
#.#.....3.4.....#.#
#....##.###.##.#..#
##..#..o...o..#..##
#..#..T.....T..#..#
##.#.....T.....#.##
#..#..o.....o..#..#
##..##........#..##
#..#.##.#$#.##.#..#
#.#..........#..#.#
#X................#
"""),
    "2a-4": ("the store's strongroom in a store cut short on the right: the crew starts in a side room at the bottom left, one key in the vault, one across the map, the exit at the top",
            """
..............X..##
...####.....####.##
...#..#..o..#..#.##
.#.#K.#.....#..#.##
.#.#..##...##..#.##
.#.....o...o.....##
.#.#..##...##..#.##
#b##..#.....##K#.##
12_#..#..o..#..#.##
..b####..$..####.##
34_..............##
"""),
    "2a-5": ("sappers in side bays off a wide central road: the crew comes in together at the road's left end and ducks out of their path on the way to the exit at its right end",
            """
...................
.#.#.#.#.#.#.#.#.#.
...#...#...#.#.#..X
.#.#.#.#.o.#.#.#.#.
12_................
.o.......*.......o.
34_.............#..
.#.#.#.#.o.#.#.#.#.
...#...#...#.$.#...
.#.#.#.#.#.#.#.#.#.
###################
"""),
    "2a-6": ('miners trapped behind barrel walls: the crew starts shut in a side room behind a crate door, blasts the barrels, not the miners, and leaves by the far corner',
            """
X..................
...#...........#...
.#.#.####.####.#.#.
...#.#R.o.o.R#.#...
.#...#########...#.
...................
.##.#.#..*..#.#.##.
.......o...o.......
.#.###.#.$.#.###.##
........#.#.....#12
................b34
"""),
    "2a-7": ('a siege round the store cut short on the left: four barrel bastions to hold while the waves come, the crew starting together on the right',
            """
##.................
##......#.#.#......
####o##.....##o##..
###...#.....#...#..
##.....#...#.....12
##..#....X....#....
##.....#...#.....34
###...#.....#......
####o##.$...##o##..
##...#..#.#........
##.................
"""),
    "2a-8": ('a short fuse: the crew lined up at the foot of the shaft, a twisting run between two long lanes, with barrels that can open a faster way',
            """
_................__
..###.#######.###._
_..#...#...#...#...
1#.#.#.#.#.#.#.#.#.
2#...#...#.o.#...#X
3#####.#####.#####.
4#...#...#.o.....#.
_#.#.#.#.#.#.#.#.#.
...#...#.$.#...#...
..###.#######.###._
__..............._.
"""),
    "2a-9": ("the fuse gate: a barrel moat round the crew's hall, two sappers inside; the crew comes in together from the left, the exit is at the top right",
            """
###################
....#.#.....#.#...#
..#.....o.o....X#.#
.#..##.......##..##
12_.#..o...o..#...#
.o.....*...*....o.#
34_.#..o...o..#...#
.#..##.......##..##
..#.....o$o.....#.#
....#.#.....#.#...#
..................#
"""),

    # ---- Depth 2b: the crystal grotto (crystals bend the flame) ----
    "2b-1": ('the first crystals in a grotto cut short on the right: the crew comes in together on the left, a flame turned by a crystal reaches round a corner, the exit is in the far corner',
            """
.................##
......#.....#...X##
..#.#...#.#...#.###
..#.../.....\\...###
12_..#...*...#...##
.#.#...#...#...#.##
34_..#...*...#...##
..#...\\.....\\...###
..#.#...#$#...#.###
......#.#...#....##
.................##
"""),
    "2b-2": ('reflections: crystals at the ends of two corridors throw the blast back along them; the crew comes in split between the two left doors, the exit is at the right end of the middle corridor',
            """
12................#
.################.#
../.............\\.#
.##.###.###.###..##
.................X#
.##.###.###.###.###
..................#
.##..##.###.###.###
..\\......$....../##
..#################
34................#
"""),
    "2b-3": ('broken geodes under a low roof: three targets inside crystal rings, hit only through the gaps; the crew comes in together at the bottom right, the exit is at the top left',
            """
###################
X.#.......#.....#..
.....#/#.....#\\#...
.#...#T#..#..#T#.#.
.....#.#.....#.#...
..#.......*.......#
.....#\\#.....#/#...
.#...#T#..$..#.#.#.
.....#.#.....#.#...
..#.......#.....#..
...............1234
"""),
    "2b-4": ('a quartz key behind a crystal screen: the crew starts in the top right, bends the blast to open the way and leaves at the bottom left',
            """
.................12
..#.#.#.#.#.#.#.#34
..........#........
.#.###.#..K..#.###.
.#.#.......\\.#..#..
...#.#.#.#.#.#.#...
..#..#./.......#.#.
.###.#..K..#.###.#.
X.......#......$...
..#.#.#.#.#.#.#.#..
###################
"""),
    "2b-5": ('eyes in the wall: watchers in a low hall of crystal pillars, cover behind every pillar; the crew comes in split on the right, the exit is on the left',
            """
###################
..#...#.....#...#12
...\\.........../...
.#...#.......#...#.
.....#.#...#.#.....
X.#.....*.*.....#..
.....#.#...#.#.....
.#...#.......#...#.
.../.#...#..$..\\...
..#...#.....#...#34
###################
"""),
    "2b-6": ('miners trapped in the glow: each in a crystal cell, freed from the open side; the crew comes in together at the top, the exit is in the bottom left corner',
            """
........1_2........
.....#..3.4..#.....
.#/#.#.#...#.#.#\\#.
.#R#...#...#...#R#.
.#.#.###...##..#.#.
.........*.........
.#.###.#.#.#.###.#.
...#.....$.....#...
.#.#.#.#...#.#...#.
...#...........#...
X..................
"""),
    "2b-7": ('shards on the wind: waves blown in through a diamond of crystals round the lift, the crew holding out from the top right',
            """
#................12
#..#...........#.34
##...#...#...#...#.
#..#...\\...//..#...
#......#.....#.....
##..#....X....#..#.
#......#.....#.....
#..#...//..\\...#...
##...#...#$..#...#.
#..#...........#...
###################
"""),
    "2b-8": ("a glittering escape down a staircase of walls, crystals at the turns", """
1_...............__
_..###..........._.
.....#.###.........
.#.../...#.###.....
2###.....\\...#.###.
.....#.###.../...#X
4#.###...#.###.#...
.....#.###...#.#.#.
.###.....#$###.....
_..#.###.........._
3_...............__
"""),
    "2b-9": ('the geode hall: a great crystal ring in the middle with the crew inside it, the way out far to the left',
            """
##.................
##..#.##...##......
##.#...#/.\\#...#...
##...#.......#...#.
##..#/..1.2..\\#....
###.............#..
##..#\\..3.4../#....
##...#.......#...#.
##.#...#\\$/#...#...
##....##...##......
##X................
"""),

    # ---- Depth 3a: the crushing plant (belts and levers) ----
    "3a-1": ('conveyor belts carry walkers and sticks under a low roof: two long belts past the crew, which comes in together on the left; the exit is at the right end',
            """
###################
...##..#...#..##...
................#..
.#.>>>>>>>>>>>>>.#.
1#.#...*...*...#.#.
23....##.L.##.....X
4#.#...*...*...#.#.
.#.<<<<<<<<<<<<<.#.
...#.....$.........
...##..#...#..##...
###################
"""),
    "3a-2": ('a stone mill in a narrower yard: belts turn round a square, the lever in its middle; the crew comes in together at the bottom right, the exit is at the top left',
            """
#X................#
#.##....#.#.#..##.#
#.#..#.......#..#.#
#...#.vv<<<<<.#...#
##....v.....^...#.#
##..#.v..L..^.#...#
##....v.....^.....#
#...#.>>>>>^^.#...#
#.#..#...$..##..#.#
#.##..#.#.#....##.#
#.............1234#
"""),
    "3a-3": ('the old crusher in a yard cut short on the right: targets on a belt that feeds them into the blast; the crew starts in the top left nook, the exit is in the far corner',
            """
123..............##
4###.###.....###.##
.....#...#.#...#.##
.#.#.#.T.....T.#.##
.#.....>>>>>>>...##
.###.#.#.#L#.#.#.##
.....<<<<<<<<<...##
.#.#.#.#..T..#.#.##
.....#....$....#.##
.###.###.....###.##
................X##
"""),
    "3a-4": ('levers and switches under a low roof: two switches at the far ends of a belt yard; the crew comes in at the bottom left, the exit is at the top right',
            """
###################
..###.#.....#.###.X
.S..#...#.#...#....
.##.#.>>>>>>>.#.##.
....#.L.#.#.L.#.#..
..#....*...*.....#.
....#.<<<<<<<.#....
.##.#.........#.##.
....#...#$#...#..S.
1.###.#.....#.###..
234................
"""),
    "3a-5": ('loose wheels in a narrower yard of short walls; one belt crosses it the long way; the crew comes in along the top, the exit is at the bottom left',
            """
#......12.34......#
#..#..#..#..#..#..#
##...#..#..#..#..##
#..#..#..#..#..#..#
##.#............#.#
#vvvvv..*.*..^^^^^#
##.......L......#.#
#..#..#..#..#..#..#
##...#..#.$#..#..##
#..#..#..#..#..#..#
#X................#
"""),
    "3a-6": ('gravel dust under a low roof: the hall is open, the belts are the only walls that move you; the crew comes in split at the two top corners, the exit is in the middle of the far side',
            """
12...............34
........#.#........
..>>>>>.....<<<<<..
...#...#...#.......
.#.##.........##.#.
.....#...L...#.....
.#.##.........#..#.
.......#.X.#.......
..>>>>>..$..<<<<<..
###################
###################
"""),
    "3a-7": ('a double shift: waves on a ring of belts round the lift, never standing still, the crew holding out from the bottom right',
            """
###################
####.##.....##.##..
##...............#.
##.>>>>>>>>>>>>v.#.
#..^.##.....##.v...
##.^.#...X...#.v.#.
#..^.##.....##.v...
##.^<<<<<<<<<<<<.#.
##.......$.......#.
#.##.##.....##.##12
#................34
"""),
    "3a-8": ('a snapped belt: the crew comes in together at the left, and the escape rides a long belt to the right, if you dare',
            """
.................__
..####.####.####.._
...................
.>>>>>>>>>>>>>>>>>X
.####.####.####.##.
12.................
.##.####.#L##.####.
34.................
.####.####.$###.##.
.................._
###################
"""),
    "3a-9": ("the crusher's mouth in a narrower plant: belts funnel into a narrow hall where the enemies wait; the crew comes in at the top left, the exit is at the bottom right",
            """
#123..............#
#4#.##.......##.#.#
#..>>>>v...v<<<<..#
####...v.#.v...####
#......v.#.v...#..#
#.##...>>*<<...##.#
#......#.L.#......#
####.#.#...#.#.####
#........$........#
#.#.##.......##.#.#
#.............X...#
"""),

    # ---- Depth 3b: the propped gallery (props that bring the roof down) ----
    "3b-1": ('the first props in a gallery cut short on the right: burn one and the roof comes down, closing a way; the crew comes in together on the left, the exit is at the top right',
            """
................###
..##.##.....##.####
.....#...E.....X###
.#...#.......#..###
12.#...#.*.#...####
.#.E...........E###
34.#...#.*.#...####
.#...#.......#..###
.........$..#...###
..##.##.....##.####
................###
"""),
    "3b-2": ('rotten timber: a gallery shored up along its length, props at every gap; the crew comes in split at the right, the exit is at the left',
            """
#................12
##################.
#.E.....E.....E....
##...#.#.#.#.###.#.
#X...#.............
###....#####...###.
#............#.....
##.#.###.#.#...#.#.
#...E.....E...$E...
##################.
#................34
"""),
    "3b-3": ("the carpenter's keys: each in a propped nook that falls in if you burn its prop; the crew comes in together on the left, the exit is on the right",
            """
...................
...#.#.......#.#...
.#.#.#.#####.#.#.#.
.#.K.E.......E.K.#.
1#####.#.*.#.#####.
23................X
4#.###.#...#.###.#.
...#...#.$.#...#.#.
.#.#.#.#####.#.#.#.
...................
###################
"""),
    "3b-4": ('buried alive: miners under a roof of props, reach them before it falls; the crew comes in at the bottom left, the exit is at the top right',
            """
###################
........#.#.......X
.###.#.......#.###.
.#.E.#.#.*.#.#.E.#.
.#R..#.......#..R#.
.####..#.#.#..####.
.......#...#....#..
.#.#.#...$...#.#.#.
...#...#...#...#...
12#..#..#....#..#..
34.................
"""),
    "3b-5": ('a low roof in a narrower gallery: long low walls, props holding the middle; the crew comes in together on the right, the exit is on the left',
            """
##.................
##.#####...#####...
##X......#.......#.
#####..E...E..###..
##...............12
######..*.*..####..
##.......#..#....34
#####..E...E..####.
##....#..$.........
##.#####...#####...
##.................
"""),
    "3b-6": ('loose cables in a gallery of crossing beams cut short on the right: stay out of the crossings; the crew comes in together on the left, the exit is at the top right',
            """
................X##
....#...#...#...###
.#.###.###.###.####
...#...#.E.#...#.##
12..........#....##
.#.E.#.#.*.#.#.E.##
34.#.............##
...#...#.E.#...#.##
.#.###.###$###.####
....#...#...#...###
.................##
"""),
    "3b-7": ('the termite mound: the lift stands in a propped cross, waves eat the props, the crew holding out from the top left',
            """
123...............#
4.#.............#.#
...#...#...#...#..#
.#.....#...#.....##
...###.E...E.###..#
.........X........#
...###.E...E.###..#
.#.....#...#.....##
...#...#.$.#...#..#
..#.............#.#
###################
"""),
    "3b-8": ('a cave-in chases the escape: the crew comes in together at the left, and props fall behind it along the upper road',
            """
###################
..#.#.#.#.#.#.#.#._
...E...E...E...E...
.#######.#######.#.
12................X
.#.#####.#####.###.
34.................
.#######.#######.#.
...$...............
..#.#.#.#.#.#.#.#._
.................__
"""),
    "3b-9": ('the crooked gallery: a slanting maze of props and walls, the enemies spread through it; the crew comes in at the bottom left, the exit is at the top right',
            """
###################
.#...#...#...#...X#
...#...#...#...#.##
.#...#E..#...#....#
...#...#...#E..#.##
.#...#...*...#....#
...#..E#...#...#.##
.#...#...#...#E...#
...#...#.$.#...#.##
1#...#...#...#....#
234...............#
"""),

    # ---- Depth 4a: the branch line (carts on rails) ----
    "4a-1": ("rails and a cart: a loop round the middle block, cross it between two carts", """
1_..............._2
_#.#.#.#...#.#.#.#_
...................
.#.#.=====@=====.#.
.....=.#.#.#.#.=...
.#.#.=.........=.#.
.....=.#.#.#.#.=...
.#.#.===========.#.
.........$.........
_#.#.#.#...#.#.#.#_
3_........X......_4
"""),
    "4a-2": ("a runaway cart on two small loops: the crew rides the rails between them", """
1_..............._2
_....##.....##...._
..=====...=====....
..=.#.=...=.#.=.##.
..=...@.*.=...=....
..=.#.=...@.#.=.##.
..=====...=====....
##.....#...#.....##
.........$.........
_....##.....##...._
3_...X..........._4
"""),
    "4a-3": ("the old station: targets by the platform, a long oval line round the map", """
1_..............._2
_.=============@._.
..=.#.#.#.#.#.#=...
..=..T...#...T.=.#.
..=.#.#.....#.#=...
..=.....*.*....=.#.
..=.#.#.....#.#=...
..=......T.....=...
..=.#.#.#$#.#.#=.#.
_.==============._.
3_...........X..._4
"""),
    "4a-4": ("signals: two switches each at the far side of a line, cross the rails to light them", """
1_..............._2
_.#.#.#.#.#.#.#.#._
.S.................
.#.#.=======@==.#..
.....=.#.#.#..=....
.#.#.=.*.....*=.#..
.....=.#.#.#..=....
.#.#.==========.#..
.........$......S..
_.#.#.#.#.#.#.#.#._
3_X.............._4
"""),
    "4a-5": ("the siding: two loops side by side, a cart on each and the crossing between them", """
1_..............._2
_.#####...#####..._
.....=====.=====...
.##..=.#.=.=.#.=.#.
.....=...@.=.*.=...
.##..=.#.=.=.#.=.#.
.....=====.==@==...
..#.....#...#......
..#.##..#$..#.###..
_..........#......_
3_........X......_4
"""),
    "4a-6": ("a stolen load: the rails run through a gallery of walls, the cart carries the threat", """
1_..............._2
_####.####.####.##_
...................
.=================.
.=.##.##...##.##.=.
.=.......*.......=.
.=.##.##...##.##.=.
.========@========.
.........$.........
_####.####.####.##_
3_.....X........._4
"""),
    "4a-7": ("the platform: waves come while carts circle the lift on a ring of rail", """
1_..............._2
_.##.........##.._.
.#...#.#.#.#...#...
.....=======@=.....
.#.#.=.......=.#.#.
.....=...X...=.....
.#.#.=.......=.#.#.
.....=========.....
.#...#.#$#.#...#...
_.##.........##.._.
3_..............._4
"""),
    "4a-8": ("the last train: the escape runs beside the line, a cart at your back", """
1_...............__
_.#.#.#.#.#.#.#.#._
...................
.@================.
2=###.####.####.#=.
.=...............=X
4=================.
...................
.#.#.#.#.#$#.#.#.#.
_................._
3_...............__
"""),
    "4a-9": ("the shunting yard: three loops side by side, every crossing of the yard a risk", """
1_..............._2
_..#.....#.....#.._
.=====.=====.=====.
.=.#.=.=.#.=.=.#.=.
.=...=.=.*.@.=...=.
.=.#.@.=.#.=.=.#.=.
.=====.=====.==@==.
...................
.#.#.#.#.$.#.#.#.#.
_..#.....#.....#.._
3_..........X...._4
"""),

    # ---- Depth 4b: the lifts (cages to the other side) ----
    "4b-1": ("the first cages: two halves of the map joined only by a lift and one door", """
1_..............._2
_........#........_
.#.#.#.#.#.#.#.#.#.
...A.....#.....A...
.#.#.#.#.#.#.#.#.#.
.........*.........
.#.#.#.#.#.#.#.#.#.
.........#.........
.#.#.#.#.#.#.#.#.#.
_....$...#........_
3_...X...#......._4
"""),
    "4b-2": ("a deep shaft: two pairs of cages link four corner rooms around a walled core", """
1_..............._2
_.......#........_.
..A.....#.....B....
.#####..#..#####...
........#..........
.###.#######.#####.
...................
.#####..#..#####...
..B.....#.....A.$..
_.......#........_.
3_.........X....._4
"""),
    "4b-3": ("winch keys: one key on each side of a wall the cages cross", """
1_..............._2
_..#....#.#....#.._
.#...#...#...#...#.
...#.K.#...#...#...
.#...#...A...#...#.
###.###.###.###.###
.#...#...A...#...#.
...#...#...#.K.#...
.#...#...#$..#...#.
_..#....#.#....#.._
3_..............X_4
"""),
    "4b-4": ("a stuck cage: miners in rooms only a lift reaches quickly", """
1_..............._2
_....#.......#...._
.###.#..A.B..#.###.
.#R#.#.......#.#R#.
.#.#.###...###.#.#.
...................
.#.#.###...###.#.#.
.#A#.#.......#.#B#.
.#.#.#...$...#.#.#.
_....#...X...#...._
3_..............._4
"""),
    "4b-5": ("lights in the dark: fireflies over a field of broken pillars, cages at its ends", """
1_..............._2
_.#..#..#..#..#.._.
...#..#..#..#..#...
.A...............A.
...#..#.*.*.#..#...
.#..#..#...#..#..#.
...#..#.*.*.#..#...
.B...............B.
...#..#..$..#..#...
_.#..#..#..#..#.._.
3_.......X......._4
"""),
    "4b-6": ("the counterweight: a high gallery and a low one, joined by cages at both ends", """
1_..............._2
_...#.....#.....#._
.#.....#.....#.....
#A###.#####.####B##
.........*.........
..##.##.....##.##..
.........*.........
#B######.#.#####A##
.....#.....#.......
_.#.....#$....#..._
3_..........X...._4
"""),
    "4b-7": ("up and down: waves in a hall where the cages swap sides, the lift at the centre", """
1_..............._2
_.#.....#.#.....#._
...#.A.......B.#...
.#...#.#...#.#...#.
...#...........#...
.#...#...X...#...#.
...#...........#...
.#...#.#...#.#...#.
...#.B...$...A.#...
_.#.....#.#.....#._
3_..............._4
"""),
    "4b-8": ("a broken cable: the escape has a lift that jumps halfway along the run", """
1_...............__
_.###.###.###.###..
...#...#...#...#...
.A.#.#.#.#.#.#.#.#.
2..#...#...#...#.AX
.#####.#####.#####.
4..................
.#.#####.#####.###.
...#.....$.........
_.####.####.####.._
3_...............__
"""),
    "4b-9": ("the engine house: a machine hall boxed in the middle, reached by two pairs of cages", """
1_..............._2
_.#.#.#.....#.#.#._
..A....#####....B..
.#.#.#.#...#.#.#.#.
.......#.A.#.......
.#.#.#.#.*.#.#.#.#.
.......#.B.#.......
.#.#.#.##.##.#.#.#.
.........$.........
_.#.#.#.....#.#.#._
3_......X........_4
"""),

    # ---- Depth 5a: the hot springs (vents that throw) ----
    "5a-1": ("steam: vents throw whatever stands on them; two face the middle", """
1_..............._2
_...#.........#..._
.#....##...##....#.
...#.e.......w.#...
.#...#...*...#...#.
....##.......##....
.#...#...*...#...#.
...#.e.......w.#...
.#....##.$.##....#.
_...#.........#..._
3_..X............_4
"""),
    "5a-2": ("geysers in a ring of rock: each throws across the ring to the next", """
1_..............._2
_......#####......_
..###.........###..
..#...s.....s...#..
......#.###.#......
.#.e..#..*..#..w.#.
......#.###.#......
..#...n.....n...#..
..###....$....###..
_......#####......_
3_.............X._4
"""),
    "5a-3": ("hot rock: three targets on ledges that only a thrown walker lands by quickly", """
1_..............._2
_.##.##.....##.##._
.........T.........
.#.#.#.##s##.#.#.#.
...................
.e.###...*...###.w.
...................
.#.#.#.##n##.#.#.#.
...T.....$.....T...
_.##.##.....##.##._
3_......X........_4
"""),
    "5a-4": ("sulphur clouds: a long wait at the lift in a field of vents", """
1_..............._2
_...#...#.#...#..._
.#.....n...n.....#.
...#.#.......#.#...
.#.....#...#.....#.
...e.....X.....w...
.#.....#...#.....#.
...#.#.......#.#...
.#.....s.$.s.....#.
_...#...#.#...#..._
3_..............._4
"""),
    "5a-5": ("hot springs: pools of rock walls with a vent at every mouth", """
1_..............._2
_.#...#.....#...#._
...#.#..###..#.#...
.#.....e...w.....#.
...###...*...###...
.#.....#...#.....#.
...###...*...###...
.#.....e...w.....#.
...#.#..#$#..#.#...
_.#...#.....#...#._
3_...........X..._4
"""),
    "5a-6": ("a warm nest: the crew in a walled garden, vents at its two gates", """
1_..............._2
_...#.......#....._
...#..#######..#...
.....#.......#.....
..#..e...*...w..#..
.....#.......#.....
...#..###.###..#...
.#.......$.......#.
...#...#...#...#...
_...#.......#....._
3_.....X........._4
"""),
    "5a-7": ("valves: two switches at the tops of two vent shafts", """
1_..............._2
_..#.#.......#.#.._
.S.#.#.#.#.#.#.#...
.#.#...........#.#.
...#.#.#...#.#.#...
.#.n.....*.....n.#.
...#.#.#...#.#.#...
.#.#...........#.#.
...#.#.#.$.#.#.#.S.
_..#.#.......#.#.._
3_..........X...._4
"""),
    "5a-8": ("the pressure cooker: an escape where vents throw you ahead, or back", """
1_...............__
_.###.###.###.###._
...................
.#.e.#.#.e.#.#.e.#X
2#.###.#.###.#.###.
...................
4#.###.#.###.#.###.
.#.e.#.#.e.#.#...#.
.........$.........
_.###.###.###.###._
3_...............__
"""),
    "5a-9": ("the fire chamber: a round chamber of vents throwing inwards round the crew", """
1_..............._2
_.#.#...#.#...#.#._
.....#.s...s.#.....
.#.#...........#.#.
...#.e.#.*.#.w.#...
.#.....#...#.....#.
...#.e.#.*.#.w.#...
.#.#...........#.#.
.....#.n.$.n.#.+...
_.#.#...#.#...#.#._
3_.......X......._4
"""),

    # ---- Depth 5b: the flooded gallery (water slows walkers, lengthens fuses) ----
    "5b-1": ("still water: a pool in the middle slows the walk across it", """
1_..............._2
_...##.......##..._
..#....#...#....#..
....~~~~~~~~~~~....
.##.~~~~~~~~~~~.##.
....~~~..*..~~~....
.##.~~~~~~~~~~~.##.
....~~~~~~~~~~~....
..#....#.$.#....#..
_...##.......##..._
3_.....X........._4
"""),
    "5b-2": ("wet boots: two channels across the map, cross them where they are narrow", """
1_..............._2
_...#...#...#...#._
.#.....#...#.....#.
~~~~~~~..*..~~~~~~~
...#.##.....##.#...
.#.....#.#.#.....#.
...#.##.....##.#...
~~~~~~~..*..~~~~~~~
.#.....#.$.#.....#.
_...#...#...#...#._
3_..X............_4
"""),
    "5b-3": ("sunken keys: each key on an island in its own pool", """
1_..............._2
_.....#.....#....._
..~~~...#.#...~~~..
.~~K~~.......~~.~~.
.~~.~~..#.#..~~K~~.
..~~~....*....~~~..
.......#...#.......
..##...........##..
....#...#$#...#....
_.....#.....#....._
3_........X......_4
"""),
    "5b-4": ("floodgates: three targets in the water, fuses burn longer beside them", """
1_..............._2
_.##.#########.##._
...................
.#.~~~.#.T.#.~~~.#.
.#.~T~.#...#.~T~.#.
.#.~.~...*...~.~.#.
.#.....#...#.....#.
.###.###.#.###.###.
.........$.........
_.##.#########.##._
3_......X........_4
"""),
    "5b-5": ("a wet fuse: a gallery of puddles among broken walls, sappers in the dry", """
1_..............._2
_.#..#.....#..#.._.
..~~...#.#...~~....
.#..#.~~.~~.#..#.#.
...#..~...~..#.....
.#....#.*.#....#.#.
...#..~...~..#.....
.#..#.~~.~~.#..#.#.
..~~...#$#...~~....
_.#..#.....#..#.._.
3_.......X......._4
"""),
    "5b-6": ("the current: a river runs down the middle, bridges of dry rock cross it", """
1_..............._2
_...#....~~...#..._
.#.....#.~~.#....#.
...##...~~...##....
.......~~..*.......
.#..#..~~..#..#..#.
.......*.~~........
....##....~~..##...
.#....#..$.~~#...#.
_...#.......~~#..._
3_...X..........._4
"""),
    "5b-7": ("rising tide: waves come to a lift ringed by water, with four dry ways in", """
1_..............._2
_..##.........##.._
.......#...#.......
.#..~~~~~.~~~~~..#.
....~#.......#~....
.##.....#X#.....##.
....~#.......#~....
.#..~~~~~.~~~~~..#.
.......#.$.#.......
_..##.........##.._
3_..............._4
"""),
    "5b-8": ("the flood: run right along dry ledges over flooded lanes", """
1_...............__
_..#...#...#...#.._
.#..~~~.#.~~~.#....
...#~~~...~~~#..#..
2#.....#.....#....X
...~~~...~~~...~~..
4#..#..#..#..#..#..
...~~~...~~~...~~..
.#.....#.$...#.....
_..#...#...#...#.._
3_...............__
"""),
    "5b-9": ("the catfish pool: a great pool in a walled basin, the crew on its banks", """
1_..............._2
_.#.#.#.#.#.#.#.#._
.......#...#.......
.#.###.......###.#.
...#..~~~~~~~..#...
.#...~~~~~~~~~...#.
...#..~~~~~~~..#...
.#.###...*...###.#.
.......#.$.#...+...
_.#.#.#.#.#.#.#.#._
3_..........X...._4
"""),

    # ---- Depth 6: the heart of the mine (one or two tricks of the branches above) ----
    "6-1": ("powder veins: barrels in veins that run through the heart's pillars", """
1_..............._2
_..#.#...#...#.#.._
.#....o.#.#.o....#.
...#.#...o...#.#...
.#...#.#...#.#...#.
..o....#.*.#....o..
.#...#.#...#.#...#.
...#.#...o...#.#...
.#....o.#$#.o..+.#.
_..#.#...#...#.#.._
3_......X........_4
"""),
    "6-2": ("the glass heart: a heart-shaped hall walled by crystals", """
1_..............._2
_.#.#...#.#...#.#._
...../###.###\\.....
.#.#/.........\\#.#.
....#....*....#....
.#..\\.........\\..#.
.....\\..*.*../.....
.#.#..\\...../..#.#.
.......\\.$./...+...
_.#.#...###...#.#._
3_....X.........._4
"""),
    "6-3": ("the pulse: an escape over belts that beat against you and for you", """
1_...............__
_..#....#.....#..._
.>>>>>>.#.<<<<<<...
...#...#...#...#...
2#...#...L...#...#X
...>>>>>>>>>>>>>...
4#...#.......#...#.
...#...#.*.#...#...
..#..+..#$#.....#..
_..#....#.....#..._
3_...............__
"""),
    "6-4": ("the ribs: long curved walls like ribs, a prop at the end of each", """
1_..............._2
_.#.............#._
..#.###E...E###.#..
..#.#.........#.#..
..#.#.###.###.#.#..
......#..*..#......
..#.#.###.###.#.#..
..#.#.........#.#..
..#.###E.$.E###.#+.
_.#.............#._
3_.....X........._4
"""),
    "6-5": ("the arteries: rails branch to every room of the heart, carts running through", """
1_..............._2
_...#.........#..._
.#.=====...=====.#.
.#.=.#.=...=.#.=.#.
...=...@.*.=...=...
.#.=.#.=...@.#.=.#.
.#.=====...=====.#.
...................
.#.#.###.$.###.#+#.
_...#.........#..._
3_........X......_4
"""),
    "6-6": ("the chambers: four sealed chambers, each with a cage to the one across", """
1_..............._2
_....#.......#...._
.###.#.#####.#.###.
.#A..#.......#..B#.
.#...#...*...#...#.
.##.##.......##.##.
.#...#...*...#...#.
.#B..#.......#..A#.
.###.#.#.$.#.#.###.
_....#.......#..+._
3_...........X..._4
"""),
    "6-7": ("fever: hot vents in a hall of fallen pillars, thrown from fire to fire", """
1_..............._2
_.#..#.......#..#._
....#..e...w..#....
.#.....#...#.....#.
...#.s.......s.#...
.#.....#.*.#.....#.
...#.n.......n.#...
.#.....#...#.....#.
....#..e.$.w..#.+..
_.#..#.......#X.#._
3_..............._4
"""),
    "6-8": ("tears of the mine: water weeps down in columns between the walls", """
1_..............._2
_...~...#.#...~..._
..#.~.#.....#.~.#..
....~...#.#...~....
.##.~.#.....#.~.##.
....~....*....~....
.##.~.#.....#.~.##.
....~...#.#...~....
..#.~.#..$..#.~.#+.
_...~...#.#...~..._
3_.....X........._4
"""),
    "6-9": ("the antechamber: a line round the hall and vents on it, a second exit far right", """
1_..............._2
_....#.......#...._
.##..=====@===..##.
.....=.#...#.=.....
.#...=.e.*.w.=...#Y
.....=.#...#.=.....
.##..=========..##.
....#....#....#....
..#...#..$..#...#+.
_....#.......#...._
3_............X.._4
"""),
    "6-10": ("the flight from the heart: gas from the right, run left by cage and by vent", """
__..............._2
_..#.....#.....#.._
.#..#.##...##.#..#.
...B.....e.....B...
.##..###...###..##1
X..................
.##..###...###..##3
...A...........A...
.#..#.##.$.##.#..#.
_..#.....#.....#.._
__..+............_4
"""),
    "6-11": ("deep waters: a rail loop round a flooded hall, carts and eels together", """
1_..............._2
_..#.....#.....#.._
.#.=========@===.#.
...=.#.#...#.#.=...
.#.=..~~~~~~~..=.#.
...=.#~~~*~~~#.=...
.#.=..~~~~~~~..=.#.
...=.#.#...#.#.=...
.#.=============.#.
_..#.....$...+.#.._
3_........X......_4
"""),
    "6-12": ("false glitter: crystals and belts make a hall where nothing is where it seems", """
1_..............._2
_..#..#.....#..#.._
....\\..>>>>>../....
.##....#.L.#....##.
...#...........#...
.#...##..*..##...#.
...#...........#...
.##....#...#....##.
..../..<<<<<..\\..+.
_..#..#..$..#..#.._
3_.........X....._4
"""),
}
