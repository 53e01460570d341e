#!/usr/bin/env python3
"""Writes the level files of campanha/fases/ (the test levels and the six depths of the mine)
and the list of built-in campaign files. The test levels are made here, each round one enemy,
trick or objective; every campaign level is built from its own drawing in level_maps.py. The
output is committed: run it again after changing a level, then record the changed levels' tapes
with `level_tool record`. Every campaign level is checked against its map node's threat range
in campanha.toml as it is made, and no item draw may serve two depths.

usage: tools/levels/make_levels.py [repo folder]
"""

import pathlib
import sys
import tomllib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import level_maps  # noqa: E402

HEIGHT = 13
NARROW = 15
WIDE = 21

# The eight tricks, in the order of their region numbers.
TRICK_NAMES = ["paiol", "cristal", "britagem", "escorada", "ramal", "gaiolas", "termal", "alagada"]

TRICK_TITLES = {
    "paiol": ("Paiol", "Powder Store", "Polvorín"),
    "cristal": ("Cristal", "Crystal", "Cristal"),
    "britagem": ("Britagem", "Crushing Plant", "Trituradora"),
    "escorada": ("Escorada", "Propped Gallery", "Apuntalada"),
    "ramal": ("Ramal", "Branch Line", "Ramal"),
    "gaiolas": ("Gaiolas", "Lifts", "Jaulas"),
    "termal": ("Termal", "Hot Springs", "Termal"),
    "alagada": ("Alagada", "Flooded Gallery", "Inundada"),
}


class Grid:
    """A level grid: walls round the edge and on every even cell inside, the four starts in the
    corners with free floor beside them, '.' everywhere else."""

    def __init__(self, width, height=HEIGHT):
        self.width = width
        self.height = height
        self.rows = []
        for y in range(height):
            row = []
            for x in range(width):
                edge = x in (0, width - 1) or y in (0, height - 1)
                pillar = x % 2 == 0 and y % 2 == 0
                row.append("#" if edge or pillar else ".")
            self.rows.append(row)
        self.actors = [["." for _ in range(width)] for _ in range(height)]
        corners = [(1, 1), (width - 2, 1), (1, height - 2), (width - 2, height - 2)]
        for n, (x, y) in enumerate(corners):
            self.starts_free(x, y)
            self.rows[y][x] = str(n + 1)
        self.starts = corners

    def starts_free(self, x, y):
        dx = 1 if x < self.width // 2 else -1
        dy = 1 if y < self.height // 2 else -1
        for k in range(4):
            self.set(x + dx * k, y, "_")
            self.set(x, y + dy * k, "_")

    def inside(self, x, y):
        return 0 < x < self.width - 1 and 0 < y < self.height - 1

    def set(self, x, y, ch):
        if self.inside(x, y) and not (x % 2 == 0 and y % 2 == 0):
            self.rows[y][x] = ch

    def put(self, x, y, ch):
        """Any character, pillars included (for walls of a room)."""
        if self.inside(x, y):
            self.rows[y][x] = ch

    def actor(self, x, y, key):
        self.actors[y][x] = key
        if self.rows[y][x] == ".":
            self.rows[y][x] = "_"

    def layout(self):
        return "\n".join("".join(r) for r in self.rows) + "\n"

    def actor_layer(self):
        return "\n".join("".join(r) for r in self.actors) + "\n"

    def far(self, x, y):
        return min(abs(x - sx) + abs(y - sy) for sx, sy in self.starts) >= 5


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def names(pt, en, es):
    return "{ pt = %s, en = %s, es = %s }" % (quote(pt), quote(en), quote(es))


class Level:
    def __init__(self, folder, level_id, title, grid, objective, note):
        self.folder = folder
        self.id = level_id
        self.title = title
        self.grid = grid
        self.objective = objective
        self.note = note
        self.base = None
        self.tricks = []
        self.theme = None
        # A bigger map takes longer to clear.
        wide = grid.width * grid.height > NARROW * HEIGHT
        self.tempo = 240 if wide else 180
        self.alvo = 120 if wide else 90
        self.seed = 11
        self.crates = 30
        self.sample = None
        self.music = "boca"
        self.legend = {}
        self.draw = [["bomba", 2], ["fogo", 2], ["velocidade", 1]]
        self.floor = None
        self.fixed = []
        self.with_actors = True

    def text(self):
        out = ["# " + self.note]
        out.append("id = %s" % quote(self.id))
        out.append("nome = " + names(*self.title))
        if self.base:
            out.append("base = %s" % quote(self.base))
        if self.tricks:
            out.append("truques = [%s]" % ", ".join(quote(t) for t in self.tricks))
        if self.theme:
            out.append("tema = %s" % quote(self.theme))
        out.append("objetivo = " + self.objective)
        out.append("tempo = %d" % self.tempo)
        out.append("alvo = %d" % self.alvo)
        out.append("semente = %d" % self.seed)
        out.append("caixotes = %d" % self.crates)
        if self.floor:
            out.append("piso = " + self.floor)
        if self.fixed:
            out.append("itens_fixos = [%s]" % ", ".join(
                "{ item = %s, em = [%d, %d] }" % (quote(item), x, y) for item, (x, y) in self.fixed))
        if self.draw:
            out.append("sorteio = [%s]" % ", ".join("[%s, %d]" % (quote(n), w) for n, w in self.draw))
        if self.sample:
            out.append("amostra = [%d, %d]" % self.sample)
        out.append("musica = %s" % quote(self.music))
        out.append("layout = '''\n" + self.grid.layout() + "'''")
        if self.with_actors and self.legend:
            out.append("atores = '''\n" + self.grid.actor_layer() + "'''")
            out.append("")
            out.append("[legenda]")
            for key, value in self.legend.items():
                out.append("%s = %s" % (key, value))
        return "\n".join(out) + "\n"

    def path(self):
        return "fases/%s/%s.toml" % (self.folder, self.id)


def enemy(kind, extra=""):
    return "{ tipo = %s%s }" % (quote(kind), extra)


# Cells in the middle of the map, far from every start, for enemies.
def middle_cells(grid):
    cx = grid.width // 2
    picks = [(cx, 5), (cx, 7), (cx - 2, 5), (cx + 2, 7), (cx - 2, 7), (cx + 2, 5), (cx, 3),
             (cx, 9), (cx - 4, 5), (cx + 4, 7)]
    return [(x, y) for x, y in picks if grid.far(x, y) and grid.rows[y][x] != "#"]


def place_exit(grid):
    grid.set(grid.width - 4, HEIGHT - 2, "X")


def hunt(level_id, folder, title, note, kinds, width=NARROW):
    """A hunt: the kinds given stand in the middle."""
    grid = Grid(width)
    place_exit(grid)
    level = Level(folder, level_id, title, grid, "{ tipo = \"cacada\" }", note)
    cells = middle_cells(grid)
    keys = "abcdefghijklmnopqrstuvwxyz"
    used = {}
    for n, kind in enumerate(kinds):
        key = used.setdefault(kind, keys[len(used)])
        x, y = cells[n]
        grid.actor(x, y, key)
        level.legend[key] = enemy(kind)
    return level


