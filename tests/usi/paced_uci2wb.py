#!/usr/bin/env python3
"""uci2wb with a pause after each move XBoard sends it.

uci2wb 4.1 hands XBoard's commands from its reading thread to its engine thread through a queue
the two threads share without a lock. A command that follows a move within a moment can be lost,
and the engine thread then runs the command before it a second time: at a game's start, where
XBoard sends the first move, "black" and "go" together, the move enters the game twice and the
engine is given "position ... moves 2e3d 2e3d". A short pause after each move lets the engine
thread take it alone. Usage: paced_uci2wb.py UCI2WB-ARGUMENTS..."""
import subprocess
import sys
import time

PAUSE_AFTER_MOVE = 0.05  # seconds; the engine thread takes a queued move in well under one

adapter = subprocess.Popen(["/usr/games/uci2wb", *sys.argv[1:]], stdin=subprocess.PIPE, text=True,
                           bufsize=1)
for line in sys.stdin:
    adapter.stdin.write(line)
    adapter.stdin.flush()
    if line.startswith("usermove"):
        time.sleep(PAUSE_AFTER_MOVE)
    if line.startswith("quit"):
        break
adapter.stdin.close()
sys.exit(adapter.wait())
