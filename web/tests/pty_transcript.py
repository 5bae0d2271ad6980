#!/usr/bin/env python3
"""Runs a program on a pseudo-terminal as a person types at it: each line of
the answers file is typed only once the program waits for input (blocked in
read), and everything the terminal showed is written to standard output.
The lines are typed as they are: a DEL in one is a Backspace.

Usage: pty_transcript.py ANSWERS PROGRAM [ARGS...]
"""
import os
import pty
import select
import sys
import time

READ_SYSCALL = "0"  # x86-64


def waiting_for_input(pid):
    try:
        with open(f"/proc/{pid}/syscall") as f:
            return f.read().split()[0] == READ_SYSCALL
    except (OSError, IndexError):
        return False


def main():
    argv = sys.argv[1:]
    answers = open(argv[0], "rb").read().splitlines()
    pid, master = pty.fork()
    if pid == 0:
        os.execv(argv[1], argv[1:])
    screen = bytearray()
    deadline = time.monotonic() + 60
    quiet_since = time.monotonic()
    while time.monotonic() < deadline:
        ready, _, _ = select.select([master], [], [], 0.01)
        if ready:
            try:
                data = os.read(master, 65536)
            except OSError:
                break
            if not data:
                break
            screen += data
            quiet_since = time.monotonic()
            continue
        # Typed only when the program waits and its output has settled.
        if answers and waiting_for_input(pid) and time.monotonic() - quiet_since > 0.05:
            os.write(master, answers.pop(0) + b"\r")
            quiet_since = time.monotonic()
        elif not answers and waiting_for_input(pid):
            os.write(master, b"\x04")
    _, status = os.waitpid(pid, 0)
    sys.stdout.buffer.write(bytes(screen))
    sys.exit(os.waitstatus_to_exitcode(status))


main()