ZOO = {
    "alma": ("Alma", "Soul", "Alma"),
    "aranha": ("Aranha", "Spider", "Araña"),
    "cabo": ("Cabo Solto", "Loose Cable", "Cable Suelto"),
    "cao": ("Cão", "Hound", "Perro"),
    "clandestino": ("Clandestino", "Stowaway", "Polizón"),
    "cupim": ("Cupim", "Termite", "Termita"),
    "eco": ("Eco", "Echo", "Eco"),
    "enguia": ("Enguia", "Eel", "Anguila"),
    "falso": ("Falso", "Fake", "Falso"),
    "freio": ("Guarda-Freio", "Brakeman", "Guardafrenos"),
    "lasca": ("Lasca", "Shard", "Esquirla"),
    "lasquinha": ("Lasquinha", "Splinter", "Esquirlita"),
    "lesma": ("Lesma", "Slug", "Babosa"),
    "ninho": ("Ninho", "Nest", "Nido"),
    "nuvem": ("Nuvem", "Cloud", "Nube"),
    "olho": ("Olho", "Eye", "Ojo"),
    "roda": ("Roda", "Wheel", "Rueda"),
    "salamandrinha": ("Salamandrinha", "Little Salamander", "Salamandrita"),
    "sapador": ("Sapador", "Sapper", "Zapador"),
    "sapo": ("Sapo", "Toad", "Sapo"),
    "vagalume": ("Vagalume", "Firefly", "Luciérnaga"),
}

# The zoo levels of enemies that belong to a region stand in it; the others have no trick.
ZOO_REGION = {
    "cabo": "escorada",
    "clandestino": "ramal",
    "cupim": "escorada",
    "enguia": "alagada",
    "freio": "ramal",
    "lasca": "cristal",
    "ninho": "paiol",
    "nuvem": "termal",
    "olho": "cristal",
    "roda": "britagem",
    "salamandrinha": "termal",
    "sapador": "paiol",
    "vagalume": "gaiolas",
}


def add_trick(grid, trick, wide=False):
    """The trick's elements, in cells clear of the starts and the middle."""
    w = grid.width
    if trick == "paiol":
        for x, y in [(3, 5), (w - 4, 7), (5, 9)]:
            grid.set(x, y, "o")
    elif trick == "cristal":
        grid.set(3, 7, "/")
        grid.set(w - 4, 5, "\\")
    elif trick == "britagem":
        for x in range(3, 6):
            grid.set(x, 9, ">")
        grid.set(w - 4, 3, "L")
    elif trick == "escorada":
        for x, y in [(3, 5), (w - 4, 7), (5, 3)]:
            grid.set(x, y, "E")
    elif trick == "ramal":
        # A loop round the pillar at (4, 8), its station on the right.
        for x, y in [(3, 7), (4, 7), (5, 7), (5, 8), (5, 9), (4, 9), (3, 9), (3, 8)]:
            grid.set(x, y, "=")
        grid.set(5, 8, "@")
    elif trick == "gaiolas":
        grid.set(3, 7, "A")
        grid.set(w - 4, 5, "A")
        if wide:
            grid.set(5, 9, "B")
            grid.set(w - 6, 3, "B")
    elif trick == "termal":
        grid.set(3, 7, "e")
        grid.set(w - 4, 5, "w")
    elif trick == "alagada":
        for x, y in [(3, 7), (3, 8), (3, 9), (4, 9), (5, 9)]:
            grid.set(x, y, "~")


def test_levels():
    levels = []
    for kind, title in ZOO.items():
        region = ZOO_REGION.get(kind)
        level = hunt("zoo-" + kind, "teste", ("Zoo: " + title[0], "Zoo: " + title[1],
                                              "Zoo: " + title[2]),
                     "Zoo: %s alone, to watch how it moves and falls." % kind, [])
        grid = level.grid
        cells = middle_cells(grid)
        if kind in ("freio", "clandestino"):
            add_trick(grid, "ramal")
            x, y = (4, 7)
        elif kind == "enguia":
            add_trick(grid, "alagada")
            x, y = (3, 8)
            grid.actors[y][x] = "a"
            level.legend["a"] = enemy(kind)
            # Something to hunt on dry ground too.
            grid.actor(*cells[0], "b")
            level.legend["b"] = enemy("rato")
            x = None
        else:
            if region:
                add_trick(grid, region)
            x, y = cells[0]
        if x is not None:
            if kind in ("freio", "clandestino"):
                grid.actors[y][x] = "a"
            else:
                grid.actor(x, y, "a")
            level.legend["a"] = enemy(kind)
        if kind in ("freio", "clandestino"):
            grid.actor(*cells[0], "b")
            level.legend["b"] = enemy("rato")
        if region:
            level.base = region
            level.tricks = [region]
            level.music = region
        else:
            level.base = "galeria"
        level.seed = 20 + len(levels)
        levels.append(level)

    # The heart's wide hall, drawn as the heart.
    level = hunt("zoo-coracao-largo", "teste", ("Zoo: Coração", "Zoo: Heart", "Zoo: Corazón"),
                 "Zoo: the heart's hall, 21 columns, a mixed pack.",
                 ["besouro", "morcego", "rato"], WIDE)
    # The heart is never without a trick of the regions above it.
    add_trick(level.grid, "paiol", True)
    level.tricks = ["paiol"]
    level.theme = "coracao"
    level.music = "coracao"
    level.seed = 70
    levels.append(level)

    for trick in TRICK_NAMES:
        for wide in (False, True):
            suffix = "-largo" if wide else ""
            t = TRICK_TITLES[trick]
            extra = (" (Largo)", " (Wide)", " (Ancho)") if wide else ("", "", "")
            level = hunt("truque-" + trick + suffix, "teste",
                         ("Truque: " + t[0] + extra[0], "Trick: " + t[1] + extra[1],
                          "Truco: " + t[2] + extra[2]),
                         "Trick: %s alone on %d columns." % (trick, WIDE if wide else NARROW),
                         ["rato", "besouro"], WIDE if wide else NARROW)
            add_trick(level.grid, trick, wide)
            level.base = trick
            level.tricks = [trick]
            level.music = trick
            level.seed = 80 + len(levels)
            levels.append(level)

    pairs = [("a", "paiol", "britagem"), ("b", "cristal", "escorada"), ("c", "ramal", "termal"),
             ("d", "gaiolas", "alagada")]
    for letter, first, second in pairs:
        a, b = TRICK_TITLES[first], TRICK_TITLES[second]
        level = hunt("truque-duplo-" + letter, "teste",
                     ("Truque duplo: %s e %s" % (a[0], b[0]), "Double trick: %s and %s" % (a[1], b[1]),
                      "Truco doble: %s y %s" % (a[2], b[2])),
                     "Two tricks of the deepest level together: %s and %s." % (first, second),
                     ["rato", "besouro"], WIDE)
        add_trick(level.grid, first, True)
        shift = Grid(WIDE)
        add_trick(shift, second, True)
        # The second trick mirrored, on the cells the first left free.
        for y in range(HEIGHT):
            for x in range(WIDE):
                ch = shift.rows[y][x]
                if ch not in "#._1234" and level.grid.rows[y][WIDE - 1 - x] in "._":
                    level.grid.set(WIDE - 1 - x, y, mirror(ch))
        level.tricks = [first, second]
        level.theme = "coracao"
        level.music = "coracao"
        level.seed = 120 + len(levels)
        levels.append(level)

    levels.extend(objective_tests())
    return levels


def mirror(ch):
    return {">": "<", "<": ">", "/": "\\", "\\": "/", "e": "w", "w": "e"}.get(ch, ch)


