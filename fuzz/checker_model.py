"""What the checker's verdict must be, worked out independently of its code.

Files are read as its streams read them (a byte 26 ends a file; words are separated by tab, line
feed, carriage return and blank; a word has at most 255 bytes), words are judged by the number
syntax, and values are exact rationals. A verdict is given only where it is certain: two readings
that can be represented exactly are rounded to the extended format as the checker rounds them;
for any other reading the verdict is left open (None) unless the difference is far enough from
the tolerance that no rounding can change it.
"""

import math
import re
from fractions import Fraction

END_MARK = 26
SEPARATOR_RUN = re.compile(rb"[\t\n\r ]*")
WORD = re.compile(rb"[^\t\n\r ]*")
LONGEST_WORD = 255

# The tolerance: the extended value nearest to 0.02 (significand A3D70A3D70A3D70A, exponent -69).
TOLERANCE = Fraction(0xA3D70A3D70A3D70A, 2 ** 69)
LARGEST_EXTENDED = (2 ** 64 - 1) * 2 ** (16384 - 64)
SMALLEST_QUANTUM_EXPONENT = -16445

REAL = re.compile(rb"([+-]?)([0-9]*)(?:\.([0-9]*))?(?:[eE]([+-]?)(?:([0-9]+)|\$([0-9A-Fa-f]+)))?")

OK, WRONG_ANSWER, PRESENTATION_ERROR, FAIL = 0, 1, 2, 5

TEXTS = {
    "unexpected end": "Неожиданный конец файла, ожидалось вещественное число",
    "too long": "Слишком длинная строка во входном файле",
    "instead of": "Вместо ",
    "real expected": " ожидалось вещественное число",
    "missing": "Отсутствует файл ",
    "open error": "Ошибка открытия файла ",
    "extra": "Лишняя информация в выходном файле",
}


def cp866(text):
    return text.encode("cp866")


def short(text):
    """A checker string: at most 255 bytes, the rest dropped."""
    return text[:255]


class Reading:
    """One word read as a real: its exact value, and whether the checker's value is that value
    correctly rounded. value is None when the word is not a real; undecided when it lies so close
    to the overflow bound that only the exact sequence of operations can tell."""

    def __init__(self, value, exactly_rounded, digits, undecided=False):
        self.word = None  # as written, once a stream has read it
        self.value = value
        self.exactly_rounded = exactly_rounded
        self.digits = digits
        self.undecided = undecided


def exponent_value(sign, decimal, hexadecimal):
    if decimal is not None:
        value = int(decimal)
    else:
        digits = hexadecimal.lstrip(b"0")
        if len(digits) > 8:
            return None
        value = int(hexadecimal, 16)
        if value >= 2 ** 31:
            value -= 2 ** 32
    return -value if sign == b"-" else value


def read_real(word):
    match = REAL.fullmatch(word)
    if not match:
        return Reading(None, False, 0)
    sign, whole, fraction, exponent_sign, decimal, hexadecimal = match.groups()
    if not whole and fraction is None:
        return Reading(None, False, 0)  # neither a digit nor the point
    fraction = fraction or b""
    exponent = 0
    if decimal is not None or hexadecimal is not None:
        exponent = exponent_value(exponent_sign, decimal, hexadecimal)
        if exponent is None or not -4998 <= exponent <= 4998:
            return Reading(None, False, 0)
    mantissa = int(whole + fraction or b"0")
    scale = exponent - len(fraction)
    digits = len(whole) + len(fraction)
    if mantissa:
        magnitude = math.log10(mantissa) + scale
        if abs(magnitude - math.log10(LARGEST_EXTENDED)) < 1e-9:
            return Reading(None, False, digits, undecided=True)
        if magnitude > math.log10(LARGEST_EXTENDED):
            return Reading(None, False, digits)  # overflows
    value = Fraction(mantissa) * Fraction(10) ** scale
    if sign == b"-":
        value = -value
    significant = len(str(mantissa)) if mantissa else 0
    return Reading(value, significant <= 19 and abs(scale) <= 27, digits)


def round_to_extended(value):
    """value rounded to nearest (ties to even) with a 64-bit significand, denormals included."""
    if value == 0:
        return Fraction(0)
    magnitude = abs(value)
    exponent = max(magnitude.numerator.bit_length() - magnitude.denominator.bit_length() - 64,
                   SMALLEST_QUANTUM_EXPONENT)
    while magnitude >= Fraction(2) ** (exponent + 64):
        exponent += 1
    while exponent > SMALLEST_QUANTUM_EXPONENT and magnitude < Fraction(2) ** (exponent + 63):
        exponent -= 1
    quantum = Fraction(2) ** exponent
    scaled = magnitude / quantum
    whole, rest = divmod(scaled.numerator, scaled.denominator)
    if 2 * rest > scaled.denominator or (2 * rest == scaled.denominator and whole % 2):
        whole += 1
    rounded = whole * quantum
    return rounded if value > 0 else -rounded


def error_bound(reading):
    """How far the checker's value of the reading can be from its exact value."""
    if reading.exactly_rounded:
        return Fraction(0)
    steps = 2 * reading.digits + 16
    return abs(reading.value) * steps / 2 ** 62 + Fraction(2) ** (SMALLEST_QUANTUM_EXPONENT + 6)


