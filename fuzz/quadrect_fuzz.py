"""quadrect on generated standard input, held against a model of its whole output.

The model reads the eight integers as formatted extraction does and evaluates the five placement
patterns with Python's exact integers; the program's report must be exactly the model's. The form
of the report (an area line, then unique ascending pairs, shorter side first, of that area) is
checked on its own as well, so that a fault of the form is named as such. Some cases ask for the
picture of the answer (--svg) instead: a well-formed XML document with one panel for each of the
model's pairs, in order, whose four rectangles are the input's, turned or not, inside that
enclosing rectangle and apart; with a negative value in the input, panels of notes alone.
"""

import itertools
import os
import resource
import signal
import xml.etree.ElementTree as ElementTree

from harness import DEFAULT, Finding, Inheritance, Outcome, run_program, sanitizer_findings

INT32_MIN = -(2 ** 31)
INT32_MAX = 2 ** 31 - 1

WHITESPACE = b" \t\n\v\f\r"
DIGITS = b"0123456789"


# ---- The model ------------------------------------------------------------------------------

def read_integers(data):
    """The eight integers as read: the first failed read leaves it and all later ones 0."""
    values = []
    position = 0
    while len(values) < 8:
        while position < len(data) and data[position] in WHITESPACE:
            position += 1
        start = position
        if position < len(data) and data[position] in b"+-":
            position += 1
        digits_start = position
        while position < len(data) and data[position] in DIGITS:
            position += 1
        if position == digits_start:
            break
        value = int(data[start:position])
        if not INT32_MIN <= value <= INT32_MAX:
            break
        values.append(value)
    return values + [0] * (8 - len(values))


def layout_sides(w, h):
    """(P, Q) of each pattern for oriented widths w and heights h, or None when impossible."""
    sides = [
        (max(h), w[0] + w[1] + w[2] + w[3]),
        (max(w[1] + w[2] + w[3], h[0]), w[0] + max(h[1], h[2], h[3])),
        (max(w[1] + max(h[2], h[3]), h[0]), w[0] + max(w[2] + w[3], h[1])),
        (max(h[1] + h[2], h[0], h[3]), w[0] + max(w[1], w[2]) + w[3]),
    ]
    wider = 2 if w[2] > w[3] else 3
    feasible = (w[0] + max(w[2], w[3]) >= h[1] + min(w[2], w[3]) and h[0] >= h[wider])
    sides.append((max(h[2] + h[3], w[1] + h[0]), w[0] + max(w[2], w[3])) if feasible else None)
    return sides


def expected_report(data):
    values = read_integers(data)
    rectangles = [(values[2 * i], values[2 * i + 1]) for i in range(4)]
    enclosing = set()
    for order in itertools.permutations(rectangles):
        for flags in range(16):
            standing = [(flags >> k) & 1 == 1 for k in range(4)]
            w = [r[0] if up else r[1] for r, up in zip(order, standing)]
            h = [r[1] if up else r[0] for r, up in zip(order, standing)]
            enclosing.update(s for s in layout_sides(w, h) if s is not None)
    area = min(p * q for p, q in enclosing)
    pairs = sorted({(min(p, q), max(p, q)) for p, q in enclosing if p * q == area})
    return "".join([f"{area}\n"] + [f"{s} {l}\n" for s, l in pairs]).encode()


# ---- The form of the report -----------------------------------------------------------------

def is_decimal(text):
    digits = text[1:] if text.startswith("-") else text
    return digits.isdigit() and digits.isascii() and (digits == "0" or not digits.startswith("0")) \
        and text != "-0"


def form_faults(output):
    """What is wrong with the form of the report, or an empty list."""
    if not output.endswith(b"\n"):
        return ["the report does not end with a line feed"]
    lines = output.decode("latin-1").split("\n")[:-1]
    if not lines or not is_decimal(lines[0]):
        return ["the first line is not an area"]
    area = int(lines[0])
    pairs = []
    for line in lines[1:]:
        sides = line.split(" ")
        if len(sides) != 2 or not all(is_decimal(side) for side in sides):
            return [f"the line {line!r} is not a pair"]
        pairs.append((int(sides[0]), int(sides[1])))
    faults = []
    if not pairs:
        faults.append("no pair follows the area")
    if any(s > l for s, l in pairs):
        faults.append("a pair has the longer side first")
    if any(s * l != area for s, l in pairs):
        faults.append("a pair's product is not the area")
    if pairs != sorted(set(pairs)):
        faults.append("the pairs are not ascending and unique")
    return faults


