#!/usr/bin/env python3
"""Checks the includes between the folders of src/ against docs/ARCHITECTURE.md.

Each folder of src/ is one library. ARCHITECTURE.md keeps, between the
markers "<!-- folders: begin -->" and "<!-- folders: end -->", a table of
every folder and the folders it may include ("—" for none). This check
fails when a source includes a folder its row does not name, when a folder
is missing from the table (or the table names one that does not exist), and
when the declared folders form a cycle.

Usage: check_include_graph.py <src folder> <ARCHITECTURE.md>
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
ROW = re.compile(r"^\|\s*`?([a-z_]+)`?\s*\|\s*([^|]*)\|")


def declared_edges(architecture: Path) -> dict[str, set[str]]:
    text = architecture.read_text(encoding="utf-8")
    match = re.search(r"<!-- folders: begin -->(.*?)<!-- folders: end -->", text, re.DOTALL)
    if not match:
        sys.exit(f"{architecture}: no table between <!-- folders: begin --> and <!-- folders: end -->")
    edges: dict[str, set[str]] = {}
    for line in match.group(1).splitlines():
        row = ROW.match(line.strip())
        if not row or row.group(1) in ("folder",):
            continue
        targets = {t.strip(" `") for t in row.group(2).split(",")}
        edges[row.group(1)] = {t for t in targets if t and t not in ("—", "-")}
    return edges


def actual_edges(src: Path, folders: set[str]) -> dict[tuple[str, str], list[str]]:
    """(from, to) → the files that make the edge."""
    found: dict[tuple[str, str], list[str]] = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".inc") or not path.is_file():
            continue
        owner = path.relative_to(src).parts[0]
        for included in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if "/" not in included:
                continue  # beside the file, in its own folder
            target = included.split("/")[0]
            if target != owner and (src / target).is_dir():
                found.setdefault((owner, target), []).append(f"{path.relative_to(src)} → {included}")
    return found


def find_cycle(edges: dict[str, set[str]]) -> list[str] | None:
    state: dict[str, int] = {}  # 1: on the path, 2: done
    path: list[str] = []

    def visit(node: str) -> list[str] | None:
        state[node] = 1
        path.append(node)
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                cycle = visit(nxt)
                if cycle:
                    return cycle
        path.pop()
        state[node] = 2
        return None

    for node in sorted(edges):
        if node not in state:
            cycle = visit(node)
            if cycle:
                return cycle
    return None


def main() -> int:
    src, architecture = Path(sys.argv[1]), Path(sys.argv[2])
    declared = declared_edges(architecture)
    folders = {p.name for p in src.iterdir() if p.is_dir()}
    faults: list[str] = []
    for folder in sorted(folders - declared.keys()):
        faults.append(f"src/{folder} is not in the folder table of {architecture.name}")
    for folder in sorted(declared.keys() - folders):
        faults.append(f"{architecture.name} names a folder src/{folder} that does not exist")
    for folder, targets in sorted(declared.items()):
        for target in sorted(targets - declared.keys()):
            faults.append(f"{architecture.name}: {folder} may include {target}, which is no folder of the table")
    cycle = find_cycle(declared)
    if cycle:
        faults.append("the declared folders form a cycle: " + " → ".join(cycle))
    actual = actual_edges(src, folders)
    for (owner, target), where in sorted(actual.items()):
        if target not in declared.get(owner, set()):
            faults.append(f"src/{owner} includes src/{target}, not declared in {architecture.name}:\n    "
                          + "\n    ".join(where))
    # A cycle among the includes themselves is named even where the table
    # was edited to allow it.
    actual_graph: dict[str, set[str]] = {}
    for owner, target in actual:
        actual_graph.setdefault(owner, set()).add(target)
    cycle = find_cycle(actual_graph)
    if cycle:
        faults.append("the includes form a cycle: " + " → ".join(cycle))
    if faults:
        print("\n".join(faults))
        return 1
    unused = sorted((o, t) for o, ts in declared.items() for t in ts if (o, t) not in actual)
    for owner, target in unused:
        print(f"note: {owner} may include {target} but does not")
    print(f"{len(folders)} folders, {len(actual)} edges between them, no cycle")
    return 0


if __name__ == "__main__":
    sys.exit(main())