def objective_tests():
    levels = []
    # Demolition: three marked targets to blow up.
    grid = Grid(NARROW)
    place_exit(grid)
    for x, y in [(7, 3), (5, 7), (9, 9)]:
        grid.set(x, y, "T")
    level = Level("teste", "teste-demolicao", ("Teste: Demolição", "Test: Demolition",
                                               "Prueba: Demolición"), grid,
                  "{ tipo = \"demolicao\" }", "Objective: blow up every marked target.")
    grid.actor(7, 7, "a")
    level.legend["a"] = enemy("rato")
    levels.append(level)

    # Escape: the gas from the left, the exit on the far right.
    grid = Grid(WIDE)
    grid.set(WIDE - 2, 5, "X")
    level = Level("teste", "teste-fuga", ("Teste: Fuga", "Test: Escape", "Prueba: Huida"), grid,
                  "{ tipo = \"fuga\", lado = \"esquerda\", atraso = 12, passos_por_coluna = 60 }",
                  "Objective: run for the exit before the gas.")
    level.with_actors = False
    level.crates = 15
    levels.append(level)

    # Gold: six nuggets to the cart.
    grid = Grid(NARROW)
    place_exit(grid)
    for x, y in [(5, 3), (9, 3), (3, 7), (11, 5), (5, 9), (9, 9)]:
        grid.set(x, y, "G")
    grid.set(7, 5, "C")
    level = Level("teste", "teste-ouro", ("Teste: Ouro", "Test: Gold", "Prueba: Oro"), grid,
                  "{ tipo = \"ouro\", meta = 6 }", "Objective: fill the cart with six nuggets.")
    grid.actor(7, 9, "a")
    level.legend["a"] = enemy("toupeira")
    level.crates = 15
    levels.append(level)

    # Rescue: two trapped miners to lead out.
    grid = Grid(NARROW)
    place_exit(grid)
    grid.set(7, 3, "R")
    grid.set(5, 9, "R")
    level = Level("teste", "teste-resgate", ("Teste: Resgate", "Test: Rescue", "Prueba: Rescate"),
                  grid, "{ tipo = \"resgate\" }", "Objective: free the trapped miners.")
    grid.actor(9, 7, "a")
    level.legend["a"] = enemy("rato")
    levels.append(level)

    # Survival: three waves until the lift comes.
    grid = Grid(NARROW)
    grid.set(7, 5, "X")
    level = Level("teste", "teste-sobreviver", ("Teste: Sobreviver", "Test: Survive",
                                                "Prueba: Sobrevivir"), grid,
                  "{ tipo = \"sobreviver\", ondas = [{ em = 5, inimigos = [[\"rato\", 2]] }, "
                  "{ em = 20, inimigos = [[\"toupeira\", 2]] }, "
                  "{ em = 35, inimigos = [[\"rato\", 1], [\"besouro\", 1]] }] }",
                  "Objective: hold out until the lift arrives.")
    level.with_actors = False
    level.tempo = 60
    level.alvo = 60
    levels.append(level)
    for n, level in enumerate(levels):
        level.base = "galeria"
        level.seed = 200 + n
    return levels


OBJECTIVE_NOTES = {
    "cacada": "a hunt",
    "chaves": "keys to find",
    "interruptores": "switches to light",
    "demolicao": "targets to blow up",
    "resgate": "miners to free",
    "sobreviver": "waves to outlast",
    "fuga": "a run before the gas",
}

# Cells no walker enters: the builder keeps them out of the start clearing and the enemy spots.
SOLID = set("#/\\LSC")
# Layout characters an enemy may stand on (crates that may come are cleared under it).
STAND = set("._")


def drawing_grid(level_id):
    """The level's drawing as a grid with its border, and the spots it marks."""
    note, text = level_maps.MAPS[level_id]
    lines = [line for line in text.split("\n") if line]
    width, height = len(lines[0]) + 2, len(lines) + 2
    if any(len(line) != width - 2 for line in lines):
        raise SystemExit("%s: the drawing's rows are not all %d long" % (level_id, width - 2))
    grid = Grid(width, height)
    spots, sample, fixed = [], None, None
    for y in range(height):
        for x in range(width):
            grid.rows[y][x] = "#"
    for y, line in enumerate(lines, 1):
        for x, ch in enumerate(line, 1):
            if ch == "*":
                spots.append((x, y))
                ch = "_"
            elif ch == "$":
                sample = (x, y)
                ch = "."
            elif ch == "+":
                fixed = (x, y)
                ch = "."
            grid.rows[y][x] = ch
    grid.starts = [next((x, y) for y in range(height) for x in range(width)
                        if grid.rows[y][x] == str(n)) for n in range(1, 5)]
    return note, grid, spots, sample, fixed


def walk(grid, start, limit):
    """The cells a walker reaches from `start` in at most `limit` steps, with their distance."""
    seen = {start: 0}
    todo = [start]
    for cell in todo:
        if seen[cell] == limit:
            continue
        x, y = cell
        for n in ((x, y - 1), (x, y + 1), (x - 1, y), (x + 1, y)):
            if n not in seen and grid.inside(*n) and grid.rows[n[1]][n[0]] not in SOLID:
                seen[n] = seen[cell] + 1
                todo.append(n)
    return seen


def clear_starts(grid, keep):
    """No crate within three steps of a start, so the first stick always has a way out."""
    for start in grid.starts:
        for (x, y) in walk(grid, start, 3):
            if grid.rows[y][x] == "." and (x, y) not in keep:
                grid.rows[y][x] = "_"


def start_distance(grid, x, y):
    return min(abs(x - sx) + abs(y - sy) for sx, sy in grid.starts)


def spread_spots(grid, taken, count, marks=STAND, keep=()):
    """`count` more enemy spots at least five steps from the starts, each as far as can be from
    the starts and the spots already taken (the crew spreads over the map); ties go to reading
    order."""
    out = []
    cells = [(x, y) for y in range(grid.height) for x in range(grid.width)
             if grid.rows[y][x] in marks and start_distance(grid, x, y) >= 5 and
             grid.actors[y][x] == "." and (x, y) not in keep]
    for _ in range(count):
        free = [c for c in cells if c not in taken and c not in out]
        if not free:
            raise SystemExit("no room for the crew")
        def score(c):
            near = [abs(c[0] - t[0]) + abs(c[1] - t[1]) for t in taken + out + grid.starts]
            return (min(near), start_distance(grid, *c))
        best = max(free, key=score)
        out.append(best)
    return out


# What each depth's crates hide: every depth has its own draw, and a level's objective moves
# the weights (a run wants speed, a siege wants more sticks, a hunt more reach).
DEPTH_DRAWS = {
    "1": [("bomba", 3), ("fogo", 2), ("velocidade", 1)],
    "2a": [("bomba", 2), ("fogo", 2), ("polvora", 1), ("chute", 1)],
    "2b": [("bomba", 2), ("fogo", 2), ("broca", 1), ("velocidade", 1)],
    "3a": [("bomba", 2), ("fogo", 2), ("luva", 1), ("velocidade", 1)],
    "3b": [("bomba", 2), ("fogo", 2), ("capacete", 1), ("picareta", 1)],
    "4a": [("bomba", 2), ("fogo", 2), ("velocidade", 2), ("chute", 1)],
    "4b": [("bomba", 2), ("fogo", 2), ("luva", 1), ("canario", 1)],
    "5a": [("bomba", 2), ("fogo", 3), ("botas", 1), ("capacete", 1)],
    "5b": [("bomba", 2), ("fogo", 2), ("botas", 2), ("velocidade", 1)],
    "6": [("bomba", 3), ("fogo", 3), ("fogo_total", 1), ("detonador", 1)],
}
OBJECTIVE_DRAW = {"fuga": ("velocidade", 2), "sobreviver": ("bomba", 1), "cacada": ("fogo", 1),
                  "chaves": ("chute", 1), "resgate": ("capacete", 1), "demolicao": ("fogo", 1),
                  "interruptores": ("velocidade", 1)}