# ---- Generated input ------------------------------------------------------------------------

def side(rng):
    kind = rng.random()
    if kind < 0.45:
        return rng.randint(0, 15)
    if kind < 0.7:
        return rng.randint(0, 100)
    if kind < 0.8:
        return rng.randint(-20, 20)
    if kind < 0.9:
        return rng.choice([INT32_MIN, INT32_MAX, INT32_MAX - 1, INT32_MIN + 1, 2 ** 30, 46341,
                           65536, 50, 25, 64, 63])
    return rng.randint(INT32_MIN, INT32_MAX)


def integer_text(rng, value):
    text = str(value)
    if value >= 0 and rng.random() < 0.1:
        text = "+" + text
    if rng.random() < 0.1:
        sign = text[0] if text[0] in "+-" else ""
        text = sign + "0" * rng.randint(1, 30) + text[len(sign):]
    return text.encode()


def separator(rng):
    if rng.random() < 0.7:
        return b" " if rng.random() < 0.6 else b"\n"
    return bytes(rng.choice(WHITESPACE) for _ in range(rng.randint(1, 6)))


def malformed_word(rng):
    return rng.choice([
        b"x", b"-", b"+", b"+-5", b"--5", b"0x10", b"1.5", b".", b",", b"12abc", b"\0", b"\x1a",
        b"\xff", b"\x80", b"4294967296", b"2147483648", b"-2147483649", b"9" * 40, b"- 5",
        b"\xd0\x90", b"1e3",
    ])


def well_formed(rng):
    numbers = [integer_text(rng, side(rng)) for _ in range(8)]
    data = rng.choice([b"", separator(rng)])
    for number in numbers:
        data += number + separator(rng)
    if rng.random() < 0.3:
        data = data.rstrip(WHITESPACE)
    return data


def mutated(rng, data):
    data = bytearray(data)
    for _ in range(rng.randint(1, 4)):
        action = rng.random()
        position = rng.randint(0, len(data))
        if action < 0.4:
            data[position:position] = malformed_word(rng)
        elif action < 0.7 and data:
            del data[position:position + rng.randint(1, 8)]
        else:
            data[position:position] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 8)))
    return bytes(data)


def generate(rng):
    kind = rng.random()
    if kind < 0.5:
        return well_formed(rng)
    if kind < 0.65:
        return well_formed(rng)[:rng.randint(0, 40)]  # fewer than eight integers
    if kind < 0.9:
        return mutated(rng, well_formed(rng))
    if kind < 0.95:
        return well_formed(rng) + bytes(rng.randrange(256) for _ in range(rng.randint(0, 5000)))
    return bytes(rng.randrange(256) for _ in range(rng.randint(0, 64)))


# ---- The picture of the answer -------------------------------------------------------------

SVG = "{http://www.w3.org/2000/svg}"
SCALE = 200  # user units per input unit in a drawing


