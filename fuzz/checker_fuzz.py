"""checker on generated files, command lines, result files, limits and interrupts, held against
its rules as a harness sees them.

Every run must end with exit code 0, 1, 2 or 5 (or 255 after a keyboard interrupt, or by the
signal after SIGTERM or SIGHUP; never by SIGXFSZ, past a limit on the size of files), write
nothing on standard output, and leave every file but the result file byte for byte as it was. A
signal that reached the program while it was still running must end it so, unless it was a
keyboard interrupt inherited ignored that came before the handler, or one held back by a failure
that came before the result file was emptied. Where the verdict can be told for certain
(checker_model) the exit code and the result file's bytes must be exactly that verdict's; with
few open files allowed, any open may fail, so a failure is accepted as well.

Two or more arguments of which one does not split into exactly one parameter (empty, blank, or
with a separator inside) are the usage failure, with nothing opened or written. Only an output
that is not there is the contestant's; one that cannot be opened for another reason (a link
loop, a name too long, too many open files) is a failure of the check.

The result file may already exist, often holding an earlier run's verdict. Whatever the run's
end, no earlier verdict may be read from it afterwards:
- a result file that is one of the checked files (by any name, link or trailing slash), a regular
  file with more than one hard link, a directory, or a name ending in a slash is never written or
  removed, and the run fails with the message that it cannot be written (unless a failure of the
  check came first);
- a regular file of one link that holds anything but the checker's own three lines or a start of
  them is never touched, and the run fails with that message before any checked file is opened;
- a result name that leads where a missing checked file would be may be written or refused, but
  a refusal leaves no file there;
- a regular result file of one link is emptied at start-up, before any checked file is opened;
- after a verdict it holds exactly the three lines; after a failure an earlier one is empty and
  none is made where there was none; after an interrupt it is absent, empty or this run's
  complete verdict. An earlier file left untouched
  is accepted only after an interrupt that came before start-up, as seen when it was sent (no
  checked file open yet), and never after the program's own end on a keyboard interrupt, which
  waits until the file is emptied; or after a failure with few open files allowed, when the file
  could not be read to tell what it holds.
"""

import os
import re
import resource
import shlex
import signal
import stat
import threading
import time

import checker_model as model
from checker_words import file_pair, random_bytes
from harness import (BLOCKED, DEFAULT, IGNORED, Finding, Inheritance, Interrupt, Outcome,
                     run_program, sanitizer_findings, snapshot)

DESCRIPTIONS = {
    model.OK: model.cp866("ok"),
    model.WRONG_ANSWER: model.cp866("WA Неверный ответ"),
    model.PRESENTATION_ERROR: model.cp866("PE Неверный формат вывода"),
}
CONSOLE_VERDICTS = {
    model.OK: "ok",
    model.WRONG_ANSWER: "WA Неверный ответ",
    model.PRESENTATION_ERROR: "PE Неверный формат вывода",
    model.FAIL: "ОШИБКА",
}
CANNOT_WRITE = "ОШИБКА Невозможно создать файл с результатом проверки "
USAGE = "Тестирующая программа должна вызываться со следующими параметрами:"
OPEN_ERROR = model.TEXTS["open error"]
RESULT_FILE_FORM = re.compile(
    rb"\.Result Number = ([0-9]+)\r\n\.Result Description = ([^\r\n]*)\r\n"
    rb"\.Check Comments = ([^\r\n]*)\r\n")
# What a second process may do to a result file that this run writes, while it runs: append a note
# to it, or flip its name between a new empty file and a link to another test's answer.
MEDDLINGS = ("append", "flip")
MEDDLED_NOTE = b"a note of the judge's\n"
VICTIM = b"victim"  # another test's answer, which the flipped name leads to
VICTIM_CONTENTS = b"3.00 4.00\n"


class Meddler(threading.Thread):
    """The second process's work, on a thread of the fuzzer's own, for the run's whole time."""

    def __init__(self, kind, path, victim, delay):
        super().__init__()
        self.kind, self.path, self.victim, self.delay = kind, path, victim, delay
        self.stopped = threading.Event()

    def run(self):
        time.sleep(self.delay)
        if self.kind == "append":
            with open(self.path, "ab") as note:
                note.write(MEDDLED_NOTE)
            return
        made = self.path + b".meddled"
        while not self.stopped.is_set():
            os.close(os.open(made, os.O_WRONLY | os.O_CREAT | os.O_TRUNC))
            os.rename(made, self.path)
            os.symlink(self.victim, made)
            os.rename(made, self.path)

    def stop(self):
        self.stopped.set()
        self.join()


# The parts of the three lines: fixed texts, and values of at most 255 bytes, the number an
# optional "-" and digits.
RESULT_FILE_PARTS = [b".Result Number = ", "number", b"\r\n.Result Description = ", "text",
                     b"\r\n.Check Comments = ", "text", b"\r\n"]
LONGEST_VALUE = 255
VALUE = re.compile(rb"[^\r\n]*")
NUMBER_START = re.compile(rb"-?[0-9]*")
OWN, OTHER, UNTOLD = "own", "other", "untold"

EARLIER_COMMENTS = [b"", b"Error in distance", b"Error in time", model.cp866(model.TEXTS["extra"]),
                    model.cp866(model.TEXTS["missing"]) + b"out"]

# An earlier run's files are dated long before any run of the fuzzer, so that a file left as it
# was tells itself apart from one this run wrote with the same bytes.
EARLIER_TIME_NS = 10 ** 18

INTERRUPT_SIGNALS = (signal.SIGINT, signal.SIGINT, signal.SIGTERM, signal.SIGHUP)
INTERRUPT_EXIT = 255

