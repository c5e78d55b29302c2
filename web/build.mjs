// Builds the static site: the page's script bundled by esbuild, the drill's
// WebAssembly beside it, the artwork, the manifest, and a service worker
// that keeps the drill's files for starts without a network.
import { build } from "esbuild";
import { createHash } from "node:crypto";
import { copyFile, mkdir, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const web = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(web, "..");
const wasmDir = process.env.MIRUTANA_WASM_DIR ?? path.join(root, "build-web/wasm/src/web");
const summaryWasmDir = process.env.MIRUTANA_SUMMARY_WASM_DIR ?? path.join(root, "build-web/wasm/src/summaryweb");
const site = process.env.MIRUTANA_SITE_DIR ?? path.join(root, "build-web/site");

await rm(site, { recursive: true, force: true });
await mkdir(path.join(site, "artwork"), { recursive: true });

await build({
  entryPoints: [path.join(web, "src/main.ts")],
  outdir: site,
  entryNames: "[name]",
  chunkNames: "[name]-[hash]",
  splitting: true,
  bundle: true,
  format: "esm",
  target: "es2022",
  minify: true,
  external: ["./mirutana_drill.mjs"],
  legalComments: "none",
});
// A script of its own, bundled and minified as the drill's.
const bundle = (entry, out, external = [], define = {}) =>
  build({
    entryPoints: [path.join(web, entry)],
    outfile: path.join(site, out),
    bundle: true,
    format: "esm",
    target: "es2022",
    minify: true,
    external,
    define,
    legalComments: "none",
  });
// A module of the page bundled and loaded here, under node, for the build to run.
async function runHere(entry) {
  const bundled = await build({ entryPoints: [path.join(web, entry)], bundle: true, format: "esm", platform: "neutral", write: false });
  return import(`data:text/javascript;base64,${Buffer.from(bundled.outputFiles[0].text).toString("base64")}`);
}
// The summary's reading worker (a module worker: new Worker("summary-worker.js",
// { type: "module" })) and the summary's WebAssembly beside it.
await bundle("src/summary/ReadingWorker.ts", "summary-worker.js", ["./mirutana_summary.mjs"]);
for (const f of ["mirutana_summary.mjs", "mirutana_summary.wasm"])
  await copyFile(path.join(summaryWasmDir, f), path.join(site, f));
// The worker that keeps the records through synchronous access handles
// where the browser's file handles have no writable stream: a classic
// worker, which every engine with such handles starts.
await build({
  entryPoints: [path.join(web, "src/stores/StoreWorker.ts")],
  outfile: path.join(site, "store-worker.js"),
  bundle: true,
  format: "iife",
  target: "es2020",
  minify: true,
  legalComments: "none",
});
// The teacher's summary: its own page, with the chart library only there.
// The captions it shows as the desktop's window does are the C++'s: read
// here from the summary's WebAssembly (run under node) through the worker's
// typed core, and written into the page's script (SharedCaptions.ts).
globalThis.require = createRequire(import.meta.url); // what emscripten's module asks of node
globalThis.__dirname = summaryWasmDir;
const { SummaryCore } = await runHere("src/summary/reading/SummaryCore.ts");
const { default: createSummary } = await import(pathToFileURL(path.join(summaryWasmDir, "mirutana_summary.mjs")).href);
const summaryCore = new SummaryCore(await createSummary({ wasmBinary: await readFile(path.join(summaryWasmDir, "mirutana_summary.wasm")) }));
await bundle("src/summary/SummaryPage.ts", "summary.js", [], { MIRUTANA_SUMMARY_CAPTIONS: JSON.stringify(summaryCore.captions()) });
for (const f of ["summary.html", "summary.css"]) await copyFile(path.join(web, f), path.join(site, f));
await copyFile(path.join(web, "sw.js"), path.join(site, "sw.js.in"));
for (const f of ["mirutana_drill.mjs", "mirutana_drill.wasm"]) await copyFile(path.join(wasmDir, f), path.join(site, f));

// The canvas and the bands' sign-in panels are written into the page and
// its stylesheet here, from the layout table of the drill just built (run
// under node), so that the name boxes take typing as soon as the page is read.
globalThis.__dirname = wasmDir;
const { default: createDrill } = await import(pathToFileURL(path.join(wasmDir, "mirutana_drill.mjs")).href);
// The drill's typed calls and the writer of the static area, run here.
const { DrillCore } = await runHere("src/DrillCore.ts");
const { staticArea } = await runHere("src/StaticArea.ts");
const drill = new DrillCore(await createDrill({ page: {}, wasmBinary: await readFile(path.join(wasmDir, "mirutana_drill.wasm")) }));
const layout = drill.layout();
const area = staticArea(layout, drill.numbers.firstSetSize);
// The stylesheet goes into the page, so the page's script waits for no
// second file; the security policy names it by its hash, as it allows no
// other style in the page.
const style = (await readFile(path.join(web, "style.css"), "utf8")) + area.css;
const styleHash = createHash("sha256").update(style).digest("base64");
const page = await readFile(path.join(web, "index.html"), "utf8");
for (const place of ["<!-- the drawing area -->", '<link rel="stylesheet" href="style.css">', "style-src 'self';", "<title></title>"])
  if (!page.includes(place)) throw new Error(`index.html has no ${place}`);
await writeFile(
  path.join(site, "index.html"),
  page
    .replace("<!-- the drawing area -->", area.html)
    .replace('<link rel="stylesheet" href="style.css">', `<style>${style}</style>`)
    .replace("style-src 'self';", `style-src 'self' 'sha256-${styleHash}';`)
    .replace("<title></title>", `<title>${layout.windowTitle.replace(/[<&]/g, "")}</title>`),
);
for (const f of await readdir(path.join(root, "assets")))
  if (f.endsWith(".svg") && !f.startsWith("icon")) await copyFile(path.join(root, "assets", f), path.join(site, "artwork", f));
await copyFile(path.join(root, "assets/icon.svg"), path.join(site, "icon.svg"));
await copyFile(path.join(root, "assets/beep.wav"), path.join(site, "beep.wav"));
for (const size of [192, 512]) {
  const png = path.join(root, `build-web/icon-${size}.png`);
  await copyFile(png, path.join(site, `icon-${size}.png`)).catch(() => undefined);
}

const manifest = {
  name: "ミルタナ(新指導要領５年生)",
  short_name: "ミルタナ",
  lang: "ja",
  start_url: "./",
  scope: "./",
  display: "fullscreen",
  orientation: "any",
  background_color: "#c0ffc0",
  theme_color: "#c0ffc0",
  icons: [
    { src: "icon.svg", sizes: "any", type: "image/svg+xml" },
    { src: "icon-192.png", sizes: "192x192", type: "image/png" },
    { src: "icon-512.png", sizes: "512x512", type: "image/png" },
  ],
};
await writeFile(path.join(site, "manifest.webmanifest"), JSON.stringify(manifest, null, 2));

// The service worker lists the drill's files, which every device keeps,
// and the summary's, which only a device that opens the summary keeps (its
// page first); its cache name follows their contents, so a new build
// brings its files beside the old ones, which go once no old page is open.
const files = [];
const walk = async (dir) => {
  for (const entry of await readdir(dir, { withFileTypes: true })) {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) await walk(full);
    else if (!entry.name.startsWith("sw.js")) files.push(path.relative(site, full).split(path.sep).join("/"));
  }
};
await walk(site);
files.sort();
const summaryFiles = ["summary.html", "summary.css", "summary.js", "summary-worker.js", "mirutana_summary.mjs", "mirutana_summary.wasm"];
for (const f of summaryFiles) if (!files.includes(f)) throw new Error(`the site has no ${f}`);
const drillFiles = ["./", ...files.filter((f) => !summaryFiles.includes(f))];
const hash = createHash("sha256");
for (const f of files) hash.update(f).update(await readFile(path.join(site, f)));
const worker = (await readFile(path.join(site, "sw.js.in"), "utf8"))
  .replace("__DRILL_FILES__", JSON.stringify(drillFiles))
  .replace("__SUMMARY_FILES__", JSON.stringify(summaryFiles))
  .replace("__VERSION__", hash.digest("hex").slice(0, 16));
await writeFile(path.join(site, "sw.js"), worker);
await rm(path.join(site, "sw.js.in"));
console.log(`site: ${site} (${files.length + 1} files)`);
