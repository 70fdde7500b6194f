"""checker on generated files, command lines, result files and interrupts, held against its rules
as a harness sees them.

Every run must end with exit code 0, 1, 2 or 5 (or 255 after a keyboard interrupt, or by the
signal after SIGTERM or SIGHUP), write nothing on standard output, and leave every file but the
result file byte for byte as it was. A signal that reached the program while it was still running
must end it so, unless it was a keyboard interrupt inherited ignored that came before the handler. Where the verdict can be told for certain (checker_model)
the exit code and the result file's bytes must be exactly that verdict's.

The result file may already exist, often holding an earlier run's verdict. Whatever the run's
end, no earlier verdict may be read from it afterwards:
- a result file that is one of the checked files (by any name, link or trailing slash), a regular
  file with more than one hard link, a directory, or a name ending in a slash is never written or
  removed, and the run fails with the message that it cannot be written (unless a failure of the
  check came first);
- a result name that leads where a missing checked file would be may be written or refused, but
  a refusal leaves no file there;
- a regular result file of one link is emptied at start-up, before any checked file is opened;
- after a verdict it holds exactly the three lines; after a failure it is gone; after an
  interrupt it is absent, empty or this run's complete verdict. An earlier file left untouched
  is accepted only after an interrupt that came before start-up, as seen when it was sent: no
  checked file open yet.
"""

import os
import re
import shlex
import signal
import stat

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
RESULT_FILE_FORM = re.compile(
    rb"\.Result Number = ([0-9]+)\r\n\.Result Description = ([^\r\n]*)\r\n"
    rb"\.Check Comments = ([^\r\n]*)\r\n")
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
EARLIER = "earlier"            # a regular file of one link: emptied at start-up
CHECKED = "checked"            # one of the checked files: never touched
LINKED = "linked"              # a regular file of several links: never touched
UNWRITABLE = "unwritable"      # a directory, a name ending in a slash, a missing folder
SPECIAL = "special"            # a pipe or a device: written, never emptied or removed
PROTECTED = (CHECKED, LINKED, UNWRITABLE)