# What lies at the result file's name before the run, as the run must treat it.
NO_RESULT_FILE = "none"        # three parameters: nothing is the result file
FREE = "free"                  # nothing there yet: the run creates it
MISSING_CHECKED = "missing checked"  # where a missing checked file would be: the run may write
                                     # it or refuse, but a refusal leaves nothing there
EARLIER = "earlier"            # a regular file of one link with the checker's own lines or a
                               # start of them: emptied at start-up
OTHER_DATA = "other data"      # a regular file of one link holding anything else: never touched
CHECKED = "checked"            # one of the checked files: never touched
LINKED = "linked"              # a regular file of several links: never touched
UNWRITABLE = "unwritable"      # a directory, a name ending in a slash, a missing folder
SPECIAL = "special"            # a pipe or a device: written, never emptied or removed
PROTECTED = (CHECKED, LINKED, UNWRITABLE, OTHER_DATA)

# Separators as a command line may hold them: bytes 1 to 32.
SEPARATOR_CHOICES = [b" ", b"\t", b"  ", b"\x01", b"\x1f", b"\n", b"\r", b" \t "]

# The shortest of the three lines is longer than these limits on the size of a file, so that
# under them no verdict can be written into a regular result file.
FILE_SIZE_LIMITS = [0, 1, 50]
# Limits on open files that leave the program between one descriptor and a few of its own.
OPEN_FILE_LIMITS = [4, 5, 6, 7]


def result_file_contents(verdict):
    return (b".Result Number = %d\r\n.Result Description = %s\r\n.Check Comments = %s\r\n"
            % (verdict.code, DESCRIPTIONS[verdict.code], verdict.comment))


def result_file_form(contents):
    """OWN when contents is what the checker writes into a result file, or the start of it that
    an interrupted run leaves (nothing at all included); OTHER when it is any other data; UNTOLD
    when only a number without digits ("" or "-") keeps it from being the checker's own."""
    position, untold = 0, False
    for part in RESULT_FILE_PARTS:
        rest = contents[position:]
        if isinstance(part, bytes):
            if not rest.startswith(part):
                if not part.startswith(rest):
                    return OTHER
                break  # it ends within this text
            position += len(part)
            continue
        value = VALUE.match(rest).group()
        if len(value) > LONGEST_VALUE or (part == "number" and
                                          NUMBER_START.fullmatch(value) is None):
            return OTHER
        if len(value) == len(rest):
            break  # it ends within the value
        untold |= part == "number" and value in (b"", b"-")
        position += len(value)
    else:
        if position != len(contents):
            return OTHER  # more after the three lines
    return UNTOLD if untold else OWN


def other_data(rng):
    """Data that a result file name may lead to by mistake: jury data, a verdict with a byte
    changed or more bytes after it, values longer than the checker writes, a huge file that
    starts with a verdict, binary data."""
    verdict = result_file_contents(model.Verdict(rng.choice(list(DESCRIPTIONS)),
                                                 rng.choice(EARLIER_COMMENTS)))
    kind = rng.random()
    if kind < 0.2:
        return rng.choice([b"3 4\n", b"1.5 2\r\n", b"0\n", b"stale\r\n", b"\n", b" "])
    if kind < 0.4:
        changed = bytearray(verdict)
        at = rng.randrange(len(changed))
        changed[at] = (changed[at] + rng.randint(1, 255)) % 256
        return bytes(changed)
    if kind < 0.55:
        return verdict + rng.choice([b"\r\n", b"x", b"3 4\n", b"\x00", random_bytes(rng, 30)])
    if kind < 0.65:
        # A value at about the longest that the checker writes, or longer.
        long_comment = b"c" * (LONGEST_VALUE + rng.choice([0, 1]))
        return verdict.replace(b"Comments = ", b"Comments = " + long_comment)
    if kind < 0.7:
        return verdict + b"x" * rng.randint(2 << 20, 4 << 20)
    if kind < 0.8:
        return verdict.replace(b"\r\n", b"\n")
    return random_bytes(rng, rng.randint(1, 300))


def file_name(rng, plain):
    kind = rng.random()
    if kind < 0.85:
        return plain
    if kind < 0.92:
        # Longer than any text that quotes it may hold, so only the file itself sees it whole.
        return b"/".join([b"d" * rng.randint(40, 120)] * rng.randint(2, 4)) + b"/" + plain
    # Each role keeps a name of its own, so that two roles share a file only when meant to.
    return rng.choice([b"\x8e\xe2\xa2\xa5\xe2." + plain, b'"' + plain, plain + b"\xff",
                       b"-" + plain])


def arguments_for(rng, parameters):
    """Arguments that split into the parameters: mostly one each, some with separators around
    it, or the whole command line in one argument, separated by blanks or control bytes. A
    parameter with a blank inside always has an argument of its own, so that it is refused
    rather than split."""
    blank_inside = any(len(model.split_command_line([parameter])) != 1
                       for parameter in parameters)
    if rng.random() < 0.9 or blank_inside:
        return [padded(rng, parameter) if rng.random() < 0.05 else parameter
                for parameter in parameters]
    line = b"".join(rng.choice(SEPARATOR_CHOICES) + parameter for parameter in parameters)
    return [line[rng.randint(0, 1):] + rng.choice([b"", *SEPARATOR_CHOICES])]


def padded(rng, parameter):
    """The parameter with separators before or after it, which leave it one parameter."""
    return rng.choice([b"", *SEPARATOR_CHOICES]) + parameter + \
        rng.choice([b"", *SEPARATOR_CHOICES])


def with_blanks(rng, arguments):
    """The arguments with one that does not split into exactly one parameter: two run together,
    or an empty or blank one put in. Two or more arguments are left, or else the one would be
    split as a whole command line."""
    arguments = list(arguments)
    if len(arguments) >= 3 and rng.random() < 0.7:
        at = rng.randrange(len(arguments) - 1)
        arguments[at:at + 2] = [arguments[at] + rng.choice(SEPARATOR_CHOICES) + arguments[at + 1]]
    else:
        arguments.insert(rng.randint(0, len(arguments)), rng.choice([b"", *SEPARATOR_CHOICES]))
    return arguments


