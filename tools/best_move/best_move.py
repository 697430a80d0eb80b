#!/usr/bin/env python3
"""Positions with one clearly best move, and how often each engine finds it in a given time.

    best_move.py select OUT GAME.usi... [--nodes-velmora N] [--nodes-fairy N] [--margin CP]
    best_move.py run SUITE [--movetime MS]

select analyses positions of played games (the USI lines velmora-match --kif-dir writes, every
--every plies from --from-ply on) with both engines, best two lines each at a fixed node count,
and keeps those where both engines name the same best move and both see the second best at least
--margin centipawns worse. A fixed node count makes the suite the same on every run and load.
run gives each engine the same movetime on each position, the two engines at once on one core
each, as a match does, and counts the positions where it plays the suite's move.
"""

import argparse
import subprocess
import sys
import threading

MATE = 100000  # a mate in n scores MATE - n for the side that mates


class Engine:
    """A USI engine on pipes."""

    def __init__(self, command, options):
        self.name = command.split('/')[-1]
        self.process = subprocess.Popen(command, shell=True, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        self.send('usi')
        offered = self.read_until('usiok')
        for line in offered:
            for variant in ('USI_Variant', 'UCI_Variant'):
                if f'name {variant} ' in line:
                    self.send(f'setoption name {variant} value minishogi')
        for name, value in options:
            self.send(f'setoption name {name} value {value}')
        self.send('isready')
        self.read_until('readyok')

    def send(self, line):
        self.process.stdin.write(line + '\n')

    def read_until(self, first_word):
        lines = []
        while True:
            line = self.process.stdout.readline()
            if not line:
                sys.exit(f'{self.name} ended unexpectedly')
            lines.append(line.strip())
            if line.split()[:1] == [first_word]:
                return lines

    def think(self, position, go):
        """The info lines and the best move of one search."""
        self.send('usinewgame')
        self.send(position)
        self.send(go)
        lines = self.read_until('bestmove')
        return lines[:-1], lines[-1].split()[1]

    def quit(self):
        self.send('quit')
        self.process.wait()


def score_of(words):
    """The score of an info line's words, mates as MATE less their length."""
    kind, value = words[words.index('score') + 1:words.index('score') + 3]
    n = int(value)
    if kind == 'mate':
        return MATE - abs(n) if n > 0 or value == '+0' else -(MATE - abs(n))
    return n


def best_two(infos):
    """The first move and score of lines 1 and 2 at the deepest depth both were reported."""
    lines = {}
    for info in infos:
        words = info.split()
        if 'pv' not in words or 'score' not in words or 'lowerbound' in words \
                or 'upperbound' in words:
            continue
        k = int(words[words.index('multipv') + 1]) if 'multipv' in words else 1
        lines[k] = (words[words.index('pv') + 1], score_of(words))
    return lines.get(1), lines.get(2)


def velmora(args, extra=()):
    return Engine(args.velmora, [('MoveOverhead', 0), *extra])


def fairy(args, extra=()):
    return Engine(args.fairy, [('Threads', 1), *extra])


def both(jobs):
    """Runs the two engines' jobs at once, one thread each."""
    results = [None, None]

    def run(i):
        results[i] = jobs[i]()
    threads = [threading.Thread(target=run, args=(i,)) for i in range(2)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    return results


def candidates(paths, start, every):
    for path in paths:
        with open(path) as f:
            words = f.read().split()
        base, moves = words[:words.index('moves')], words[words.index('moves') + 1:]
        for ply in range(start, len(moves), every):
            yield ' '.join(base + ['moves'] + moves[:ply])


def select(args):
    engines = [velmora(args, [('MultiPV', 2)]), fairy(args, [('MultiPV', 2)])]
    nodes = [args.nodes_velmora, args.nodes_fairy]
    kept = 0
    with open(args.out, 'w') as out:
        for position in candidates(args.games, args.from_ply, args.every):
            answers = both([lambda i=i: engines[i].think(position, f'go nodes {nodes[i]}')
                            for i in range(2)])
            lines = [best_two(infos) for infos, _ in answers]
            if any(first is None or second is None for first, second in lines):
                continue
            (v1, v2), (f1, f2) = lines
            if v1[0] != f1[0] or v1[1] - v2[1] < args.margin or f1[1] - f2[1] < args.margin:
                continue
            kept += 1
            out.write(f'{position} bm {v1[0]}\n')
            out.flush()
            print(f'{kept}: {v1[0]} (velmora {v1[1]} vs {v2[1]}, fairy {f1[1]} vs {f2[1]})')
    for e in engines:
        e.quit()


def run(args):
    with open(args.suite) as f:
        suite = [line.rsplit(' bm ', 1) for line in f if line.strip()]
    engines = [velmora(args), fairy(args)]
    found = [0, 0]
    for number, (position, move) in enumerate(suite, 1):
        answers = both([lambda i=i: engines[i].think(position, f'go movetime {args.movetime}')
                        for i in range(2)])
        marks = []
        for i, (_, played) in enumerate(answers):
            found[i] += played == move.strip()
            marks.append(f'{engines[i].name} {played}')
        print(f'{number}: {move.strip()}: ' + ', '.join(marks))
    for i, e in enumerate(engines):
        print(f'{e.name}: {found[i]} of {len(suite)} at {args.movetime} ms')
        e.quit()


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--velmora', default='build/usi/velmora-usi')
    parser.add_argument('--fairy', default='/usr/games/fairy-stockfish')
    commands = parser.add_subparsers(dest='command', required=True)
    s = commands.add_parser('select')
    s.add_argument('out')
    s.add_argument('games', nargs='+')
    s.add_argument('--nodes-velmora', type=int, default=4000000)
    s.add_argument('--nodes-fairy', type=int, default=1200000)
    s.add_argument('--margin', type=int, default=200)
    s.add_argument('--from-ply', type=int, default=6)
    s.add_argument('--every', type=int, default=7)
    r = commands.add_parser('run')
    r.add_argument('suite')
    r.add_argument('--movetime', type=int, default=1000)
    args = parser.parse_args()
    select(args) if args.command == 'select' else run(args)


if __name__ == '__main__':
    main()
