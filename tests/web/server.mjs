// The game's own server for the browser tests: spinbolt-server from the
// sanitizer build, serving the page's site on a free port of 127.0.0.1 with
// an SQLite store in a temporary folder of its own.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {ROOT, SITE} from './support.mjs';

export const SERVER =
    process.env.SPINBOLT_SERVER || path.join(ROOT, 'build/debug/server/spinbolt-server');

// Resolves to {url, close()} once the server says where it listens.
export function startServer(extraArgs = []) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'spinbolt-server-web-'));
  const server = spawn(SERVER, [
    '--listen', '127.0.0.1:0', '--data', data, '--site', SITE,
    '--config', path.join(ROOT, 'server/config.json'), ...extraArgs
  ], {stdio: ['ignore', 'pipe', 'inherit']});
  const close = async () => {
    if (server.exitCode === null) {
      const ended = new Promise((resolve) => server.once('exit', resolve));
      server.kill('SIGTERM');
      await ended;
    }
    fs.rmSync(data, {recursive: true, force: true});
  };
  return new Promise((resolve, reject) => {
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const listening = /listening on (http:\/\/127\.0\.0\.1:\d+)\//.exec(said);
      if (listening) resolve({url: listening[1], close});
    });
    server.once('exit', (code) => reject(new Error(`spinbolt-server ended (${code}): ${said}`)));
  });
}

// A JSON request to the server; the answer's status and body.
export async function callServer(url, pathname, body) {
  const response = await fetch(url + pathname, body === undefined ? {} : {
    method: 'POST',
    headers: {'Content-Type': 'application/json'},
    body: JSON.stringify(body),
  });
  return {status: response.status, body: await response.json()};
}
