// The game's own server for the browser tests: spinbolt-server from the
// sanitizer build, serving the page's site on a free port of 127.0.0.1 with
// an SQLite store in a temporary folder of its own.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import {ROOT, runNative, SITE} from './support.mjs';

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

// A run of the native game, recorded as the game records it: Play, the
// built-in player for `autoplaySeconds`, then quick taps until an arrow
// strikes an arrow. Its recording and the points its end line gives.
export function nativeRun(seed, autoplaySeconds) {
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'spinbolt-run-')), 'run.txt');
  // The consent eases out before Play takes a press.
  const lines = ['press AcceptPrivacyButton', 'wait 0.3', 'press PlayButton', 'wait 1'];
  if (autoplaySeconds > 0) lines.push('autoplay on', `wait ${autoplaySeconds}`, 'autoplay off');
  for (let i = 0; i < 30; ++i) lines.push('tap', 'frames 3');
  lines.push('wait 2', `record ${file}`);
  runNative(lines.join('\n') + '\n', ['--seed', String(seed), '--offline']);
  const recording = fs.readFileSync(file, 'utf8');
  fs.rmSync(path.dirname(file), {recursive: true, force: true});
  const end = recording.trim().split('\n').pop().split(' ');
  return {recording, end: end[2], points: Number(end[3])};
}

// `recording` with its end line's points raised by `by`: a run that claims more than it played.
export function raisedEnd(recording, by) {
  return recording.replace(/^end (\d+) (\w+) (\d+) /m,
                           (line, frames, end, points) => `end ${frames} ${end} ${Number(points) + by} `);
}