def item_draw(folder, kind):
    draw = dict(DEPTH_DRAWS[folder])
    item, more = OBJECTIVE_DRAW[kind]
    draw[item] = draw.get(item, 0) + more
    return [[name, min(weight, 3)] for name, weight in draw.items()]


# The second secret of the levels of depths 2 to 5: a cell walled into the rock behind one crate,
# holding one of the four items in turn (depths 1 and 6 name theirs with the level).
SECRET_ITEMS = {
    "2a-1": "vida", "2a-2": "chute", "2a-3": "fogo_total", "2a-4": "detonador", "2a-5": "vida",
    "2a-7": "chute", "2a-8": "fogo_total", "2a-9": "detonador", "2b-1": "vida", "2b-2": "chute",
    "2b-3": "fogo_total", "2b-4": "detonador", "2b-5": "vida", "2b-7": "chute",
    "2b-8": "fogo_total", "2b-9": "detonador", "3a-1": "vida", "3a-2": "chute",
    "3a-3": "fogo_total", "3a-4": "detonador", "3a-5": "vida", "3a-6": "chute",
    "3a-7": "fogo_total", "3a-8": "detonador", "3a-9": "vida", "3b-1": "chute",
    "3b-2": "fogo_total", "3b-3": "detonador", "3b-4": "vida", "3b-5": "chute",
    "3b-6": "fogo_total", "3b-7": "detonador", "3b-8": "vida", "3b-9": "chute",
    "4a-1": "fogo_total", "4a-2": "detonador", "4a-3": "vida", "4a-4": "chute",
    "4a-5": "fogo_total", "4a-6": "detonador", "4a-7": "vida", "4a-8": "chute",
    "4a-9": "fogo_total", "4b-1": "detonador", "4b-2": "vida", "4b-3": "chute",
    "4b-4": "fogo_total", "4b-5": "detonador", "4b-6": "vida", "4b-7": "chute",
    "4b-8": "fogo_total", "4b-9": "detonador", "5a-1": "vida", "5a-2": "chute",
    "5a-3": "fogo_total", "5a-4": "detonador", "5a-5": "vida", "5a-6": "chute",
    "5a-7": "fogo_total", "5a-8": "detonador", "5b-1": "vida", "5b-2": "chute",
    "5b-3": "fogo_total", "5b-4": "detonador", "5b-5": "vida", "5b-6": "chute",
    "5b-7": "fogo_total", "5b-8": "detonador",
}


def drawn_level(folder, level_id, title, kind, kinds, tricks, seed, **opts):
    """A campaign level from its drawing: the objective, the tricks, the enemies on the drawn
    spots and then spread over the map (rail riders on the rails, eels in the water), the
    sample and the fixed item in their crates, the extras of a bigger crew, the depth's draw."""
    drawn_note, grid, spots, sample, fixed = drawing_grid(level_id)
    width = grid.width
    waves = opts.get("waves", [])
    if kind == "fuga":
        objective = ("{ tipo = \"fuga\", lado = %s, atraso = %d, passos_por_coluna = %d }"
                     % (quote(opts.get("side", "esquerda")), opts.get("delay", 14),
                        opts.get("steps", 50)))
    elif kind == "sobreviver":
        objective = "{ tipo = \"sobreviver\", %s }" % waves_text(waves)
    elif kind == "interruptores" and opts.get("back"):
        switches = [(x, y) for y in range(grid.height) for x in range(width)
                    if grid.rows[y][x] == "S"]
        objective = ("{ tipo = \"interruptores\", voltam = [%s], segundos = %d }"
                     % (", ".join("[%d, %d]" % c for c in switches), opts["back"]))
    else:
        objective = "{ tipo = %s }" % quote(kind)
    got = solo_threat(kinds, waves)
    threat = NODE_THREAT.get(level_id, (0, 99))
    if not threat[0] <= got <= threat[1]:
        raise SystemExit("%s: threat %d outside %s" % (level_id, got, threat))
    note = "%s: %s against %s (threat %d); %s." % (level_id, OBJECTIVE_NOTES[kind],
                                                   ", ".join(kinds), got, drawn_note)
    level = Level(folder, level_id, title, grid, objective, note)
    clear_starts(grid, {sample, fixed})
    for x, y in spots:
        if start_distance(grid, x, y) < 5:
            raise SystemExit("%s: the spot (%d, %d) is too near a start" % (level_id, x, y))
    keys = "abcdefghijklmnopqrstuvwxyz"
    used = {}
    free = list(spots)
    taken = []
    extras = [("p", "rato", ", a_partir_de = 2"), ("q", "besouro", ", a_partir_de = 3"),
              ("r", "morcego", ", so_dificil = true")]
    crew = [(used.setdefault(k, keys[len(used)]), k, "") for k in kinds]
    # The crew a bigger group meets: the level's own list, the usual three, or none.
    more = opts.get("extras", True)
    if kind != "fuga" and more:
        crew += extras if more is True else more
    for key, enemy_kind, extra in crew:
        level.legend[key] = enemy(enemy_kind, extra)
        mark = ON_TRICK_CELLS.get(enemy_kind)
        if mark:
            (x, y), = spread_spots(grid, taken, 1, {mark}, (sample, fixed))
            grid.actors[y][x] = key
        else:
            if not free:
                free = spread_spots(grid, taken, 1, keep=(sample, fixed))
            x, y = free.pop(0)
            grid.actor(x, y, key)
        taken.append((x, y))
    if sample is None:
        raise SystemExit("%s: the drawing has no sample ($)" % level_id)
    level.sample = sample
    item = opts.get("fixed") or SECRET_ITEMS.get(level_id)
    if item:
        if fixed is None:
            raise SystemExit("%s: the drawing has no fixed item (+)" % level_id)
        level.fixed = [(item, fixed)]
    elif fixed is not None:
        raise SystemExit("%s: the drawing's fixed item (+) names no item" % level_id)
    if folder == "6":
        level.theme = "coracao"
        level.music = "coracao"
    elif tricks:
        level.base = tricks[0]
        level.music = tricks[0]
    else:
        level.base = "galeria"
    level.tricks = list(tricks)
    level.seed = seed
    level.draw = item_draw(folder, kind)
    level.crates = opts.get("crates", 15 if kind == "fuga" else 30)
    level.floor = opts.get("floor")
    if kind == "sobreviver":
        level.tempo = level.alvo = opts.get("tempo", 80)
    level.tempo = opts.get("tempo", level.tempo)
    level.alvo = opts.get("alvo", level.alvo)
    return level


def campaign_level(folder, level_id, title, kind, kinds, region=None, **opts):
    """A level of depths 1 and 2 from its drawing."""
    return drawn_level(folder, level_id, title, kind, kinds, [region] if region else [],
                       opts.pop("seed"), **opts)


