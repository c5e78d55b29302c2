// A static server for the built site on 127.0.0.1, for trying the drill
// and for its tests. Usage: node serve.mjs [site folder] [port] (0: any).
import { createServer } from "node:http";
import { createHash } from "node:crypto";
import { readFile, stat } from "node:fs/promises";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".svg": "image/svg+xml", ".png": "image/png", ".wav": "audio/wav",
  ".webmanifest": "application/manifest+json",
};

// Every kind but the pictures already compressed is sent gzipped to a
// browser that takes it, as a real host would.
const COMPRESSED = new Set([".png", ".wav"]);

export function serve(site, port = 0) {
  const gzipped = new Map(); // by the file's validator

  const server = createServer(async (request, response) => {
    const url = new URL(request.url, "http://127.0.0.1");
    const name = decodeURIComponent(url.pathname).replace(/\/$/, "/index.html");
    const file = path.join(site, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
    try {
      const [body, info] = await Promise.all([readFile(file), stat(file)]);
      // Validators, so that a browser asks again and gets "not modified"
      // for a file it has (the service worker's copy of the page's files).
      const gzip = !COMPRESSED.has(path.extname(file)) && /\bgzip\b/.test(request.headers["accept-encoding"] ?? "");
      // The gzipped file is another representation, with a validator of its own.
      const etag = `"${createHash("sha256").update(body).digest("base64url").slice(0, 22)}${gzip ? "-gz" : ""}"`;
      const modified = new Date(Math.floor(info.mtimeMs / 1000) * 1000);
      const headers = {
        "Content-Type": TYPES[path.extname(file)] ?? "application/octet-stream",
        "Cache-Control": "no-cache",
        ETag: etag,
        "Last-Modified": modified.toUTCString(),
        Vary: "Accept-Encoding",
      };
      const ifNoneMatch = request.headers["if-none-match"];
      const ifModifiedSince = Date.parse(request.headers["if-modified-since"] ?? "");
      const unchanged = ifNoneMatch !== undefined
        ? ifNoneMatch.split(",").some((tag) => tag.trim().replace(/^W\//, "") === etag || tag.trim() === "*")
        : !Number.isNaN(ifModifiedSince) && modified.getTime() <= ifModifiedSince;
      if (unchanged && (request.method === "GET" || request.method === "HEAD")) {
        delete headers["Content-Type"];
        for (const [name, value] of Object.entries(headers)) response.setHeader(name, value);
        response.writeHead(304).end();
        return;
      }
      let sent = body;
      if (gzip) {
        if (!gzipped.has(etag)) gzipped.set(etag, gzipSync(body));
        sent = gzipped.get(etag);
        headers["Content-Encoding"] = "gzip";
      }
      headers["Content-Length"] = sent.length;
      // Set one by one, so that a bench can read them back.
      for (const [name, value] of Object.entries(headers)) response.setHeader(name, value);
      response.writeHead(200);
      response.end(request.method === "HEAD" ? undefined : sent);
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
