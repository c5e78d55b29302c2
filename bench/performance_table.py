#!/usr/bin/env python3
"""Prints the performance figures as one Markdown table.

Reads what bench/run_all.sh left in a folder: startup.tsv from
startup_memory.py and the Google Benchmark JSON files check.json, pause.json
(the mark's wait and a press in another band meanwhile) and generator.json.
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
    repaint = "CanvasRepaint/real_time"
    for name, label in (
        ("Check/level:8/copy:0/real_time", "check, level 8, record file"),
        ("Check/level:8/copy:1/real_time", "check, level 8, record and copy file"),
    ):
        ours, bare = median_of(check, name, "real_time"), median_of(check, repaint, "real_time")
        rows.append((f"{label} (ms)", f"{ours:.2f}", f"canvas repaint {bare:.2f}", f"{ours / bare:.2f}", "< 16 ms"))
        ours, bare = median_of(check, name, "cpu_time"), median_of(check, repaint, "cpu_time")
        rows.append((f"{label}: processor time (ms)", f"{ours:.2f}", f"canvas repaint {bare:.2f}", f"{ours / bare:.2f}", "—"))
    name = "Check/level:8/copy:0/real_time"
    ours, bare = median_of(check, name, "canvas_px") / 1000, median_of(check, repaint, "canvas_px") / 1000
    rows.append(("canvas pixels repainted by a check (k)", f"{ours:.0f}", f"canvas repaint {bare:.0f}", f"{ours / bare:.2f}", "—"))

    marks = {run["name"].split("/")[0]: run for run in benchmarks(os.path.join(folder, "pause.json"))}
    pause = marks["MarkWait"]
    wall_ms = pause["pause_s"] * 1000
    share = pause["cpu_percent"] / 100
    rows.append(
        (
            "mark's wait: processor time while one mark shows (ms)",
            f"{share * wall_ms:.1f}",
            f"the wait, wall {wall_ms:.0f}",
            f"{share * 100:.2f} %",
            "< 5 %",
        )
    )
    press = marks["PressDuringAMark"]
    rows.append(
        (
            "a press in band 2 while band 1's mark shows, until painted (ms)",
            f"{press['real_time']:.2f}",
            "—",
            "—",
            "≤ 16 ms",
        )
    )

    large = benchmarks(os.path.join(folder, "large.json"))
    ours = median_of(large, "WholeRepaint/width:1920/height:1080/real_time", "real_time")
    bare = median_of(large, "WholeRepaint/width:1024/height:740/real_time", "real_time")
    rows.append(("the whole drill repainted at 1920 × 1080 (ms)", f"{ours:.2f}", f"at 1024 × 740 {bare:.2f}",
                 f"{ours / bare:.2f}", "≤ 16 ms"))
    ours = median_of(large, "Enlarge/real_time", "real_time")
    rows.append(("the drill laid out anew at another size, and repainted (ms)", f"{ours:.1f}", "—", "—", "—"))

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