def depth_one():
    f = "1"
    survive = [(6, [("rato", 2)]), (24, [("besouro", 1), ("toupeira", 1)]),
               (44, [("rato", 1), ("sapo", 1)])]
    return [
        campaign_level(f, "1-1", ("Boca da Mina", "Mine Mouth", "Boca de la Mina"), "cacada",
                       ["toupeira", "besouro", "toupeira"], seed=11, crates=20,
                       floor="{ fogo = 1, velocidade = 1 }",
                       extras=[("p", "toupeira", ", a_partir_de = 2"),
                               ("q", "besouro", ", a_partir_de = 3"),
                               ("r", "rato", ", so_dificil = true")]),
        campaign_level(f, "1-2", ("Primeiros Túneis", "First Tunnels", "Primeros Túneles"),
                       "cacada", ["rato", "besouro", "toupeira"], seed=12, crates=25, tempo=170,
                       alvo=80),
        campaign_level(f, "1-3", ("Chaves Perdidas", "Lost Keys", "Llaves Perdidas"), "chaves",
                       ["rato", "toupeira", "rato"], seed=13, fixed="vida", tempo=210, alvo=110,
                       crates=28),
        campaign_level(f, "1-4", ("Luzes da Galeria", "Gallery Lights", "Luces de la Galería"),
                       "interruptores", ["rato", "besouro", "toupeira"], seed=14, tempo=200, alvo=95,
                       crates=22),
        campaign_level(f, "1-5", ("Entulho", "Rubble", "Escombros"), "demolicao",
                       ["rato", "besouro", "morcego"], seed=15, tempo=190, alvo=100, crates=34),
        campaign_level(f, "1-6", ("Luzes que Apagam", "Fading Lights", "Luces que se Apagan"),
                       "interruptores", ["rato", "besouro", "morcego", "toupeira"], back=20,
                       seed=16, tempo=200, alvo=105, crates=24),
        campaign_level(f, "1-7", ("Mineiros Presos", "Trapped Miners", "Mineros Atrapados"),
                       "resgate", ["rato", "besouro", "lesma", "toupeira"], seed=17,
                       tempo=250, alvo=130, crates=32),
        campaign_level(f, "1-8", ("Elevador Lento", "Slow Lift", "Ascensor Lento"), "sobreviver",
                       ["morcego"], tempo=75, waves=survive, seed=18, crates=18),
        campaign_level(f, "1-9", ("Gás no Poço", "Gas in the Shaft", "Gas en el Pozo"), "fuga",
                       ["toupeira", "rato", "rato", "besouro", "toupeira"], delay=18, steps=60,
                       seed=19, tempo=150, alvo=70, crates=12),
        campaign_level(f, "1-10", ("Bifurcação", "The Fork", "La Bifurcación"), "cacada",
                       ["rato", "besouro", "sapo", "lesma", "morcego"], seed=20, tempo=260,
                       alvo=140, crates=36),
        campaign_level(f, "1-11", ("Veio Principal", "Main Vein", "Veta Principal"), "chaves",
                       ["rato", "besouro", "sapo", "aranha", "toupeira"], seed=21, tempo=270,
                       alvo=150, fixed="vida", crates=27),
        campaign_level(f, "1-12", ("Atalho Escuro", "Dark Shortcut", "Atajo Oscuro"), "cacada",
                       ["aranha", "besouro", "sapo", "lesma", "rato", "toupeira"], seed=22,
                       tempo=230, alvo=125, crates=40),
    ]


def depth_two(folder, region, names_list, enemies_list, clocks, seed, delay=14):
    """A branch of depth 2: nine levels in the region's trick, each with its clock, target and
    crate chance from `clocks`; `delay` is the gas's in the escape."""
    kinds = ["cacada", "cacada", "demolicao", "chaves", "cacada", "resgate", "sobreviver",
             "fuga", "cacada"]
    levels = []
    for n in range(9):
        kind = kinds[n]
        tempo, alvo, crates = clocks[n]
        opts = {"seed": seed + n, "tempo": tempo, "alvo": alvo, "crates": crates}
        if kind == "sobreviver":
            opts["waves"] = enemies_list[n]
            actors = ["toupeira", "rato"]
        else:
            actors = enemies_list[n]
        if kind == "fuga":
            opts["delay"] = delay
            opts["steps"] = 50
        level = campaign_level(folder, "%s-%d" % (folder, n + 1), names_list[n], kind, actors,
                               region, **opts)
        levels.append(level)
    return levels


def depth_two_a():
    names_list = [
        ("Paiol Velho", "Old Powder Store", "Polvorín Viejo"),
        ("Barris Rolando", "Rolling Barrels", "Barriles Rodando"),
        ("Pólvora Úmida", "Damp Powder", "Pólvora Húmeda"),
        ("Cofre do Paiol", "Powder Vault", "Bóveda del Polvorín"),
        ("Sapadores", "Sappers", "Zapadores"),
        ("Turno da Noite", "Night Shift", "Turno de Noche"),
        ("Cerco no Paiol", "Siege of the Store", "Asedio al Polvorín"),
        ("Pavio Curto", "Short Fuse", "Mecha Corta"),
        ("Porta do Estopim", "Fuse Gate", "Puerta de la Mecha"),
    ]
    enemies_list = [
        ["rato", "besouro", "sapador", "rato"],
        ["sapador", "besouro", "sapo", "rato"],
        ["sapador", "lesma", "besouro", "rato"],
        ["sapador", "sapo", "morcego", "rato", "toupeira"],
        ["sapador", "sapador", "rato", "besouro"],
        ["sapador", "besouro", "aranha", "rato"],
        [(6, [("rato", 2)]), (24, [("sapador", 1), ("rato", 1)]), (44, [("besouro", 2)])],
        ["toupeira", "rato", "besouro", "sapo", "toupeira"],
        ["sapador", "sapador", "aranha", "besouro", "rato"],
    ]
    # Smaller stores are cleared sooner; the escape and the siege keep few crates.
    clocks = [(200, 100, 26), (210, 110, 24), (220, 115, 30), (230, 125, 28), (220, 105, 33),
              (240, 130, 30), (72, 72, 20), (160, 80, 14), (230, 120, 36)]
    # The powder store's escape winds through its maze: the gas waits longer.
    return depth_two("2a", "paiol", names_list, enemies_list, clocks, 31, delay=18)


def depth_two_b():
    names_list = [
        ("Gruta de Cristal", "Crystal Grotto", "Gruta de Cristal"),
        ("Reflexos", "Reflections", "Reflejos"),
        ("Drusas Partidas", "Broken Geodes", "Geodas Rotas"),
        ("Chave de Quartzo", "Quartz Key", "Llave de Cuarzo"),
        ("Olhos na Parede", "Eyes in the Wall", "Ojos en la Pared"),
        ("Presos no Brilho", "Trapped in the Glow", "Atrapados en el Brillo"),
        ("Lascas ao Vento", "Shards on the Wind", "Esquirlas al Viento"),
        ("Fuga Cintilante", "Glittering Escape", "Huida Centelleante"),
        ("Salão da Drusa", "Geode Hall", "Salón de la Geoda"),
    ]
    enemies_list = [
        ["lasca", "rato", "besouro", "rato"],
        ["lasca", "olho", "besouro", "rato"],
        ["lasca", "lasca", "sapo", "rato"],
        ["olho", "lasca", "morcego", "rato", "toupeira"],
        ["olho", "olho", "lasca", "besouro"],
        ["lasca", "besouro", "aranha", "rato"],
        [(6, [("lasca", 1), ("rato", 1)]), (24, [("besouro", 2)]), (44, [("lasca", 2)])],
        ["toupeira", "rato", "besouro", "sapo", "toupeira"],
        ["olho", "lasca", "aranha", "besouro", "lasca"],
    ]
    clocks = [(210, 100, 27), (220, 110, 25), (230, 120, 32), (240, 125, 29), (220, 115, 31),
              (250, 135, 34), (76, 76, 22), (170, 85, 16), (260, 140, 38)]
    return depth_two("2b", "cristal", names_list, enemies_list, clocks, 51)


