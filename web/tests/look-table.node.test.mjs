// The layout data the page receives, held to the C++ look table (src/look)
// it comes from: the site's drill (mirutana_drill.mjs) hands over what the
// desktop's build of the table writes (tools/look_table), key for key and
// value for value, and the page's types (web/src/Layout.ts) describe every
// key and value of it and no other, as tsc reads them.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtemp, readFile, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const web = path.resolve(here, "..");
const site = process.env.MIRUTANA_SITE_DIR ?? path.join(web, "../build-web/site");
const desktopBuild = process.env.MIRUTANA_DESKTOP_BUILD;

// As the page and the site's build ask for it.
async function receivedLayout() {
  globalThis.require = createRequire(import.meta.url);
  globalThis.__dirname = site;
  const { default: createDrill } = await import(pathToFileURL(path.join(site, "mirutana_drill.mjs")).href);
  const drill = await createDrill({ page: {}, wasmBinary: await readFile(path.join(site, "mirutana_drill.wasm")) });
  return drill.UTF8ToString(drill._drill_layout());
}
const received = await receivedLayout();

test("the page receives the C++ table's layout data, and its types are the table's", async (t) => {
  if (!desktopBuild) return t.skip("MIRUTANA_DESKTOP_BUILD is not set: no desktop build of the table to compare with");
  const table = (what) => execFileSync(path.join(desktopBuild, "src/look/look_table"), [what], { encoding: "utf8" });
  assert.deepEqual(JSON.parse(received), JSON.parse(table("json")));
  assert.equal(await readFile(path.join(web, "src/generated/LookTypes.ts"), "utf8"), table("types"));
});

test("the page's types take every key and value of the layout data, and refuse any other", async () => {
  const data = JSON.parse(received);
  const { faces, ...withoutFaces } = data;
  assert.ok(faces.length > 0);
  // A fault's literal on one line, where @ts-expect-error looks for it;
  // the data's over many, so that tsc names the key it refuses.
  const literal = (value) => JSON.stringify(value);
  const dir = await mkdtemp(path.join(os.tmpdir(), "look-types-"));
  try {
    const layoutTs = path.relative(dir, path.join(web, "src/Layout")).split(path.sep).join("/");
    await writeFile(
      path.join(dir, "check.ts"),
      `import type { Layout } from "${layoutTs}";\n` +
        `export const received: Layout = ${JSON.stringify(data, null, 1)};\n` +
        `// @ts-expect-error a key the table does not have\n` +
        `export const more: Layout = ${literal({ notInTheTable: 1, ...data })};\n` +
        `// @ts-expect-error a key of the table missing\n` +
        `export const less: Layout = ${literal(withoutFaces)};\n` +
        `// @ts-expect-error a value of another kind\n` +
        `export const other: Layout = ${literal({ ...data, windowTitle: 1 })};\n`,
    );
    const tsc = spawnSync(
      path.join(web, "node_modules/.bin/tsc"),
      ["--noEmit", "--strict", "--skipLibCheck", "--target", "ES2022", "--module", "ESNext", "--moduleResolution", "Bundler", "--lib", "ES2022,DOM", "check.ts"],
      { cwd: dir, encoding: "utf8" },
    );
    assert.equal(tsc.status, 0, tsc.stdout + tsc.stderr);
  } finally {
    await rm(dir, { recursive: true, force: true });
  }
});
