#!/usr/bin/env python3
"""Prints the performance figures as one Markdown table.

Reads what bench/run_all.sh left in a folder: startup.tsv from
startup_memory.py and the Google Benchmark JSON files check.json, pause.json
and generator.json.
"""

import json
import os
import statistics
import sys


def benchmarks(path):
    with open(path) as f:
        return json.load(f)["benchmarks"]


def median_of(runs, name, field):
    """The median of a field over a benchmark's repetitions (not aggregates)."""
    values = [run[field] for run in runs if run.get("run_name", run["name"]) == name and run["run_type"] == "iteration"]
    if not values:
        raise KeyError(name)
    return statistics.median(values)


def main():
    folder = sys.argv[1]
    rows = []

    with open(os.path.join(folder, "startup.tsv")) as f:
        startup = {line.split("\t")[0]: [float(x) for x in line.split("\t")[1:]] for line in f if line.strip()}
    budgets = {
        "start-up to first frame (ms)": "≤ 1.5 ×",
        "resident memory Rss (MiB)": "≤ 1.5 ×",
    }
    for name, (ours, bare, ratio) in startup.items():
        rows.append((name, f"{ours:.1f}", f"bare window {bare:.1f}", f"{ratio:.2f}", budgets.get(name, "—")))

    check = benchmarks(os.path.join(folder, "check.json"))
    repaint = median_of(check, "CanvasRepaint/real_time", "real_time")
    repaint_px = median_of(check, "CanvasRepaint/real_time", "canvas_px")
    for name, label in (
        ("Check/level:8/copy:0/real_time", "check, level 8, record file (ms)"),
        ("Check/level:8/copy:1/real_time", "check, level 8, record and copy file (ms)"),
    ):
        ours = median_of(check, name, "real_time")
        processor = median_of(check, name, "cpu_time")
        px = median_of(check, name, "canvas_px")
        rows.append((label, f"{ours:.2f}", f"canvas repaint {repaint:.2f}", f"{ours / repaint:.2f}", "< 16 ms"))
        rows.append(
            (
                f"  of which processor time (ms); canvas pixels repainted",
                f"{processor:.2f}; {px / 1000:.0f} k",
                f"{repaint_px / 1000:.0f} k",
                f"{px / repaint_px:.2f}",
                "—",
            )
        )

    pause = benchmarks(os.path.join(folder, "pause.json"))[0]
    rows.append(
        (
            "mark flash: processor time during the pause",
            f"{pause['cpu_percent']:.2f} %",
            f"pause {pause['pause_s']:.2f} s wall",
            f"{pause['cpu_percent'] / 100:.4f}",
            "< 5 %",
        )
    )

    generator = benchmarks(os.path.join(folder, "generator.json"))
    for run in generator:
        if run["run_type"] != "iteration":
            continue
        name = run["name"].replace("ProblemsOfALevel/level:", "generator, level ")
        name = name.replace("WholeSet/level:", "generator, worst case: level ").replace("/problems:", ", set of ")
        rows.append((name + " (problems/s)", f"{run['items_per_second']:,.0f}", "—", "—", "—"))

    print("| figure | ours | baseline | ratio | budget |")
    print("|---|---:|---:|---:|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main()
