#!/usr/bin/env python3
"""Writes the level files of campanha/fases/ (the test levels and depths 1, 2a and 2b) and the
list of built-in campaign files. The output is committed: run it again after changing a level
here, then record the changed levels' tapes with `level_tool record`.

usage: tools/levels/make_levels.py [repo folder]
"""

import pathlib
import sys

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

    def __init__(self, width):
        self.width = width
        self.rows = []
        for y in range(HEIGHT):
            row = []
            for x in range(width):
                edge = x in (0, width - 1) or y in (0, HEIGHT - 1)
                pillar = x % 2 == 0 and y % 2 == 0
                row.append("#" if edge or pillar else ".")
            self.rows.append(row)
        self.actors = [["." for _ in range(width)] for _ in range(HEIGHT)]
        corners = [(1, 1), (width - 2, 1), (1, HEIGHT - 2), (width - 2, HEIGHT - 2)]
        for n, (x, y) in enumerate(corners):
            self.starts_free(x, y)
            self.rows[y][x] = str(n + 1)
        self.starts = corners

    def starts_free(self, x, y):
        dx = 1 if x < self.width // 2 else -1
        dy = 1 if y < HEIGHT // 2 else -1
        for k in range(4):
            self.set(x + dx * k, y, "_")
            self.set(x, y + dy * k, "_")

    def inside(self, x, y):
        return 0 < x < self.width - 1 and 0 < y < HEIGHT - 1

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
        # A wide map takes longer to clear.
        wide = grid.width == WIDE
        self.tempo = 240 if wide else 180
        self.alvo = 120 if wide else 90
        self.seed = 11
        self.crates = 30
        self.sample = None
        self.music = "boca"
        self.legend = {}
        self.draw = [["bomba", 2], ["fogo", 2], ["velocidade", 1]]
        self.floor = None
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


# Where each objective's things stand, as (column, row) on a 15-column map; on a wide map the
# columns right of the middle move right by the six extra columns.
OBJECTIVE_CELLS = {
    "chaves": [(7, 3), (5, 9)],
    "interruptores": [(6, 4), (8, 8)],
    "demolicao": [(7, 3), (5, 7), (9, 9)],
    "resgate": [(7, 3), (5, 9)],
}
OBJECTIVE_CHARS = {"chaves": "K", "interruptores": "S", "demolicao": "T", "resgate": "R"}
OBJECTIVE_NOTES = {
    "cacada": "a hunt",
    "chaves": "keys to find",
    "interruptores": "switches to light",
    "demolicao": "targets to blow up",
    "resgate": "miners to free",
    "sobreviver": "waves to outlast",
    "fuga": "a run before the gas",
}
SAMPLE_CELLS = [(5, 5), (9, 3), (3, 9), (11, 9), (5, 3), (9, 7), (3, 3), (11, 3), (7, 9)]


