// The captions the summary page shares with the desktop's window come from
// its C++: the built core's summary_captions answers every caption that
// SummaryCaptions in SummaryExports.d.ts declares (which tsc holds the page
// to), each a text, and no other; and the site's page script holds them.
import { test } from "node:test";
import assert from "node:assert/strict";
import { createRequire } from "node:module";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const site = process.env.MIRUTANA_SITE_DIR ?? path.join(root, "build-web/site");

// The declared shape: each key with "text", "texts" or the shape of its group.
async function declaredShape() {
  const source = await readFile(path.join(root, "src/summaryweb/SummaryExports.d.ts"), "utf8");
  const block = /interface SummaryCaptions \{([\s\S]*?)\n\}/.exec(source)[1].replace(/\/\/.*$/gm, "");
  const shape = {};
  for (const [, key, group, type] of block.matchAll(/(\w+):\s*(?:\{([^}]*)\}|(string\[\]|string));/g)) {
    if (group === undefined) shape[key] = type === "string" ? "text" : "texts";
    else shape[key] = Object.fromEntries([...group.matchAll(/(\w+):\s*string/g)].map(([, k]) => [k, "text"]));
  }
  return shape;
}

function shapeOf(value) {
  if (typeof value === "string") return value === "" ? "empty" : "text";
  if (Array.isArray(value)) return value.length > 0 && value.every((v) => typeof v === "string" && v !== "") ? "texts" : "other";
  return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, shapeOf(v)]));
}

async function coreCaptions() {
  globalThis.require = createRequire(import.meta.url);
  globalThis.__dirname = site;
  const { default: createSummary } = await import(pathToFileURL(path.join(site, "mirutana_summary.mjs")).href);
  const core = await createSummary({ wasmBinary: await readFile(path.join(site, "mirutana_summary.wasm")) });
  return JSON.parse(core.UTF8ToString(core.ccall("summary_captions", "number", [], [])));
}

test("the core's captions are those SummaryCaptions declares, each a text, and the page's script has them", async () => {
  const declared = await declaredShape();
  assert.ok(Object.keys(declared).length > 5, "no captions found: the pattern no longer fits the declaration");
  const captions = await coreCaptions();
  assert.deepEqual(shapeOf(captions), declared);
  assert.equal(captions.tabs.struggles, "つまずきの多いレベル");
  assert.equal(captions.levelChart.tip, "レベル%1 ・ %2：%3問");
  // esbuild writes the page's script in ASCII: a caption stands there escaped.
  const script = await readFile(path.join(site, "summary.js"), "utf8");
  const escaped = (text) => [...text].map((c) => (c.charCodeAt(0) < 128 ? c : `\\u${c.charCodeAt(0).toString(16).toUpperCase().padStart(4, "0")}`)).join("");
  assert.ok(script.includes(escaped(captions.classTree.names)), "summary.js holds the core's captions");
});
