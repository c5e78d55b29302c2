// The built site served on 127.0.0.1 and Debian's Chromium, headless (never
// a downloaded browser), for the tests that use the pages as people do.
import path from "node:path";
import { fileURLToPath } from "node:url";
import { after, before } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "../serve.mjs";

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
export const site = process.env.MIRUTANA_SITE_DIR ?? path.join(root, "build-web/site");

export async function startSite() {
  const server = await serve(site);
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", args: ["--no-sandbox"] });
  return {
    browser,
    base: `http://127.0.0.1:${server.address().port}/`,
    close: async () => {
      await browser.close();
      server.close();
    },
  };
}

// The site and Chromium for one test file: started before its tests and
// ended after them; `browser` and `base` are there once the tests run.
export function siteForTests() {
  const served = {};
  before(async () => Object.assign(served, await startSite()));
  after(async () => served.close?.());
  return served;
}