def within_tolerance(answer, output):
    """True or False when certain, else None."""
    if answer.exactly_rounded and output.exactly_rounded:
        a, o = round_to_extended(answer.value), round_to_extended(output.value)
        difference = abs(a - o)
        if difference > LARGEST_EXTENDED:
            return None
        return TOLERANCE >= round_to_extended(difference)
    difference = abs(answer.value - output.value)
    slack = error_bound(answer) + error_bound(output)
    slack += (difference + slack) / 2 ** 62  # the rounding of the difference itself
    if difference + slack < TOLERANCE:
        return True
    if difference - slack > TOLERANCE:
        return False
    return None


class StreamModel:
    """A file as the checker's stream reads it."""

    def __init__(self, data):
        end = data.find(bytes([END_MARK]))
        self.data = data if end < 0 else data[:end]
        self.position = 0

    def skip_separators(self):
        self.position = SEPARATOR_RUN.match(self.data, self.position).end()

    def at_end(self):
        return self.position == len(self.data)

    def take_real(self):
        """(reading, None) or (None, (reason, problem comment as code page 866 bytes)); the
        reading's word is kept as word."""
        self.skip_separators()
        if self.at_end():
            return None, ("unexpected end", cp866(TEXTS["unexpected end"]))
        start = self.position
        self.position = WORD.match(self.data, self.position).end()
        word = self.data[start:self.position]
        if len(word) > LONGEST_WORD:
            return None, ("too long", cp866(TEXTS["too long"]))
        reading = read_real(word)
        reading.word = word
        if reading.value is None:
            if reading.undecided:
                return reading, None
            return None, ("instead of", short(cp866(TEXTS["instead of"]) + b'"' + word + b'"'
                                              + cp866(TEXTS["real expected"])))
        return reading, None

    def only_blanks_left(self):
        self.skip_separators()
        return self.at_end()


class Verdict:
    """The result code and the comment of the checker's texts; the key of TEXTS that the
    comment begins with, "distance" or "time" for a wrong answer, or None (reason); and for a
    wrong answer the expected and the found word (discrepancy)."""

    def __init__(self, code, comment=b"", reason=None, discrepancy=None):
        self.code = code
        self.comment = comment
        self.reason = reason
        self.discrepancy = discrepancy


# In place of a file's contents: a directory of that name, or a symbolic link that leads to
# itself (opening it fails with ELOOP).
DIRECTORY = "directory"
LINK_LOOP = "link loop"

LONGEST_NAME_COMPONENT = 255


def split_command_line(arguments):
    """The parameters: the arguments joined with blanks, split at every byte of 32 or below."""
    return re.findall(rb"[\x21-\xff]+", b" ".join(arguments))


def parameters_of(arguments):
    """The parameters of the arguments, or None for the usage failure: among two or more
    arguments, one that does not split into exactly one parameter would shift the roles."""
    if len(arguments) >= 2 and any(len(split_command_line([argument])) != 1
                                   for argument in arguments):
        return None
    return split_command_line(arguments)


def has_too_long_component(name):
    """Whether opening the name fails with ENAMETOOLONG: its first component, looked up in the
    working folder, is too long. (A later one is reached only through folders that are there.)"""
    return len(name.split(b"/")[0]) > LONGEST_NAME_COMPONENT


def fails_to_open(contents, name):
    """Whether opening the file for reading fails for another reason than its absence."""
    return contents is LINK_LOOP or (contents is None and has_too_long_component(name))


def opening_verdict(contents, name, is_output):
    """The verdict given while a file is opened, or None when the run goes on. An input or an
    answer that cannot be opened reads as empty; only an output that does not exist is the
    contestant's fault."""
    if contents is DIRECTORY or (is_output and fails_to_open(contents, name)):
        # A directory opens for reading but not for writing.
        return Verdict(FAIL, short(cp866(TEXTS["open error"]) + name), "open error")
    if contents is None and is_output:
        return Verdict(PRESENTATION_ERROR, short(cp866(TEXTS["missing"]) + name), "missing")
    return None


def judge(files):
    """The verdict for the test's input, the contestant's output and the reference answer, each
    (name, contents) with None for a missing file, or None when it cannot be told for certain."""
    for (name, contents), is_output in zip(files, (False, True, False)):
        verdict = opening_verdict(contents, name, is_output)
        if verdict is not None:
            return verdict
    _, (_, output), (answer_name, answer) = files
    output_stream = StreamModel(output)
    answer_stream = StreamModel(answer if isinstance(answer, bytes) else b"")
    readings = []
    for stream in (answer_stream, output_stream, answer_stream, output_stream):
        reading, problem = stream.take_real()
        if problem is not None:
            reason, comment = problem
            if stream is answer_stream:
                return Verdict(FAIL, short(comment + b" (" + answer_name + b")"), reason)
            return Verdict(PRESENTATION_ERROR, comment, reason)
        if reading.undecided:
            return None
        readings.append(reading)
    answer_distance, output_distance, answer_time, output_time = readings
    for answer_value, output_value, quantity in ((answer_distance, output_distance, "distance"),
                                                  (answer_time, output_time, "time")):
        accepted = within_tolerance(answer_value, output_value)
        if accepted is None:
            return None
        if not accepted:
            return Verdict(WRONG_ANSWER, b"Error in " + quantity.encode(), quantity,
                           (answer_value.word, output_value.word))
    if not output_stream.only_blanks_left():
        return Verdict(PRESENTATION_ERROR, cp866(TEXTS["extra"]), "extra")
    return Verdict(OK)
