"""Generated contents for the checker's files: random bytes mixed with words near the edges."""

from decimal import Decimal, getcontext

getcontext().prec = 80

SEPARATORS = b"\t\n\r "
# Bytes that a scan for separators could take for one: their neighbours, and the separators with
# the top bit set.
NEAR_SEPARATORS = bytes([0, 8, 11, 12, 14, 26, 31, 33, 0x89, 0x8A, 0x8D, 0xA0, 0xFF])
BUFFER_SIZE = 256 * 1024
TO_SEPARATOR = bytes(SEPARATORS[byte % len(SEPARATORS)] for byte in range(256))

RANGE_ENDS = [
    b"1.18973149535723176502e4932", b"1.1897314953572317650e+4932", b"1.189731495357231765e4932",
    b"1.18973149535723176503e4932", b"1.19e4932", b"1.2e4932", b"1.1e4932", b"1e4932",
    b"-1.18973149535723176502e4932", b"-1.1e4932", b"3.64519953188247460253e-4951",
    b"3.6e-4951", b"1.8e-4951", b"1.9e-4951", b"1e-4951", b"1e-4940", b"3.3621031431120935063e-4932",
    b"1e-4998", b"-1e-4998", b"0e4998", b"0e4999", b"0e-4999", b"1e-5000", b"1e4998", b"9e-4950",
    b"0.000000000000000000000000000001e-4968", b"100000000000000000000e4912",
]

DOLLAR_EXPONENTS = [
    b"1e$A", b"1e-$A", b"1E$a", b"1e$FFFFFFFF", b"1e$100000000", b"1e$1386", b"1e$1387",
    b"1e-$1386", b"1e-$1387", b"1e$FFFFEC7A", b"1e$FFFFEC79", b"1e$00000000A", b"1e$", b"1e$g",
    b"1e+$a", b"5E$0", b"$10", b".e$1", b"1e$80000000", b"1e-$80000000", b"1e$7FFFFFFF",
    b"2.5e$1", b"1e$0000000000000001", b"1e$-1", b"1e$$1",
]

SYNTAX_EDGES = [
    b".", b"-.", b"+.", b"+", b"-", b"5.", b".5", b"00005", b"5e0", b"-0", b"+0", b".e5", b"e5",
    b"+e5", b"0x10", b"1.5.2", b"1,5", b"1e5.5", b"12abc", b"1e", b"1e+", b"1e-", b"1ex", b"inf",
    b"nan", b"--1", b"+-1", b"1e--1", b"1e+-1", b"1E+0003", b"1e-3", b"0.1", b"1.02", b"10.02",
    b"1.00", b"10.00", b"9999999999999999999", b"18446744073709551615", b"18446744073709551616",
    b"1e4096", b"1e-4096", b"1e4097", b"1e-4097", b"1e27", b"1e28", b"1e-27", b"1e-28",
]

TOLERANCE_OFFSETS = [
    "0.02", "0.0199999999999999999995934", "0.0199999999999999999995933",
    "0.0199999999999999999995935", "0.020000000000000000001", "0.01999999999", "0.02000000001",
    "0.019", "0.021", "0", "0.01", "0.03", "0.0200000000000000000000000001",
]

TOLERANCE_BASES = ["0", "1", "10", "100", "1000", "0.5", "123.456", "1e5", "1e15", "1e17",
                   "3.14159265358979323846", "-5", "-1000.25", "7", "65536", "0.0001"]


def decimal_text(value, rng):
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".") or "0"
    if rng.random() < 0.2 and value != 0:
        text = format(value, "e")
    return text.encode()


def near_tolerance_pair(rng):
    """An answer value and an output value that differ by about the tolerance."""
    base = Decimal(rng.choice(TOLERANCE_BASES))
    offset = Decimal(rng.choice(TOLERANCE_OFFSETS))
    output = base + offset if rng.random() < 0.5 else base - offset
    answer_text = decimal_text(base, rng)
    if rng.random() < 0.3:
        answer_text += b".00" if b"." not in answer_text and b"e" not in answer_text else b""
    return answer_text, decimal_text(output, rng)


def plain_number(rng):
    kind = rng.random()
    if kind < 0.4:
        return str(rng.randint(-1000, 1000)).encode()
    if kind < 0.8:
        return f"{rng.uniform(-1e4, 1e4):.{rng.randint(0, 25)}f}".encode()
    return f"{rng.uniform(-10, 10):.{rng.randint(1, 20)}f}e{rng.randint(-60, 60):+d}".encode()