def picture_faults(data, document):
    """What is wrong with the picture of the answer, as texts."""
    try:
        root = ElementTree.fromstring(document)
    except ElementTree.ParseError as error:
        return [f"not well-formed XML: {error}"]
    values = read_integers(data)
    rectangles = [(values[2 * i], values[2 * i + 1]) for i in range(4)]
    lines = expected_report(data).decode().split("\n")[1:-1]
    pairs = [tuple(map(int, line.split())) for line in lines]
    panels = root.findall(SVG + "g")
    if len(panels) != len(pairs):
        return [f"{len(panels)} panels for {len(pairs)} pairs"]
    faults = []
    for number, (panel, pair) in enumerate(zip(panels, pairs), 1):
        drawing = panel.find(SVG + "svg")
        if min(values) < 0:
            if drawing is not None:
                faults.append(f"panel {number}: a drawing of negative sides")
            continue
        if drawing is None:
            faults.append(f"panel {number}: no drawing")
            continue
        rects = drawing.findall(SVG + "rect")
        box = [[int(r.get(k)) for k in ("x", "y", "width", "height")] for r in rects]
        if len(rects) != 5 or rects[0].get("class") != "enclosing" or any(
                v % SCALE for b in box for v in (b[0] - box[0][0], b[1] - box[0][1], b[2], b[3])):
            faults.append(f"panel {number}: not an enclosing rectangle and four in whole units")
            continue
        ex, ey = box[0][0], box[0][1]
        placed = [((x - ex) // SCALE, (y - ey) // SCALE, w // SCALE, h // SCALE)
                  for x, y, w, h in box]
        width, height = placed[0][2], placed[0][3]
        if (min(width, height), max(width, height)) != pair:
            faults.append(f"panel {number}: encloses {width} x {height}, not {pair}")
        inputs = sorted(int(r.get("class").removeprefix("input-")) for r in rects[1:])
        if inputs != [1, 2, 3, 4]:
            faults.append(f"panel {number}: inputs {inputs}")
            continue
        for rect, (x, y, w, h) in zip(rects[1:], placed[1:]):
            index = int(rect.get("class").removeprefix("input-")) - 1
            if (w, h) not in (rectangles[index], rectangles[index][::-1]):
                faults.append(f"panel {number}: input {index + 1} drawn {w} x {h}")
            if x < 0 or y < 0 or x + w > width or y + h > height:
                faults.append(f"panel {number}: input {index + 1} outside")
        for (x, y, w, h), (u, v, p, q) in itertools.combinations(placed[1:], 2):
            if x < u + p and u < x + w and y < v + q and v < y + h:
                faults.append(f"panel {number}: two rectangles overlap")
    return faults


# ---- One case -------------------------------------------------------------------------------

class QuadrectCase:
    """Mostly the report on a pipe; sometimes on a regular file under a limit on the size of
    files (SIGXFSZ at its default), where a failed write must still end with exit status 0."""

    def __init__(self, rng):
        self.input = generate(rng)
        self.file_size_limit = rng.choice([0, 0, 1, 5]) if rng.random() < 0.05 else None
        self.arguments = ["--svg"] if self.file_size_limit is None and rng.random() < 0.2 else []

    def inheritance(self):
        if self.file_size_limit is None:
            return Inheritance()
        return Inheritance({signal.SIGXFSZ: DEFAULT},
                           {resource.RLIMIT_FSIZE: self.file_size_limit})

    def run(self, program, work_directory, log_directory):
        limited = self.file_size_limit is not None
        run = run_program([program] + self.arguments, work_directory, self.input, log_directory,
                          inheritance=self.inheritance(),
                          stdout_path=os.path.join(work_directory, "report") if limited else None)
        outcome = Outcome(run, sanitizer_findings(run))
        if run.exit_code is None:
            return outcome
        if run.exit_code != 0:
            outcome.findings.append(Finding("exit-status", f"exit status {run.exit_code}"))
        expected = expected_report(self.input)
        if limited:
            # What got into the file is the start of the report, no longer than the limit.
            if len(run.stdout) > self.file_size_limit or not expected.startswith(run.stdout):
                outcome.findings.append(Finding(
                    "report", f"past the file size limit {self.file_size_limit}: {run.stdout!r}"))
            return outcome
        if run.stderr:
            outcome.findings.append(Finding("standard-error", "something on standard error"))
        if self.arguments:
            faults = picture_faults(self.input, run.stdout)
            if faults:
                outcome.findings.append(Finding("picture", "; ".join(faults[:5])))
            return outcome
        faults = form_faults(run.stdout)
        if faults:
            outcome.findings.append(Finding("form", "; ".join(faults)))
        if run.stdout != expected:
            outcome.findings.append(Finding("report", f"expected {expected!r}"))
        return outcome

    def save(self, folder):
        with open(os.path.join(folder, "input"), "wb") as saved:
            saved.write(self.input)
        with open(os.path.join(folder, "replay"), "w") as replay:
            limited = self.file_size_limit is not None
            limit = f"prlimit --fsize={self.file_size_limit}: " if limited else ""
            report = " > report" if limited else ""
            arguments = "".join(" " + argument for argument in self.arguments)
            replay.write('#!/bin/sh\n# Runs the program on the saved input.\n'
                         f'exec {limit}"${{1:-build/sanitize/solver/quadrect}}"{arguments} '
                         f'< "$(dirname "$0")/input"{report}\n')
        os.chmod(os.path.join(folder, "replay"), 0o755)
