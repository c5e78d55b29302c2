#!/usr/bin/env python3
"""The Debian package, built by cpack from the build tree, unpacked into a
temporary root and started there.

Checked: the control fields (every library the binaries link is depended
on, and so are Qt's platform plugins and the Japanese fonts), the files and
links in their places, the desktop entries and the AppStream metadata by
their validators, the icons in the hicolor theme at their sizes, the
configuration file as a conffile; then the unpacked program shows its window
on a virtual X screen and reads its RECDRV.DAT through the link beside it.

    debian_package.py BUILD_DIR VERSION
"""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import TestFailure, XScreen, dies_with_test, drill_title, need_tools, note, wait_until  # noqa: E402

NEEDED_BESIDES_LIBRARIES = {"qt6-qpa-plugins", "fonts-ipafont-gothic", "fonts-ipafont-mincho"}
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def run(*args, cwd=None):
    result = subprocess.run(list(args), cwd=cwd, capture_output=True, timeout=600)
    if result.returncode != 0:
        out = (result.stdout + result.stderr).decode(errors="replace")
        raise TestFailure(f"{' '.join(args)} failed:\n{out}")
    return result.stdout.decode(errors="replace")


def depends_names(field):
    """Package names of a Depends field, alternatives included."""
    names = set()
    for part in re.split(r"[,|]", field):
        part = part.strip()
        if part:
            names.add(re.match(r"[a-z0-9.+-]+", part).group(0))
    return names


def is_elf(path):
    with open(path, "rb") as f:
        return f.read(4) == b"\x7fELF"


def library_packages(binary):
    """The Debian packages that hold the shared libraries a binary names."""
    needed = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+?)\]", run("readelf", "-d", binary))
    found = dict(re.findall(r"^\s*(\S+) => (/\S+)", run("ldd", binary), re.M))
    packages = {}
    for soname in needed:
        if soname not in found:
            raise TestFailure(f"{binary} needs {soname}, which is not installed here")
        path = found[soname]
        # With merged /usr a library is known to dpkg under /lib or /usr/lib.
        candidates = {path, os.path.realpath(path)}
        candidates |= {p[4:] if p.startswith("/usr/") else "/usr" + p for p in list(candidates)}
        for candidate in sorted(candidates):
            owner = subprocess.run(["dpkg", "-S", candidate], capture_output=True, text=True)
            if owner.returncode == 0:
                packages[soname] = owner.stdout.split(":")[0].strip()
                break
        else:
            raise TestFailure(f"no Debian package holds {path}")
    return packages


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise TestFailure(f"{path} is no PNG")
    return struct.unpack(">II", head[16:24])


