#!/usr/bin/env python3
"""Lists the object files whose code a checker runs on a small accepted test, for
cmake/startup_code.txt: the link of the programs puts their code first
(cmake/quick_start_layout.cmake), so that a run touches a few pages of code rather than pages
spread over all of it.

Each checker of the release build (bench/checker_startup.sh builds it) is linked again with a link
map, run once under callgrind on the benchmark's test, and every function it ran is looked up in
the map. Prints one archive:member line for each object, in the order the runs first reach them.
Run by hand after a change of the C library or of what a run does:
    bench/startup_code.py build/release > cmake/startup_code.txt
"""
import os
import re
import subprocess
import sys
import tempfile

HEADER = "\n".join((
    "# The objects whose code the checkers run on a small accepted test, in the order a run",
    "# reaches them: their code goes first in the programs (cmake/quick_start_layout.cmake).",
    "# Made by bench/startup_code.py build/release."))


def checker_programs(build):
    """The checker programs that BUILD ships, by name: those of its shipped-programs.txt named
    checker or checker-*."""
    names = (os.path.basename(line.strip())
             for line in open(os.path.join(build, "shipped-programs.txt")))
    return [name for name in names if name == "checker" or name.startswith("checker-")]


def link_with_map(build, program, work):
    """Links PROGRAM again into WORK with a link map; returns the program and the map."""
    commands = subprocess.run(["ninja", "-C", build, "-t", "commands", f"checker/{program}"],
                              capture_output=True, text=True, check=True).stdout
    link = commands.strip().splitlines()[-1]
    link = re.sub(r"^: && ", "", link)
    link = re.sub(r" && cd .*$", "", link)
    linked, link_map = os.path.join(work, program), os.path.join(work, program + ".map")
    link = link.replace(f" -o checker/{program} ", f" -Wl,-Map,{link_map} -o {linked} ")
    subprocess.run(link, shell=True, cwd=build, check=True)
    return linked, link_map


def functions_run(program, work):
    """The names of the functions that PROGRAM runs on the test, as callgrind reports them."""
    test = os.path.join(work, "test")
    os.makedirs(os.path.join(test, "feedback"), exist_ok=True)
    for name, text in (("input", ""), ("output", "12.345 67.89\n"), ("answer", "12.35 67.9\n")):
        with open(os.path.join(test, name), "w") as file:
            file.write(text)
    files = [os.path.join(test, name) for name in ("input", "output", "answer", "result")]
    if program.endswith("checker-icpc"):
        arguments = [files[0], files[2], os.path.join(test, "feedback")]
        standard_input = open(files[1])
    elif program.endswith("checker-cms"):
        arguments, standard_input = [files[0], files[2], files[1]], subprocess.DEVNULL
    else:
        arguments, standard_input = files, subprocess.DEVNULL
    profile = program + ".callgrind"
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={profile}", program,
                    *arguments], stdin=standard_input, capture_output=True)
    report = subprocess.run(["callgrind_annotate", "--threshold=100", profile],
                            capture_output=True, text=True, check=True).stdout
    return [match.group(1).strip() for match in re.finditer(r"\?\?\?:(.*?) \[", report)]


def code_sections(link_map):
    """The code input sections of the map: (start, size, object) each."""
    sections, pending = [], None
    for line in open(link_map):
        whole = re.match(r"^ (\.text\S*)\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)", line)
        if whole:
            sections.append((int(whole.group(2), 16), int(whole.group(3), 16), whole.group(4)))
            pending = None
        elif re.match(r"^ \.text\S*$", line):
            pending = True
        elif pending:
            rest = re.match(r"^\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S+)", line)
            if rest:
                sections.append((int(rest.group(1), 16), int(rest.group(2), 16), rest.group(3)))
            pending = None
    return sections


def objects_run(program, link_map, names):
    """archive:member of each object that holds one of the functions NAMES."""
    symbols = {}
    for line in subprocess.run(["nm", "-C", "--defined-only", program], capture_output=True,
                               text=True, check=True).stdout.splitlines():
        parts = line.split(" ", 2)
        if len(parts) == 3 and parts[1] in "tTwWiI":
            symbols.setdefault(parts[2], int(parts[0], 16))
    sections = code_sections(link_map)
    for name in names:
        address = symbols.get(name)
        for start, size, owner in sections:
            if address is not None and start <= address < start + size:
                member = re.match(r".*?([^/(]+)\(([^)]+)\)$", owner)
                if member:
                    yield f"{member.group(1)}:{member.group(2)}"
                break


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    listed = []
    with tempfile.TemporaryDirectory() as work:
        for name in PROGRAMS:
            program, link_map = link_with_map(build, name, work)
            for entry in objects_run(program, link_map, functions_run(program, work)):
                if entry not in listed:
                    listed.append(entry)
    print("\n".join([HEADER, *listed]))


if __name__ == "__main__":
    main()
