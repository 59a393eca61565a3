// The browser build's figures, measured in headless chromium (software
// WebGL) on this machine; run by hand after a build with benchmarks:
//   cmake --preset web -DSPINBOLT_BENCH=ON -DSPINBOLT_PAGE_DRIVER=ON && cmake --build --preset web
//   node tests/web/bench.mjs
// - the bytes the server sends (gzipped as a host would) for everything a
//   first visit loads, the service worker's copies included;
// - load to the first drawn frame, on a first visit and on a later one;
// - the work of each animation frame of autoplayed play, and the time
//   between frames;
// - the busy scene (bench/busy) built for the browser.
// With `run`, only a whole autoplayed run instead, from Play to the end of
// the sixth boss (about 11 minutes), on a phone's screen (390 x 844 CSS
// pixels), and its frames' work, the longest with what the game was doing:
//   node tests/web/bench.mjs run [--cpu 4] [--ratio 3] [--site DIR] [--seconds S]
// (--cpu slows the page's processor that many times, --ratio is the
// screen's pixel ratio, --site serves another build of the page, --seconds
// ends the run sooner; 30 minutes at most).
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

// Times every animation-frame callback of the page and the gaps between
// frames; a frame's work over `slow` ms is kept with the game's state after it.
function timeAnimationFrames(slow = Infinity) {
  const times = window.frameTimes = {work: [], between: [], slow: []};
  const request = window.requestAnimationFrame.bind(window);
  let last = null;
  window.requestAnimationFrame = (callback) => request((now) => {
    if (last !== null) times.between.push(now - last);
    last = now;
    const start = performance.now();
    callback(now);
    const work = performance.now() - start;
    times.work.push(work);
    if (work > slow && window.spinbolt.run) {
      const state = JSON.parse(window.spinbolt.run('state')[0]);
      times.slow.push({work: Math.round(work * 10) / 10, ...state});
    }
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

// A whole autoplayed run on a phone's screen; the frames' figures.
async function wholeRun(site, {cpu, ratio, seconds}) {
  const browser = await launchBrowser();
  try {
    const page = browser.pages()[0] || await browser.newPage();
    await page.setViewportSize({width: 390, height: 844});
    const cdp = await browser.newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride',
                   {width: 390, height: 844, deviceScaleFactor: ratio, mobile: true});
    await browser.addInitScript(timeAnimationFrames, 8);
    const game = new GamePage(page);
    await game.load(`${urlOf(site)}?seed=5&offline&ads=nofill`);
    await game.run('press AcceptPrivacyButton');
    await game.run('press PlayButton');
    await game.run('autoplay on');
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: cpu});
    await page.evaluate(() => {
      for (const list of Object.values(window.frameTimes)) list.length = 0;
    });
    const started = Date.now();
    let state;
    do {
      await page.waitForTimeout(5000);
      state = await game.state();
    } while (!state.popups.includes('ENDGAME') && Date.now() - started < seconds * 1000);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
    const canvas = await page.evaluate(() => {
      const element = document.getElementById('canvas');
      return [element.width, element.height];
    });
    return {times: await page.evaluate(() => window.frameTimes), state, canvas};
  } finally {
    await browser.close();
  }
}

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at < 0 ? fallback : process.argv[at + 1];
}

if (process.argv[2] === 'run') {
  const site = await serve(option('--site', SITE));
  try {
    const cpu = Number(option('--cpu', 1)), ratio = Number(option('--ratio', 3));
    const seconds = Number(option('--seconds', 30 * 60));
    const {times, state, canvas} = await wholeRun(site, {cpu, ratio, seconds});
    const over = (ms) => times.work.filter((work) => work > ms).length;
    console.log(
        `a whole run at ${cpu}x slower, pixel ratio ${ratio} (canvas ${canvas.join(' x ')}): ` +
        `${times.work.length} frames to stage ${state.stage}, level ${state.countLevel}` +
        `${state.popups.includes('ENDGAME') ? ', the end' : ''}; work a frame median ` +
        `${median(times.work).toFixed(2)} ms, p95 ${percentile(times.work, 0.95).toFixed(2)} ms, ` +
        `longest ${Math.max(...times.work).toFixed(2)} ms; over 8 ms: ${over(8)}, ` +
        `over 16.7 ms: ${over(16.7)}; between frames median ` +
        `${median(times.between).toFixed(2)} ms, p95 ${percentile(times.between, 0.95).toFixed(2)} ms, ` +
        `gaps over 20 ms (a display frame of 16.7 ms missed): ` +
        `${times.between.filter((gap) => gap > 20).length} of ${times.between.length}`);
    const slowest = [...times.slow].sort((a, b) => b.work - a.work).slice(0, 15);
    for (const frame of slowest) {
      console.log(`  ${frame.work} ms: stage ${frame.stage}, level ${frame.level}, boss ${
          frame.boss}, screen ${frame.screen}, popups ${frame.popups.join(',')}, playing ${
          frame.playing}, stuck ${frame.stuck}/${frame.quiver}, time ${frame.time.toFixed(2)}`);
    }
  } finally {
    site.close();
  }
  process.exit(0);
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
