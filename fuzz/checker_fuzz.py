"""checker on generated files and command lines, held against its rules as a harness sees them.

Every run must end with exit code 0, 1, 2 or 5, write nothing on standard output, leave every
file but the result file as it was, and write a result file only as the three lines of a
verdict. Where the verdict can be told for certain (checker_model) the exit code and the result
file's bytes must be exactly that verdict's.
"""

import os
import re
import shlex

import checker_model as model
from checker_words import file_pair, random_bytes
from harness import Finding, Outcome, run_program, sanitizer_findings, snapshot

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
RESULT_FILE_FORM = re.compile(
    rb"\.Result Number = ([0-9]+)\r\n\.Result Description = ([^\r\n]*)\r\n"
    rb"\.Check Comments = ([^\r\n]*)\r\n")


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


class CheckerCase:
    def __init__(self, rng):
        self.output, self.answer = file_pair(rng)
        self.input = random_bytes(rng, rng.randint(0, 20)) if rng.random() < 0.9 else None
        if rng.random() < 0.05:
            self.output = None
        if rng.random() < 0.05:
            self.answer = None
        self.input = maybe_directory(rng, self.input)
        self.output = maybe_directory(rng, self.output)
        self.answer = maybe_directory(rng, self.answer)
        self.input_name = file_name(rng, b"in")
        self.output_name = file_name(rng, b"out")
        self.answer_name = self.output_name if rng.random() < 0.02 else file_name(rng, b"ans")
        if self.answer_name == self.output_name:
            self.answer = self.output
        self.result_name = file_name(rng, b"res")
        self.stale_result = None
        kind = rng.random()
        if kind < 0.3:
            self.stale_result = rng.choice([b"", b"stale\r\n", random_bytes(rng, 200)])
        elif kind < 0.33:
            self.result_name = b"nodir/res"
        elif kind < 0.35:
            self.stale_result = model.DIRECTORY
        elif kind < 0.38:
            self.result_name = rng.choice([b"", b"./"]) + rng.choice(self.checked_names())
        parameters = [self.input_name, self.output_name, self.answer_name, self.result_name]
        count = rng.choice([3, 4]) if rng.random() < 0.97 else rng.choice([0, 1, 2, 5, 6])
        self.arguments = arguments_for(rng, (parameters + [b"extra", b"more"])[:count])
        self.parameters = model.split_command_line(self.arguments)

    # ---- The files ----------------------------------------------------------------------------

    def files(self):
        """Every file of the case as (name, contents), with DIRECTORY for a directory."""
        entries = [(name, contents) for name, contents in self.checked_files()
                   if contents is not None]
        if self.stale_result is not None and not self.result_shares_a_checked_name():
            entries.append((self.result_name, self.stale_result))
        return entries

    def checked_files(self):
        return ((self.input_name, self.input), (self.output_name, self.output),
                (self.answer_name, self.answer))

    def checked_names(self):
        return (self.input_name, self.output_name, self.answer_name)

    def result_shares_a_checked_name(self):
        return os.path.normpath(self.result_name) in map(os.path.normpath, self.checked_names())

    def result_is_a_checked_file(self):
        """Whether the result file's name leads to a checked file that exists. The name of a
        missing file is free for the result file: writing it destroys nothing."""
        return any(os.path.normpath(self.result_name) == os.path.normpath(name)
                   for name, contents in self.checked_files() if contents is not None)

    def result_is_directory(self):
        return self.stale_result is model.DIRECTORY

    def lay_out(self, directory):
        for name, contents in self.files():
            path = os.path.join(os.fsencode(directory), name)
            if contents is model.DIRECTORY:
                os.makedirs(path, exist_ok=True)
                continue
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as created:
                created.write(contents)

    # ---- What must happen ---------------------------------------------------------------------

    def has_result_file(self):
        return len(self.parameters) == 4

    def result_names_a_checked_file(self):
        return self.has_result_file() and self.result_is_a_checked_file()

    def named_kind(self, kind):
        """A result file that is one of the checked files is a failure that leaves every file
        untouched; its findings are kept apart, as one fault."""
        return "result-names-a-checked-file" if self.result_names_a_checked_file() else kind

    def expected_verdict(self):
        """The verdict before the result file is written, or None when it cannot be told."""
        if len(self.parameters) not in (3, 4):
            return model.Verdict(model.FAIL)
        if self.result_names_a_checked_file():
            return model.Verdict(model.FAIL)  # it must not overwrite what it checks
        return model.judge(self.checked_files())

    def result_file_writable(self):
        return self.result_directory_exists and not self.result_is_directory()

    def expected_exit(self, verdict):
        """The exit code, or the set of possible ones when the verdict is open."""
        if not self.has_result_file():
            return {0, 1, 2, 5} if verdict is None else {verdict.code}
        if not self.result_file_writable():
            return {5}
        if verdict is None:
            return {0, 5}
        return {5 if verdict.code == model.FAIL else 0}

    # ---- One run ------------------------------------------------------------------------------

    def run(self, program, work_directory, log_directory):
        self.lay_out(work_directory)
        self.result_directory_exists = os.path.isdir(
            os.path.dirname(self.result_path(work_directory)))
        before = snapshot(work_directory)
        run = run_program([program] + self.arguments, work_directory, b"", log_directory)
        outcome = Outcome(run, sanitizer_findings(run))
        if run.exit_code is None:
            return outcome
        verdict = self.expected_verdict()
        findings = outcome.findings
        if run.exit_code not in (0, 1, 2, 5):
            findings.append(Finding("exit-code", f"exit code {run.exit_code}"))
        elif run.exit_code not in self.expected_exit(verdict):
            findings.append(Finding(self.named_kind("verdict"), f"exit code {run.exit_code}, "
                                    f"expected {sorted(self.expected_exit(verdict))}"))
        if run.stdout:
            findings.append(Finding("standard-output", "something on standard output"))
        findings.extend(self.console_findings(run))
        findings.extend(self.result_file_findings(work_directory, run, verdict))
        findings.extend(self.other_file_findings(before, snapshot(work_directory)))
        return outcome

    def console_findings(self, run):
        console = run.stderr.decode("utf-8", "replace")
        if self.has_result_file() and run.exit_code == 0:
            return [] if not console else [Finding("console", "a written result file, and "
                                                              "something on the console")]
        shown = CONSOLE_VERDICTS.get(run.exit_code)
        if shown is not None and not console.startswith(shown):
            return [Finding("console", f"the console does not begin with {shown!r}")]
        return []

    def result_path(self, work_directory):
        return os.path.join(os.fsencode(work_directory), self.result_name)

    def result_file_findings(self, work_directory, run, verdict):
        """The result file's rules, given four parameters:
        - a failure (exit code 5) leaves no regular file of the result file's name, not even a
          stale one from an earlier run, since a harness would read it as this run's verdict;
        - any other verdict exits with 0 and leaves exactly its three lines;
        - a result file that is one of the checked files makes the run a failure that changes
          no file (expected_verdict and other_file_findings).
        With three parameters no file may be created at all (other_file_findings)."""
        if not self.has_result_file() or self.result_names_a_checked_file():
            return []
        path = self.result_path(work_directory)
        if run.exit_code == 5:
            if os.path.isfile(path):
                return [Finding("result-file-after-failure", "a result file is left after a "
                                                             "failure")]
            return []
        if run.exit_code != 0:
            return [Finding("result-file-exit", f"exit code {run.exit_code} with a result file")]
        if not os.path.isfile(path):
            return [Finding("result-file", "exit code 0 and no result file")]
        with open(path, "rb") as written:
            contents = written.read()
        form = RESULT_FILE_FORM.fullmatch(contents)
        if not form:
            return [Finding("result-file", f"not the three lines: {contents!r}")]
        code = int(form.group(1))
        if DESCRIPTIONS.get(code) != form.group(2):
            return [Finding("result-file", f"code {code} with description {form.group(2)!r}")]
        if verdict is not None and verdict.code != model.FAIL and \
                contents != result_file_contents(verdict):
            return [Finding("result-file", f"expected {result_file_contents(verdict)!r}, "
                                           f"found {contents!r}")]
        return []

    def other_file_findings(self, before, after):
        if self.has_result_file() and not self.result_names_a_checked_file() \
                and not self.result_is_directory():
            before.pop(os.path.normpath(self.result_name), None)
            after.pop(os.path.normpath(self.result_name), None)
        if before == after:
            return []
        changed = sorted(name for name in set(before) | set(after)
                         if before.get(name) != after.get(name))
        return [Finding(self.named_kind("other-files"), f"files created or changed: {changed!r}")]

    def save(self, folder):
        files = os.path.join(folder, "files")
        os.makedirs(files)
        self.lay_out(files)
        arguments = " ".join(shlex.quote(os.fsdecode(argument)) for argument in self.arguments)
        with open(os.path.join(folder, "replay"), "w", encoding="utf-8",
                  errors="surrogateescape") as replay:
            replay.write("#!/bin/sh\n# Runs the program on a copy of the saved files.\n"
                         'checker=$(realpath "${1:-build/sanitize/checker/checker}")\n'
                         'copy=$(mktemp -d) && cp -a "$(dirname "$0")/files/." "$copy" && '
                         f'cd "$copy" && "$checker" {arguments}; echo "exit code $?"\n')
        os.chmod(os.path.join(folder, "replay"), 0o755)