def long_word(rng):
    """A word of about 255 bytes: the longest word, or one byte more."""
    length = rng.choice([254, 255, 255, 256, 256, 257, rng.randint(200, 600)])
    base = rng.choice([b"1.5", b"0.", b"-.", b"1", b"12", b".5e-3", b"x"])
    filler = rng.choice([b"0", b"9", b"1"])
    if rng.random() < 0.5:
        word = filler * max(0, length - len(base)) + base  # leading zeros
    else:
        word = base + filler * max(0, length - len(base))
        if b"e" in base:
            word = base[:base.index(b"e")] + filler * max(0, length - len(base)) + base[
                base.index(b"e"):]
    return word[:length] if len(word) > length else word


def random_bytes(rng, size):
    return rng.randbytes(size)


def separators(rng, size):
    return rng.randbytes(size).translate(TO_SEPARATOR)


def edge_word(rng):
    kind = rng.random()
    if kind < 0.2:
        return rng.choice(RANGE_ENDS)
    if kind < 0.4:
        return rng.choice(DOLLAR_EXPONENTS)
    if kind < 0.6:
        return rng.choice(SYNTAX_EDGES)
    if kind < 0.75:
        return long_word(rng)
    if kind < 0.9:
        return plain_number(rng)
    return random_bytes(rng, rng.randint(1, 12))


def separator_run(rng):
    kind = rng.random()
    if kind < 0.5:
        return rng.choice([b" ", b"\n", b"\r\n", b"\t", b"\r"])
    if kind < 0.8:
        return separators(rng, rng.randint(1, 80))
    if kind < 0.9:
        return separators(rng, rng.randint(100, 3000))
    # A run broken by a byte that is not a separator.
    run = bytearray(separators(rng, rng.randint(2, 100)))
    run[rng.randrange(len(run))] = rng.choice(NEAR_SEPARATORS)
    return bytes(run)


def joined(rng, words):
    data = rng.choice([b"", b"", separator_run(rng)])
    for index, word in enumerate(words):
        data += word
        if index + 1 < len(words) or rng.random() < 0.7:
            data += separator_run(rng)
    return data


def tail(rng):
    """What may follow the two numbers of a file."""
    kind = rng.random()
    if kind < 0.5:
        return b""
    if kind < 0.65:
        return separator_run(rng)
    if kind < 0.75:
        return b"\x1a" + rng.choice([b"", b"junk", b"1 2", random_bytes(rng, 20)])
    if kind < 0.9:
        return separator_run(rng) + edge_word(rng)
    return random_bytes(rng, rng.randint(1, 40))


def mutate(rng, data):
    data = bytearray(data)
    for _ in range(rng.randint(1, 3)):
        position = rng.randint(0, len(data))
        action = rng.random()
        if action < 0.4:
            data[position:position] = bytes([rng.choice(NEAR_SEPARATORS + SEPARATORS)])
        elif action < 0.7 and data:
            del data[position:position + rng.randint(1, 4)]
        else:
            data[position:position] = random_bytes(rng, rng.randint(1, 4))
    return bytes(data)


def across_buffer_boundary(rng, data):
    """data after a run of separators that ends near the end of the read buffer, or with a run
    that starts before the boundary and ends behind it."""
    reach = rng.randint(-70, 70)
    if rng.random() < 0.5:
        return separators(rng, BUFFER_SIZE + reach) + data
    split = rng.randint(0, len(data))
    padding = max(0, BUFFER_SIZE + reach - split)
    run = separators(rng, padding)
    if rng.random() < 0.3:
        run += separators(rng, rng.randint(1, 200))
    return data[:split] + run + data[split:]


def file_pair(rng):
    """(output, answer) contents: the two numbers of a reference answer and a contestant's
    output near them, or not."""
    kind = rng.random()
    if kind < 0.35:
        distance = near_tolerance_pair(rng)
        time = near_tolerance_pair(rng) if rng.random() < 0.5 else (plain_number(rng),) * 2
        answer_words, output_words = [distance[0], time[0]], [distance[1], time[1]]
    elif kind < 0.7:
        answer_words = [plain_number(rng), plain_number(rng)]
        output_words = [word if rng.random() < 0.6 else edge_word(rng) for word in answer_words]
    else:
        answer_words = [edge_word(rng) if rng.random() < 0.15 else plain_number(rng)
                        for _ in range(2)]
        output_words = [edge_word(rng) for _ in range(rng.choice([0, 1, 2, 2, 2, 3]))]
    answer = joined(rng, answer_words) + tail(rng)
    output = joined(rng, output_words) + tail(rng)
    if rng.random() < 0.15:
        output = mutate(rng, output)
    if rng.random() < 0.05:
        answer = mutate(rng, answer)
    if rng.random() < 0.04:
        output = across_buffer_boundary(rng, output)
    if rng.random() < 0.02:
        answer = across_buffer_boundary(rng, answer)
    if rng.random() < 0.02:
        output = random_bytes(rng, rng.randint(0, 300))
    return output, answer
