#!/usr/bin/python3
# The summary page in WebKitGTK, printed as its own print does (to a PDF,
# through GTK's file printer), for web/tests/print.test.mjs. Run in an X
# server (xvfb-run). Opens the page, hands it a zip of records as the zip
# input takes one, chooses a class, presses 印刷・PDF, prints A4 upright and
# across, and says whether the charts on the screen are drawn after it.
#
#   webkit-print.py URL ZIP CLASS OUT_FOLDER   -> prints one line of JSON
import base64
import json
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

url, zip_path, chosen, out = sys.argv[1:5]
with open(zip_path, "rb") as f:
    zipped = base64.b64encode(f.read()).decode("ascii")

window = Gtk.OffscreenWindow()
view = WebKit2.WebView()
view.set_size_request(1366, 768)
window.add(view)
window.show_all()
loop = GLib.MainLoop()
result = {}


def evaluate(script):
    """The value of a script in the page, waited for."""
    answer = {}

    def done(v, task):
        try:
            answer["value"] = v.evaluate_javascript_finish(task).to_string()
        except GLib.Error as e:
            answer["value"] = f"error: {e.message}"
        inner.quit()

    inner = GLib.MainLoop()
    view.evaluate_javascript(script, -1, None, None, None, done)
    inner.run()
    return answer["value"]


def until(script, seconds=60):
    for _ in range(seconds * 10):
        if evaluate(script) == "true":
            return True
        pause(0.1)
    raise SystemExit(f"not reached: {script}")


def pause(seconds):
    inner = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), lambda: inner.quit() or False)
    inner.run()


def print_to(path, orientation):
    settings = Gtk.PrintSettings()
    settings.set(Gtk.PRINT_SETTINGS_OUTPUT_URI, GLib.filename_to_uri(path))
    settings.set(Gtk.PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf")
    settings.set_printer("Print to File")
    setup = Gtk.PageSetup()
    setup.set_paper_size(Gtk.PaperSize.new(Gtk.PAPER_NAME_A4))
    setup.set_orientation(orientation)
    operation = WebKit2.PrintOperation.new(view)
    operation.set_print_settings(settings)
    operation.set_page_setup(setup)
    inner = GLib.MainLoop()
    operation.connect("finished", lambda *_: inner.quit())
    operation.connect("failed", lambda _op, e: (result.setdefault("failed", e.message), inner.quit()))
    operation.print_()
    inner.run()


BROKEN_WORDS = (
    "(() => { const shown = [...document.querySelectorAll('.detail th .sort .word')].filter((w) => w.getClientRects().length > 0);"
    " return JSON.stringify(shown.length === 0 ? ['no caption kept as words']"
    " : shown.filter((w) => w.getClientRects().length > 1).map((w) => w.textContent)); })()"
)


def run():
    until("document.body !== null && document.body.classList.contains('ready')")
    evaluate("window.print = () => document.body.classList.add('printed'); true")
    evaluate(
        "(() => { const bytes = Uint8Array.from(atob('%s'), (c) => c.charCodeAt(0));"
        " const files = new DataTransfer(); files.items.add(new File([bytes], 'kiroku.zip', { type: 'application/zip' }));"
        " const input = document.querySelector('.zip-input input'); input.files = files.files;"
        " input.dispatchEvent(new Event('change', { bubbles: true })); return true; })()" % zipped
    )
    until("document.querySelector('main.summary:not([hidden]) .figures tbody tr') !== null")
    names = json.loads(
        evaluate(
            "(() => { const chosen = %s; let row = null; const names = []; let inside = false;"
            " for (const r of document.querySelectorAll('.class-list .row')) {"
            "  if (r.classList.contains('depth1')) { inside = r.querySelector('.name').textContent.startsWith(chosen); if (inside) row = r; }"
            "  else if (inside && r.classList.contains('depth2')) names.push(r.querySelector('.name').textContent); }"
            " row.click(); return JSON.stringify(names); })()" % json.dumps(chosen)
        )
    )
    result["names"] = names
    # The figures table's column captions at 1366 px: each word on one line.
    result["brokenCaptionWords"] = json.loads(evaluate(BROKEN_WORDS))
    evaluate("[...document.querySelectorAll('.toolbar button')].find((b) => b.textContent === '印刷・PDF').click(); true")
    until("document.body.classList.contains('printed')")
    drawn = (
        "[...document.querySelectorAll('.charts canvas')].every((c) => c.width > 0 &&"
        " c.getContext('2d').getImageData(0, 0, c.width, c.height).data.some((v, i) => i % 4 === 3 && v > 0))"
    )
    result["chartsBefore"] = evaluate(drawn) == "true"
    print_to(f"{out}/webkit-upright.pdf", Gtk.PageOrientation.PORTRAIT)
    # The first print's afterprint lets its report go; the second print's
    # beforeprint builds it again, after that.
    pause(1)
    print_to(f"{out}/webkit-across.pdf", Gtk.PageOrientation.LANDSCAPE)
    # The browser's print ends with afterprint; the charts are drawn again at the next frame.
    pause(1)
    result["chartsAfter"] = evaluate(drawn) == "true"


def main():
    try:
        run()
    except SystemExit as e:
        result["error"] = str(e)
    loop.quit()
    return False


view.load_uri(url)
GLib.idle_add(main)
loop.run()
print(json.dumps(result, ensure_ascii=False))
