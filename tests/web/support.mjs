// What the browser tests share: the test build of the page (with its
// driver, SPINBOLT_PAGE_DRIVER=ON) served from the browser build's
// test-site folder, the released page from its site folder, a fresh
// headless chromium (Debian's, driven by
// playwright-core), the game's driver through the page, and the native
// build for comparisons.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {after, before} from 'node:test';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

import {serve} from '../../scripts/serve-web.mjs';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = process.env.SPINBOLT_SITE || path.join(ROOT, 'build/web/test-site');
export const RELEASE_SITE = process.env.SPINBOLT_RELEASE_SITE || path.join(ROOT, 'build/web/site');
export const NATIVE = process.env.SPINBOLT_NATIVE || path.join(ROOT, 'build/debug/spinbolt');

const FLAGS = [
  '--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'
];

function chromiumPath() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH: run scripts/install-deps.sh');
}

// The page's files on a port of their own; stop with close().
export function serveSite() { return serve(SITE); }

// A plain host for the files under `root`: each answer carries only its
// Last-Modified, no ETag and no Cache-Control, so browsers keep the files for
// a while on their own guess; a request that names that time gets a 304.
export function serveLastModifiedOnly(root) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(root, name.endsWith('/') ? `${name}index.html` : name);
    fs.stat(file, (error, stats) => {
      if (error || !file.startsWith(root)) {
        response.writeHead(404).end();
        return;
      }
      const modified = new Date(Math.floor(stats.mtimeMs / 1000) * 1000).toUTCString();
      if (request.headers['if-modified-since'] === modified) {
        response.writeHead(304, {'Last-Modified': modified}).end();
        return;
      }
      const type = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
      response.writeHead(200, {
        'Content-Type': type[path.extname(file)] || 'application/octet-stream',
        'Last-Modified': modified,
      });
      fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// For one block of tests: the page's files served and one browser, both
// closed after the block; `site` and `browser` are there once tests run.
export function sharedSiteAndBrowser() {
  const shared = {};
  before(async () => {
    shared.site = await serveSite();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser.close();
    shared.site.close();
  });
  return shared;
}

// A stand-in configuration server answering `document` (a record, or a text
// as it stands) to any address, as a real one would, to pages of any origin.
// With `document` null it takes each request and never answers.
export function configServer(document) {
  const server = http.createServer((request, response) => {
    if (document === null) return;
    response.writeHead(
        200, {'Content-Type': 'application/json', 'Access-Control-Allow-Origin': '*'});
    response.end(typeof document === 'string' ? document : JSON.stringify(document));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

export function urlOf(server, pathname = '/') {
  return `http://127.0.0.1:${server.address().port}${pathname}`;
}

// An address where nothing answers: a port opened, then closed again.
export async function deadUrl() {
  const server = await configServer({});
  const url = urlOf(server, '/config');
  await new Promise((resolve) => server.close(resolve));
  return url;
}

// A fresh browser profile on a phone-sized screen (360 x 640 CSS pixels at
// twice the density: a 720 x 1280 canvas, or `screen`), with touch. Extra
// chromium flags may be given; close() also removes the profile.
export async function launchBrowser(
    extraFlags = [], screen = {viewport: {width: 360, height: 640}, deviceScaleFactor: 2}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'spinbolt-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: [...FLAGS, ...extraFlags],
    ...screen,
    hasTouch: true,
  });
  const close = context.close.bind(context);
  context.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return context;
}

// One page of the game, with the console's errors gathered.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(`page error: ${error.message}`));
  }

  static async open(context, address) {
    const game = new GamePage(context.pages()[0] || await context.newPage());
    await game.load(address);
    return game;
  }

  // The game at `address` with nothing stored by an earlier test.
  static async fresh(context, address) {
    const game = await GamePage.open(context, address);
    await game.page.evaluate(() => localStorage.clear());
    await game.reload();
    return game;
  }

  // Once a service worker keeps the page's files and controls the page.
  async offlineReady() {
    await this.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise(
            (resolve) => navigator.serviceWorker.addEventListener(
                'controllerchange', resolve, {once: true}));
      }
    });
  }

  // Loads the address and waits for the game's first frame.
  async load(address) {
    await this.page.goto(address);
    await this.page.evaluate(() => window.spinbolt.ready);
  }

  async reload() {
    await this.page.reload();
    await this.page.evaluate(() => window.spinbolt.ready);
  }

  // One driver command; its output lines.
  run(line) { return this.page.evaluate((command) => window.spinbolt.run(command), line); }

  async state() { return JSON.parse((await this.run('state'))[0]); }

  async prefs() { return JSON.parse((await this.run('prefs'))[0]); }

  // Past the consent, Play pressed: the state once the level is under way.
  async startPlaying() {
    await this.run('press AcceptPrivacyButton');
    await this.run('wait 0.3');  // the consent eases out
    await this.run('press PlayButton');
    return this.playUntil(
        (s) => s.playing && s.screen === 'GAME_PLAY', {step: 'wait 0.5', limit: 20});
  }

  // Plays `step` until the state satisfies `done`; the last state.
  async playUntil(done, {step = 'wait 1', limit = 600} = {}) {
    for (let i = 0; i < limit; ++i) {
      const state = await this.state();
      if (done(state)) return state;
      await this.run(step);
    }
    throw new Error(`the game never got there: ${JSON.stringify(await this.state())}`);
  }

  // A point of the 720 x 1280 logical screen in the page's CSS pixels.
  async pagePoint(x, y) {
    return this.page.evaluate(([lx, ly]) => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      const scale = Math.min(box.width / 720, box.height / 1280);
      return {
        x: box.left + (box.width - 720 * scale) / 2 + lx * scale,
        y: box.top + (box.height - 1280 * scale) / 2 + ly * scale
      };
    }, [x, y]);
  }
}

// The native game's output lines for `script` (headless), in a fresh data folder.
export function runNative(script, args) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'spinbolt-native-'));
  try {
    const output =
        execFileSync(NATIVE, ['--headless', '--script', '-', '--data-dir', data, ...args], {
          input: script,
          env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'},
          stdio: ['pipe', 'pipe', 'ignore'],
          maxBuffer: 64 << 20
        });
    return output.toString().split('\n').filter(
        (line) => line.startsWith('{') || line.startsWith('['));
  } finally {
    fs.rmSync(data, {recursive: true, force: true});
  }
}
