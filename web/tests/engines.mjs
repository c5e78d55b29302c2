// The built site served for the engine tests, and the three engines Debian
// has, each driven as its own tools drive it: Chromium through
// playwright-core, Firefox ESR through puppeteer-core over WebDriver BiDi,
// WebKitGTK through WebKitWebDriver (W3C WebDriver over HTTP) on Xvfb.
// Never a downloaded browser. Each engine gives visits with one interface:
// goto, reload, run (a function's source run in the page with one
// argument, awaited, its result as JSON) and close; Chromium and Firefox
// give each visit a fresh profile.
import { spawn } from "node:child_process";
import { readFile } from "node:fs/promises";
import { createServer } from "node:http";
import net from "node:net";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import puppeteer from "puppeteer-core";
import { site } from "./served-site.mjs";
import { serve } from "../serve.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));

// The site with the stand-ins (stand-ins.js) in the drill's page, and an
// empty page on the same origin to set them from. offline(true) refuses
// every request, as a device without a network.
export async function standInSite() {
  const files = await serve(site);
  const filesAt = `http://127.0.0.1:${files.address().port}`;
  let offline = false;
  const server = createServer(async (request, response) => {
    if (offline) return request.socket.destroy();
    const url = new URL(request.url, "http://127.0.0.1");
    if (url.pathname === "/test-start.html") return response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" }).end("<!doctype html><title>start</title>");
    if (url.pathname === "/test-stand-ins.js")
      return response.writeHead(200, { "Content-Type": "text/javascript" }).end(await readFile(path.join(here, "stand-ins.js")));
    const upstream = await fetch(filesAt + url.pathname + url.search);
    let body = Buffer.from(await upstream.arrayBuffer());
    if (url.pathname === "/" || url.pathname === "/index.html")
      body = Buffer.from(body.toString("utf8").replace('<script type="module" src="main.js">', '<script src="test-stand-ins.js"></script><script type="module" src="main.js">'));
    response.writeHead(upstream.status, { "Content-Type": upstream.headers.get("content-type") ?? "application/octet-stream", "Cache-Control": "no-cache" });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    port: server.address().port,
    offline: (on) => (offline = on),
    close: () => {
      server.closeAllConnections?.();
      server.close();
      files.close();
    },
  };
}

const inPage = (source, arg) => `(${source})(${JSON.stringify(arg ?? null)})`;

export async function chromiumEngine() {
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", args: ["--no-sandbox"] });
  return {
    name: "Chromium",
    host: "127.0.0.1",
    async visit() {
      const context = await browser.newContext({ viewport: { width: 1024, height: 740 }, timezoneId: "Asia/Tokyo" });
      const page = await context.newPage();
      return {
        page, // for what only Playwright sees: downloads
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        run: (source, arg) => page.evaluate(inPage(source, arg)),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

export async function firefoxEngine() {
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
    headless: true,
    env: { ...process.env, TZ: "Asia/Tokyo" },
  });
  return {
    name: "Firefox ESR",
    host: "127.0.0.1",
    async visit() {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      return {
        goto: (url) => page.goto(url),
        reload: () => page.reload(),
        run: (source, arg) => page.evaluate(inPage(source, arg)),
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}

async function freePort() {
  const probe = net.createServer();
  await new Promise((resolve) => probe.listen(0, "127.0.0.1", resolve));
  const { port } = probe.address();
  await new Promise((resolve) => probe.close(resolve));
  return port;
}

// WebKitGTK counts only "localhost" as a secure context (127.0.0.1 is not
// one there): the site, served on 127.0.0.1, is reached by that name.
export async function webKitEngine() {
  const port = await freePort();
  // An X screen of its own, its number as Xvfb reports it on fd 3.
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"], { stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const display = await new Promise((resolve, reject) => {
    let text = "";
    xvfb.stdio[3].on("data", (d) => {
      text += d;
      if (text.includes("\n")) resolve(text.trim());
    });
    xvfb.on("exit", () => reject(new Error("Xvfb did not start")));
  });
  const driver = spawn(process.env.WEBKIT_WEBDRIVER ?? "WebKitWebDriver", ["--host=127.0.0.1", `--port=${port}`], {
    stdio: "ignore",
    env: { ...process.env, DISPLAY: `:${display}`, TZ: "Asia/Tokyo" },
  });
  const at = `http://127.0.0.1:${port}`;
  const call = async (method, url, body) => {
    const response = await fetch(at + url, {
      method,
      headers: { "Content-Type": "application/json" },
      body: body && JSON.stringify(body),
      signal: AbortSignal.timeout(90_000), // a page's script waits at most 60 s
    });
    const reply = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${url}: ${JSON.stringify(reply.value)}`);
    return reply.value;
  };
  for (let i = 0; ; ++i) {
    try {
      await call("GET", "/status");
      break;
    } catch (e) {
      if (i === 200) throw e;
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  // One browser for every visit: a new one each time takes seconds, and on
  // a busy machine its start can hang. Each visit starts by clearing what
  // the site keeps (drill-steps.mjs, startDrill).
  let session = null;
  const visit = async () => {
    if (session === null) {
      const { sessionId } = await call("POST", "/session", { capabilities: { alwaysMatch: {} } });
      session = `/session/${sessionId}`;
      await call("POST", `${session}/timeouts`, { script: 60000 });
    }
    const s = session;
    return {
      goto: (url) => call("POST", `${s}/url`, { url }),
      reload: () => call("POST", `${s}/refresh`, {}),
      async run(source, arg) {
        const script = `const done = arguments[1];
          Promise.resolve().then(() => (${source})(arguments[0])).then((v) => done({ value: v === undefined ? null : v }), (e) => done({ error: String(e) }));`;
        const reply = await call("POST", `${s}/execute/async`, { script, args: [arg ?? null] });
        if (reply && "error" in reply) throw new Error(reply.error);
        return reply?.value;
      },
      close: () => call("POST", `${s}/url`, { url: "about:blank" }),
    };
  };
  return {
    name: "WebKitGTK",
    host: "localhost",
    visit,
    close: async () => {
      if (session !== null) await call("DELETE", session).catch(() => undefined);
      driver.kill();
      xvfb.kill();
    },
  };
}
