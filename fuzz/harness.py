"""Running one program under the sanitizers, and keeping what went wrong.

A run has a time limit (running past it is a hang), a minimal environment, no controlling
terminal, and sanitizer reports written to files of their own, so that a report can never be
mistaken for the program's own output and the program's own output never for a report.
"""

import hashlib
import os
import resource
import shutil
import signal
import subprocess
import time
from dataclasses import dataclass, field

# Exit codes that only the sanitizers use, so that a report cannot pass for a verdict.
ADDRESS_SANITIZER_EXIT = 86
UNDEFINED_SANITIZER_EXIT = 87
SANITIZER_EXITS = (ADDRESS_SANITIZER_EXIT, UNDEFINED_SANITIZER_EXIT)

RUN_TIME_LIMIT = 10.0


@dataclass
class Run:
    exit_code: int  # negative: killed by that signal; None: hung and was killed
    stdout: bytes
    stderr: bytes
    sanitizer_reports: str
    seconds: float
    observed: object = None  # what Interrupt.observe saw
    signal_reached_it: bool = False  # the signal went while the program could still act on it


@dataclass
class Finding:
    kind: str  # short and stable, to group findings of one fault
    detail: str


@dataclass
class Outcome:
    run: Run  # None when the case could not be run
    findings: list = field(default_factory=list)


def sanitizer_environment(log_prefix, detect_leaks=True):
    common = f"log_path={log_prefix}:halt_on_error=1"
    return {
        "PATH": "/usr/bin:/bin",
        "ASAN_OPTIONS": f"{common}:exitcode={ADDRESS_SANITIZER_EXIT}:"
                        f"detect_leaks={int(detect_leaks)}:abort_on_error=0",
        "UBSAN_OPTIONS": f"{common}:exitcode={UNDEFINED_SANITIZER_EXIT}:print_stacktrace=1",
    }


def collect_reports(log_directory):
    reports = []
    for name in sorted(os.listdir(log_directory)):
        path = os.path.join(log_directory, name)
        with open(path, "rb") as report:
            reports.append(report.read().decode("utf-8", "replace"))
        os.remove(path)
    return "\n".join(reports)


@dataclass
class Interrupt:
    """A signal sent while the program runs: delay seconds after it was started (Popen returns
    once the program itself runs), whether or not it has ended by then. observe, called with the
    process id just before the signal goes, tells what the program had done so far; its answer
    is kept as the run's observed. The state in which the program inherits the signal is set by
    the run's inheritance (Inheritance), never left to the fuzzer's own.

    What observe sees may be stale by the time the signal goes: the program may have run to its
    end in between. Only a look after the signal tells for certain that it reached the program
    while it was still running (Run.signal_reached_it)."""
    signal_number: int
    delay: float
    observe: object = None


DEFAULT, IGNORED, BLOCKED = "default", "ignored", "blocked"  # BLOCKED: ignored and blocked too


@dataclass
class Inheritance:
    """What the program inherits, set in the child before it starts: the disposition of each
    signal in dispositions (DEFAULT, IGNORED or BLOCKED), and each resource limit in limits (the
    soft limit; the hard one is kept). A signal that the run may send or cause must be named
    here, so that the fuzzer's own state (under nohup, say) never leaks into a case."""
    dispositions: dict = field(default_factory=dict)
    limits: dict = field(default_factory=dict)

    def detects_leaks(self):
        """The leak check at the end needs descriptors of its own, which a small limit on open
        files may not leave it."""
        return resource.RLIMIT_NOFILE not in self.limits

    def __call__(self):
        for number, disposition in self.dispositions.items():
            signal.signal(number, signal.SIG_DFL if disposition == DEFAULT else signal.SIG_IGN)
            signal.pthread_sigmask(signal.SIG_BLOCK if disposition == BLOCKED
                                   else signal.SIG_UNBLOCK, {number})
        for limit, soft in self.limits.items():
            resource.setrlimit(limit, (soft, resource.getrlimit(limit)[1]))


class ClosedInput:
    """Standard input closed: the program starts without a descriptor 0."""


CLOSED_INPUT = ClosedInput()


