// The page itself: it starts clean, says so plainly when WebGL is missing,
// draws on after the phone takes its WebGL context away, plays on without a
// network once it has been loaded, and as released takes no script from its
// address.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {configServer, GamePage, launchBrowser, RELEASE_SITE, serveLastModifiedOnly, serveSite, SITE, urlOf} from './support.mjs';
import {serve} from '../../scripts/serve-web.mjs';

describe('the page', () => {
  let site, config;
  before(async () => {
    site = await serveSite();
    config = await configServer({ad: {show_lobby_banner: 1, show_game_banner: 1}});
  });
  after(() => {
    site.close();
    config.close();
  });

  function address(extra = '') {
    return `${urlOf(site)}?seed=3&config-url=${encodeURIComponent(urlOf(config, '/config'))}${
        extra}`;
  }

  test('the page loads with no console error and draws its first frame', async () => {
    const browser = await launchBrowser();
    try {
      const page = browser.pages()[0] || await browser.newPage();
      const storageLines = [];
      page.on('console', (line) => {
        if (/^\[Log\] Storage: /.test(line.text())) storageLines.push(line.text());
      });
      const game = new GamePage(page);
      await game.load(address());
      assert.ok((await game.page.evaluate(() => window.spinbolt.startedAt)) > 0);
      assert.equal(await game.page.isVisible('#loading'), false);
      // The frame on the canvas is the game's, not an empty page: many colours.
      const picture = await game.page.locator('#canvas').screenshot();
      assert.ok(picture.length > 20000, `a nearly empty canvas (${picture.length} bytes of PNG)`);
      await game.page.waitForTimeout(500);
      assert.deepEqual(game.errors, []);
      // The page asked the browser to keep its storage, and says the answer once.
      assert.equal(storageLines.length, 1, storageLines.join('\n'));
    } finally {
      await browser.close();
    }
  });

  test('a lost WebGL context comes back and the game draws on', async () => {
    const browser = await launchBrowser();
    try {
      const game = await GamePage.fresh(browser, `${urlOf(site)}?driver&seed=5&offline`);
      const warnings = [];
      game.page.on('console', (line) => warnings.push(line.text()));
      await game.startPlaying();
      for (let i = 0; i < 3; ++i) await game.run('tap');
      await game.run('wait 1');
      const shot = async () => {
        await game.run('shot /tmp/frame.png');
        return decodePng(
            Buffer.from(await game.page.evaluate(() => spinbolt.file('/tmp/frame.png')), 'base64'));
      };
      const before = await shot();
      await game.page.evaluate(async () => {
        const canvas = document.getElementById('canvas');
        window.loseContext = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
        const lost = new Promise((resolve) => canvas.addEventListener('webglcontextlost', resolve));
        window.loseContext.loseContext();
        await lost;
      });
      // The game plays on meanwhile; nothing can be drawn.
      const lostAt = (await game.state()).time;
      await game.run('wait 0.5');
      assert.ok((await game.state()).time > lostAt);
      await game.page.evaluate(async () => {
        const canvas = document.getElementById('canvas');
        const back = new Promise((resolve, reject) => {
          canvas.addEventListener('webglcontextrestored', resolve);
          setTimeout(() => reject(new Error('the context never came back')), 5000);
        });
        window.loseContext.restoreContext();
        await back;
        await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
      });
      // The next frame is the game's again: the same picture as before, but for
      // the target that turned on meanwhile.
      const after = await shot();
      assert.deepEqual([after.width, after.height], [before.width, before.height]);
      let same = 0;
      for (let i = 0; i < after.pixels.length; i += 4) {
        const difference = Math.max(
            ...[0, 1, 2].map((c) => Math.abs(after.pixels[i + c] - before.pixels[i + c])));
        if (difference < 8) ++same;
      }
      const share = same / (after.pixels.length / 4);
      assert.ok(share > 0.7, `only ${(100 * share).toFixed(1)} % of the frame drawn as before`);
      const picture = await game.page.locator('#canvas').screenshot();
      assert.ok(picture.length > 20000, `a nearly empty canvas (${picture.length} bytes of PNG)`);
      assert.ok(
          !warnings.some((line) => /restoration not allowed/.test(line)), warnings.join('\n'));
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
    }
  });

  test('the released page takes no driver and no script from its address', async () => {
    const release = await serve(RELEASE_SITE);
    let asked = 0;
    const scripts = await configServer('press AcceptPrivacyButton\n');
    scripts.on('request', () => ++asked);
    const browser = await launchBrowser();
    try {
      for (const script of [urlOf(scripts), 'data:text/plain,press AcceptPrivacyButton',
                            'javascript:1']) {
        const game = await GamePage.open(
            browser, `${urlOf(release)}?driver&seed=3&offline&script=${encodeURIComponent(script)}`);
        await game.page.waitForTimeout(1000);
        const page = await game.page.evaluate(() => ({
          run: typeof spinbolt.run,
          entry: typeof Module._spinbolt_run,
          accepted: localStorage.getItem('spinbolt:plPref_AcceptPrivacy'),
          driver: document.querySelector('script[src="page-driver.js"]') !== null,
        }));
        assert.deepEqual(page, {run: 'undefined', entry: 'undefined', accepted: null, driver: false});
        assert.deepEqual(game.errors, [], script);
      }
      assert.equal(asked, 0);
    } finally {
      await browser.close();
      release.close();
      scripts.close();
    }
  });

  test('without WebGL the page says what is missing', async () => {
    const browser = await launchBrowser(['--disable-webgl', '--disable-3d-apis']);
    try {
      const page = browser.pages()[0] || await browser.newPage();
      await page.goto(address());
      await page.waitForSelector('#message:not([hidden])');
      assert.match(await page.textContent('#message'), /needs WebGL/);
      assert.equal(await page.isVisible('#loading'), false);
    } finally {
      await browser.close();
    }
  });

  test('after its first load the page starts and plays without a network', async () => {
    const offlineSite = await serveSite();
    const browser = await launchBrowser();
    try {
      const game = await GamePage.open(browser, `${urlOf(offlineSite)}?driver&seed=4`);
      await game.offlineReady();
      // Nothing serves the page any more.
      await new Promise((resolve) => offlineSite.close(resolve));
      offlineSite.closeAllConnections();
      await browser.setOffline(true);
      await game.reload();
      // Play goes on: arrows still fly and stick.
      const before = (await game.startPlaying()).stuck;
      await game.run('tap');
      await game.run('wait 1');
      assert.equal((await game.state()).stuck, before + 1);
    } finally {
      await browser.close();
    }
  });

  test('a new build behind a host that sends only Last-Modified is what the next start loads',
       async () => {
         const root = fs.mkdtempSync(path.join(os.tmpdir(), 'spinbolt-deployed-'));
         fs.cpSync(SITE, root, {recursive: true});
         const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000);
         for (const name of fs.readdirSync(root)) {
           fs.utimesSync(path.join(root, name), monthAgo, monthAgo);
         }
         const host = await serveLastModifiedOnly(root);
         const browser = await launchBrowser();
         try {
           // Each look for a new worker, counted.
           await browser.addInitScript(() => {
             window.workerChecks = 0;
             const update = ServiceWorkerRegistration.prototype.update;
             ServiceWorkerRegistration.prototype.update = function() {
               ++window.workerChecks;
               return update.call(this);
             };
           });
           const game = await GamePage.open(browser, `${urlOf(host)}?driver&seed=4&offline`);
           await game.offlineReady();
           await game.startPlaying();

           // The next build: its page and its worker changed, as a build changes them.
           fs.appendFileSync(path.join(root, 'page.js'), '\nwindow.spinboltBuild = "next";\n');
           const worker = path.join(root, 'service-worker.js');
           fs.writeFileSync(
               worker, fs.readFileSync(worker, 'utf8').replace(/spinbolt-(\w+)/, 'spinbolt-$1next'));
           // The player comes back to the page: it looks for a new worker, and the
           // level in play goes on with the build it has.
           await game.page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
           assert.equal(await game.page.evaluate(() => window.workerChecks), 1);
           await game.run('wait 1');
           assert.equal((await game.state()).playing, true);
           assert.equal(await game.page.evaluate(() => window.spinboltBuild), undefined);

           // Chromium holds a look made so soon after the last one back for a minute:
           // the next start looks at once instead, as a phone's next day would.
           const cdp = await browser.newCDPSession(game.page);
           await cdp.send('ServiceWorker.enable');
           await cdp.send('ServiceWorker.setForceUpdateOnPageLoad', {forceUpdateOnPageLoad: true});
           await game.reload();
           assert.equal(await game.page.evaluate(() => window.spinboltBuild), 'next');
           assert.deepEqual(game.errors, []);
         } finally {
           await browser.close();
           host.close();
           fs.rmSync(root, {recursive: true, force: true});
         }
       });
});