def shape_rooms(grid):
    """Two walls across the map, at rows 4 and 8, each broken by three doorways."""
    w = grid.width
    doors = {3, w // 2, w - 4}
    for y in (4, 8):
        for x in range(1, w - 1):
            if x not in doors and grid.rows[y][x] == ".":
                grid.put(x, y, "#")


def shape_hall(grid):
    """The middle pillars taken away: an open hall where the enemies stand."""
    cx = grid.width // 2
    for y in (4, 6, 8):
        for x in range(cx - 2, cx + 3):
            if x % 2 == 0:
                grid.rows[y][x] = "."


def shape_columns(grid):
    """Pillars doubled into short walls down the map, every second one."""
    w = grid.width
    for x in range(4, w - 4, 4):
        for y in (3, 9):
            if grid.rows[y][x] == ".":
                grid.put(x, y, "#")


SHAPES = {"pilares": None, "salas": shape_rooms, "salao": shape_hall, "colunas": shape_columns}


def widen(grid, x):
    return x + (grid.width - NARROW) if x > NARROW // 2 else x


def campaign_level(folder, level_id, title, kind, kinds, width=NARROW, region=None, **opts):
    """A campaign level: the region's trick, the objective's things, the enemies in the middle,
    the sample in a crate."""
    grid = Grid(width)
    shape = SHAPES[opts.get("shape", "pilares")]
    if shape:
        shape(grid)
    objective = opts.get("objective", "{ tipo = %s }" % quote(kind))
    if kind == "fuga":
        grid.set(width - 2, 5, "X")
    elif kind == "sobreviver":
        grid.set(width // 2, 5, "X")
    else:
        place_exit(grid)
    if region:
        add_trick(grid, region, width == WIDE)
    for x, y in opts.get("cells", OBJECTIVE_CELLS.get(kind, [])):
        grid.put(widen(grid, x), y, OBJECTIVE_CHARS[kind])
    if opts.get("alt_exit"):
        grid.set(width - 2, 5, "Y")
    note = opts.get("note", "%s: %s against %s." % (level_id, OBJECTIVE_NOTES[kind],
                                                   ", ".join(kinds) or "nothing standing"))
    level = Level(folder, level_id, title, grid, objective, note)
    free = [(x, y) for x, y in middle_cells(grid) if grid.rows[y][x] in "._"]
    keys = "abcdefghijklmnopqrstuvwxyz"
    used = {}
    for n, enemy_kind in enumerate(kinds):
        key = used.setdefault(enemy_kind, keys[len(used)])
        x, y = free[n]
        grid.actor(x, y, key)
        level.legend[key] = enemy(enemy_kind)
    # A bigger crew meets more: one more enemy from two players, another from three, and a
    # bat that only comes on Hard.
    extras = [("p", "rato", ", a_partir_de = 2"), ("q", "besouro", ", a_partir_de = 3"),
              ("r", "morcego", ", so_dificil = true")]
    spare = free[len(kinds):]
    if kind != "fuga" and opts.get("extras", True):
        for (key, extra_kind, extra), (x, y) in zip(extras, spare):
            grid.actor(x, y, key)
            level.legend[key] = enemy(extra_kind, extra)
    for x, y in SAMPLE_CELLS:
        x = widen(grid, x)
        if grid.rows[y][x] == ".":
            level.sample = (x, y)
            break
    level.base = region or "galeria"
    if region:
        level.tricks = [region]
        level.music = region
    for key in ("tempo", "alvo", "crates", "seed"):
        if key in opts:
            setattr(level, key, opts[key])
    return level


def depth_one():
    f = "1"
    wide = WIDE
    return [
        campaign_level(f, "1-1", ("Boca da Mina", "Mine Mouth", "Boca de la Mina"), "cacada",
                       ["rato", "rato"], seed=11, crates=20,
                       note="1-1: two rats at the mouth of the mine; the first lesson."),
        campaign_level(f, "1-2", ("Primeiros Túneis", "First Tunnels", "Primeros Túneles"),
                       "cacada", ["rato", "besouro", "toupeira"], seed=12, crates=25),
        campaign_level(f, "1-3", ("Chaves Perdidas", "Lost Keys", "Llaves Perdidas"), "chaves",
                       ["rato", "toupeira", "rato"], seed=13, shape="salas"),
        campaign_level(f, "1-4", ("Luzes da Galeria", "Gallery Lights", "Luces de la Galería"),
                       "interruptores", ["rato", "besouro", "toupeira"], seed=14, shape="salao"),
        campaign_level(f, "1-5", ("Entulho", "Rubble", "Escombros"), "demolicao",
                       ["rato", "besouro", "morcego"], seed=15, shape="colunas"),
        campaign_level(f, "1-6", ("Luzes que Apagam", "Fading Lights", "Luces que se Apagan"),
                       "interruptores", ["rato", "besouro", "morcego", "toupeira"],
                       cells=[(6, 2), (8, 10)],
                       objective="{ tipo = \"interruptores\", voltam = [[6, 2], [8, 10]], "
                       "segundos = 20 }", seed=16),
        campaign_level(f, "1-7", ("Mineiros Presos", "Trapped Miners", "Mineros Atrapados"),
                       "resgate", ["rato", "besouro", "lesma", "toupeira"], wide, seed=17, shape="salas"),
        campaign_level(f, "1-8", ("Elevador Lento", "Slow Lift", "Ascensor Lento"), "sobreviver",
                       ["morcego"], wide, tempo=75, alvo=75,
                       objective="{ tipo = \"sobreviver\", ondas = [{ em = 6, inimigos = "
                       "[[\"rato\", 2]] }, { em = 24, inimigos = [[\"besouro\", 1], "
                       "[\"toupeira\", 1]] }, { em = 44, inimigos = [[\"rato\", 1], "
                       "[\"sapo\", 1]] }] }", seed=18, shape="salao"),
        campaign_level(f, "1-9", ("Gás no Poço", "Gas in the Shaft", "Gas en el Pozo"), "fuga",
                       ["toupeira", "rato", "rato", "besouro", "toupeira"], wide, crates=15,
                       objective="{ tipo = \"fuga\", lado = \"esquerda\", atraso = 15, "
                       "passos_por_coluna = 60 }", seed=19),
        campaign_level(f, "1-10", ("Bifurcação", "The Fork", "La Bifurcación"), "cacada",
                       ["rato", "besouro", "sapo", "lesma", "morcego"], wide, alt_exit=True,
                       seed=20, shape="colunas",
                       note="1-10: a hunt with a second exit (Y) that leads to 1-12."),
        campaign_level(f, "1-11", ("Veio Principal", "Main Vein", "Veta Principal"), "chaves",
                       ["rato", "besouro", "sapo", "aranha", "toupeira"], wide, seed=21, shape="salas"),
        campaign_level(f, "1-12", ("Atalho Escuro", "Dark Shortcut", "Atajo Oscuro"), "cacada",
                       ["aranha", "besouro", "sapo", "lesma", "rato", "toupeira"], wide, seed=22, shape="salao"),
    ]


def depth_two(folder, region, names_list, enemies_list, seed, shapes):
    """A branch of depth 2: nine levels in the region's trick."""
    kinds = ["cacada", "cacada", "demolicao", "chaves", "cacada", "resgate", "sobreviver",
             "fuga", "cacada"]
    levels = []
    for n in range(9):
        kind = kinds[n]
        opts = {"seed": seed + n, "shape": shapes[n]}
        if kind == "sobreviver":
            waves = enemies_list[n]
            opts["objective"] = ("{ tipo = \"sobreviver\", ondas = [" + ", ".join(
                "{ em = %d, inimigos = [%s] }" % (em, ", ".join("[%s, %d]" % (quote(k), c)
                                                               for k, c in pack))
                for em, pack in waves) + "] }")
            opts["tempo"] = 80
            opts["alvo"] = 80
            actors = ["toupeira", "rato"]
        else:
            actors = enemies_list[n]
        if kind == "fuga":
            opts["objective"] = ("{ tipo = \"fuga\", lado = \"esquerda\", atraso = 14, "
                                 "passos_por_coluna = 50 }")
            opts["crates"] = 15
        level = campaign_level(folder, "%s-%d" % (folder, n + 1), names_list[n], kind, actors,
                               WIDE, region, **opts)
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
    shapes = ["pilares", "salas", "colunas", "salao", "salas", "pilares", "salao", "pilares",
              "colunas"]
    return depth_two("2a", "paiol", names_list, enemies_list, 31, shapes)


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
    shapes = ["salao", "pilares", "salas", "colunas", "salao", "salas", "pilares", "pilares",
              "salas"]
    return depth_two("2b", "cristal", names_list, enemies_list, 51, shapes)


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
    levels = test_levels() + depth_one() + depth_two_a() + depth_two_b()
    write(root, levels)
    write_file_list(root)


if __name__ == "__main__":
    main()
