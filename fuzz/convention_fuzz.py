"""checker-icpc, checker-testlib and checker-cms on the checker's generated files, held against
their rules as a judge sees them.

All three take their names whole (a name may hold blanks), judge the three files exactly as
checker does (checker_model), and differ only in their call forms and their reports:
- checker-icpc takes the input, the answer and a feedback folder, the contestant's output on
  standard input; it exits 42 (accepted), 43 (a wrong answer or a presentation error) or 1 (a
  failure of the check), writes nothing into the feedback folder but judgemessage.txt and
  teammessage.txt after a verdict (the team's the jury's without the values behind a wrong
  answer) and judgeerror.txt alone after a failure (UTF-8 lines, each ending in a line feed), and
  never through a link there into a jury file. A slip in the parameters is reported on standard
  error with nothing written anywhere; a message that cannot be written goes to standard error,
  and a message file that could not be written is not left behind.
- checker-testlib takes the input, the output, the answer, and a result file with -appes for XML;
  it exits 0, 1, 2 or 3, says the verdict in one line on standard error in the contestant's
  words (no values, no file name, nothing of a failure's reason), and writes the whole message
  (plain, on one line) or its XML into the result file, which it never writes, empties or removes
  when it is a checked file, has more than one link, or holds other data than its own results.
- checker-cms takes the input, the correct output and the contestant's output, and a task type;
  it writes no file, exits 0 after a verdict with 1.0 or 0.0 on standard output and on standard
  error translate:success or translate:wrong, then ADMIN_MESSAGE lines; after a failure it exits
  1 with nothing on standard output and the reason on standard error. Every line of its standard
  error is UTF-8 without the characters that CMS refuses.
The first two write nothing on standard output; all three leave every checked file byte for
byte as it was, end with 255 after a keyboard interrupt that reached them running, and by the
signal after SIGTERM or SIGHUP.
"""

import codecs
import os
import re
import resource
import shlex
import signal
import stat
import xml.etree.ElementTree as ElementTree

import checker_model as model
from checker_fuzz import (EARLIER_TIME_NS, INTERRUPT_EXIT, INTERRUPT_SIGNALS, file_name,
                          lay_out, other_data, read_file, signal_set, with_blank_inside)
from checker_words import file_pair, random_bytes
from harness import (BLOCKED, CLOSED_INPUT, DEFAULT, IGNORED, Finding, Inheritance, Interrupt,
                     Outcome, run_program, sanitizer_findings, snapshot)

TOLERANCE_TEXT = "0.0199999999999999999996"
QUANTITY_MEANINGS = {quantity: f"Error in {quantity} (the {quantity} is off by more than the "
                               "tolerance)" for quantity in ("distance", "time")}
# The texts a message of each reason begins with, in UTF-8.
REASON_STARTS = {**model.TEXTS, **QUANTITY_MEANINGS}
# Whole messages where the verdict alone decides them.
WHOLE_COMMENTS = {
    "extra": model.TEXTS["extra"] + " (extra information in the output file)",
    "unexpected end": model.TEXTS["unexpected end"] + " (unexpected end of file, a real number "
                                                      "was expected)",
}
NUMBER = r"(?:-?inf|-?[0-9.]+(?:e[+-][0-9]+)?)"
# The first line of a verdict, with its meaning.
VERDICT_LINES = {
    model.OK: "ok (accepted)",
    model.WRONG_ANSWER: "WA Неверный ответ (wrong answer)",
    model.PRESENTATION_ERROR: "PE Неверный формат вывода (wrong output format)",
}
# Characters no text of theirs may hold: controls (a line feed ends a line and is looked at
# apart), noncharacters that XML forbids, and the controls of the direction of text.
UNSAFE_CHARACTER = re.compile("[\x00-\x09\x0b-\x1f\x7f-\x9f\ufffe\uffff\u061c\u200e\u200f"
                              "\u202a-\u202e\u2066-\u2069]")
# Limits on the size of files below the shortest message ("accepted", 8 bytes), so that no
# message or result file can be written whole.
FILE_SIZE_LIMITS = [0, 1, 7]
OPEN_FILE_LIMITS = [4, 5, 6, 7]
MARKUP = [b"<", b"<", b">", b"&", b"&amp;", b"'\"<", b"]]>", b"<a&b>", b"&#0;"]
LEADING_OPTIONS = [b"-x", b"-appes", b"--appes", b"-", b"--", b"-h"]