def enemy_threats(root):
    """The threat each enemy brings, from the enemy file: a level's solo threat must lie in its
    map node's range."""
    with open(root / "campanha" / "inimigos.toml", "rb") as f:
        return {kind: record["ameaca"] for kind, record in tomllib.load(f).items()}


def node_threats(root):
    """Each map node's threat range, by the level it plays."""
    with open(root / "campanha" / "campanha.toml", "rb") as f:
        return {n["fase"]: tuple(n["ameaca"]) for n in tomllib.load(f)["no"] if "fase" in n}


# Both read when the generator starts.
THREAT = {}
NODE_THREAT = {}
# Enemies that only move on their trick's cells: the rail riders and the eel.
ON_TRICK_CELLS = {"freio": "=", "clandestino": "=", "enguia": "~"}
# The power-ups that lie in the deepest levels' crates from the start, in turn.
FIXED_ITEMS = ["vida", "fogo_total", "chute", "detonador"]
def solo_threat(kinds, waves):
    return sum(THREAT[k] for k in kinds) + sum(THREAT[k] * n for _, pack in waves for k, n in pack)


def waves_text(waves):
    return "ondas = [" + ", ".join(
        "{ em = %d, inimigos = [%s] }" % (em, ", ".join("[%s, %d]" % (quote(k), c) for k, c in pack))
        for em, pack in waves) + "]"


def deep_level(folder, level_id, title, kind, kinds, tricks, seed, **opts):
    """A level of depths 3 to 6 from its drawing, 240 s unless it is a siege."""
    opts.setdefault("tempo", 80 if kind == "sobreviver" else 240)
    opts.setdefault("alvo", opts["tempo"] if kind == "sobreviver" else 120)
    return drawn_level(folder, level_id, title, kind, kinds, tricks, seed, **opts)


# The nine levels of a branch of depths 3 to 5, in map order: what each one is.
BRANCH_ROLES = ["cacada", "cacada", None, None, "cacada", "cacada", "sobreviver", "fuga", "cacada"]


def branch(folder, region, seed, levels, clocks=None):
    """A branch of depths 3 to 5: nine levels in the region's trick. Each entry of `levels` is
    (names, objective, enemies, options); `clocks` gives each level its clock, target and crate
    chance."""
    out = []
    for n, (title, kind, kinds, opts) in enumerate(levels):
        opts = dict(opts)
        if clocks:
            tempo, alvo, crates = clocks[n]
            opts.setdefault("tempo", tempo)
            opts.setdefault("alvo", alvo)
            opts.setdefault("crates", crates)
        out.append(deep_level(folder, "%s-%d" % (folder, n + 1), title, kind, kinds, [region],
                              seed + n, **opts))
    return out


SURVIVE_ACTORS = ["toupeira", "rato"]


def depth_three_a():
    clocks = [(220, 110, 30), (240, 125, 27), (230, 120, 33), (250, 130, 28), (240, 120, 35),
              (230, 115, 26), (78, 78, 22), (150, 60, 14), (260, 140, 32)]
    return branch("3a", "britagem", 301, clocks=clocks, levels=[
        (("Esteiras", "Conveyor Belts", "Cintas"), "cacada",
         ["roda", "rato", "besouro", "rato", "sapo", "roda"], {}),
        (("Moinho de Pedra", "Stone Mill", "Molino de Piedra"), "cacada",
         ["roda", "besouro", "aranha", "rato", "sapo", "lesma"], {}),
        (("Britador Velho", "Old Crusher", "Trituradora Vieja"), "demolicao",
         ["roda", "roda", "rato", "besouro", "morcego", "lesma"], {}),
        (("Alavancas", "Levers", "Palancas"), "interruptores",
         ["roda", "aranha", "rato", "besouro", "sapo", "toupeira", "toupeira"], {}),
        (("Rodas Soltas", "Loose Wheels", "Ruedas Sueltas"), "cacada",
         ["roda", "roda", "sapador", "rato", "besouro", "sapo"], {}),
        (("Pó de Brita", "Gravel Dust", "Polvo de Grava"), "cacada",
         ["roda", "lasca", "olho", "rato", "besouro", "aranha"], {}),
        (("Turno Dobrado", "Double Shift", "Turno Doble"), "sobreviver", SURVIVE_ACTORS,
         {"waves": [(6, [("rato", 2)]), (24, [("roda", 1), ("besouro", 1)]),
                    (44, [("rato", 1), ("sapo", 1)]), (62, [("roda", 1), ("rato", 1)])]}),
        (("Correia Partida", "Snapped Belt", "Correa Rota"), "fuga",
         ["toupeira", "rato", "besouro", "sapo", "roda", "rato"], {}),
        (("Boca do Britador", "Crusher's Mouth", "Boca de la Trituradora"), "cacada",
         ["roda", "roda", "sapador", "aranha", "besouro", "rato", "sapo"], {}),
    ])


def depth_three_b():
    clocks = [(220, 115, 29), (250, 135, 25), (240, 125, 31), (250, 130, 27), (230, 120, 34),
              (240, 125, 30), (80, 80, 20), (170, 80, 17), (260, 140, 36)]
    return branch("3b", "escorada", 321, clocks=clocks, levels=[
        (("Escoras", "Props", "Puntales"), "cacada",
         ["cupim", "rato", "besouro", "rato", "cabo", "sapo"], {}),
        (("Madeira Podre", "Rotten Timber", "Madera Podrida"), "cacada",
         ["cupim", "cabo", "aranha", "rato", "besouro", "lesma"], {}),
        (("Chaves do Carpinteiro", "Carpenter's Keys", "Llaves del Carpintero"), "chaves",
         ["cupim", "cupim", "rato", "besouro", "morcego", "toupeira", "toupeira"], {}),
        (("Soterrados", "Buried Alive", "Sepultados"), "resgate",
         ["cabo", "aranha", "rato", "besouro", "sapo", "lesma"], {}),
        (("Teto Baixo", "Low Roof", "Techo Bajo"), "cacada",
         ["cupim", "cabo", "sapador", "rato", "besouro", "sapo"], {}),
        (("Cabos Soltos", "Loose Cables", "Cables Sueltos"), "cacada",
         ["cupim", "cupim", "olho", "rato", "besouro", "aranha"], {}),
        (("Cupinzeiro", "Termite Mound", "Termitero"), "sobreviver", SURVIVE_ACTORS,
         {"waves": [(6, [("rato", 2)]), (24, [("cupim", 1), ("besouro", 1)]),
                    (44, [("cabo", 1), ("rato", 1)]), (62, [("rato", 1), ("sapo", 1)])]}),
        (("Desabamento", "Cave-In", "Derrumbe"), "fuga",
         ["toupeira", "rato", "besouro", "sapo", "cupim", "rato"],
         {"delay": 22, "steps": 45}),
        (("Galeria Torta", "Crooked Gallery", "Galería Torcida"), "cacada",
         ["cupim", "cabo", "sapador", "aranha", "besouro", "rato", "sapo"], {}),
    ])


