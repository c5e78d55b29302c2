// The summary's reading worker loaded under node, as built for the site,
// with the page's side of its messages: a test file imports it once.
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../..");
export const site = process.env.MIRUTANA_SITE_DIR ?? path.join(root, "build-web/site");
// The desktop's build (scripts/test.sh builds it first): its mirutana-summary
// writes the CSV the page's must equal.
export const desktopBuild = process.env.MIRUTANA_DESKTOP_BUILD;

// The worker's messages, as the page receives them.
export const replies = [];
let waiting = null;
globalThis.require = createRequire(import.meta.url);
globalThis.__dirname = site;
globalThis.mirutanaSummaryOptions = { wasmBinary: await readFile(path.join(site, "mirutana_summary.wasm")) };
globalThis.self = {
  postMessage(message) {
    replies.push(message);
    if (waiting && waiting.accepts(message)) {
      const { resolve } = waiting;
      waiting = null;
      resolve(message);
    }
  },
};
await import(path.join(site, "summary-worker.js"));

// Sends a request and waits for the reply of that kind.
export function ask(request, kind) {
  const reply = new Promise((resolve) => {
    waiting = { accepts: (m) => m.kind === kind || m.kind === "error", resolve };
  });
  replies.length = 0;
  self.onmessage({ data: request });
  return reply.then((m) => {
    assert.notEqual(m.kind, "error", m.message);
    return m;
  });
}