def run_program(argv, cwd, stdin_bytes, log_directory, interrupt=None, inheritance=None,
                stdout_path=None, stderr_path=None):
    """Runs argv in cwd in a session of its own with stdin_bytes on standard input (bytes through
    a pipe, the file or folder at a path given as str, or none at all for CLOSED_INPUT),
    inheriting what inheritance sets. Standard output and standard error are pipes, or the
    regular files stdout_path and stderr_path when given (the run's stdout and stderr then hold
    what the files hold afterwards)."""
    started = time.monotonic()
    inheritance = inheritance or Inheritance()
    outputs = [open(path, "wb") if path else subprocess.PIPE for path in (stdout_path, stderr_path)]
    if isinstance(stdin_bytes, str):
        standard_input = os.open(stdin_bytes, os.O_RDONLY)
    else:
        standard_input = subprocess.DEVNULL if stdin_bytes is CLOSED_INPUT else subprocess.PIPE

    def set_up_child():
        inheritance()
        if stdin_bytes is CLOSED_INPUT:
            os.close(0)

    try:
        process = subprocess.Popen(
            argv, cwd=cwd, stdin=standard_input, stdout=outputs[0], stderr=outputs[1],
            env=sanitizer_environment(os.path.join(log_directory, "report"),
                                      inheritance.detects_leaks()),
            start_new_session=True, preexec_fn=set_up_child)
    finally:
        for output in outputs:
            if output is not subprocess.PIPE:
                output.close()
        if isinstance(standard_input, int) and standard_input >= 0:
            os.close(standard_input)
    if not isinstance(stdin_bytes, bytes):
        stdin_bytes = None
    observed = None
    signal_reached_it = False
    if interrupt is not None:
        if interrupt.delay > 0:
            time.sleep(interrupt.delay)
        if interrupt.observe is not None:
            observed = interrupt.observe(process.pid)
        os.kill(process.pid, interrupt.signal_number)  # not waited for yet: still this child's
        signal_reached_it = is_still_running(process.pid)
    try:
        stdout, stderr = process.communicate(stdin_bytes, timeout=RUN_TIME_LIMIT)
        exit_code = process.returncode
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        stdout, stderr = process.communicate()
        exit_code = None
    stdout, stderr = (read_bytes(path) if path else piped
                      for path, piped in ((stdout_path, stdout), (stderr_path, stderr)))
    return Run(exit_code, stdout, stderr, collect_reports(log_directory),
               time.monotonic() - started, observed, signal_reached_it)


def read_bytes(path):
    with open(path, "rb") as opened:
        return opened.read()


# The kernel's flag of a process that has begun to end: from then on it takes no signal.
PF_EXITING = 0x4


def is_still_running(pid):
    """Whether the process is alive and has not begun to end. A signal sent before this answers
    True reached it in time: the process takes it before it can end, or once it unblocks it."""
    try:
        with open(f"/proc/{pid}/stat", "rb") as status:
            # The fields after the command's name, which is in parentheses and may hold anything.
            fields = status.read().rpartition(b")")[2].split()
    except OSError:
        return False
    state, flags = fields[0], int(fields[6])
    return state not in (b"Z", b"X") and not flags & PF_EXITING


def sanitizer_findings(run, sent_signals=()):
    """What went wrong beyond the program's own rules; an end by one of sent_signals is no fault."""
    findings = []
    if run.exit_code is None:
        findings.append(Finding("hang", f"still running after {RUN_TIME_LIMIT} s, killed"))
    elif run.exit_code < 0 and -run.exit_code not in sent_signals:
        findings.append(Finding("signal", f"ended by signal {-run.exit_code}"))
    elif run.exit_code in SANITIZER_EXITS:
        findings.append(Finding("sanitizer", f"sanitizer exit code {run.exit_code}"))
    if run.sanitizer_reports:
        first_error = next((line for line in run.sanitizer_reports.splitlines()
                            if "ERROR" in line or "runtime error" in line), "report")
        findings.append(Finding("sanitizer-report", first_error.strip()))
    return findings


def snapshot(directory):
    """Name, size, contents hash, modification time, mode, index and link count of every regular
    file under directory; the name and mode of everything else, and where each symbolic link
    leads."""
    entries = {}
    for root, directories, files in os.walk(directory):
        for name in directories + files:
            path = os.path.join(root, name)
            status = os.lstat(path)
            key = os.path.relpath(path, directory).encode("utf-8", "surrogateescape")
            if os.path.isfile(path) and not os.path.islink(path):
                with open(path, "rb") as contents:
                    digest = hashlib.sha256(contents.read()).hexdigest()
                entries[key] = (status.st_size, digest, status.st_mtime_ns, status.st_mode,
                                status.st_ino, status.st_nlink)
            elif os.path.islink(path):
                entries[key] = (status.st_mode, os.readlink(path))
            else:
                # A directory's own times change with what is made in it; what it holds is
                # compared entry by entry.
                entries[key] = (status.st_mode,)
    return entries


class FindingsFolder:
    """Keeps the first few failing cases of each kind, and counts them all."""

    KEPT_PER_KIND = 20

    def __init__(self, path):
        self.path = path
        self.counts = {}

    def keep(self, program, label, outcome, save_case):
        for finding in outcome.findings:
            self.counts[finding.kind] = self.counts.get(finding.kind, 0) + 1
        kind = outcome.findings[0].kind
        if self.counts[kind] > self.KEPT_PER_KIND:
            return
        folder = os.path.join(self.path, f"{program}-{kind}-{label}")
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        save_case(folder)
        run = outcome.run
        with open(os.path.join(folder, "report.txt"), "w", encoding="utf-8") as report:
            for finding in outcome.findings:
                report.write(f"{finding.kind}: {finding.detail}\n")
            if run is None:
                return
            report.write(f"\nexit code: {run.exit_code}\nseconds: {run.seconds:.3f}\n")
            report.write(f"standard output: {run.stdout!r}\n")
            report.write(f"standard error: {run.stderr.decode('utf-8', 'replace')!r}\n")
            if run.sanitizer_reports:
                report.write("\nsanitizer reports:\n" + run.sanitizer_reports)