def with_blank_inside(rng, name):
    """The name with a separator between two of its bytes, as a judge may have named a file."""
    at = rng.randint(1, len(name) - 1) if len(name) > 1 else 1
    return name[:at] + rng.choice(SEPARATOR_CHOICES) + name[at:]


def maybe_directory(rng, contents):
    return model.DIRECTORY if rng.random() < 0.01 else contents


def without_trailing_slashes(name):
    return name.rstrip(b"/") or name


def verdict_problem(contents, verdict):
    """What is wrong with contents as the result file of a run whose verdict is verdict (None:
    open), or None when it is that verdict's three lines."""
    form = RESULT_FILE_FORM.fullmatch(contents)
    if not form:
        return f"not the three lines: {contents!r}"
    code = int(form.group(1))
    if DESCRIPTIONS.get(code) != form.group(2):
        return f"code {code} with description {form.group(2)!r}"
    if verdict is not None and verdict.code != model.FAIL and \
            contents != result_file_contents(verdict):
        return f"expected {result_file_contents(verdict)!r}, found {contents!r}"
    return None


def read_file(path):
    """The bytes of the regular file that path leads to, or None when there is none."""
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as opened:
        return opened.read()


def signal_set(status_line):
    """The signals of a /proc status mask line such as "SigCgt:\t0000000000000002"."""
    mask = int(status_line.split(":")[1], 16)
    return {number for number in range(1, 65) if mask >> (number - 1) & 1}


