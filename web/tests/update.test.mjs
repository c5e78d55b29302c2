// The site as a device keeps it: what a pupil's device downloads, the
// server's validators, and a new version that comes while a lesson is open.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { cp, mkdtemp, readdir, readFile, rename, rm, symlink, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { unzipSync } from "fflate";
import { serve } from "../serve.mjs";
import { site } from "./served-site.mjs";

let folder;
let server;
let base;
let browser;

// Another build of the same site: its lazily loaded chunks under other
// names, its service worker another version, its page marked.
async function anotherBuild(from, to, version) {
  await cp(from, to, { recursive: true });
  const renamed = [];
  for (const f of await readdir(to)) {
    const m = /^(.+)-([A-Z0-9]{8})\.js$/.exec(f);
    if (!m) continue;
    const now = `${m[1]}-NEXT${m[2].slice(4)}.js`;
    await rename(path.join(to, f), path.join(to, now));
    renamed.push([f, now]);
  }
  assert.ok(renamed.length > 0, "the site has a lazily loaded chunk");
  for (const f of await readdir(to)) {
    if (!/\.(m?js)$/.test(f)) continue;
    let text = await readFile(path.join(to, f), "utf8");
    for (const [old, now] of renamed) text = text.replaceAll(old, now);
    if (f === "sw.js") text = text.replace(/"mirutana-[0-9a-f]+"/, `"mirutana-${version}"`);
    await writeFile(path.join(to, f), text);
  }
  const page = await readFile(path.join(to, "index.html"), "utf8");
  await writeFile(path.join(to, "index.html"), page.replace("<head>", `<head>\n<meta name="mirutana-build" content="${version}">`));
  return renamed;
}

// The server's site from now on.
async function serveFrom(name) {
  await rm(path.join(folder, "current"), { force: true });
  await symlink(path.join(folder, name), path.join(folder, "current"));
}

before(async () => {
  folder = await mkdtemp(path.join(tmpdir(), "mirutana-update-"));
  await cp(site, path.join(folder, "first"), { recursive: true });
  await symlink(path.join(folder, "first"), path.join(folder, "current"));
  server = await serve(path.join(folder, "current"));
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", args: ["--no-sandbox"] });
});
after(async () => {
  await browser?.close();
  server?.close();
  if (folder) await rm(folder, { recursive: true, force: true });
});

async function openDrill(context) {
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (e) => problems.push(e.message));
  await page.goto(base);
  await page.waitForSelector("body.ready");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return { page, problems };
}

const cachedFiles = (page) =>
  page.evaluate(async () => {
    const found = {};
    for (const key of await caches.keys()) found[key] = (await (await caches.open(key)).keys()).map((r) => new URL(r.url).pathname);
    return found;
  });

describe("the site on a device", () => {
  test("the server sends validators and answers a request for a file the browser has with 304", async () => {
    for (const file of ["", "main.js", "mirutana_drill.wasm", "artwork/girl.svg"]) {
      const first = await fetch(base + file, { headers: { "Accept-Encoding": "gzip" } });
      assert.equal(first.status, 200, file);
      const etag = first.headers.get("etag");
      const modified = first.headers.get("last-modified");
      assert.ok(etag && modified, `${file}: ${etag} ${modified}`);
      for (const [name, value, status] of [
        ["If-None-Match", etag, 304],
        ["If-None-Match", '"another"', 200],
        ["If-Modified-Since", modified, 304],
        ["If-Modified-Since", new Date(Date.parse(modified) - 60_000).toUTCString(), 200],
      ]) {
        const again = await fetch(base + file, { headers: { "Accept-Encoding": "gzip", [name]: value } });
        assert.equal(again.status, status, `${file} with ${name}: ${value}`);
      }
    }
  });

  test("a pupil's device keeps the drill alone; the summary's files only once it is opened there", async () => {
    const context = await browser.newContext({ serviceWorkers: "allow" });
    const { page, problems } = await openDrill(context);
    const kept = Object.values(await cachedFiles(page)).flat();
    assert.ok(kept.includes("/mirutana_drill.wasm") && kept.includes("/main.js"), kept.join(" "));
    assert.deepEqual(kept.filter((f) => f.includes("summary")), []);
    await page.goto(base + "summary.html");
    await page.waitForSelector("body.ready");
    await page.waitForFunction(async () => {
      const names = [];
      for (const key of await caches.keys()) names.push(...(await (await caches.open(key)).keys()).map((r) => r.url));
      return names.some((n) => n.endsWith("/mirutana_summary.wasm"));
    });
    // And the summary starts without a network from then on.
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector("body.ready");
    assert.deepEqual(problems, []);
    await context.close();
  });

  test("a new version while the drill is open: the open page's export still loads its code, and the next start is the new version", async () => {
    const context = await browser.newContext({ serviceWorkers: "allow", acceptDownloads: true });
    const { page, problems } = await openDrill(context);
    const renamed = await anotherBuild(path.join(folder, "first"), path.join(folder, "next"), "0000000000000002");
    await serveFrom("next");
    // The old chunk is gone from the server.
    assert.equal((await fetch(base + renamed[0][0])).status, 404);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForFunction(async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting));

    // The lesson goes on: the record viewer's zip, its code loaded only now.
    await page.locator("#record-viewer-button").click();
    const [download] = await Promise.all([page.waitForEvent("download"), page.locator(".viewer-zip").click()]);
    const zip = await readFile(await download.path());
    assert.ok(unzipSync(new Uint8Array(zip)) !== null);
    assert.equal(await page.locator('meta[name="mirutana-build"]').count(), 0, "the open page stays the old version");
    assert.deepEqual(problems, []);
    await page.close();

    // The next start is the new version, and the old files are gone.
    const next = await openDrill(context);
    await next.page.waitForFunction(() => document.querySelector('meta[name="mirutana-build"]') !== null);
    await next.page.waitForFunction(async () => (await caches.keys()).join() === "mirutana-0000000000000002");
    assert.deepEqual(next.problems, []);
    await context.close();
  });

  test("the teacher's settings start the new version while a drill page of the old one is still open", async () => {
    await serveFrom("first");
    const context = await browser.newContext({ serviceWorkers: "allow" });
    const { page } = await openDrill(context);
    await anotherBuild(path.join(folder, "first"), path.join(folder, "third"), "0000000000000003");
    await serveFrom("third");
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForFunction(async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting));
    const settings = await context.newPage();
    await settings.goto(base + "?settings");
    await settings.waitForFunction(() => document.body.innerText.includes("新しい版があります。"));
    await settings.getByRole("button", { name: "保存してミルタナを始める" }).click();
    await settings.waitForFunction(() => document.querySelector('meta[name="mirutana-build"]')?.content === "0000000000000003");
    await settings.waitForSelector("body.ready");
    await context.close();
  });
});