def result_file_contents(verdict):
    return (b".Result Number = %d\r\n.Result Description = %s\r\n.Check Comments = %s\r\n"
            % (verdict.code, DESCRIPTIONS[verdict.code], verdict.comment))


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
    """Arguments that split into the parameters: mostly one each, sometimes several in one
    argument, separated by blanks or control bytes, with empty arguments among them."""
    if rng.random() < 0.9:
        return list(parameters)
    arguments = []
    for parameter in parameters:
        if arguments and rng.random() < 0.4:
            arguments[-1] += rng.choice([b" ", b"\t", b"  ", b"\x01", b"\x1f", b"\n"]) + parameter
        else:
            arguments.append(parameter)
        if rng.random() < 0.2:
            arguments.append(rng.choice([b"", b" ", b"\t"]))
    return arguments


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
        for role in range(3):
            # A name with a trailing slash cannot be opened as a file, yet it names one.
            if rng.random() < 0.03 and self.contents[role] is not model.DIRECTORY:
                self.names[role] += b"/"
        self.result = ResultPlace(NO_RESULT_FILE)  # looked at once the files are laid out
        self.result_steps = []
        self.result_name = self.choose_result(rng)
        self.verdict_of_files = model.judge(self.checked_files_as_read())
        parameters = list(self.names) + [self.result_name]
        count = rng.choice([3, 4, 4, 4]) if rng.random() < 0.97 else rng.choice([0, 1, 2, 5, 6])
        self.arguments = arguments_for(rng, (parameters + [b"extra", b"more"])[:count])
        self.parameters = model.split_command_line(self.arguments)
        self.first_names_a_file = True  # looked at once the files are laid out
        self.interrupt = self.choose_interrupt(rng)

    # ---- What is generated --------------------------------------------------------------------

    def earlier_contents(self, rng):
        """What an earlier run may have left: mostly a verdict, sometimes one of exactly the
        length of this run's, or this run's own."""
        kind = rng.random()
        if kind < 0.15:
            return rng.choice([b"", b"stale\r\n", random_bytes(rng, 200)])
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

    def checked_target(self, rng):
        """A checked file's name as the file system knows it, and what it holds."""
        role = rng.randrange(3)
        return without_trailing_slashes(self.names[role]), self.contents[role]

    def choose_result(self, rng):
        """The result file's name; the files that lie there before the run go to result_steps."""
        name = file_name(rng, b"res")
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
            if self.contents[role] is not model.DIRECTORY:
                self.names[role] = plain + rng.choice([b"/", b"//"])
            return plain
        elif kind < 0.69:
            return without_trailing_slashes(rng.choice(self.names)) + b"/"
        elif kind < 0.71:
            steps.append(self.earlier_file(rng, name))
            return name + b"/"
        elif kind < 0.76:
            target, contents = self.checked_target(rng)
            if contents is None or contents is model.DIRECTORY:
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
        steps = []
        for name, contents in self.checked_files():
            if contents is model.DIRECTORY:
                steps.append(("directory", without_trailing_slashes(name)))
            elif contents is not None:
                steps.append(("file", without_trailing_slashes(name), contents, 0o644, False))
        return steps + self.result_steps

    def lay_out(self, directory):
        for step in self.layout():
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
            kind = FREE if os.path.isdir(os.path.dirname(file_path)) else UNWRITABLE
        elif stat.S_ISDIR(status.st_mode):
            kind = UNWRITABLE
        elif not stat.S_ISREG(status.st_mode):
            kind = SPECIAL
        elif (status.st_dev, status.st_ino) in self.checked_identities(work_directory):
            kind = CHECKED
        elif status.st_nlink > 1:
            kind = LINKED
        else:
            kind = EARLIER
        return ResultPlace(kind, path, file_path,
                           keys if kind in (FREE, MISSING_CHECKED, EARLIER) else (),
                           status, link)

    # ---- What must happen ---------------------------------------------------------------------

    def file_parameters(self):
        """The parameters that name files, or None for the usage failure of a mistyped option: a
        first "--" ends the options and is dropped; any other first parameter that begins with
        "-" and names no existing file is taken for an option."""
        parameters = self.parameters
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

    def expected_verdict(self):
        """The verdict before the result file is written, or None when it cannot be told."""
        files = self.file_parameters()
        if files is None or len(files) not in (3, 4):
            return model.Verdict(model.FAIL)
        if self.result.kind in (CHECKED, LINKED):
            return model.Verdict(model.FAIL)  # it must not overwrite what it checks or shares
        return self.verdict_of_files

    def expected_exit(self, verdict):
        """The exit code, or the set of possible ones when the verdict is open."""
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
        self.result = self.look_at_result(work_directory)
        before = snapshot(work_directory)
        reader = None
        if self.result.kind == SPECIAL and stat.S_ISFIFO(self.result.status.st_mode):
            # A reader that waits for nothing, so that the pipe can be written.
            reader = os.open(self.result.path, os.O_RDONLY | os.O_NONBLOCK)
        run = run_program([program] + self.arguments, work_directory, b"", log_directory,
                          self.interrupt_for(work_directory), self.inheritance())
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
            findings.extend(self.console_findings(run))
        if run.stdout:
            findings.append(Finding("standard-output", "something on standard output"))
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
        dispositions = {}
        if self.interrupt is not None:
            signal_number, _, inherited = self.interrupt
            dispositions[signal_number] = inherited
        return Inheritance(dispositions)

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
                and not (inherited == IGNORED and not started):
            # A keyboard interrupt inherited ignored is lost when it comes before the handler;
            # inherited blocked, it waits until the program unblocks it.
            findings.append(Finding("interrupt", f"signal {signal_number}, inherited {inherited}, "
                                                 "reached the running program, which ended with "
                                                 f"exit code {run.exit_code}"))
        return findings

    def console_findings(self, run):
        console = run.stderr.decode("utf-8", "replace")
        if self.has_result_file() and run.exit_code == 0:
            return [] if not console else [Finding("console", "a written result file, and "
                                                              "something on the console")]
        shown = CONSOLE_VERDICTS.get(run.exit_code)
        if shown is not None and not console.startswith(shown):
            return [Finding("console", f"the console does not begin with {shown!r}")]
        if run.exit_code == 5 and self.has_result_file() and \
                self.result.kind in (*PROTECTED, MISSING_CHECKED) and \
                self.verdict_of_files is not None and self.verdict_of_files.code != model.FAIL:
            return self.cannot_write_findings(console)
        return []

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
            # An interrupt may come before start-up; interrupt_findings tells whether it did.
            return [] if interrupted else [Finding(
                "earlier-verdict",
                f"the earlier result file is left as it was: {read_file(place.file_path)!r}")]
        left, behind = read_file(place.path), read_file(place.file_path)
        findings = self.kept_in_place_findings()
        if interrupted:
            for contents in (left, behind):
                problem = contents and verdict_problem(contents, verdict)
                if problem:
                    findings.append(Finding("result-file-after-interrupt", problem))
                    break
        elif run.exit_code == 5:
            if left or behind or (left == b"" and place.link is None) or \
                    (behind is not None and place.kind == MISSING_CHECKED):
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
        if self.piped and (run.exit_code not in (0, *self.interrupt_ends())
                           or verdict_problem(self.piped, verdict)):
            return [Finding("result-file", f"exit code {run.exit_code}, and the pipe got "
                                           f"{self.piped!r}")]
        if run.exit_code == 0 and not self.piped and stat.S_ISFIFO(status.st_mode) \
                and not interrupted:
            return [Finding("result-file", "exit code 0 and nothing written into the pipe")]
        return []

    def other_file_findings(self, before, after):
        for key in self.result.keys:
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

    def replay_note(self):
        if self.interrupt is None:
            return ""
        signal_number, delay, inherited = self.interrupt
        return (f"# Interrupted by {signal.Signals(signal_number).name} {delay * 1000:.2f} ms "
                f"after the start, the keyboard interrupt inherited {inherited} (the shell can "
                "ignore it, not block it).\n")

    def replayed_command(self, arguments):
        command = f'"$checker" {arguments}'
        if self.result.kind == SPECIAL:
            command = f"exec 3<>{shlex.quote(os.fsdecode(self.result_name))}; {command}"
        if self.interrupt is None:
            return command
        signal_number, delay, inherited = self.interrupt
        trap = "trap '' INT; " if inherited != DEFAULT else ""
        return (f"{trap}{command} & sleep {delay:.4f}; "
                f"kill -{signal.Signals(signal_number).name[3:]} $!; wait $!")
