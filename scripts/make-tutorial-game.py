#!/usr/bin/env python3
"""Records the tutorial's game into resources/tutorial/Tutorial.twk.

Run from anywhere, after building tarnwick-engine:
    python3 scripts/make-tutorial-game.py [--engine build/tarnwick-engine] [--check]

Plays whole games through the headless engine, seed 1, 2, 3 ... of the
high-scoring game without a time limit, every move the engine's own hint
(swapping when it advises a swap, passing when it advises a pass), and keeps
the first game that leaves exactly 74 board snapshots: the empty board, one
after every card placed and one at every OK. The engine's move export writes
it, so the file has the export's layout and ends with the all-zero board.

The same engine gives the same file on every run. --check compares the result
with the file in resources/ instead of writing it, and exits 1 if they differ.
"""

import argparse
import json
import pathlib
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "resources" / "tutorial" / "Tutorial.twk"
SNAPSHOTS = 74
MAX_SEED = 5000
# A game of 52 cards that takes more turns than this is swapping round and round.
MAX_TURNS = 400

class Engine:
    def __init__(self, path):
        self.proc = subprocess.Popen([str(path)], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        reply = json.loads(self.proc.stdout.readline())
        if "error" in reply:
            raise RuntimeError(f"{line}: {reply['error']}")
        return reply

    def close(self):
        self.proc.stdin.write("quit\n")
        self.proc.stdin.close()
        self.proc.wait(timeout=10)


def play(engine, seed):
    """Plays one game by the hints; returns the final state, or None for a game
    that swaps round and round without end."""
    state = engine.ask(f"new {seed} high 0")["state"]
    swaps = 0
    for _ in range(MAX_TURNS):
        if state["game"] != "playing":
            return state
        hint = engine.ask("hint")
        move = hint.get("hint")
        if move:
            for card in move["cards"]:
                pick = f" {card['pick']}" if card.get("pick") else ""
                engine.ask(f"drop {card['slot']} {card['col']} {card['row']}{pick}")
            state = engine.ask("ok")["state"]
        elif hint.get("advice") == "swap":
            # One card at a time, from the next slot round: the card comes back
            # at the bottom of the deck, so every swap brings a card not seen yet.
            rack = state["rack"]
            slots = [(swaps + k) % 7 + 1 for k in range(7)]
            slot = next(s for s in slots if 0 <= rack[s - 1] <= 51)
            swaps += 1
            engine.ask(f"mark {slot}")
            state = engine.ask("ok")["state"]
        else:
            state = engine.ask("pass")["state"]
    return None


def record(engine_path):
    # The board history runs on through the games of one engine, so the games
    # are tried in one engine, counted by the difference, and the one chosen
    # is played again in an engine of its own before it is exported.
    scout = Engine(engine_path)
    try:
        chosen = None
        taken = 0
        for seed in range(1, MAX_SEED + 1):
            state = play(scout, seed)
            if state is None:
                taken = scout.ask("state")["state"]["history"] - 1
                continue
            snapshots = state["history"] - 1 - taken
            taken = state["history"] - 1
            if snapshots == SNAPSHOTS:
                chosen = seed
                break
    finally:
        scout.close()
    if chosen is None:
        raise RuntimeError(f"no game of seeds 1 ... {MAX_SEED} leaves {SNAPSHOTS} snapshots")

    engine = Engine(engine_path)
    try:
        state = play(engine, chosen)
        if state is None or state["history"] - 1 != SNAPSHOTS:
            raise RuntimeError(f"seed {chosen} played differently the second time")
        with tempfile.TemporaryDirectory() as tmp:
            path = pathlib.Path(tmp) / "MOVE.TWK"
            engine.ask(f"export {path}")
            return chosen, state, path.read_bytes()
    finally:
        engine.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--engine", type=pathlib.Path, default=ROOT / "build" / "tarnwick-engine")
    parser.add_argument("--check", action="store_true", help="compare with the file in resources/, write nothing")
    args = parser.parse_args()

    seed, state, text = record(args.engine)
    cards = sum(token not in ("--", "JK") for row in state["board"] for token in row.split())
    summary = f"seed {seed}: {cards} cards on the board, score {state['score']}"
    if args.check:
        same = OUT.exists() and OUT.read_bytes() == text
        print(f"{summary}; {OUT.relative_to(ROOT)} is {'up to date' if same else 'out of date'}")
        return 0 if same else 1
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(text)
    print(f"{summary}; wrote {OUT.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
