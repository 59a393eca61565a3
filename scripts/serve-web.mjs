#!/usr/bin/env node
// A small static server for the browser build, on localhost only, which
// gzips what is worth it for browsers that accept it, as a real host would:
//   node scripts/serve-web.mjs [DIR] [PORT]     (default build/web/site, 8080)
// Tests import serve() to run one on a free port.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// Pictures are compressed already.
const COMPRESSED = new Set(['.png']);

// Serves the files under `root` on 127.0.0.1, each answer with `headers`
// besides its own; resolves to the running server, which counts in `sent`
// the bytes of the bodies it has sent.
export function serve(root, port = 0, headers = {}) {
  const base = path.resolve(root);
  const gzipped = new Map();  // file -> {mtime, body}
  const gzip = (file, body, mtime) => {
    const kept = gzipped.get(file);
    if (kept && kept.mtime === mtime) return kept.body;
    const packed = zlib.gzipSync(body, {level: 9});
    gzipped.set(file, {mtime, body: packed});
    return packed;
  };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let file = path.join(base, name);
    if (!file.startsWith(base + path.sep) && file !== base) {
      response.writeHead(403).end();
      return;
    }
    if (name.endsWith('/')) file = path.join(file, 'index.html');
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
        return;
      }
      const mtime = fs.statSync(file).mtimeMs;
      const packed = /\bgzip\b/.test(request.headers['accept-encoding'] || '') &&
          !COMPRESSED.has(path.extname(file));
      const tag = `"${mtime.toString(36)}-${body.length}${packed ? '-gzip' : ''}"`;
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, {...headers, 'ETag': tag}).end();
        return;
      }
      const answer = {
        ...headers,
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Vary': 'Accept-Encoding',
        'ETag': tag,
      };
      if (packed) {
        body = gzip(file, body, mtime);
        answer['Content-Encoding'] = 'gzip';
      }
      answer['Content-Length'] = body.length;
      response.writeHead(200, answer);
      if (request.method === 'HEAD') {
        response.end();
        return;
      }
      server.sent += body.length;
      response.end(body);
    });
  });
  server.sent = 0;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const root = process.argv[2] || 'build/web/site';
  const server = await serve(root, Number(process.argv[3] || 8080));
  console.log(`Spinbolt in the browser: http://localhost:${server.address().port}/`);
}
