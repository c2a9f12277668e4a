// SPDX-License-Identifier: GPL-3.0-or-later
// Serves the built site on the loopback address: static files with the
// right types and the page's security headers, nothing else. Any static web
// server does as well; this one needs only node.
//   node web/serve.mjs [folder] [port]
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve } from "node:path";
import { gzipSync } from "node:zlib";

const root = resolve(process.argv[2] || "build-web/site");
const port = Number(process.argv[3] || process.env.PORT || 8080);
const types = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".mp3": "audio/mpeg",
    ".woff2": "font/woff2",
};
// Compressed as web hosts do; pictures, sounds and fonts are already.
const compressible = new Set([".html", ".js", ".mjs", ".css", ".wasm", ".webmanifest", ".json"]);
const gzipped = new Map(); // file -> { mtime, body }

const policy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
    "media-src 'self'; font-src 'self'; connect-src 'self'; worker-src 'self'; manifest-src 'self'; " +
    "object-src 'none'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    let file = normalize(join(root, path));
    if (!file.startsWith(root)) {
        response.writeHead(403).end();
        return;
    }
    try {
        if ((await stat(file)).isDirectory()) file = join(file, "index.html");
        let body = await readFile(file);
        const headers = {};
        if (compressible.has(extname(file)) && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
            const mtime = (await stat(file)).mtimeMs;
            let cached = gzipped.get(file);
            if (!cached || cached.mtime !== mtime) gzipped.set(file, (cached = { mtime, body: gzipSync(body, { level: 9 }) }));
            body = cached.body;
            headers["Content-Encoding"] = "gzip";
            headers["Vary"] = "Accept-Encoding";
        }
        response.writeHead(200, {
            ...headers,
            "Content-Type": types[extname(file)] || "application/octet-stream",
            "Content-Security-Policy": policy,
            "X-Content-Type-Options": "nosniff",
            "Referrer-Policy": "no-referrer",
            "Cache-Control": "no-cache",
        });
        response.end(request.method === "HEAD" ? undefined : body);
    } catch {
        response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
    }
});
server.listen(port, "127.0.0.1", () => console.log(`Tallowby at http://127.0.0.1:${server.address().port}/`));
