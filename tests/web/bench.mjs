// The browser build's figures, measured in headless chromium (software
// WebGL) on this machine; run by hand after a build with benchmarks:
//   cmake --preset web -DSPINBOLT_BENCH=ON && cmake --build --preset web
//   node tests/web/bench.mjs
// - the bytes the server sends (gzipped as a host would) for everything a
//   first visit loads, the service worker's copies included;
// - load to the first drawn frame, on a first visit and on a later one;
// - the work of each animation frame of autoplayed play, and the time
//   between frames;
// - the busy scene (bench/busy) built for the browser.
import path from 'node:path';

import {serve} from '../../scripts/serve-web.mjs';

import {GamePage, launchBrowser, ROOT, SITE, urlOf} from './support.mjs';

const RUNS = 5;
const PLAY_SECONDS = 20;

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(p * (sorted.length - 1))];
}

function median(values) { return percentile(values, 0.5); }

// Times every animation-frame callback of the page and the gaps between frames.
function timeAnimationFrames() {
  const times = window.frameTimes = {work: [], between: []};
  const request = window.requestAnimationFrame.bind(window);
  let last = null;
  window.requestAnimationFrame = (callback) => request((now) => {
    if (last !== null) times.between.push(now - last);
    last = now;
    const start = performance.now();
    callback(now);
    times.work.push(performance.now() - start);
  });
}

async function firstVisits(site) {
  const transfers = [], cold = [], warm = [];
  for (let run = 0; run < RUNS; ++run) {
    const browser = await launchBrowser();
    try {
      site.sent = 0;
      const game = await GamePage.open(browser, `${urlOf(site)}?seed=1&offline`);
      cold.push(await game.page.evaluate(() => spinbolt.startedAt));
      await game.page.evaluate(() => navigator.serviceWorker.ready);
      await game.page.waitForTimeout(1000);
      transfers.push(site.sent);
      await game.reload();
      warm.push(await game.page.evaluate(() => spinbolt.startedAt));
    } finally {
      await browser.close();
    }
  }
  return {transfers, cold, warm};
}

async function play(site) {
  const browser = await launchBrowser();
  try {
    await browser.addInitScript(timeAnimationFrames);
    const game = await GamePage.open(browser, `${urlOf(site)}?seed=5&offline&ads=nofill`);
    await game.run('press AcceptPrivacyButton');
    await game.page.waitForTimeout(400);  // the consent eases out
    await game.run('press PlayButton');
    await game.run('autoplay on');
    await game.page.evaluate(() => {
      window.frameTimes.work.length = 0;
      window.frameTimes.between.length = 0;
    });
    await game.page.waitForTimeout(PLAY_SECONDS * 1000);
    const times = await game.page.evaluate(() => window.frameTimes);
    const state = await game.state();
    return {times, state};
  } finally {
    await browser.close();
  }
}

async function busyScene() {
  // Isolated from other origins, the page gets a clock finer than 0.1 ms.
  const bench = await serve(path.join(ROOT, 'build/web/bench'), 0, {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
  });
  const browser = await launchBrowser();
  try {
    const page = browser.pages()[0] || await browser.newPage();
    await page.goto(urlOf(bench, '/busy.html'));
    await page.waitForFunction(() => window.results, null, {timeout: 120000});
    return await page.evaluate(() => window.results);
  } finally {
    await browser.close();
    bench.close();
  }
}

const site = await serve(SITE);
try {
  const visits = await firstVisits(site);
  console.log(
      `transfer of a first visit: ${(median(visits.transfers) / 1e6).toFixed(3)} MB ` +
      `(runs: ${visits.transfers.join(', ')} bytes)`);
  console.log(
      `load to the first drawn frame: first visit ${median(visits.cold).toFixed(0)} ms, ` +
      `later visit ${median(visits.warm).toFixed(0)} ms (medians of ${RUNS})`);
  const {times, state} = await play(site);
  console.log(
      `autoplayed play, ${times.work.length} frames in ${PLAY_SECONDS} s ` +
      `(reached stage ${state.stage}, level ${state.countLevel}): work a frame median ` +
      `${median(times.work).toFixed(2)} ms, p95 ${percentile(times.work, 0.95).toFixed(2)} ms, ` +
      `longest ${Math.max(...times.work).toFixed(2)} ms; ` +
      `between frames median ${median(times.between).toFixed(2)} ms, ` +
      `p95 ${percentile(times.between, 0.95).toFixed(2)} ms`);
  console.log(`busy scene: ${JSON.stringify(await busyScene())}`);
} finally {
  site.close();
}