def depth_four_a():
    clocks = [(230, 120, 31), (240, 125, 26), (250, 135, 33), (240, 125, 29), (230, 115, 28),
              (250, 130, 35), (82, 82, 21), (160, 75, 13), (270, 145, 30)]
    return branch("4a", "ramal", 401, clocks=clocks, levels=[
        (("Trilhos", "Rails", "Rieles"), "cacada",
         ["freio", "rato", "besouro", "aranha", "sapo", "cupim", "lesma"], {}),
        (("Vagonete Perdido", "Runaway Cart", "Vagoneta Perdida"), "cacada",
         ["freio", "clandestino", "rato", "besouro", "aranha", "sapo", "olho"], {}),
        (("Estação Velha", "Old Station", "Estación Vieja"), "demolicao",
         ["freio", "sapador", "rato", "besouro", "morcego", "aranha", "sapo"], {}),
        (("Sinais", "Signals", "Señales"), "interruptores",
         ["clandestino", "aranha", "rato", "besouro", "sapo", "roda", "lesma", "toupeira"], {}),
        (("Desvio", "The Siding", "El Desvío"), "cacada",
         ["freio", "clandestino", "sapador", "rato", "besouro", "sapo", "aranha"], {}),
        (("Carga Roubada", "Stolen Load", "Carga Robada"), "cacada",
         ["freio", "cupim", "olho", "rato", "besouro", "aranha", "roda"], {}),
        (("Plataforma", "The Platform", "El Andén"), "sobreviver", SURVIVE_ACTORS,
         {"waves": [(6, [("rato", 2)]), (24, [("besouro", 1), ("aranha", 1)]),
                    (44, [("rato", 1), ("roda", 1)]),
                    (62, [("sapo", 1), ("besouro", 1), ("rato", 1)])]}),
        (("Último Trem", "Last Train", "Último Tren"), "fuga",
         ["rato", "rato", "besouro", "sapo", "aranha", "rato", "roda"], {}),
        (("Pátio de Manobras", "Shunting Yard", "Patio de Maniobras"), "cacada",
         ["freio", "clandestino", "sapador", "aranha", "besouro", "rato", "sapo", "roda"], {}),
    ])


def depth_four_b():
    clocks = [(240, 125, 30), (250, 130, 27), (240, 130, 32), (260, 140, 29), (230, 120, 36),
              (250, 135, 28), (84, 84, 19), (170, 80, 16), (270, 150, 33)]
    return branch("4b", "gaiolas", 421, clocks=clocks, levels=[
        (("Gaiolas", "Lift Cages", "Jaulas"), "cacada",
         ["vagalume", "rato", "besouro", "aranha", "sapo", "cupim", "lesma"], {}),
        (("Poço Fundo", "Deep Shaft", "Pozo Hondo"), "cacada",
         ["vagalume", "vagalume", "rato", "besouro", "aranha", "sapo", "olho"], {}),
        (("Chaves do Guincho", "Winch Keys", "Llaves del Torno"), "chaves",
         ["vagalume", "sapador", "rato", "besouro", "morcego", "aranha", "sapo"], {}),
        (("Cabine Presa", "Stuck Cage", "Cabina Atascada"), "resgate",
         ["vagalume", "aranha", "rato", "besouro", "sapo", "roda", "lesma", "toupeira"], {}),
        (("Luzes no Escuro", "Lights in the Dark", "Luces en la Oscuridad"), "cacada",
         ["vagalume", "vagalume", "sapador", "rato", "besouro", "sapo", "aranha"], {}),
        (("Contrapeso", "Counterweight", "Contrapeso"), "cacada",
         ["vagalume", "cabo", "olho", "rato", "besouro", "aranha", "roda"], {}),
        (("Sobe e Desce", "Up and Down", "Sube y Baja"), "sobreviver", SURVIVE_ACTORS,
         {"waves": [(6, [("rato", 2)]), (24, [("vagalume", 1), ("besouro", 1)]),
                    (44, [("rato", 1), ("aranha", 1)]),
                    (62, [("sapo", 1), ("vagalume", 1), ("rato", 1)])]}),
        (("Cabo Partido", "Broken Cable", "Cable Roto"), "fuga",
         ["rato", "rato", "besouro", "sapo", "aranha", "rato", "vagalume"], {}),
        (("Casa das Máquinas", "Engine House", "Casa de Máquinas"), "cacada",
         ["vagalume", "vagalume", "sapador", "aranha", "besouro", "rato", "sapo", "cabo"], {}),
    ])


def depth_five_a():
    clocks = [(240, 130, 29), (250, 135, 32), (260, 140, 27), (125, 125, 24), (240, 125, 34),
              (250, 130, 30), (260, 140, 26), (160, 70, 15), (280, 150, 31)]
    return branch("5a", "termal", 501, clocks=clocks, levels=[
        (("Vapor", "Steam", "Vapor"), "cacada",
         ["salamandrinha", "nuvem", "rato", "besouro", "aranha", "sapo", "cupim", "lesma",
          "toupeira"], {}),
        (("Gêiseres", "Geysers", "Géiseres"), "cacada",
         ["salamandrinha", "nuvem", "rato", "besouro", "aranha", "sapo", "olho", "roda",
          "toupeira"], {}),
        (("Rocha Quente", "Hot Rock", "Roca Caliente"), "demolicao",
         ["salamandrinha", "salamandrinha", "sapador", "rato", "besouro", "morcego", "aranha",
          "sapo", "toupeira"], {}),
        (("Nuvens de Enxofre", "Sulphur Clouds", "Nubes de Azufre"), "sobreviver", ["toupeira"],
         {"waves": [(9, [("rato", 3)]), (28, [("nuvem", 2), ("rato", 2)]),
                    (47, [("salamandrinha", 1), ("toupeira", 1)]),
                    (65, [("besouro", 1), ("toupeira", 1)]),
                    (84, [("rato", 1), ("toupeira", 1)]), (107, [("besouro", 1)])],
          "tempo": 125}),
        (("Fontes Termais", "Hot Springs", "Aguas Termales"), "cacada",
         ["salamandrinha", "nuvem", "sapador", "rato", "besouro", "sapo", "aranha", "olho",
          "toupeira"], {}),
        (("Ninho Quente", "Warm Nest", "Nido Caliente"), "cacada",
         ["salamandrinha", "nuvem", "cupim", "olho", "rato", "besouro", "aranha", "roda",
          "toupeira"], {}),
        (("Válvulas", "Valves", "Válvulas"), "interruptores",
         ["salamandrinha", "nuvem", "sapador", "rato", "besouro", "aranha", "sapo", "lesma",
          "rato", "toupeira"], {}),
        (("Panela de Pressão", "Pressure Cooker", "Olla a Presión"), "fuga",
         ["rato", "rato", "besouro", "sapo", "aranha", "rato", "salamandrinha", "nuvem",
          "toupeira"], {}),
        (("Câmara de Fogo", "Fire Chamber", "Cámara de Fuego"), "cacada",
         ["salamandrinha", "nuvem", "sapador", "aranha", "besouro", "rato", "sapo", "roda",
          "olho"], {"fixed": "fogo_total"}),
    ])


