"""report.py BUILD_FOLDER: runs the benchmarks and the real program, and prints the figures beside their limits."""

import contextlib
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPETITIONS = 5  # the fastest counts, since other work on the machine only ever slows a run
TICK_MS = 55
TICKS_PER_MARK = 40
MARKS = 11


def show(name, time_taken, figure, unit, limit=None):
    verdict = ""
    if limit is not None:
        verdict = f"at most {limit}" + ("" if figure <= limit else "  MISSED")
    print(f"  {name:<40}{time_taken:>10}{figure:>10.2f} {unit:<22}{verdict}".rstrip(), flush=True)


def duration(run):
    nanoseconds = run["nanoseconds"]
    for unit, size in (("ms", 1e6), ("us", 1e3)):
        if nanoseconds >= size:
            return f"{nanoseconds / size:.1f} {unit}"
    return f"{nanoseconds:.1f} ns"


def run_benchmarks(program):
    """The fastest run of each benchmark, by its name."""
    options = ["--benchmark_format=json", f"--benchmark_repetitions={REPETITIONS}", "--benchmark_min_time=0.1",
               "--benchmark_enable_random_interleaving"]
    output = subprocess.run([program, *options], check=True, stdout=subprocess.PIPE).stdout
    runs = [run for run in json.loads(output)["benchmarks"] if run["run_type"] == "iteration"]
    for run in runs:
        if run.get("error_occurred"):
            sys.exit(f"{run['name']}: {run['error_message']}")
        clock = "real_time" if run["name"].endswith("manual_time") else "cpu_time"
        run["nanoseconds"] = run[clock] * {"ns": 1, "ms": 1e6}[run["time_unit"]]
    runs.sort(key=lambda run: run["nanoseconds"], reverse=True)
    return {run["name"].split("/iterations")[0]: run for run in runs}


def show_page_copies(name, run, limit=None):
    show(name, duration(run), run["page_copies"], "page copies", limit)


def show_ratio(name, run, other, unit, limit=None):
    show(name, duration(run), run["nanoseconds"] / other["nanoseconds"], unit, limit)


def report_benchmarks(runs):
    print("Drawing and ticks")
    show_page_copies("three tile layers", runs["three_tile_layers"], 80)
    show_page_copies("a page of outlined text", runs["page_of_outlined_text"])
    show_page_copies("a page of walkabouts", runs["page_of_walkabouts"])
    show_page_copies("busy tick, map of 32 x 32", runs["busy_tick/32"], 600)
    show_ratio("busy tick, map of 1000 x 1000", runs["busy_tick/1000"], runs["busy_tick/32"], "x the small map", 1.2)
    show_page_copies("battle tick", runs["battle_tick"])
    show_page_copies("presenting a new picture", runs["presenting/a_new_picture"])
    show_page_copies("presenting the same picture", runs["presenting/the_same_picture"])

    print("One pass of a script's loop")
    lua, python = runs["other_loop/lua"], runs["other_loop/cpython"]
    show_ratio("arithmetic", runs["script_loop/arithmetic"], python, f"x CPython's {duration(python)}", 1)
    show_ratio("arithmetic", runs["script_loop/arithmetic"], lua, f"x Lua's {duration(lua)}")
    show_ratio("arithmetic and a command", runs["script_loop/with_a_command"], python, "x CPython's")

    print("Opening a game, up to its first frame")
    for maps in (10, 100):
        run = runs[f"opening_a_large_game/{maps}"]
        show(f"{run['megabytes']:.0f} MB with {maps} maps", duration(run), run["file_copies"], "copies of the file", 3)


@contextlib.contextmanager
def running(command, **options):
    with subprocess.Popen(command, **options) as process:
        try:
            yield process
        finally:
            process.terminate()


@contextlib.contextmanager
def virtual_screen():
    command = ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24"]
    with running(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True) as server:
        display = ":" + server.stdout.readline().strip()
        os.environ.update(DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        yield


def processor_seconds(process):
    threads = Path(f"/proc/{process.pid}/task").glob("*/schedstat")
    return sum(int(thread.read_text().split()[0]) for thread in threads) / 1e9


def peak_megabytes(process):
    return int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) * 1024 / 1e6


def await_marks(log, count):
    """The times that the busy game has written to its log, once there are that many."""
    deadline = time.monotonic() + count * TICKS_PER_MARK * TICK_MS / 1000 + 30
    while time.monotonic() < deadline:
        marks = re.findall(r"time=(-?\d+)\s", log.read_text(errors="replace")) if log.exists() else []
        if len(marks) >= count:
            return [int(mark) for mark in marks[:count]]
        time.sleep(0.05)
    sys.exit("the real program did not play the busy scene")


def report_real_program(build):
    with tempfile.TemporaryDirectory() as folder:
        game, log = Path(folder, "busy.rpg"), Path(folder, "g_debug.txt")
        subprocess.run([build / "write_busy_game", game, str(TICKS_PER_MARK)], check=True)
        with running([build / "mirabolt", game], cwd=folder) as player:
            await_marks(log, 1)
            start, used_at_start = time.monotonic(), processor_seconds(player)
            marks = await_marks(log, MARKS)
            share = (processor_seconds(player) - used_at_start) / (time.monotonic() - start)
            memory = peak_megabytes(player)

    ticks = (MARKS - 1) * TICKS_PER_MARK
    stretches = [(later - earlier) % 2**32 for earlier, later in zip(marks, marks[1:])]
    # Time that the machine keeps from the program for most of a tick is not made up; drift would be in every stretch.
    usual_tick = statistics.median(stretches) / TICKS_PER_MARK
    print(f"The real program on the busy scene, {ticks} ticks in a window")
    show("processor", "", 100 * share, "% of one core", 2)
    show("memory at its peak", "", memory, "MB", 40)
    show("tick length, mean", "", sum(stretches) / ticks, "ms")
    show(f"drift, median of {MARKS - 1} stretches", "", abs(usual_tick - TICK_MS), "ms a tick", 0.05)


def main():
    build = Path(sys.argv[1]).resolve()
    with virtual_screen():
        report_benchmarks(run_benchmarks(build / "benchmarks") | run_benchmarks(build / "window_benchmarks"))
        report_real_program(build)


if __name__ == "__main__":
    main()
