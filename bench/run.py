#!/usr/bin/env python3
"""Runs the benchmarks of the release build and prints each engine-to-baseline ratio against its goal.

    python3 bench/run.py [--build build/release] [--rounds 5] [--only physics,render,...] [--juego]

Each comparison pairs runs of the engine side and its baseline and takes the median of the paired
ratios, so that a machine that slows down for a while does not favour one side: repetitions
interleaved in random order when one program holds both, alternating runs otherwise. Set-up and teardown benchmarks print their time per item at each size: linear
growth keeps it flat. With --juego (or when the build list has a scene called Juego) a headless run
of that scene is timed as well.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# (group, title, engine (binary, benchmark), baseline (binary, benchmark), measure, goal)
#   measure "time": ratio is engine time / baseline time, goal is a ceiling
#   measure "rate": ratio is engine rate / baseline rate (frames per second), goal is a floor
COMPARISONS = [
    ("physics", "physics: 1,000 dynamic boxes on a floor, per step",
     ("physics/bench_physics", "EngineStep"), ("physics/bench_physics", "BulletStep"), "time", 1.10),
    ("physics", "physics: 10,000 rays a frame",
     ("physics/bench_physics", "EngineRays"), ("physics/bench_physics", "BulletRays"), "time", 1.05),
    ("navigation", "50 agents, per frame, the same stepping on raw Detour",
     ("navigation/bench_navigation", "AgentsModule"), ("navigation/bench_navigation", "AgentsRawDetour"), "time", 1.05),
    ("navigation", "50 agents against dtCrowd",
     ("navigation/bench_navigation", "AgentsModule"), ("navigation/bench_navigation", "AgentsDetour"), "time", 1.10),
    ("render", "drawing 1,000 lit boxes at 1280x720 (quality 5), against an instanced bare loop",
     ("render/bench_render", "BM_EngineFrame/quality:5"), ("render/bench_render", "BM_BareGlLoop/instanced:1"), "rate", 0.95),
    ("render", "drawing 1,000 lit boxes at 1280x720 (quality 5), against a bare loop with a draw per box",
     ("render/bench_render", "BM_EngineFrame/quality:5"), ("render/bench_render", "BM_BareGlLoop/instanced:0"), "rate", 0.95),
    ("scene", "a 5,000-object frame linked with every module, against the scene module alone",
     ("scene/bench_scene_all", "BM_FrameOf5000Objects"), ("scene/bench_scene", "BM_FrameOf5000Objects"), "time", 1.2),
]

LIFETIME = ("scene/bench_lifetime", ["SetUp/Bodies", "Teardown/Bodies", "SetUp/Props", "Teardown/Props",
                                      "SetUp/Routines", "Teardown/Routines", "Teardown/Roots"])
# Time per item at the largest size over that at the smallest. Linear work keeps it near 1, give or
# take what a working set twenty times larger costs in caches and in the allocator; quadratic work
# multiplies it by the growth in size (20 from 1,000 to 20,000 things, 200 for 200,000 roots).
LINEAR_GOAL = 3.0


def run(build, binary, pattern, extra=()):
    path = os.path.join(build, "bench", binary)
    if not os.path.exists(path):
        return None
    env = dict(os.environ)
    env.setdefault("SDL_VIDEODRIVER", "offscreen")
    cmd = [path, "--benchmark_filter=^(" + pattern + ")(/min_time:[0-9.]+)?(/real_time)?$",
           "--benchmark_format=json"] + list(extra)
    out = subprocess.run(cmd, capture_output=True, text=True, env=env)
    if out.returncode != 0:
        sys.stderr.write(out.stderr)
        return None
    try:
        data = json.loads(out.stdout)
    except ValueError:
        sys.stderr.write(f"{binary} {pattern}: no results\n{out.stderr}")
        return None
    return [b for b in data.get("benchmarks", []) if b.get("run_type", "iteration") == "iteration"]


def value(b, measure):
    if b.get("error_occurred"):
        sys.stderr.write(f"{b['name']}: {b.get('error_message')}\n")
        return None
    if measure == "rate":
        return b.get("fps") or 1.0 / b["real_time"]
    # Processor time: on a busy machine the wall clock also counts the time spent waiting for a core.
    return b["cpu_time"]


def base_name(b):
    name = b.get("run_name") or b["name"]
    for suffix in ("/real_time",):
        name = name.replace(suffix, "")
    return name.split("/min_time:")[0]


def compare(build, rounds, entry):
    _, title, (ebin, ename), (bbin, bname), measure, goal = entry
    ratios, eng, base = [], [], []
    if ebin == bbin:
        # One program holds both: their repetitions run interleaved in random order, and the
        # repetitions of the same index are paired.
        got = run(build, ebin, ename + "|" + bname,
                  ["--benchmark_repetitions=" + str(rounds), "--benchmark_enable_random_interleaving=true"]) or []
        by = {}
        for b in got:
            v = value(b, measure)
            if v is not None:
                by.setdefault(base_name(b), {})[b.get("repetition_index", 0)] = v
        e, bl = by.get(ename, {}), by.get(bname, {})
        for i in sorted(set(e) & set(bl)):
            eng.append(e[i])
            base.append(bl[i])
            ratios.append(e[i] / bl[i])
    else:
        # Two programs: alternate which goes first from round to round.
        for r in range(rounds):
            order = [(ebin, ename, eng), (bbin, bname, base)]
            if r % 2:
                order.reverse()
            got = {}
            for binary, name, into in order:
                result = run(build, binary, name)
                v = value(result[0], measure) if result else None
                got[binary + name] = v
                if v is not None:
                    into.append(v)
            e, b = got.get(ebin + ename), got.get(bbin + bname)
            if e is not None and b is not None:
                ratios.append(e / b)
    if not ratios:
        return title, None, None, None, measure, goal
    return title, statistics.median(eng), statistics.median(base), statistics.median(ratios), measure, goal


def lifetime(build):
    binary, names = LIFETIME
    rows = []
    for name in names:
        result = run(build, binary, name + "/[0-9]+")
        if not result:
            continue
        per = []
        for b in result:
            n = int(b["name"].replace("/real_time", "").split("/")[2].split(":")[-1])
            micro = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
            per.append((n, b["cpu_time"] * micro / n))
        per.sort()
        growth = per[-1][1] / per[0][1] if per[0][1] > 0 else float("inf")
        rows.append((name, per, growth))
    return rows


def juego(build, frames=600):
    exe = os.path.join(build, "app", "encierro")
    if not os.path.exists(exe):
        return None
    start = time.perf_counter()
    out = subprocess.run([exe, "--headless", "--scene", "Juego", "--frames", str(frames)], capture_output=True, text=True)
    elapsed = time.perf_counter() - start
    if out.returncode != 0:
        sys.stderr.write(out.stderr)
        return None
    return elapsed / frames * 1e6


def has_juego():
    try:
        with open(os.path.join(ROOT, "content", "build.json")) as f:
            return any(os.path.splitext(os.path.basename(s))[0] == "Juego" for s in json.load(f)["scenes"])
    except (OSError, ValueError, KeyError):
        return False


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"))
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--only", default="", help="comma-separated groups: physics, navigation, render, scene, lifetime")
    ap.add_argument("--juego", action="store_true", help="time a headless run of the scene Juego")
    args = ap.parse_args()
    groups = set(filter(None, args.only.split(",")))
    failed = False

    print(f"{'what':<88} {'engine':>12} {'baseline':>12} {'ratio':>7}  goal")
    for entry in COMPARISONS:
        if groups and entry[0] not in groups:
            continue
        title, e, b, ratio, measure, goal = compare(args.build, args.rounds, entry)
        if ratio is None:
            print(f"{title:<88} {'-':>12} {'-':>12} {'-':>7}  (not run)")
            failed = True
            continue
        ok = ratio <= goal if measure == "time" else ratio >= goal
        failed |= not ok
        if measure == "rate":
            es, bs, g = f"{e:.1f} fps", f"{b:.1f} fps", f">= {goal:.2f}"
        else:
            es, bs, g = f"{e:.3f}", f"{b:.3f}", f"<= {goal:.2f}"
        print(f"{title:<88} {es:>12} {bs:>12} {ratio:>7.3f}  {g} {'ok' if ok else 'MISSED'}")

    if not groups or "lifetime" in groups:
        print()
        print(f"{'set-up and teardown (microseconds per item at each size)':<60} growth  goal")
        for name, per, growth in lifetime(args.build):
            sizes = "  ".join(f"{n}: {t:.2f}" for n, t in per)
            ok = growth <= LINEAR_GOAL
            failed |= not ok
            print(f"{name:<20} {sizes:<40} {growth:5.2f}  <= {LINEAR_GOAL:.1f} {'ok' if ok else 'MISSED'}")

    if args.juego or has_juego():
        t = juego(args.build)
        print()
        print("headless frame of Juego: " + (f"{t:.0f} us" if t is not None else "not run"))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