def depth_five_b():
    clocks = [(240, 125, 28), (250, 130, 33), (260, 145, 30), (250, 135, 27), (240, 130, 35),
              (260, 140, 29), (86, 86, 23), (170, 80, 14), (280, 155, 32)]
    return branch("5b", "alagada", 521, clocks=clocks, levels=[
        (("Água Parada", "Still Water", "Agua Estancada"), "cacada",
         ["enguia", "rato", "besouro", "aranha", "sapo", "cupim", "lesma", "vagalume",
          "toupeira"], {}),
        (("Botas Molhadas", "Wet Boots", "Botas Mojadas"), "cacada",
         ["enguia", "enguia", "rato", "besouro", "aranha", "sapo", "olho", "lesma",
          "rato"], {}),
        (("Chaves Afundadas", "Sunken Keys", "Llaves Hundidas"), "chaves",
         ["enguia", "sapador", "rato", "besouro", "morcego", "aranha", "sapo", "olho",
          "toupeira"], {}),
        (("Comportas", "Floodgates", "Compuertas"), "demolicao",
         ["enguia", "aranha", "rato", "besouro", "sapo", "roda", "lesma", "vagalume",
          "rato"], {}),
        (("Pavio Molhado", "Wet Fuse", "Mecha Mojada"), "cacada",
         ["enguia", "enguia", "sapador", "rato", "besouro", "sapo", "aranha", "toupeira",
          "olho"], {}),
        (("Correnteza", "The Current", "La Corriente"), "cacada",
         ["enguia", "cabo", "olho", "rato", "besouro", "aranha", "roda", "salamandrinha",
          "toupeira"], {}),
        (("Maré Subindo", "Rising Tide", "Marea Creciente"), "sobreviver", SURVIVE_ACTORS,
         {"waves": [(6, [("rato", 2)]), (24, [("besouro", 1), ("aranha", 1)]),
                    (44, [("rato", 1), ("sapo", 1), ("besouro", 1)]),
                    (62, [("aranha", 1), ("rato", 1), ("toupeira", 1)])]}),
        (("Enchente", "The Flood", "La Riada"), "fuga",
         ["rato", "rato", "besouro", "sapo", "aranha", "rato", "enguia", "toupeira", "lesma",
          "toupeira"], {}),
        (("Poço do Bagre", "Catfish Pool", "Pozo del Bagre"), "cacada",
         ["enguia", "enguia", "sapador", "aranha", "besouro", "rato", "sapo", "roda", "olho"],
         {"fixed": "vida"}),
    ])


# The heart's twelve levels: id, names, objective, tricks, enemies, options.
HEART = [
    ("6-1", ("Veias de Pólvora", "Powder Veins", "Venas de Pólvora"), "cacada", ["paiol"],
     ["alma", "sapador", "rato", "besouro", "aranha", "sapo", "olho", "eco"], {}),
    ("6-2", ("Coração de Vidro", "Glass Heart", "Corazón de Cristal"), "cacada", ["cristal"],
     ["alma", "lasca", "lasca", "olho", "rato", "besouro", "aranha", "eco", "falso"],
     {}),
    ("6-3", ("Pulso", "The Pulse", "El Pulso"), "fuga", ["britagem"],
     ["roda", "rato", "besouro", "sapo", "aranha", "rato", "alma", "falso", "toupeira"],
     {}),
    ("6-4", ("Costelas", "The Ribs", "Las Costillas"), "cacada", ["escorada"],
     ["cupim", "cabo", "alma", "eco", "rato", "besouro", "aranha", "falso", "sapo"],
     {}),
    ("6-5", ("Artérias", "Arteries", "Arterias"), "cacada", ["ramal"],
     ["freio", "clandestino", "alma", "eco", "cao", "rato", "besouro", "aranha"],
     {}),
    ("6-6", ("Câmaras", "Chambers", "Cámaras"), "cacada", ["gaiolas"],
     ["vagalume", "vagalume", "alma", "eco", "cao", "rato", "besouro", "aranha"], {}),
    ("6-7", ("Febre", "Fever", "Fiebre"), "cacada", ["termal"],
     ["salamandrinha", "nuvem", "alma", "eco", "cao", "rato", "besouro", "aranha"],
     {}),
    ("6-8", ("Lágrimas da Mina", "Tears of the Mine", "Lágrimas de la Mina"), "cacada",
     ["alagada"], ["enguia", "enguia", "alma", "eco", "cao", "rato", "besouro", "aranha"],
     {}),
    ("6-9", ("Antessala", "The Antechamber", "La Antesala"), "cacada", ["ramal", "termal"],
     ["freio", "salamandrinha", "nuvem", "alma", "eco", "cao", "falso", "rato", "besouro",
      "aranha"], {}),
    ("6-10", ("Fuga do Coração", "Flight from the Heart", "Huida del Corazón"), "fuga",
     ["gaiolas", "termal"],
     ["vagalume", "salamandrinha", "alma", "eco", "rato", "besouro", "aranha", "falso"],
     {"side": "direita", "delay": 10, "steps": 40}),
    ("6-11", ("Águas Profundas", "Deep Waters", "Aguas Profundas"), "cacada",
     ["ramal", "alagada"],
     ["freio", "enguia", "alma", "eco", "cao", "falso", "rato", "besouro", "aranha"],
     {}),
    ("6-12", ("Brilho Falso", "False Glitter", "Brillo Falso"), "cacada",
     ["cristal", "britagem"],
     ["lasca", "roda", "alma", "eco", "cao", "falso", "olho", "rato", "besouro"],
     {}),
]


# The heart's clocks, targets and crate chances, level by level.
HEART_CLOCKS = [(250, 135, 31), (260, 140, 28), (170, 80, 15), (270, 145, 33), (260, 140, 29),
                (280, 150, 34), (250, 130, 27), (270, 150, 32), (290, 160, 30), (180, 85, 17),
                (280, 155, 35), (300, 165, 29)]


def depth_six():
    levels = []
    for n, (level_id, title, kind, tricks, kinds, opts) in enumerate(HEART):
        opts = dict(opts)
        opts.setdefault("fixed", FIXED_ITEMS[n % len(FIXED_ITEMS)])
        tempo, alvo, crates = HEART_CLOCKS[n]
        opts.setdefault("tempo", tempo)
        opts.setdefault("alvo", alvo)
        opts.setdefault("crates", crates)
        levels.append(deep_level("6", level_id, title, kind, kinds, tricks, 601 + n, **opts))
    return levels


def deep_levels():
    return (depth_three_a() + depth_three_b() + depth_four_a() + depth_four_b() +
            depth_five_a() + depth_five_b() + depth_six())


def write(root, levels):
    for level in levels:
        path = root / "campanha" / level.path()
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(level.text(), encoding="utf-8")


def write_file_list(root):
    """The built-in file list: every TOML file of campanha/, by the byte order of the path's
    components, as the catalogue sorts a data folder."""
    folder = root / "campanha"
    files = sorted((p.relative_to(folder) for p in folder.rglob("*.toml")),
                   key=lambda p: [c.encode() for c in p.parts])
    cmake = root / "core" / "src" / "data" / "campaign_files.cmake"
    text = cmake.read_text(encoding="utf-8")
    head, rest = text.split("set(DUNAVREL_CAMPAIGN_FILES\n", 1)
    _, tail = rest.split(")\n", 1)
    listed = "".join("    %s\n" % p.as_posix() for p in files)
    cmake.write_text(head + "set(DUNAVREL_CAMPAIGN_FILES\n" + listed + ")\n" + tail, encoding="utf-8")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    THREAT.update(enemy_threats(root))
    NODE_THREAT.update(node_threats(root))
    levels = (test_levels() + depth_one() + depth_two_a() + depth_two_b() + deep_levels())
    depths_of_draw = {}
    for level in levels:
        if level.folder != "teste":
            depths_of_draw.setdefault(tuple(sorted(map(tuple, level.draw))), set()).add(level.folder)
    shared = [depths for depths in depths_of_draw.values() if len(depths) > 1]
    if shared:
        raise SystemExit("one item draw in depths %s" % ", ".join(sorted(shared[0])))
    write(root, levels)
    write_file_list(root)


if __name__ == "__main__":
    main()
