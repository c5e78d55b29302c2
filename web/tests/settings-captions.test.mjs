// The settings screen names the drill's own captions as the layout table
// holds them, though it shows without the drill and without the drawing
// area: the site's build writes them into the page beside the area.
import { test } from "node:test";
import assert from "node:assert/strict";
import { siteForTests } from "./served-site.mjs";
import { openDrill } from "./drill-page.mjs";

const site = siteForTests();

test("the settings screen links the summary and names the record viewer's button by the table's captions", async () => {
  const { context, page, problems } = await openDrill(site.browser, site.base);
  // A browser that cannot choose folders is told where the records go instead.
  await page.addInitScript(() => delete window.showDirectoryPicker);
  await page.goto(site.base + "?settings");
  const summary = page.locator("section", { has: page.locator(".summary-link") });
  assert.equal(await summary.locator("h2").textContent(), "学習記録のまとめ");
  assert.equal(await summary.locator(".summary-link").textContent(), "学習記録のまとめを開く");
  assert.equal(await summary.locator(".summary-link").getAttribute("href"), "summary.html");
  await page
    .getByText("このブラウザーではフォルダーを選べません。記録はブラウザーの中に保存され、「学習記録を見る」からzipで取り出せます。")
    .waitFor();
  assert.deepEqual(problems, []);
  await context.close();
});
