#!/usr/bin/env python3
"""Runs the benchmarks and the first-frame comparison, and prints every figure against its target.

Usage: summary.py BUILD_DIR [REPETITIONS]. scripts/bench calls it under a virtual X display, with software
OpenGL. What the game prints goes to files in a temporary folder; only the figures reach standard output.
"""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_FRAME_RUNS = 7
UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def run_benchmarks(binary, work, name, arguments):
    out, log_path = os.path.join(work, name + ".json"), os.path.join(work, name + ".log")
    with open(log_path, "w") as log:
        done = subprocess.run([binary, f"--benchmark_out={out}", "--benchmark_out_format=json", *arguments],
                              stdout=log, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        # The log goes with the temporary folder, so its end is shown here.
        with open(log_path) as log:
            sys.exit(f"{binary} {' '.join(arguments)} failed:\n" + "".join(log.readlines()[-20:]))
    with open(out) as file:
        return file.read()


def aggregates(report, aggregate="median"):
    """One aggregate of each benchmark's repetitions (their median unless told otherwise), or its only run, by
    name."""
    found = {}
    for run in json.loads(report)["benchmarks"]:
        if run.get("aggregate_name", aggregate) != aggregate:
            continue
        name = run["run_name"].removesuffix("/manual_time")
        found[name] = dict(run, seconds=run["real_time"] * UNITS[run["time_unit"]])
    return found


def first_frame(command, work, environment):
    """Seconds from the launch to the first frame shown, and the peak resident memory then, in MB."""
    report = os.path.join(work, "first_frame.txt")
    if os.path.exists(report):
        os.remove(report)
    env = dict(os.environ, **environment, FIRST_FRAME_REPORT=report,
               FIRST_FRAME_LAUNCHED_NS=str(time.monotonic_ns()))
    subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    if not os.path.exists(report):
        sys.exit(f"{command[0]} ended before it showed a frame; run it by hand to see why.")
    with open(report) as file:
        seconds, peak, _ = file.read().split()
    return float(seconds), int(peak) / 1024


def compare_first_frames(build, work):
    probe = {"LD_PRELOAD": os.path.join(build, "benchmarks/first_frame/libfirst_frame.so")}
    bare = [os.path.join(build, "bin/bare_window")]
    data = tempfile.mkdtemp(dir=work)
    game = [os.path.join(build, "bin/quillmore"), "--data-dir", data, "--size", "540x1170"]
    runs = {"bare": [], "game": [], "bare_offscreen": []}
    # In turns, so that whatever else the machine does weighs on both alike.
    for _ in range(FIRST_FRAME_RUNS):
        runs["bare"].append(first_frame(bare, work, probe))
        runs["game"].append(first_frame(game, work, probe))
        runs["bare_offscreen"].append(first_frame(bare, work, dict(probe, SDL_VIDEODRIVER="offscreen")))
    return {key: (statistics.median(r[0] for r in values), statistics.median(r[1] for r in values))
            for key, values in runs.items()}


def row(what, target, measured, met):
    return f"| {what} | {target} | {measured} | {'met' if met else 'missed'} |"


def allocations(largest, names):
    """The most allocations a frame over those benchmarks' repetitions, on average and in the worst frame, and the
    most frames that one repetition left out for hearing from outside the game."""
    runs = [largest[name] for name in names]
    return {key: max(run[key] for run in runs)
            for key in ("allocations", "worst_allocations", "frames_heard_from_outside")}


def allocation_text(counted):
    text = f"{counted['allocations']:.3g} a frame, {counted['worst_allocations']:.0f} in the worst"
    heard = counted["frames_heard_from_outside"]
    return text + (f"; up to {heard:.0f} frames with a notification left out in a repetition" if heard else "")


def table(frames, largest, levels, windows):
    own, whole = frames["OwnWork/40"], frames["WholeFrame/40"]
    draw_calls = max(frames[f"OwnWork/{side}"]["draw_calls"] for side in (20, 40, 80))
    at_rest = allocations(largest, ["OwnWorkAtRest/40"])
    moving = allocations(largest, [f"OwnWork/{side}" for side in (20, 40, 80)])
    build = frames["BuildBoard/40"]["seconds"]
    taps = [frames[f"Tap{kind}/40/iterations:{count}"]["seconds"] for kind, count in (("Free", 200), ("Blocked", 100))]
    hint = frames["FindHint/40"]["seconds"]
    frame_growth = frames["OwnWork/80"]["ns_per_cell"] / frames["OwnWork/20"]["ns_per_cell"]
    build_growth = frames["BuildBoard/80"]["us_per_cell"] / frames["BuildBoard/20"]["us_per_cell"]
    (bare_time, bare_peak), (game_time, game_peak) = windows["bare"], windows["game"]
    offscreen_peak = windows["bare_offscreen"][1]
    bare_game, drawn = levels["EveryLevel/0/iterations:1"], levels["EveryLevel/1/iterations:1"]
    return "\n".join([
        "| figure | target | measured | |",
        "|---|---|---|---|",
        row("our work in a frame, 40 x 40, ten snakes moving", "at most 1 ms", f"{own['seconds'] * 1e3:.2f} ms",
            own["seconds"] <= 1e-3),
        row("whole frame against its vertices handed straight to the renderer", "at most 1.1 x",
            f"{whole['ratio']:.2f} x ({whole['seconds'] * 1e3:.2f} ms against {whole['direct_ms']:.2f} ms; "
            f"our work in it {whole['own_ms']:.2f} ms)", whole["ratio"] <= 1.1),
        row("draw calls on the game screen, 20, 40 and 80 wide", "at most 8", f"{draw_calls:.0f}", draw_calls <= 8),
        row("allocations in a frame with no input, board at rest, in any repetition", "none",
            allocation_text(at_rest), at_rest["worst_allocations"] == 0),
        row("allocations in a frame with no input, ten snakes moving, 20, 40 and 80 wide, in any repetition",
            "none", allocation_text(moving), moving["worst_allocations"] == 0),
        row("board built, 40 x 40", "at most 16 ms", f"{build * 1e3:.1f} ms", build <= 16e-3),
        row("tap resolved, free snake / blocked snake", "at most 0.1 ms",
            f"{taps[0] * 1e3:.3f} ms / {taps[1] * 1e3:.3f} ms", max(taps) <= 1e-4),
        row("hint found, 40 x 40", "at most 2 ms", f"{hint * 1e3:.2f} ms", hint <= 2e-3),
        row("frame cost per cell, 80 x 80 against 20 x 20", "at most 1.5 x", f"{frame_growth:.2f} x",
            frame_growth <= 1.5),
        row("build cost per cell, 80 x 80 against 20 x 20", "at most 1.5 x", f"{build_growth:.2f} x",
            build_growth <= 1.5),
        row("first frame shown, against a bare SDL window", "at most 1.5 x",
            f"{game_time / bare_time:.2f} x ({game_time:.3f} s against {bare_time:.3f} s)",
            game_time <= 1.5 * bare_time),
        row("peak memory at the first frame, over a bare SDL window", "at most 50 MB more",
            f"{game_peak - bare_peak:+.1f} MB ({game_peak:.1f} MB against {bare_peak:.1f} MB)",
            game_peak - bare_peak <= 50),
        row("peak memory over the 200 levels played twice, drawn, over a bare offscreen window", "at most 50 MB more",
            f"{drawn['MB_peak'] - offscreen_peak:+.1f} MB ({drawn['MB_peak']:.1f} MB against "
            f"{offscreen_peak:.1f} MB)", drawn["MB_peak"] - offscreen_peak <= 50),
        row("resident memory over the second time through the 200 levels, drawn", "flat (under 2 MB of growth)",
            f"{drawn['MB_growth_second_time']:+.1f} MB", drawn["MB_growth_second_time"] < 2),
        row("the same, with no frame drawn", "flat (under 2 MB of growth)",
            f"{bare_game['MB_growth_second_time']:+.1f} MB", bare_game["MB_growth_second_time"] < 2),
    ])


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    repetitions = sys.argv[2] if len(sys.argv) > 2 else "5"
    binary = os.path.join(build, "bin/benchmarks")
    with tempfile.TemporaryDirectory() as work:
        windows = compare_first_frames(build, work)
        report = run_benchmarks(binary, work, "frames", [
            "--benchmark_filter=-EveryLevel", f"--benchmark_repetitions={repetitions}",
            "--benchmark_report_aggregates_only=true"])
        frames, largest = aggregates(report), aggregates(report, "max")
        # Each in a process of its own, so that nothing that ran before is left in its memory.
        levels = {}
        for draws in (0, 1):
            levels.update(aggregates(run_benchmarks(binary, work, f"levels{draws}",
                                                    [f"--benchmark_filter=EveryLevel/{draws}"])))
        with open(os.path.join(work, "frames.json")) as file:
            context = json.load(file)["context"]
    described = subprocess.run([os.path.join(build, "bin/bare_window")], capture_output=True, text=True).stdout
    print(f"Machine: {os.cpu_count()} cores, load {context.get('load_avg')}; {described.strip()}")
    print(f"Medians of {repetitions} repetitions, and of {FIRST_FRAME_RUNS} launches of each program.\n")
    print(table(frames, largest, levels, windows))
    for draws, name in ((1, "drawn"), (0, "not drawn")):
        played = levels[f"EveryLevel/{draws}/iterations:1"]
        print(f"\nResident memory after each level the first time through, {name}:",
              ", ".join(f"{key.removeprefix('MB_after_').lstrip('0')}: {value:.1f} MB"
                        for key, value in played.items() if key.startswith("MB_after_")))


if __name__ == "__main__":
    main()