def desktop_entry(path, group="Desktop Entry"):
    entry = {}
    current = None
    for line in open(path, encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("["):
            current = line.strip("[]")
        elif current == group and "=" in line and not line.startswith("#"):
            key, value = line.split("=", 1)
            entry[key] = value
    return entry


def expect(condition, message):
    if not condition:
        raise TestFailure(message)


def check_package(work, build, version):
    out = os.path.join(work, "package")
    note("cpack")
    run("cpack", "-G", "DEB", "--config", os.path.join(build, "CPackConfig.cmake"), "-B", out)
    debs = [f for f in os.listdir(out) if f.endswith(".deb")]
    expect(debs == [f"mirutana_{version}_amd64.deb"], f"cpack made {debs}")
    deb = os.path.join(out, debs[0])
    note(f"made {debs[0]} ({os.path.getsize(deb) // 1024} KiB)")

    fields = {}
    for name in ("Package", "Version", "Architecture", "Section", "Depends", "Description"):
        fields[name] = run("dpkg-deb", "-f", deb, name).strip()
    expect(fields["Package"] == "mirutana", f"Package: {fields['Package']}")
    expect(fields["Version"] == version, f"Version: {fields['Version']}")
    expect(fields["Section"] == "education", f"Section: {fields['Section']}")
    depends = depends_names(fields["Depends"])
    missing = NEEDED_BESIDES_LIBRARIES - depends
    expect(not missing, f"Depends lacks {sorted(missing)}: {fields['Depends']}")

    root = os.path.join(work, "root")
    run("dpkg", "-x", deb, root)
    control = os.path.join(work, "control")
    run("dpkg-deb", "-e", deb, control)

    def inside(path):
        return os.path.join(root, path.lstrip("/"))

    def resolve(path):
        """Follows a link inside the unpacked root."""
        full = inside(path)
        target = os.readlink(full)
        if target.startswith("/"):
            return inside(target)
        return os.path.normpath(os.path.join(os.path.dirname(full), target))

    # The program, its link in the PATH and its configuration.
    program = inside("/usr/lib/mirutana/mirutana")
    expect(os.path.isfile(program) and os.access(program, os.X_OK) and is_elf(program), "no program in /usr/lib/mirutana")
    expect(os.path.islink(inside("/usr/bin/mirutana")), "/usr/bin/mirutana is no link")
    expect(resolve("/usr/bin/mirutana") == program, "/usr/bin/mirutana does not lead to the program")
    summary = inside("/usr/bin/mirutana-summary")
    expect(os.path.isfile(summary) and is_elf(summary), "no /usr/bin/mirutana-summary")
    expect(os.path.islink(inside("/usr/lib/mirutana/RECDRV.DAT")), "RECDRV.DAT beside the program is no link")
    expect(resolve("/usr/lib/mirutana/RECDRV.DAT") == inside("/etc/mirutana/RECDRV.DAT"),
           "RECDRV.DAT beside the program does not lead to /etc/mirutana/RECDRV.DAT")  # fmt: skip
    config = open(inside("/etc/mirutana/RECDRV.DAT"), "rb").read()
    expect(config == b"A:\\\r\n", f"the installed RECDRV.DAT holds {config!r}")
    conffiles = open(os.path.join(control, "conffiles")).read().split()
    expect(conffiles == ["/etc/mirutana/RECDRV.DAT"], f"conffiles: {conffiles}")
    for conffile in conffiles:
        expect(os.path.isfile(inside(conffile)), f"the conffile {conffile} is not in the package")

    # The beep's player, loaded from beside the program at the first beep.
    sound = inside("/usr/lib/mirutana/mirutana_sound.so")
    expect(os.path.isfile(sound) and is_elf(sound), "no beep player mirutana_sound.so beside the program")

    # Every library either binary or the player links is depended on.
    for binary in (program, summary, sound):
        for soname, package in library_packages(binary).items():
            expect(package in depends, f"{os.path.basename(binary)} links {soname} of {package}, not in Depends")

    # Desktop entries, icons and AppStream metadata.
    applications = inside("/usr/share/applications")
    entries = sorted(os.listdir(applications))
    expect(entries == ["mirutana-summary.desktop", "mirutana.desktop"], f"desktop entries: {entries}")
    run("desktop-file-validate", *[os.path.join(applications, e) for e in entries])
    drill = desktop_entry(os.path.join(applications, "mirutana.desktop"))
    expect(drill.get("Name") == "ミルタナ", f"desktop entry Name={drill.get('Name')}")
    expect("Education" in drill.get("Categories", "").split(";"), "the desktop entry is not in Education")
    expect(drill.get("Exec") == "mirutana", f"desktop entry Exec={drill.get('Exec')}")
    full_screen = desktop_entry(os.path.join(applications, "mirutana.desktop"), "Desktop Action fullscreen")
    expect(full_screen.get("Name") == "全画面で起動" and full_screen.get("Exec") == "mirutana --fullscreen",
           f"full screen action: {full_screen}")
    for entry in entries:
        icon = desktop_entry(os.path.join(applications, entry)).get("Icon")
        expect(icon == "mirutana", f"{entry} names the icon {icon}")
    hicolor = inside("/usr/share/icons/hicolor")
    for size in ICON_SIZES:
        png = os.path.join(hicolor, f"{size}x{size}", "apps", "mirutana.png")
        expect(os.path.isfile(png), f"no {size}x{size} icon")
        expect(png_size(png) == (size, size), f"the {size}x{size} icon is {png_size(png)}")
    svg = os.path.join(hicolor, "scalable", "apps", "mirutana.svg")
    expect(os.path.isfile(svg) and b"<svg" in open(svg, "rb").read(), "no scalable icon")
    metainfo = inside("/usr/share/metainfo/io.github.mirutana.mirutana.metainfo.xml")
    expect(os.path.isfile(metainfo), "no AppStream metadata")
    run("appstreamcli", "validate", "--no-net", metainfo)
    launchable = re.search(r'<launchable type="desktop-id">(.+?)</launchable>', open(metainfo).read())
    expect(launchable and launchable.group(1) in entries, "the AppStream metadata launches no installed entry")
    note("package contents checked")
    return root, inside


def start_unpacked(work, root, inside):
    """Starts the unpacked program, whose RECDRV.DAT is made to name drive B:
    the record of a sign-in must land in drive B's folder under the home
    folder's data folder."""
    with open(inside("/etc/mirutana/RECDRV.DAT"), "wb") as f:
        f.write(b"B:\\\r\n")
    home = os.path.join(work, "home")
    drive_b = os.path.join(home, ".local", "share", "mirutana", "mirutana", "drives", "B")
    os.makedirs(drive_b)
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)

    screen = XScreen(work)
    env = dict(screen.env, HOME=home, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8")
    for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "QT_QPA_PLATFORM", "LD_LIBRARY_PATH"):
        env.pop(name, None)
    log = open(os.path.join(work, "program.log"), "wb")
    proc = None
    try:
        proc = subprocess.Popen(
            [inside("/usr/bin/mirutana")], cwd=work, env=env, stdout=log, stderr=log, preexec_fn=dies_with_test
        )
        window = screen.wait_window(drill_title(), timeout=30)
        x, y = screen.client_origin(window)
        # Band 1: a name and スタート (the name box and the start button).
        screen.click(x + 8 + 8 + 300, y + 2 + 48 + 138)
        screen.type_text("test")
        screen.click(x + 8 + 8 + 658, y + 2 + 48 + 134)
        found = wait_until(
            "the record file in drive B",
            lambda: [f for f in os.listdir(drive_b) if re.fullmatch(r"test_\d{4}_\d{4}\.REC", f)],
        )
        data = open(os.path.join(drive_b, found[0]), "rb").read()
        expect(data == "ミルタナ 'test'\r\n".encode("cp932"), f"the record file holds {data!r}")
        expect(os.path.isdir(os.path.join(home, ".local", "share", "mirutana", "mirutana", "drives", "A")),
               "no folder for drive A: in ~/.local/share/mirutana/mirutana/drives")  # fmt: skip
        note("the unpacked program shows its window and writes to drive B")
    finally:
        if proc is not None and proc.poll() is None:
            proc.terminate()
            try:
                proc.wait(10)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
        log.close()
        screen.close()


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    build, version = os.path.abspath(sys.argv[1]), sys.argv[2]
    need_tools("cpack", "dpkg", "dpkg-deb", "dpkg-shlibdeps", "readelf", "ldd", "desktop-file-validate",
               "appstreamcli", "Xvfb", "xdotool", "xwininfo")  # fmt: skip
    work = tempfile.mkdtemp(prefix="mirutana-deb-")
    began = time.monotonic()
    try:
        root, inside = check_package(work, build, version)
        start_unpacked(work, root, inside)
    except (TestFailure, OSError, subprocess.SubprocessError) as failure:
        print(f"FAILED: {failure}\n(kept {work})", file=sys.stderr)
        return 1
    print(f"passed in {time.monotonic() - began:.1f} s")
    shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
