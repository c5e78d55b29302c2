// A static server for the built site on 127.0.0.1, for trying the drill
// and for its tests. Usage: node serve.mjs [site folder] [port] (0: any).
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png", ".wav": "audio/wav",
  ".webmanifest": "application/manifest+json",
};

export function serve(site, port = 0) {
  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const name = decodeURIComponent(url.pathname).replace(/\/$/, "/index.html");
    const file = path.join(site, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream", "Cache-Control": "no-cache" });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const site = path.resolve(process.argv[2] ?? path.join(here, "../build-web/site"));
  const server = await serve(site, Number(process.argv[3] ?? 8020));
  console.log(`ミルタナ: http://127.0.0.1:${server.address().port}/`);
}