def text_problem(data):
    """What keeps data from being safe UTF-8 text, or None."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        return f"not UTF-8: {error}"
    unsafe = UNSAFE_CHARACTER.search(text)
    return f"holds {unsafe.group()!r}" if unsafe else None


def discrepancy_pattern(verdict, separator):
    """The values behind a wrong answer, as a pattern."""
    quantity = verdict.reason
    expected, found = (re.escape(word.decode("ascii")) for word in verdict.discrepancy)
    return (f"{quantity} expected: {expected} \\(80-bit value {NUMBER}\\){separator}"
            f"{quantity} found: {found} \\(80-bit value {NUMBER}\\){separator}"
            f"difference: {NUMBER}, more than the tolerance {TOLERANCE_TEXT}")


def comment_problem(comment, verdict):
    """What is wrong with the comment line of a verdict with a comment, or None. A verdict that
    the model could not tell certainly (None) or of a file that is a directory (whose reading
    fails otherwise than checker's, with the same code) is held to its form only; a wrong
    answer's values are held to theirs apart."""
    if verdict is None or verdict.reason is None:
        return None
    whole = WHOLE_COMMENTS.get(verdict.reason) if verdict.code != model.FAIL else None
    if whole is not None and comment != whole:
        return f"expected {whole!r}, found {comment!r}"
    if not comment.startswith(REASON_STARTS[verdict.reason]):
        return f"expected it to begin with {REASON_STARTS[verdict.reason]!r}: {comment!r}"
    return None


class ConventionCase:
    """What the conventions share: the files, names, interrupts and limits, the run, and the
    checks of the exit code, standard output, the files and the interrupt. A convention says
    which files it may write (writable_keys), what it must end with (expected_exits) and checks
    its reports (report_findings)."""

    NAME = None
    FAILURE = None  # the exit code of a failure of the check
    EXIT_CODES = None  # of each model code

    def __init__(self, rng):
        output, answer = file_pair(rng)
        given_input = random_bytes(rng, rng.randint(0, 20)) if rng.random() < 0.9 else None
        self.contents = {"input": given_input, "output": output, "answer": answer}
        for role in self.contents:
            if rng.random() < 0.01:
                self.contents[role] = model.DIRECTORY
        if rng.random() < 0.05:
            self.contents["answer"] = None
        self.names = {role: file_name(rng, plain) for role, plain in
                      (("input", b"in"), ("output", b"out"), ("answer", b"ans"))}
        if rng.random() < 0.05:
            # Markup, which an XML message must escape, in the word a message quotes.
            self.contents["output"] = rng.choice(MARKUP) + b" " + output
        for role in self.names:
            if rng.random() < 0.05:
                self.names[role] = with_blank_inside(rng, self.names[role])
            if rng.random() < 0.03:
                self.names[role] = rng.choice(MARKUP) + self.names[role]
            if rng.random() < 0.03:
                self.make_unopenable(rng, role)
        self.other_steps = []  # files that lie beside the checked ones
        self.interrupt = self.choose_interrupt(rng)
        self.limits = {} if self.interrupt else self.choose_limits(rng)
        self.leading = [rng.choice(LEADING_OPTIONS)] if rng.random() < 0.03 else []

    def make_unopenable(self, rng, role):
        if rng.random() < 0.5:
            self.contents[role] = model.LINK_LOOP
        else:
            self.contents[role] = None
            self.names[role] = b"L" * rng.choice([256, 300]) + b"/" + self.names[role]

    def choose_interrupt(self, rng):
        if rng.random() >= 0.1:
            return None
        signal_number = rng.choice(INTERRUPT_SIGNALS)
        delay = rng.choice([0, rng.uniform(0, 0.005), rng.uniform(0, 0.04)])
        inherited = rng.choice([DEFAULT, BLOCKED, IGNORED]) \
            if signal_number == signal.SIGINT else DEFAULT
        return signal_number, delay, inherited

    def choose_limits(self, rng):
        kind = rng.random()
        if kind < 0.04:
            return {resource.RLIMIT_FSIZE: rng.choice(FILE_SIZE_LIMITS)}
        if kind < 0.07:
            return {resource.RLIMIT_NOFILE: rng.choice(OPEN_FILE_LIMITS)}
        return {}

    # ---- The files ----------------------------------------------------------------------------

    def checked_roles(self):
        return ("input", "output", "answer")

    def layout(self):
        steps = list(self.other_steps)
        for role in self.checked_roles():
            name, contents = self.names[role], self.contents[role]
            if contents is model.DIRECTORY:
                steps.append(("directory", name))
            elif contents is model.LINK_LOOP:
                steps.append(("symbolic link", name, name))
            elif contents is not None:
                steps.append(("file", name, contents, 0o644, True))
        return steps + self.convention_steps()

    def convention_steps(self):
        return []

    def lay_out(self, directory):
        lay_out(self.layout(), directory)

    def judged(self):
        """The model's verdict on the three files; None when it cannot be told."""
        return model.judge(tuple((self.names[role], self.contents[role])
                                 for role in ("input", "output", "answer")))

    def starts_with_option(self, work_directory):
        """A first "--" is dropped; any other first parameter that begins with "-" and names no
        existing file is a mistyped option."""
        if not self.arguments or self.arguments[0] == b"--":
            return False
        first = self.arguments[0]
        return first.startswith(b"-") and not os.path.exists(
            os.path.join(os.fsencode(work_directory), first))

    def names_given(self):
        """The parameters as the program takes them: a first "--" dropped."""
        return self.arguments[1:] if self.arguments[:1] == [b"--"] else self.arguments

    # ---- One run ------------------------------------------------------------------------------

    def run(self, program, work_directory, log_directory):
        self.lay_out(work_directory)
        self.look_before(work_directory)
        before = snapshot(work_directory)
        run = run_program([program] + self.arguments, work_directory, self.standard_input(
            work_directory), log_directory, self.interrupt_for(), self.inheritance())
        sent = {self.interrupt[0]} if self.interrupt else set()
        outcome = Outcome(run, sanitizer_findings(run, sent))
        if run.exit_code is None:
            return outcome
        findings = outcome.findings
        interrupted = run.exit_code in self.interrupt_ends()
        findings.extend(self.interrupt_findings(run))
        if not interrupted:
            expected = self.expected_exits()
            if run.exit_code not in expected:
                findings.append(Finding("exit-code", f"exit code {run.exit_code}, expected "
                                                     f"{sorted(expected)}"))
        findings.extend(self.standard_output_findings(run, interrupted))
        after = snapshot(work_directory)
        findings.extend(self.report_findings(run, work_directory, interrupted))
        findings.extend(self.other_file_findings(before, after))
        return outcome

    def standard_input(self, work_directory):
        return b""

    def standard_output_findings(self, run, interrupted):
        if run.stdout:
            return [Finding("standard-output", f"standard output: {run.stdout[:200]!r}")]
        return []

    def look_before(self, work_directory):
        self.option_first = self.starts_with_option(work_directory)

    def other_file_findings(self, before, after):
        for key in self.writable_keys():
            before.pop(key, None)
            after.pop(key, None)
        if before == after:
            return []
        changed = sorted(name for name in set(before) | set(after)
                         if before.get(name) != after.get(name))
        return [Finding("other-files", f"files created or changed: {changed!r}")]

    def expected_exits(self):
        """The exit codes the run may end with. With few open files allowed, any open may fail."""
        codes = self.expected_exits_of_files()
        return codes | {self.FAILURE} if resource.RLIMIT_NOFILE in self.limits else codes

    def exit_of(self, verdict):
        return set(self.EXIT_CODES.values()) if verdict is None else {self.EXIT_CODES[verdict.code]}

    def told_verdict(self):
        """The model's verdict where the reason of the program's can be held to it: not where a
        file is a folder, whose reading fails otherwise than checker's, with the same code."""
        if any(contents is model.DIRECTORY for contents in self.contents.values()):
            return None
        return self.verdict

    def verdict_lines_findings(self, lines):
        """The lines of a verdict as checker-icpc and checker-cms give them: the verdict text with
        its meaning, then the comment with its meaning, and after a wrong answer the values."""
        verdict = self.verdict
        if verdict is None:
            known = lines[:1] and lines[0] in VERDICT_LINES.values()
            return [] if known else [Finding("verdict-lines", f"unknown verdict line: {lines!r}")]
        first = VERDICT_LINES[verdict.code]
        if lines[:1] != [first]:
            return [Finding("verdict-lines", f"expected {first!r} first, found {lines!r}")]
        if verdict.code == model.OK:
            return [] if len(lines) == 1 else [Finding("verdict-lines", f"more lines: {lines!r}")]
        if verdict.code == model.WRONG_ANSWER:
            pattern = re.escape(QUANTITY_MEANINGS[verdict.reason]) + "\n" + \
                discrepancy_pattern(verdict, "\n")
            if re.fullmatch(pattern, "\n".join(lines[1:])) is None:
                return [Finding("verdict-lines", f"the values do not match {pattern!r}: "
                                                 f"{lines!r}")]
            return []
        if len(lines) != 2:
            return [Finding("verdict-lines", f"not two lines: {lines!r}")]
        problem = comment_problem(lines[1], self.told_verdict())
        return [Finding("verdict-reason", problem)] if problem else []

    # ---- Interrupts ---------------------------------------------------------------------------

    def interrupt_for(self):
        if self.interrupt is None:
            return None
        signal_number, delay, _ = self.interrupt
        return Interrupt(signal_number, delay, caught_signals)

    def inheritance(self):
        dispositions = {}
        if self.interrupt is not None:
            dispositions[self.interrupt[0]] = self.interrupt[2]
        if resource.RLIMIT_FSIZE in self.limits:
            dispositions[signal.SIGXFSZ] = DEFAULT
        return Inheritance(dispositions, self.limits)

    def interrupt_ends(self):
        if self.interrupt is None:
            return set()
        if self.interrupt[0] == signal.SIGINT:
            return {INTERRUPT_EXIT, -signal.SIGINT}
        return {-self.interrupt[0]}

    def interrupt_findings(self, run):
        """The keyboard interrupt, once its handler is there, ends the run with 255; one that came
        before it may end the run by its default action, or be lost when inherited ignored. A
        failure of the parameters, which comes before the result file is emptied, may end the run
        while the keyboard interrupt is held back. One that comes once the verdict is being
        written is held back for good: the run ends with its verdict, which the other checks hold
        to being whole."""
        if self.interrupt is None or run.observed is None:
            return []
        signal_number, _, inherited = self.interrupt
        caught = signal.SIGINT in run.observed
        if signal_number == signal.SIGINT and run.exit_code == -signal.SIGINT and caught:
            return [Finding("interrupt", "the keyboard interrupt ended the program by its "
                                         "default action after its handler was set")]
        if run.signal_reached_it and run.exit_code not in self.interrupt_ends() \
                and not (inherited == IGNORED and not caught) \
                and not (signal_number == signal.SIGINT and run.exit_code == self.FAILURE
                         and self.fails_before_emptying()) \
                and run.exit_code not in self.expected_exits_of_files():
            return [Finding("interrupt", f"signal {signal_number}, inherited {inherited}, reached "
                                         f"the running program, which ended with exit code "
                                         f"{run.exit_code}")]
        return []

    # ---- Keeping a case -----------------------------------------------------------------------

    def save(self, folder):
        files = os.path.join(folder, "files")
        os.makedirs(files)
        self.lay_out(files)
        arguments = " ".join(shlex.quote(os.fsdecode(argument)) for argument in self.arguments)
        limits = "".join(f"{'--fsize' if limit == resource.RLIMIT_FSIZE else '--nofile'}={soft}: "
                         for limit, soft in self.limits.items())
        command = (f"{'ASAN_OPTIONS=detect_leaks=0 ' if limits else ''}"
                   f"{'prlimit ' + limits if limits else ''}\"$program\" {arguments}"
                   f"{self.replayed_input(files)}")
        if self.interrupt is not None:
            signal_number, delay, inherited = self.interrupt
            trap = "trap '' INT; " if inherited != DEFAULT else ""
            command = (f"{trap}{command} & sleep {delay:.4f}; "
                       f"kill -{signal.Signals(signal_number).name[3:]} $!; wait $!")
        with open(os.path.join(folder, "replay"), "w", encoding="utf-8",
                  errors="surrogateescape") as replay:
            replay.write("#!/bin/sh\n# Runs the program on a copy of the saved files.\n"
                         f'program=$(realpath "${{1:-build/sanitize/checker/{self.NAME}}}")\n'
                         'copy=$(mktemp -d) && cp -a "$(dirname "$0")/files/." "$copy" && '
                         f'cd "$copy" && {command}; echo "exit code $?"\n')
        os.chmod(os.path.join(folder, "replay"), 0o755)

    def replayed_input(self, files):
        return " < /dev/null"


def caught_signals(pid):
    """The signals the process catches, or None when it has ended."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("SigCgt:"):
                    return signal_set(line)
    except OSError:
        pass
    return None


# ---- checker-icpc -------------------------------------------------------------------------------

MESSAGE, ERROR, TEAM = b"judgemessage.txt", b"judgeerror.txt", b"teammessage.txt"
CLOSED_INPUT_TEXT = "standard input, the contestant's output, is closed\n"
# How the contestant's output comes.
PIPED, FROM_FILE, CLOSED, FROM_FOLDER = "piped", "from a file", "closed", "from a folder"


class IcpcCase(ConventionCase):
    NAME = "checker-icpc"
    FAILURE = 1
    EXIT_CODES = {model.OK: 42, model.WRONG_ANSWER: 43, model.PRESENTATION_ERROR: 43,
                  model.FAIL: 1}

    def __init__(self, rng):
        super().__init__(rng)
        kind = rng.random()
        self.input_kind = PIPED if kind < 0.75 else FROM_FILE if kind < 0.95 else \
            CLOSED if kind < 0.99 else FROM_FOLDER
        # What standard input can be: the bytes of a pipe or of a file that is there, a folder.
        self.contents["output"] = model.DIRECTORY if self.input_kind == FROM_FOLDER else \
            self.contents["output"] if isinstance(self.contents["output"], bytes) else b""
        self.names["output"] = b"stdin-" + os.path.basename(self.names["output"])
        self.feedback_steps = []
        self.feedback = self.choose_feedback(rng)
        flags = []
        if rng.random() < 0.04:
            flags = rng.choice([[b"float_tolerance", b"1e-6"], [b"case_sensitive"], [b""],
                                [b"x y"]])
        count = 3 if rng.random() < 0.97 else rng.choice([0, 1, 2])
        self.arguments = self.leading + ([self.names["input"], self.names["answer"],
                                          self.feedback] + flags)[:max(count, 3 + len(flags))
                                                                 if count == 3 else count]

    def checked_roles(self):
        return ("input", "output", "answer") if self.input_kind in (FROM_FILE, FROM_FOLDER) \
            else ("input", "answer")

    def choose_feedback(self, rng):
        """The feedback folder's name; what lies there goes to feedback_steps."""
        kind = rng.random()
        name = rng.choice([b"fb", b"fb", b"feed back", b"\xd0\xbf\xff fb", b"f\x1b\nb"])
        steps = self.feedback_steps
        if kind < 0.6:
            steps.append(("directory", name))
            return name + rng.choice([b"", b"", b"/", b"//"])
        if kind < 0.7:
            # A message file that leads to a jury file, or to where a missing one would be.
            steps.append(("directory", name))
            target = self.names[rng.choice(["input", "answer"])]
            steps.append(("symbolic link", name + b"/" + rng.choice([MESSAGE, ERROR, TEAM]),
                          target))
            return name
        if kind < 0.75:
            steps.append(("directory", name + b"/" + rng.choice([MESSAGE, ERROR, TEAM])))
            return name
        if kind < 0.8:
            # The work folder itself, with a jury file named as a message file.
            role = rng.choice(["input", "answer"])
            self.names[role] = rng.choice([MESSAGE, ERROR, TEAM])
            return rng.choice([b".", b"./"])
        if kind < 0.85:
            return rng.choice([b"nowhere", b"nowhere/", b"nowhere/fb"])
        if kind < 0.88:
            return b""
        if kind < 0.94:
            return self.names[rng.choice(["input", "answer"])]  # swapped, or given twice
        steps.append(("directory", b"real"))
        steps.append(("symbolic link", name, b"real"))
        return name

    def convention_steps(self):
        return self.feedback_steps

    def standard_input(self, work_directory):
        if self.input_kind == PIPED:
            return self.contents["output"] if self.contents["output"] is not None else b""
        if self.input_kind == CLOSED:
            return CLOSED_INPUT
        return os.path.join(work_directory, os.fsdecode(self.names["output"]))

    def replayed_input(self, files):
        if self.input_kind == PIPED:
            with open(os.path.join(files, "..", "standard-input"), "wb") as saved:
                saved.write(self.contents["output"] or b"")
            return ' < "$(dirname "$0")/standard-input"'
        if self.input_kind == CLOSED:
            return " <&-"
        return f" < {shlex.quote(os.fsdecode(self.names['output']))}"

    # ---- What must happen ---------------------------------------------------------------------

    def look_before(self, work_directory):
        super().look_before(work_directory)
        work = os.fsencode(os.path.realpath(work_directory))
        self.work = work
        names = self.names_given()
        self.slip = self.parameter_slip(work, names)
        jury = {os.path.realpath(os.path.join(work, name)) for name in names[:2]}
        feedback = os.path.join(work, names[2]) if len(names) >= 3 else None
        # Each message file: its key in a snapshot, whether this run may write it.
        self.places = {}
        for message in (MESSAGE, ERROR, TEAM):
            if feedback is None or not names[2]:
                continue
            path = os.path.join(feedback, message)
            real = os.path.realpath(path)
            # Made where nothing is, or a regular file of one name replaced: never through a link.
            free = os.path.isdir(feedback) and real not in jury and not os.path.islink(path) and \
                (not os.path.lexists(path) or
                 (os.path.isfile(path) and os.stat(path).st_nlink == 1))
            self.places[message] = (os.path.relpath(real, work), free)
        self.verdict = self.judged()

    def parameter_slip(self, work, names):
        """Whether the parameters are refused before anything is written."""
        if self.option_first or len(names) < 3 or not names[2]:
            return True
        paths = [os.path.join(work, name) for name in names[:3]]
        identities = set()
        for path in paths:
            try:
                status = os.stat(path)
            except OSError:
                continue
            identities.add((status.st_dev, status.st_ino))
        existing = sum(os.path.exists(path) for path in paths)
        return len(set(names[:3])) < 3 or len(identities) < existing or os.path.isfile(paths[2])

    def fails_before_emptying(self):
        return self.slip

    def writable_keys(self):
        return [key for key, free in self.places.values() if free]

    def can_write(self, message):
        return message in self.places and self.places[message][1] and \
            resource.RLIMIT_FSIZE not in self.limits

    def post_check_failure(self):
        """The failure found once the feedback folder is known, before any file is opened."""
        if self.input_kind == CLOSED:
            return CLOSED_INPUT_TEXT
        names = self.names_given()
        if len(names) > 3:
            shown = names[3].decode("utf-8", "replace")
            return (f"checker-icpc takes no flags, but was given {shown}: "
                    "remove validator_flags from problem.yaml\n")
        return None

    def expected_exits_of_files(self):
        if self.slip or self.post_check_failure():
            return {1}
        codes = self.exit_of(self.verdict)
        return codes if self.can_write(MESSAGE) and self.can_write(TEAM) else {1}

    def report_findings(self, run, work_directory, interrupted):
        contents = {message: read_file(os.path.join(self.work, key))
                    for message, (key, free) in self.places.items() if free}
        message, error, team = contents.get(MESSAGE), contents.get(ERROR), contents.get(TEAM)
        findings = []
        for name, text in contents.items():
            if text and (problem := text_problem(text)):
                findings.append(Finding("feedback-form", f"{name.decode()}: {problem}"))
            if text and not text.endswith(b"\n"):
                findings.append(Finding("feedback-form", f"{name.decode()} does not end in a line "
                                                         f"feed: {text!r}"))
            if text == b"" and not interrupted:
                findings.append(Finding("feedback-empty", f"{name.decode()} is left empty"))
        if interrupted:
            # A signal's ending comes before any message file is made, never after.
            return findings + [Finding("feedback-after-interrupt", f"{name.decode()}: {text!r}")
                               for name, text in contents.items() if text is not None]
        stderr = run.stderr
        if run.exit_code in (42, 43):
            if stderr:
                findings.append(Finding("standard-error", f"after a verdict: {stderr!r}"))
            if error is not None:
                findings.append(Finding("feedback", "judgeerror.txt after a verdict"))
            findings.extend(self.message_findings(message or b""))
            findings.extend(self.team_findings(message or b"", team))
            return findings
        if run.exit_code != 1:
            return findings
        if message is not None:
            findings.append(Finding("feedback", f"judgemessage.txt after a failure: {message!r}"))
        if team is not None:
            findings.append(Finding("feedback", f"teammessage.txt after a failure: {team!r}"))
        if self.slip:
            if error is not None or not stderr:
                findings.append(Finding("feedback", "a slip in the parameters not reported on "
                                                    f"standard error alone: {stderr!r}"))
        elif error is not None and stderr:
            findings.append(Finding("feedback", f"both judgeerror.txt and {stderr!r}"))
        elif error is None and (not stderr or self.can_write(ERROR) and
                                resource.RLIMIT_NOFILE not in self.limits):
            findings.append(Finding("feedback", "the failure's reason not in judgeerror.txt "
                                                f"where it could be: {stderr!r}"))
        reason = error if error is not None else stderr
        lines = reason.split(b"\n")
        if len(lines) != 2 or lines[1] or text_problem(reason):
            findings.append(Finding("feedback-form", f"not one line of safe text: {reason!r}"))
        expected = self.post_check_failure()
        if not self.slip and expected and error is not None and error.decode(
                "utf-8", "replace") != expected:
            findings.append(Finding("feedback", f"expected {expected!r}, found {error!r}"))
        if not self.slip and not expected and error is not None and self.verdict is not None \
                and self.verdict.code == model.FAIL and resource.RLIMIT_NOFILE not in self.limits:
            if problem := comment_problem(error.decode("utf-8", "replace")[:-1],
                                          self.told_verdict()):
                findings.append(Finding("feedback-reason", problem))
        return findings

    def message_findings(self, message):
        lines = message.decode("utf-8", "replace").split("\n")
        if lines[-1] != "":
            return []  # told by the form's checks
        return self.verdict_lines_findings(lines[:-1])

    def team_findings(self, message, team):
        """The team's message is the jury's without the values behind a wrong answer: its verdict
        line and its comment line."""
        expected = b"".join(line + b"\n" for line in message.split(b"\n")[:2] if line)
        if team != expected:
            return [Finding("team-message", f"expected {expected!r}, found {team!r}")]
        return []


# ---- checker-testlib ----------------------------------------------------------------------------

TESTLIB_WORDS = {0: "ok", 1: "wrong answer", 2: "wrong output format", 3: "FAIL"}
OUTCOMES = {0: "accepted", 1: "wrong-answer", 2: "presentation-error", 3: "fail"}
XML_HEAD = '<?xml version="1.0" encoding="utf-8"?><result outcome = "'
TESTLIB_USAGE = b"FAIL usage: checker-testlib <input> <output> <answer> [<result file> [-appes]]\n"
CANNOT_WRITE = "Невозможно создать файл с результатом проверки "
FAILURE_LINE = "failure of the check"
MISSING_LINE = model.TEXTS["missing"] + "(the output file is missing)"
MESSAGE_STARTS = ["accepted", "wrong answer", "wrong output format", "failure of the check",
                  *(text for key, text in model.TEXTS.items() if key != "real expected"),
                  "Чтение после конца файла", "Ошибка чтения файла",
                  "Неверный код результата проверки",
                  CANNOT_WRITE, "Error in distance",
                  "Error in time"]
ENTITIES = ["&amp;", "&lt;", "&gt;", "&quot;", "&apos;"]
LONGEST_MESSAGE = 16 * 1024
PLAIN_MESSAGES = ["accepted", WHOLE_COMMENTS["extra"], WHOLE_COMMENTS["unexpected end"],
                  QUANTITY_MEANINGS["distance"] + ": distance expected: 1 (80-bit value 1)",
                  'Вместо "x\'<&>" ожидалось вещественное число (ans) (a real number was',
                  "Отсутствует файл out (file out is missing)"]

# What lies at the result file's name before the run.
NONE, FREE, EARLIER, OTHER_DATA, CHECKED, LINKED, UNWRITABLE = (
    "none", "free", "earlier", "other data", "checked", "linked", "unwritable")


def agrees(text, start):
    """Whether text begins with start, or is the beginning of it."""
    return text.startswith(start[:len(text)])


def is_plain_message(text):
    """One line of UTF-8 without controls (a sequence that the end cuts short is well formed as
    far as it goes) that begins with a start of a message, or is the beginning of one."""
    try:
        decoded = codecs.getincrementaldecoder("utf-8")().decode(text, final=False)
    except UnicodeDecodeError:
        return False
    if re.search("[\x00-\x1f\x7f]", decoded):
        return False
    return any(agrees(text, start.encode()) for start in MESSAGE_STARTS)


def is_testlib_result(contents):
    """Whether the result file holds what checker-testlib writes there, or the start of it."""
    if not contents:
        return True
    if contents.startswith(b"<"):
        return any(is_xml_of(contents, outcome) for outcome in OUTCOMES.values())
    return len(contents) <= LONGEST_MESSAGE and is_plain_message(contents)


def is_xml_of(contents, outcome):
    opening = (XML_HEAD + outcome + '">').encode()
    if not agrees(contents, opening):
        return False
    rest = contents[len(opening):]
    if not rest:
        return True
    end = rest.find(b"<")
    message = rest if end < 0 else rest[:end]
    if re.search(b"[>\"']", message):
        return False
    for at in (match.start() for match in re.finditer(b"&", message)):
        if not any(agrees(message[at:], entity.encode()) for entity in ENTITIES):
            return False
    return is_plain_message(message) and (end < 0 or agrees(b"</result>", rest[end:])
                                          and len(rest[end:]) <= len(b"</result>"))


def result_xml(outcome, message):
    escaped = message.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;") \
        .replace('"', "&quot;").replace("'", "&apos;")
    return f'{XML_HEAD}{outcome}">{escaped}</result>'.encode()


def earlier_result(rng):
    """What an earlier run may have left: a message or its XML, whole or cut short."""
    message = rng.choice(PLAIN_MESSAGES)
    text = result_xml(rng.choice(list(OUTCOMES.values())), message) if rng.random() < 0.5 \
        else message.encode()
    return text[:rng.randrange(len(text))] if rng.random() < 0.3 else text


class TestlibCase(ConventionCase):
    NAME = "checker-testlib"
    FAILURE = 3
    EXIT_CODES = {model.OK: 0, model.WRONG_ANSWER: 1, model.PRESENTATION_ERROR: 2, model.FAIL: 3}

    def __init__(self, rng):
        super().__init__(rng)
        self.result_steps = []
        self.result_name = self.choose_result(rng)
        parameters = [self.names["input"], self.names["output"], self.names["answer"]]
        kind = rng.random()
        if kind < 0.25:
            pass
        elif kind < 0.6:
            parameters.append(self.result_name)
        elif kind < 0.97:
            parameters += [self.result_name, rng.choice([b"-appes", b"-APPES"])]
        else:
            parameters = (parameters + [self.result_name, rng.choice([b"-x", b"appes",
                                                                      b"--appes", b"-appes"]),
                                        b"more"])[:rng.choice([0, 1, 2, 5, 6])]
        self.arguments = self.leading + parameters

    def choose_result(self, rng):
        name = file_name(rng, b"res")
        if rng.random() < 0.05:
            name = with_blank_inside(rng, name)
        kind = rng.random()
        steps = self.result_steps
        if kind < 0.25:
            return name
        if kind < 0.55:
            steps.append(("file", name, earlier_result(rng), rng.choice([0o644, 0o444]), True))
        elif kind < 0.7:
            steps.append(("file", name, other_data(rng) if rng.random() < 0.8
                          else random_bytes(rng, rng.randint(1, 40)), 0o644, True))
        elif kind < 0.78:
            return rng.choice([b"", b"./"]) + self.names[rng.choice(["input", "output",
                                                                      "answer"])]
        elif kind < 0.82:
            role = rng.choice(["output", "answer"])
            if not isinstance(self.contents[role], bytes):
                return self.names[role]  # no hard link to what is not a file
            steps.append(("hard link", name, self.names[role]))
        elif kind < 0.86:
            steps += [("file", b"other", earlier_result(rng), 0o644, True),
                      ("hard link", name, b"other")]
        elif kind < 0.9:
            steps.append(("symbolic link", name, self.names[rng.choice(["input", "output",
                                                                         "answer"])]))
        elif kind < 0.94:
            steps += [("file", b"target", earlier_result(rng), 0o644, True),
                      ("symbolic link", name, b"target")]
        elif kind < 0.97:
            steps.append(("directory", name))
        else:
            return rng.choice([b"nowhere/res", name + b"/", b""])
        return name

    def convention_steps(self):
        return self.result_steps

    # ---- What must happen ---------------------------------------------------------------------

    def look_before(self, work_directory):
        super().look_before(work_directory)
        names = self.names_given()
        self.usage = self.option_first or not 3 <= len(names) <= 5 or \
            (len(names) == 5 and names[4] not in (b"-appes", b"-APPES")) or \
            (len(names) >= 4 and not names[3])
        self.appes = len(names) == 5
        self.verdict = self.judged()
        self.place, self.keys = NONE, []
        if len(names) >= 4 and not self.usage:
            self.look_at_result(os.fsencode(os.path.realpath(work_directory)), names[3])

    def look_at_result(self, work, name):
        path = os.path.join(work, name)
        self.result_path = path
        real = os.path.realpath(path)
        checked = [os.path.join(work, self.names[role]) for role in ("input", "output", "answer")]
        try:
            status = os.stat(path)
        except OSError:
            status = None
        if name.endswith(b"/"):
            self.place = UNWRITABLE
        elif status is None:
            missing_checked = real in map(os.path.realpath, checked)
            # A new result file is made only where nothing is: never through a link.
            self.place = FREE if os.path.isdir(os.path.dirname(real)) and \
                not os.path.islink(path) else UNWRITABLE
            if missing_checked:
                self.place = CHECKED  # where a missing checked file would be: may be refused
        elif stat.S_ISDIR(status.st_mode):
            self.place = UNWRITABLE
        elif any(os.path.exists(other) and os.path.samefile(other, path) for other in checked):
            self.place = CHECKED
        elif status.st_nlink > 1:
            self.place = LINKED
        else:
            self.place = EARLIER if is_testlib_result(read_file(path)) else OTHER_DATA
        if self.place in (FREE, EARLIER) or (self.place == CHECKED and status is None):
            self.keys = [os.path.normpath(name), os.path.relpath(real, work)]
        self.missing_checked = self.place == CHECKED and status is None

    def fails_before_emptying(self):
        return self.usage or self.place == OTHER_DATA

    def writable_keys(self):
        return self.keys

    def expected_exits_of_files(self):
        if self.usage or self.place in (OTHER_DATA, LINKED, UNWRITABLE):
            return {3}
        if self.place == CHECKED:
            return self.exit_of(self.verdict) | {3} if self.missing_checked else {3}
        if self.place in (FREE, EARLIER) and resource.RLIMIT_FSIZE in self.limits:
            return {3}
        return self.exit_of(self.verdict)

    def report_findings(self, run, work_directory, interrupted):
        findings = self.result_findings(run, interrupted)
        if interrupted:
            return findings
        stderr = run.stderr
        word = TESTLIB_WORDS.get(run.exit_code)
        if word is None:
            return findings
        if self.usage:
            if stderr != TESTLIB_USAGE:
                findings.append(Finding("standard-error", f"expected the usage: {stderr!r}"))
            return findings
        if not stderr.startswith(word.encode() + b" ") or not stderr.endswith(b"\n") or \
                b"\n" in stderr[:-1] or text_problem(stderr[:-1]):
            return findings + [Finding("standard-error", f"not one line of safe text after "
                                                         f"{word!r}: {stderr!r}")]
        line = stderr[len(word) + 1:-1].decode()
        if self.place == OTHER_DATA and line != FAILURE_LINE:
            findings.append(Finding("standard-error", f"other data refused otherwise: {stderr!r}"))
        if not self.limits:
            findings.extend(self.contestant_line_findings(run.exit_code, line))
        if self.place in (FREE, EARLIER) and run.exit_code in (0, 1, 2, 3) and \
                not self.limits:
            form_findings, message = self.result_form_findings(run.exit_code)
            findings.extend(form_findings)
            if message is not None:
                findings.extend(self.message_findings(message))
        return findings

    def contestant_line_findings(self, exit_code, line):
        """Standard error, which contestants may be shown: the verdict in words, without the
        values behind a wrong answer, a file name or the reason of a failure."""
        verdict = self.verdict
        if exit_code == self.FAILURE:
            expected = FAILURE_LINE
        elif verdict is None or self.EXIT_CODES[verdict.code] != exit_code:
            return []
        else:
            expected = MISSING_LINE if verdict.reason == "missing" else {
                model.OK: "accepted",
                model.WRONG_ANSWER: QUANTITY_MEANINGS.get(verdict.reason)}.get(verdict.code)
        if expected is None:
            problem = comment_problem(line, self.told_verdict())
            return [Finding("contestant-line", problem)] if problem else []
        return [] if line == expected else [
            Finding("contestant-line", f"expected {expected!r}, found {line!r}")]

    def message_findings(self, message):
        verdict = self.verdict
        if verdict is None:
            return []
        if verdict.code == model.OK:
            return [] if message == "accepted" else [Finding("message", repr(message))]
        if verdict.code == model.WRONG_ANSWER:
            pattern = re.escape(QUANTITY_MEANINGS[verdict.reason]) + ": " + \
                discrepancy_pattern(verdict, "; ")
            if re.fullmatch(pattern, message) is None:
                return [Finding("message", f"the values do not match {pattern!r}: {message!r}")]
            return []
        problem = comment_problem(message, self.told_verdict())
        return [Finding("message-reason", problem)] if problem else []

    def result_form_findings(self, exit_code):
        """What is wrong with the result file's form, and the message it holds (None where it
        cannot be read)."""
        left = read_file(self.result_path)
        if left is None:
            return [Finding("result-file", f"exit code {exit_code} and no result file")], None
        if not self.appes:
            if text_problem(left) or b"\n" in left or b"\r" in left:
                return [Finding("result-file", f"not one line of safe text: {left!r}")], None
            return [], left.decode()
        try:
            root = ElementTree.fromstring(left)
        except ElementTree.ParseError as error:
            return [Finding("result-xml", f"not XML ({error}): {left!r}")], None
        if not left.startswith(XML_HEAD.encode()) or b"\n" in left or b"\r" in left:
            return [Finding("result-xml", f"not the one line of XML: {left!r}")], None
        if root.tag != "result" or root.attrib != {"outcome": OUTCOMES[exit_code]} or len(root):
            return [Finding("result-xml", f"exit code {exit_code}: {left!r}")], None
        return [], root.text or ""

    def result_findings(self, run, interrupted):
        """After the run no earlier verdict may be read from the result file: it is this run's,
        or after a failure to write it, gone; after an interrupt absent, empty or a result of
        this program's, never an earlier one after the program's own end with 255."""
        if not self.keys:
            return []
        left = read_file(self.result_path)
        earlier_kept = self.place == EARLIER and left and \
            os.stat(self.result_path).st_mtime_ns == EARLIER_TIME_NS
        if interrupted:
            if run.exit_code == INTERRUPT_EXIT and earlier_kept:
                return [Finding("earlier-verdict", "ended with 255 before the earlier result "
                                                   f"file was emptied: {left!r}")]
            # Once the verdict is being written, no signal ends the run.
            if left and not earlier_kept:
                return [Finding("result-file-after-interrupt", repr(left[:300]))]
            return []
        if earlier_kept:
            return [Finding("earlier-verdict", f"the earlier result file is left: {left!r}")]
        if left == b"" or (resource.RLIMIT_FSIZE in self.limits and left is not None):
            return [Finding("result-file-left", f"a result file left after its write failed: "
                                                f"{left!r}")]
        return []


# ---- checker-cms --------------------------------------------------------------------------------

CMS_USAGE = b"usage: checker-cms <input> <correct output> <contestant output> [batch|outputonly]\n"
ADMIN = "ADMIN_MESSAGE: "
# The characters CMS refuses in a line of its messages.
CMS_REFUSED = re.compile("[\x00-\x08\x0a-\x1f\x7f-\xbf]")
OUTCOME_LINES = {True: b"1.0\n", False: b"0.0\n"}


def cms_lines_problem(data):
    """What keeps data from being lines that CMS takes, each ended by a line feed, or None."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as error:
        return f"not UTF-8: {error}"
    if not text.endswith("\n"):
        return "no line feed at the end"
    refused = CMS_REFUSED.search(text[:-1].replace("\n", ""))
    return f"holds {refused.group()!r}" if refused else None


class CmsCase(ConventionCase):
    NAME = "checker-cms"
    FAILURE = 1
    EXIT_CODES = {model.OK: 0, model.WRONG_ANSWER: 0, model.PRESENTATION_ERROR: 0, model.FAIL: 1}

    def __init__(self, rng):
        super().__init__(rng)
        self.limits.pop(resource.RLIMIT_FSIZE, None)  # it writes no file
        parameters = [self.names["input"], self.names["answer"], self.names["output"]]
        kind = rng.random()
        if kind < 0.3:
            parameters.append(rng.choice([b"batch", b"outputonly"]))
        elif kind < 0.34:
            parameters = (parameters + [rng.choice([b"Batch", b"x", b"-appes", b""]),
                                        b"more"])[:rng.choice([0, 1, 2, 4, 5])]
        self.arguments = self.leading + parameters

    def look_before(self, work_directory):
        super().look_before(work_directory)
        names = self.names_given()
        self.usage = self.option_first or not 3 <= len(names) <= 4 or \
            (len(names) == 4 and names[3] not in (b"batch", b"outputonly"))
        self.verdict = self.judged()

    def fails_before_emptying(self):
        return self.usage

    def writable_keys(self):
        return []

    def expected_exits_of_files(self):
        return {1} if self.usage else self.exit_of(self.verdict)

    def standard_output_findings(self, run, interrupted):
        if run.exit_code == 0 and self.verdict is not None:
            expected = {OUTCOME_LINES[self.verdict.code == model.OK]}
        elif run.exit_code == 0:
            expected = set(OUTCOME_LINES.values())
        else:
            expected = set()
        if run.stdout == b"" and (interrupted or not expected) or run.stdout in expected:
            return []
        return [Finding("standard-output", f"exit code {run.exit_code}, standard output "
                                           f"{run.stdout[:200]!r}, expected {sorted(expected)}")]

    def report_findings(self, run, work_directory, interrupted):
        stderr = run.stderr
        if interrupted or run.exit_code not in (0, 1):
            return []
        if problem := cms_lines_problem(stderr):
            return [Finding("standard-error", f"{problem}: {stderr[:600]!r}")]
        lines = stderr.decode()[:-1].split("\n")
        if run.exit_code == 1:
            if len(lines) != 1:
                return [Finding("standard-error", f"not one line after a failure: {lines!r}")]
            if self.usage:
                return [] if stderr == CMS_USAGE else [
                    Finding("standard-error", f"expected the usage: {stderr!r}")]
            problem = comment_problem(lines[0], self.told_verdict()) \
                if self.verdict is not None and self.verdict.code == model.FAIL and \
                not self.limits else None
            return [Finding("message-reason", problem)] if problem else []
        accepted = run.stdout == OUTCOME_LINES[True]
        first = "translate:success" if accepted else "translate:wrong"
        if lines[0] != first or not all(line.startswith(ADMIN) for line in lines[1:]):
            return [Finding("standard-error", f"expected {first!r}, then {ADMIN!r} lines: "
                                              f"{lines!r}")]
        return self.verdict_lines_findings([line[len(ADMIN):] for line in lines[1:]])

