// The drill's WebAssembly as built, loaded under node, and the page's typed
// calls into it (src/DrillCore.ts, bundled here as the site bundles it).
import { build } from "esbuild";
import { createRequire } from "node:module";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../..");
export const wasmModule = process.env.MIRUTANA_WASM_MODULE ?? path.join(root, "build-web/wasm/src/web/mirutana_drill.mjs");

// The emscripten module itself, with `page` as the page's side of the binding.
export async function drillModule(page = {}) {
  // Emscripten's module for node of this version looks for CommonJS's names.
  globalThis.require = createRequire(import.meta.url);
  globalThis.__dirname = path.dirname(wasmModule);
  const { default: createDrill } = await import(wasmModule);
  return createDrill({ page, wasmBinary: await readFile(wasmModule.replace(/\.mjs$/, ".wasm")) });
}

// The page's DrillCore around the module.
export async function drillCore(page = {}) {
  const bundled = await build({ entryPoints: [path.join(here, "../src/DrillCore.ts")], bundle: true, format: "esm", platform: "neutral", write: false });
  const { DrillCore } = await import(`data:text/javascript;base64,${Buffer.from(bundled.outputFiles[0].text).toString("base64")}`);
  return new DrillCore(await drillModule(page));
}