def lay_out(steps, directory):
    """Makes the files of the steps in directory, in order: folders, files (contents, mode, and
    whether an earlier run left it), hard and symbolic links, pipes and devices."""
    for step in steps:
        kind, name = step[0], step[1]
        path = os.path.join(os.fsencode(directory), name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        if kind == "directory":
            os.makedirs(path, exist_ok=True)
        elif kind == "file":
            contents, mode, earlier = step[2:]
            with open(path, "wb") as created:
                created.write(contents)
            os.chmod(path, mode)
            if earlier:
                os.utime(path, ns=(EARLIER_TIME_NS, EARLIER_TIME_NS))
        elif kind == "hard link":
            os.link(os.path.join(os.fsencode(directory), step[2]), path)
        elif kind == "symbolic link":
            os.symlink(os.path.relpath(step[2], os.path.dirname(name) or b"."), path)
        elif kind == "fifo":
            os.mkfifo(path)
        else:  # a device that takes and gives nothing
            os.mknod(path, stat.S_IFCHR | 0o666, os.makedev(1, 3))


class ResultPlace:
    """The result file as it lay before the run."""

    def __init__(self, kind, path=None, file_path=None, keys=(), status=None, link=None):
        self.kind = kind
        self.path = path            # the result file's name, in the work folder
        self.file_path = file_path  # where its bytes lie: the file a link leads to
        self.keys = keys            # its entries in a snapshot
        self.status = status        # os.stat of an earlier file
        self.link = link            # where the name led as a symbolic link, or None


class CheckerCase:
    def __init__(self, rng):
        output, answer = file_pair(rng)
        given_input = random_bytes(rng, rng.randint(0, 20)) if rng.random() < 0.9 else None
        if rng.random() < 0.05:
            output = None
        if rng.random() < 0.05:
            answer = None
        self.contents = [maybe_directory(rng, given_input), maybe_directory(rng, output),
                         maybe_directory(rng, answer)]
        output_name = file_name(rng, b"out")
        answer_name = output_name if rng.random() < 0.02 else file_name(rng, b"ans")
        if answer_name == output_name:
            self.contents[2] = self.contents[1]
        self.names = [file_name(rng, b"in"), output_name, answer_name]
        self.other_steps = []  # files the checked names lead through
        for role in range(3):
            # A name with a trailing slash cannot be opened as a file, yet it names one.
            if rng.random() < 0.03 and self.contents[role] is not model.DIRECTORY:
                self.names[role] += b"/"
            elif rng.random() < 0.03 and self.has_a_file_of_its_own(role):
                self.choose_unopenable(rng, role)
        if rng.random() < 0.03:
            role = rng.randrange(3)
            self.names[role] = with_blank_inside(rng, self.names[role])
        self.result = ResultPlace(NO_RESULT_FILE)  # looked at once the files are laid out
        self.result_steps = []
        self.result_name = self.choose_result(rng)
        self.verdict_of_files = model.judge(self.checked_files_as_read())
        parameters = list(self.names) + [self.result_name]
        count = rng.choice([3, 4, 4, 4]) if rng.random() < 0.97 else rng.choice([0, 1, 2, 5, 6])
        self.arguments = arguments_for(rng, (parameters + [b"extra", b"more"])[:count])
        if rng.random() < 0.04:
            self.arguments = with_blanks(rng, self.arguments)
        self.parameters = model.parameters_of(self.arguments)
        self.first_names_a_file = True  # looked at once the files are laid out
        self.interrupt = self.choose_interrupt(rng)
        self.limits = {} if self.interrupt else self.choose_limits(rng)
        self.console_to_file = resource.RLIMIT_FSIZE in self.limits and rng.random() < 0.5
        self.meddling = rng.choice(MEDDLINGS) \
            if self.interrupt is None and not self.limits and rng.random() < 0.06 else None
        self.meddle_delay = rng.uniform(0, 0.004)

    # ---- What is generated --------------------------------------------------------------------

    def earlier_contents(self, rng):
        """What lies in a result file before the run, as the checker must tell it: other data or
        the checker's own lines, never contents whose kind is untold."""
        contents = self.some_earlier_contents(rng)
        return b"" if result_file_form(contents) == UNTOLD else contents

    def some_earlier_contents(self, rng):
        """What an earlier run may have left: mostly a verdict, sometimes one of exactly the
        length of this run's, or this run's own, or the start of one; or other data."""
        kind = rng.random()
        if kind < 0.05:
            return b""
        if kind < 0.25:
            return other_data(rng)
        if kind < 0.32:
            verdict = result_file_contents(model.Verdict(rng.choice(list(DESCRIPTIONS)),
                                                         rng.choice(EARLIER_COMMENTS)))
            return verdict[:rng.randrange(1, len(verdict))]  # an interrupted run's
        if kind < 0.7:
            return result_file_contents(model.Verdict(rng.choice(list(DESCRIPTIONS)),
                                                      rng.choice(EARLIER_COMMENTS)))
        verdict = model.judge(self.checked_files_as_read())
        if verdict is None or verdict.code == model.FAIL:
            return result_file_contents(model.Verdict(model.OK))
        own = result_file_contents(verdict)
        if kind < 0.85:
            return own
        for code in rng.sample(list(DESCRIPTIONS), len(DESCRIPTIONS)):
            padding = len(own) - len(result_file_contents(model.Verdict(code)))
            if padding >= 0 and code != verdict.code:
                return result_file_contents(model.Verdict(code, b"x" * padding))
        return own

    def earlier_file(self, rng, name):
        mode = rng.choice([0o644] * 5 + [0o600, 0o444, 0o000])
        return ("file", name, self.earlier_contents(rng), mode, True)

    def has_a_file_of_its_own(self, role):
        plain_names = [without_trailing_slashes(name) for name in self.names]
        return plain_names.count(plain_names[role]) == 1

    def choose_unopenable(self, rng, role):
        """A checked file that cannot be opened: a link that leads to itself, a name with a
        component too long, or a name that leads through a regular file (that one is missing)."""
        kind = rng.random()
        if kind < 0.4:
            self.contents[role] = model.LINK_LOOP
            return
        self.contents[role] = None
        if kind < 0.7:
            # First in the name, so that the lookup reaches it in the working folder.
            long_component = b"L" * rng.choice([256, 300])
            self.names[role] = rng.choice([long_component + b"/" + self.names[role],
                                           os.path.basename(self.names[role]) + long_component])
        else:
            plain = b"plain%d" % role
            self.other_steps.append(("file", plain, b"1 2\n", 0o644, False))
            self.names[role] = plain + b"/" + self.names[role]

    def choose_limits(self, rng):
        """Mostly none; sometimes a small limit on the size of files or on open files."""
        kind = rng.random()
        if kind < 0.04:
            return {resource.RLIMIT_FSIZE: rng.choice(FILE_SIZE_LIMITS)}
        if kind < 0.08:
            return {resource.RLIMIT_NOFILE: rng.choice(OPEN_FILE_LIMITS)}
        return {}

    def checked_target(self, rng):
        """A checked file's name as the file system knows it, and what it holds."""
        role = rng.randrange(3)
        return without_trailing_slashes(self.names[role]), self.contents[role]

    def choose_result(self, rng):
        """The result file's name; the files that lie there before the run go to result_steps."""
        name = file_name(rng, b"res")
        if rng.random() < 0.01:
            name = with_blank_inside(rng, name)
        kind = rng.random()
        steps = self.result_steps
        if kind < 0.2:
            return name
        if kind < 0.5:
            steps.append(self.earlier_file(rng, name))
        elif kind < 0.53:
            return b"nodir/res"
        elif kind < 0.55:
            steps.append(("directory", name))
        elif kind < 0.61:
            return rng.choice([b"", b"./"]) + rng.choice(self.names)
        elif kind < 0.66:
            # The checked file is named with a trailing slash, the result file without.
            role = rng.randrange(3)
            plain = without_trailing_slashes(self.names[role])
            if isinstance(self.contents[role], bytes) or self.contents[role] is None:
                self.names[role] = plain + rng.choice([b"/", b"//"])
            return plain
        elif kind < 0.69:
            return without_trailing_slashes(rng.choice(self.names)) + b"/"
        elif kind < 0.71:
            steps.append(self.earlier_file(rng, name))
            return name + b"/"
        elif kind < 0.76:
            target, contents = self.checked_target(rng)
            if not isinstance(contents, bytes):
                steps.append(("symbolic link", name, target))  # no hard link to those
            else:
                steps.append(("hard link", name, target))
        elif kind < 0.81:
            steps.extend([self.earlier_file(rng, b"other"), ("hard link", name, b"other")])
        elif kind < 0.87:
            steps.append(("symbolic link", name, self.checked_target(rng)[0]))
        elif kind < 0.95:
            if rng.random() < 0.8:
                steps.append(self.earlier_file(rng, b"target"))
            steps.append(("symbolic link", name, b"target"))
        elif kind < 0.98:
            steps.append(("fifo", name))
        else:
            steps.append(("device", name))
        return name

    def choose_interrupt(self, rng):
        if rng.random() >= 0.15:
            return None
        signal_number = rng.choice(INTERRUPT_SIGNALS)
        delay = rng.choice([0, rng.uniform(0, 0.005), rng.uniform(0, 0.04)])
        # The keyboard interrupt may be inherited blocked and ignored: the program must still
        # end with 255, once it unblocks the signal.
        inherited = rng.choice([DEFAULT, BLOCKED, IGNORED]) \
            if signal_number == signal.SIGINT else DEFAULT
        return signal_number, delay, inherited

    # ---- The files ----------------------------------------------------------------------------

    def checked_files(self):
        return tuple(zip(self.names, self.contents))

    def checked_files_as_read(self):
        """The checked files as the program can read them: a name with a trailing slash leads
        to no file it can read."""
        return tuple((name, None if name.endswith(b"/") and contents is not model.DIRECTORY
                      else contents) for name, contents in self.checked_files())

    def layout(self):
        """The steps that make the case's files, in order."""
        steps = list(self.other_steps)
        for name, contents in self.checked_files():
            if contents is model.DIRECTORY:
                steps.append(("directory", without_trailing_slashes(name)))
            elif contents is model.LINK_LOOP:
                steps.append(("symbolic link", without_trailing_slashes(name),
                              without_trailing_slashes(name)))
            elif contents is not None:
                steps.append(("file", without_trailing_slashes(name), contents, 0o644, False))
        return steps + self.result_steps

    def lay_out(self, directory):
        lay_out(self.layout(), directory)

    def checked_paths(self, work_directory):
        return [os.path.join(os.fsencode(work_directory), without_trailing_slashes(name))
                for name in self.names]

    def checked_identities(self, work_directory):
        identities = set()
        for path in self.checked_paths(work_directory):
            try:
                status = os.stat(path)
            except OSError:
                continue
            identities.add((status.st_dev, status.st_ino))
        return identities

    def look_at_result(self, work_directory):
        if not self.has_result_file():
            return ResultPlace(NO_RESULT_FILE)
        work = os.path.realpath(os.fsencode(work_directory))
        path = os.path.join(work, self.result_name)
        link = os.readlink(path) if os.path.islink(path) else None
        if self.result_name.endswith(b"/"):
            return ResultPlace(UNWRITABLE, path)
        try:
            status = os.stat(path)
        except OSError:
            status = None
        file_path = os.path.realpath(path)  # a dangling link leads to the file it would create
        keys = {os.path.normpath(self.result_name), os.path.relpath(file_path, work)}
        if status is None and file_path in map(os.path.realpath, self.checked_paths(work)):
            kind = MISSING_CHECKED
        elif status is None:
            # A new result file is made only where nothing is: never through a link.
            kind = FREE if link is None and os.path.isdir(os.path.dirname(file_path)) \
                else UNWRITABLE
        elif stat.S_ISDIR(status.st_mode):
            kind = UNWRITABLE
        elif not stat.S_ISREG(status.st_mode):
            kind = SPECIAL
        elif (status.st_dev, status.st_ino) in self.checked_identities(work_directory):
            kind = CHECKED
        elif status.st_nlink > 1:
            kind = LINKED
        else:
            form = result_file_form(read_file(path))
            if form == UNTOLD:
                raise ValueError(f"a result file of untold kind: {read_file(path)!r}")
            kind = EARLIER if form == OWN else OTHER_DATA
        return ResultPlace(kind, path, file_path,
                           keys if kind in (FREE, MISSING_CHECKED, EARLIER) else (),
                           status, link)

    # ---- What must happen ---------------------------------------------------------------------

    def file_parameters(self):
        """The parameters that name files, or None for the usage failure of a mistyped option: a
        first "--" ends the options and is dropped; any other first parameter that begins with
        "-" and names no existing file is taken for an option."""
        parameters = self.parameters
        if parameters is None:
            return None
        if parameters and parameters[0] == b"--":
            return parameters[1:]
        if parameters and parameters[0].startswith(b"-") and not self.first_names_a_file:
            return None
        return parameters

    def has_result_file(self):
        files = self.file_parameters()
        return files is not None and len(files) == 4

    def named_kind(self, kind):
        """A result file that is one of the checked files is a failure that leaves every file
        untouched; its findings are kept apart, as one fault."""
        return "result-names-a-checked-file" if self.result.kind == CHECKED else kind

    def fails_before_emptying(self):
        """Whether the run fails before start-up empties an earlier result file."""
        return self.is_usage_failure() or \
            (self.has_result_file() and self.result.kind == OTHER_DATA)

    def is_usage_failure(self):
        files = self.file_parameters()
        return files is None or len(files) not in (3, 4)

    def limits_open_files(self):
        return resource.RLIMIT_NOFILE in self.limits

    def writes_past_size_limit(self):
        """Whether a verdict would go into a regular file that a limit on the size of files
        keeps it from fitting in."""
        return resource.RLIMIT_FSIZE in self.limits and \
            self.result.kind in (FREE, EARLIER, MISSING_CHECKED)

    def expected_verdict(self):
        """The verdict before the result file is written, or None when it cannot be told."""
        if self.is_usage_failure():
            return model.Verdict(model.FAIL)
        if self.result.kind in (CHECKED, LINKED, OTHER_DATA):
            # It must not overwrite what it checks or shares, nor data that is not a verdict.
            return model.Verdict(model.FAIL)
        if self.writes_past_size_limit():
            return model.Verdict(model.FAIL)  # its write fails
        return self.verdict_of_files

    def expected_exit(self, verdict):
        """The exit code, or the set of possible ones when the verdict is open. With few open
        files allowed, any open may fail, and so any run may be a failure."""
        codes = self.expected_exit_of_files(verdict)
        return codes | {model.FAIL} if self.limits_open_files() else codes

    def is_meddled(self):
        """Whether a second process meddles with the result file during the run: only with one
        that this run may write, and which is a regular file or none yet."""
        return self.meddling is not None and self.result.kind in (EARLIER, FREE)

    def expected_exit_of_files(self, verdict):
        if self.is_meddled():
            return {0, 5}
        if not self.has_result_file():
            return {0, 1, 2, 5} if verdict is None else {verdict.code}
        if self.result.kind in PROTECTED or (verdict is not None and verdict.code == model.FAIL):
            return {5}
        return {0, 5} if verdict is None or self.result.kind in (SPECIAL, MISSING_CHECKED) \
            else {0}

    def interrupt_ends(self):
        """The exit codes of a run that the interrupt ended."""
        if self.interrupt is None:
            return set()
        signal_number = self.interrupt[0]
        if signal_number == signal.SIGINT:
            return {INTERRUPT_EXIT, -signal.SIGINT}
        return {-signal_number}

    # ---- One run ------------------------------------------------------------------------------

    def run(self, program, work_directory, log_directory):
        self.lay_out(work_directory)
        self.first_names_a_file = bool(self.parameters) and os.path.exists(
            os.path.join(os.fsencode(work_directory), self.parameters[0]))
        if self.meddling is not None:
            with open(os.path.join(os.fsencode(work_directory), VICTIM), "wb") as victim:
                victim.write(VICTIM_CONTENTS)
        self.result = self.look_at_result(work_directory)
        before = snapshot(work_directory)
        meddler = None
        self.before_meddling = read_file(self.result.path) if self.is_meddled() else None
        if self.is_meddled():
            meddler = Meddler(self.meddling, self.result.path,
                              os.path.join(os.path.realpath(os.fsencode(work_directory)), VICTIM),
                              self.meddle_delay)
            meddler.start()
        reader = None
        if self.result.kind == SPECIAL and stat.S_ISFIFO(self.result.status.st_mode):
            # A reader that waits for nothing, so that the pipe can be written.
            reader = os.open(self.result.path, os.O_RDONLY | os.O_NONBLOCK)
        console_path = work_directory + "-console" if self.console_to_file else None
        run = run_program([program] + self.arguments, work_directory, b"", log_directory,
                          self.interrupt_for(work_directory), self.inheritance(),
                          stderr_path=console_path)
        if meddler is not None:
            meddler.stop()
        if console_path:
            os.remove(console_path)
        self.piped = b""
        if reader is not None:
            try:
                while chunk := os.read(reader, 65536):
                    self.piped += chunk
            except BlockingIOError:
                pass
            os.close(reader)
        sent = {self.interrupt[0]} if self.interrupt else set()
        outcome = Outcome(run, sanitizer_findings(run, sent))
        if run.exit_code is None:
            return outcome
        verdict = self.expected_verdict()
        findings = outcome.findings
        interrupted = run.exit_code in self.interrupt_ends()
        findings.extend(self.interrupt_findings(run))
        if not interrupted:
            if run.exit_code not in (0, 1, 2, 5):
                if run.exit_code >= 0:
                    findings.append(Finding("exit-code", f"exit code {run.exit_code}"))
            elif run.exit_code not in self.expected_exit(verdict):
                findings.append(Finding(self.named_kind("verdict"), f"exit code {run.exit_code}, "
                                        f"expected {sorted(self.expected_exit(verdict))}"))
            if not (self.is_meddled() and run.exit_code == model.FAIL):
                findings.extend(self.console_findings(run))
        if run.stdout:
            findings.append(Finding("standard-output", "something on standard output"))
        if self.is_meddled():
            findings.extend(self.meddled_findings(run, verdict))
        else:
            findings.extend(self.result_file_findings(run, verdict, interrupted))
        findings.extend(self.other_file_findings(before, snapshot(work_directory)))
        return outcome

    def interrupt_for(self, work_directory):
        if self.interrupt is None:
            return None
        signal_number, delay, _ = self.interrupt
        checked = {os.path.realpath(path) for path in self.checked_paths(work_directory)}
        return Interrupt(signal_number, delay, lambda pid: self.observe(pid, checked))

    def inheritance(self):
        """The signals the run may be sent or cause, at the disposition the case means, and its
        limits. Past a limit on the size of files, SIGXFSZ comes at its default action."""
        dispositions = {}
        if self.interrupt is not None:
            signal_number, _, inherited = self.interrupt
            dispositions[signal_number] = inherited
        if resource.RLIMIT_FSIZE in self.limits:
            dispositions[signal.SIGXFSZ] = DEFAULT
        return Inheritance(dispositions, self.limits)

    def observe(self, pid, checked_paths):
        """What the program had done when the signal went: whether it was still running with
        the keyboard interrupt caught, whether a checked file was open, and then whether the
        earlier result file was still as it was. The order matters: start-up must empty the
        result file before it opens a checked file."""
        seen = {"running": False, "caught": set(), "checked-open": False, "earlier-kept": False}
        try:
            with open(f"/proc/{pid}/status") as status:
                for line in status:
                    if line.startswith("State:"):
                        seen["running"] = line.split()[1] not in ("Z", "X")
                    elif line.startswith("SigCgt:"):
                        seen["caught"] = signal_set(line)
            for descriptor in os.listdir(f"/proc/{pid}/fd"):
                target = os.readlink(f"/proc/{pid}/fd/{descriptor}")
                seen["checked-open"] |= os.fsencode(target) in checked_paths
        except OSError:
            pass  # it has ended
        seen["earlier-kept"] = self.earlier_file_kept()
        return seen

    def earlier_file_kept(self):
        """Whether the earlier run's result file still holds its bytes, as it was."""
        if self.result.kind != EARLIER:
            return False
        try:
            status = os.stat(self.result.file_path)
        except OSError:
            return False
        return status.st_mtime_ns == EARLIER_TIME_NS and status.st_size > 0

    def interrupt_findings(self, run):
        if self.interrupt is None or run.observed is None:
            return []
        seen = run.observed
        signal_number, _, inherited = self.interrupt
        findings = []
        if seen["checked-open"] and seen["earlier-kept"]:
            findings.append(Finding("earlier-verdict", "a checked file was open while the "
                                                       "earlier result file was still unemptied"))
        # With the handler there, start-up has begun: it comes before any checked file is opened.
        started = seen["running"] and (seen["checked-open"] or signal.SIGINT in seen["caught"])
        if signal_number == signal.SIGINT and run.exit_code == -signal.SIGINT and started:
            findings.append(Finding("interrupt", "the keyboard interrupt ended the program by "
                                                 "its default action after start-up had begun"))
        elif run.signal_reached_it and run.exit_code not in self.interrupt_ends() \
                and not (inherited == IGNORED and not started) \
                and not (signal_number == signal.SIGINT and self.fails_before_emptying()
                         and run.exit_code == model.FAIL) \
                and run.exit_code not in self.expected_exit(self.expected_verdict()):
            # A keyboard interrupt inherited ignored is lost when it comes before the handler;
            # inherited blocked, it waits until the program unblocks it. It is held back until
            # an earlier result file is emptied: a failure that comes before may end the run.
            # Once the verdict is being written every signal is held back for good, and the run
            # ends with the verdict, which the other checks hold to being whole.
            findings.append(Finding("interrupt", f"signal {signal_number}, inherited {inherited}, "
                                                 "reached the running program, which ended with "
                                                 f"exit code {run.exit_code}"))
        return findings

    def console_findings(self, run):
        if self.console_to_file:
            return []  # the limit on the size of files may have cut it short
        console = run.stderr.decode("utf-8", "replace")
        if self.has_result_file() and run.exit_code == 0:
            return [] if not console else [Finding("console", "a written result file, and "
                                                              "something on the console")]
        shown = CONSOLE_VERDICTS.get(run.exit_code)
        if shown is not None and not console.startswith(shown):
            return [Finding("console", f"the console does not begin with {shown!r}")]
        if run.exit_code != model.FAIL:
            return []
        if self.is_usage_failure():
            return self.console_start_findings(console, USAGE)
        if self.result.kind == OTHER_DATA:
            return self.cannot_write_findings(console)  # told before any other open
        if self.limits_open_files():
            return []  # any open may have failed first
        if self.has_result_file() and self.result.kind in (*PROTECTED, MISSING_CHECKED):
            if self.verdict_of_files is not None and self.verdict_of_files.code != model.FAIL:
                return self.cannot_write_findings(console)
            return []
        verdict = self.expected_verdict()
        if verdict is not None and verdict.comment.startswith(model.cp866(OPEN_ERROR)):
            return self.console_start_findings(console, OPEN_ERROR)
        return []

    def console_start_findings(self, console, text):
        expected = f"{CONSOLE_VERDICTS[model.FAIL]} {text}"
        if console.startswith(expected):
            return []
        return [Finding(self.named_kind("console"), f"expected {expected!r} at the start of the "
                                                    f"console, found {console!r}")]

    def cannot_write_findings(self, console):
        """A verdict that cannot go into its result file becomes the failure that says so."""
        name = self.result_name
        expected = CANNOT_WRITE
        if len(name) <= 150 and all(0x20 < byte < 0x7F for byte in name):
            expected += name.decode() + " \r\n"
            if console == expected:
                return []
        elif console.startswith(expected):
            return []
        return [Finding(self.named_kind("console"), f"expected {expected!r} on the console, "
                                                    f"found {console!r}")]

    def result_file_findings(self, run, verdict, interrupted):
        """No earlier verdict may be read from the result file after the run. The protected
        kinds are held to being untouched by other_file_findings."""
        place = self.result
        if place.kind in PROTECTED or place.kind == NO_RESULT_FILE:
            return []
        if place.kind == SPECIAL:
            return self.special_findings(run, verdict, interrupted)
        if self.earlier_file_kept():
            return self.earlier_kept_findings(run, interrupted)
        left, behind = read_file(place.path), read_file(place.file_path)
        findings = self.kept_in_place_findings()
        if interrupted:
            # Once the verdict is being written, no signal ends the run: a signal's ending
            # leaves no verdict.
            for contents in (left, behind):
                if contents:
                    findings.append(Finding("result-file-after-interrupt",
                                            f"exit code {run.exit_code} and {contents!r}"))
                    break
        elif run.exit_code == 5:
            # No verdict after a failure: an earlier file stays, emptied, and none is made where
            # there was none.
            made = place.kind in (FREE, MISSING_CHECKED) and \
                (left is not None or behind is not None)
            if left or behind or made:
                findings.append(Finding("result-file-after-failure",
                                        f"a result file is left after a failure: {left!r}"))
        elif run.exit_code != 0:
            findings.append(Finding("result-file-exit", f"exit code {run.exit_code} with a "
                                                        "result file"))
        elif left is None:
            findings.append(Finding("result-file", "exit code 0 and no result file"))
        elif problem := verdict_problem(left, verdict):
            findings.append(Finding("result-file", problem))
        return findings

    def meddled_findings(self, run, verdict):
        """What another process wrote stays, before or after the verdict, and a verdict is
        written only into this run's own file: a run that finds its file changed fails. A
        flipped name leads to the answer it was flipped to (held unchanged by
        other_file_findings), or holds a new empty file or this run's verdict."""
        left = read_file(self.result.path)
        if self.meddling == "append":
            # A note that came before start-up makes the earlier file one of other data, which
            # is left as it is; one that came later stays, or lands beside the verdict. One that
            # races the checker's own emptying of an earlier verdict, or its last look before it
            # writes or lets go, may be lost or end a run as a failure: no lock keeps another
            # writer out. No verdict but this run's whole one may be read, and none after a
            # failure.
            if left in (MEDDLED_NOTE, (self.before_meddling or b"") + MEDDLED_NOTE):
                return []
            if run.exit_code != 0 and not left:
                return []
            verdicts = [left] + ([left[:-len(MEDDLED_NOTE)], left[len(MEDDLED_NOTE):]]
                                 if MEDDLED_NOTE in left else []) if left is not None else []
            if run.exit_code == 0 and any(not verdict_problem(v, verdict) for v in verdicts):
                return []
            return [Finding("result-file-meddled", f"exit code {run.exit_code} and {left!r} "
                                                   "after a note was appended")]
        if os.path.islink(self.result.path) or not left:
            return []
        if run.exit_code == 0 and not verdict_problem(left, verdict):
            return []
        return [Finding("result-file-meddled", f"exit code {run.exit_code} and {left!r} under a "
                                               "flipped name")]

    def earlier_kept_findings(self, run, interrupted):
        """An earlier result file left as it was: only after an interrupt that came before
        start-up (interrupt_findings tells whether it did), never after the program's own end
        on a keyboard interrupt, which waits until the file is emptied; or after a failure with
        few open files allowed, when the file could not be read to tell what it holds."""
        kept = read_file(self.result.file_path)
        if interrupted and run.exit_code == INTERRUPT_EXIT:
            return [Finding("earlier-verdict", "the keyboard interrupt ended the run before the "
                                               f"earlier result file was emptied: {kept!r}")]
        if interrupted or (self.limits_open_files() and run.exit_code == model.FAIL):
            return []
        return [Finding("earlier-verdict", f"the earlier result file is left as it was: {kept!r}")]

    def kept_in_place_findings(self):
        """An earlier file is emptied and written in place: where it is still there, it is the
        same file with the same mode, and a link to it still leads to it."""
        place = self.result
        if place.link is not None and os.path.islink(place.path) and \
                os.readlink(place.path) != place.link:
            return [Finding("result-file-replaced", "the result file's link leads elsewhere")]
        if place.kind != EARLIER or not os.path.exists(place.file_path):
            return []
        status = os.stat(place.file_path)
        if (status.st_ino, status.st_mode) != (place.status.st_ino, place.status.st_mode):
            return [Finding("result-file-replaced", "the earlier result file was replaced, "
                                                    "or its mode changed")]
        return []

    def special_findings(self, run, verdict, interrupted):
        """A pipe or a device is written, never emptied, removed or replaced."""
        status = os.lstat(self.result.path) if os.path.lexists(self.result.path) else None
        if status is None or stat.S_IFMT(status.st_mode) != stat.S_IFMT(self.result.status.st_mode):
            return [Finding("result-file-replaced", "the pipe or device is gone or replaced")]
        if self.piped and (run.exit_code != 0 or verdict_problem(self.piped, verdict)):
            return [Finding("result-file", f"exit code {run.exit_code}, and the pipe got "
                                           f"{self.piped!r}")]
        if run.exit_code == 0 and not self.piped and stat.S_ISFIFO(status.st_mode) \
                and not interrupted:
            return [Finding("result-file", "exit code 0 and nothing written into the pipe")]
        return []

    def other_file_findings(self, before, after):
        meddled = [key + b".meddled" for key in self.result.keys] if self.is_meddled() else []
        for key in list(self.result.keys) + meddled:
            before.pop(key, None)
            after.pop(key, None)
        if before == after:
            return []
        changed = sorted(name for name in set(before) | set(after)
                         if before.get(name) != after.get(name))
        return [Finding(self.named_kind("other-files"), f"files created or changed: {changed!r}")]

    # ---- Keeping a case -----------------------------------------------------------------------

    def save(self, folder):
        files = os.path.join(folder, "files")
        os.makedirs(files)
        self.lay_out(files)
        arguments = " ".join(shlex.quote(os.fsdecode(argument)) for argument in self.arguments)
        with open(os.path.join(folder, "replay"), "w", encoding="utf-8",
                  errors="surrogateescape") as replay:
            replay.write("#!/bin/sh\n# Runs the program on a copy of the saved files.\n"
                         f"{self.replay_note()}"
                         'checker=$(realpath "${1:-build/sanitize/checker/checker}")\n'
                         'copy=$(mktemp -d) && cp -a "$(dirname "$0")/files/." "$copy" && '
                         f'cd "$copy" && {self.replayed_command(arguments)}; '
                         'echo "exit code $?"\n')
        os.chmod(os.path.join(folder, "replay"), 0o755)

    def replayed_limits(self):
        """The limits the run had, and at a small limit on open files no leak check, which would
        need descriptors of its own. SIGXFSZ is at its default unless the shell ignores it."""
        options = {resource.RLIMIT_FSIZE: "--fsize", resource.RLIMIT_NOFILE: "--nofile"}
        limits = "".join(f"{options[limit]}={soft}: " for limit, soft in self.limits.items())
        if not limits:
            return ""
        leaks = "ASAN_OPTIONS=detect_leaks=0 " if self.limits_open_files() else ""
        return f"{leaks}prlimit {limits}"

    def replay_note(self):
        if self.meddling is not None:
            return (f"# A second process meddled with the result file ({self.meddling}, from "
                    f"{self.meddle_delay * 1000:.2f} ms after the start), which the replay "
                    "does not repeat.\n")
        if self.interrupt is None:
            return ""
        signal_number, delay, inherited = self.interrupt
        return (f"# Interrupted by {signal.Signals(signal_number).name} {delay * 1000:.2f} ms "
                f"after the start, the keyboard interrupt inherited {inherited} (the shell can "
                "ignore it, not block it).\n")

    def replayed_command(self, arguments):
        command = f'{self.replayed_limits()}"$checker" {arguments}'
        if self.console_to_file:
            command += ' 2> "$copy-console"'  # a regular file, apart from the case's files
        if self.result.kind == SPECIAL:
            command = f"exec 3<>{shlex.quote(os.fsdecode(self.result_name))}; {command}"
        if self.interrupt is None:
            return command
        signal_number, delay, inherited = self.interrupt
        trap = "trap '' INT; " if inherited != DEFAULT else ""
        return (f"{trap}{command} & sleep {delay:.4f}; "
                f"kill -{signal.Signals(signal_number).name[3:]} $!; wait $!")
