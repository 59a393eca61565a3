// Playing in the page: the driver presses the interface's buttons, the
// player's own clicks and touches fire arrows, the built-in player finishes
// a stage, and what is won stays when the page is loaded again.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {configServer, GamePage, launchBrowser, sharedSiteAndBrowser, urlOf} from './support.mjs';

describe('playing in the page', () => {
  const shared = sharedSiteAndBrowser();
  let config;
  before(async () => {
    config = await configServer({ad: {show_lobby_banner: 1, show_game_banner: 1}});
  });
  after(() => config.close());

  // A fresh start: no stored progress in this browser's profile.
  function freshGame(seed) {
    return GamePage.fresh(
        shared.browser,
        `${urlOf(shared.site)}?driver&seed=${seed}&ads=nofill` +
            `&config-url=${encodeURIComponent(urlOf(config, '/config'))}`);
  }

  test('the consent is accepted and Play pressed through the page\'s driver', async () => {
    const game = await freshGame(7);
    assert.ok((await game.run('buttons'))[0].includes('"AcceptPrivacyButton"'));
    const state = await game.startPlaying();
    assert.equal(state.screen, 'GAME_PLAY');
    assert.equal(state.stage, 0);
    assert.equal(state.level, 0);
    assert.equal((await game.prefs()).plPref_AcceptPrivacy, 1);
    assert.deepEqual(game.errors, []);
  });

  test('clicks and touch taps on the canvas fire arrows that stick', async () => {
    const game = await freshGame(8);
    await game.startPlaying();
    await game.run('wait 1');
    const tap = await game.pagePoint(360, 980);
    const before = (await game.state()).stuck;

    await game.page.mouse.click(tap.x, tap.y);
    await game.run('wait 1');
    const afterClick = await game.state();
    assert.equal(afterClick.stuck, before + 1, JSON.stringify(afterClick));

    await game.page.touchscreen.tap(tap.x, tap.y);
    await game.run('wait 1');
    const afterTouch = await game.state();
    assert.equal(afterTouch.stuck, before + 2, JSON.stringify(afterTouch));
    assert.equal(afterTouch.points, afterClick.points + 1);
    assert.deepEqual(game.errors, []);
  });

  test('on a phone at pixel ratio 3 the canvas draws at most twice the game\'s pixels, and taps land',
       async () => {
         const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3};
         const browser = await launchBrowser([], phone);
         try {
           const game = await GamePage.fresh(browser, `${urlOf(shared.site)}?driver&seed=8&offline`);
           const canvas = await game.page.evaluate(() => {
             const element = document.getElementById('canvas');
             const box = element.getBoundingClientRect();
             return {width: element.width, height: element.height, css: [box.width, box.height]};
           });
           assert.ok(canvas.width * canvas.height <= 2 * 720 * 1280, JSON.stringify(canvas));
           assert.ok(canvas.width * canvas.height > 1.9 * 720 * 1280, JSON.stringify(canvas));
           assert.ok(Math.abs(canvas.width / canvas.height - canvas.css[0] / canvas.css[1]) < 0.01);
           const before = (await game.startPlaying()).stuck;
           await game.run('wait 1');
           const tap = await game.pagePoint(360, 980);
           await game.page.touchscreen.tap(tap.x, tap.y);
           await game.run('wait 1');
           assert.equal((await game.state()).stuck, before + 1);
           assert.deepEqual(game.errors, []);
         } finally {
           await browser.close();
         }
       });

  test('a tall phone and a landscape tab show the game to every edge, and taps land', async () => {
    for (const viewport of [{width: 390, height: 844}, {width: 844, height: 390}]) {
      const browser = await launchBrowser([], {viewport, deviceScaleFactor: 2});
      try {
        const game = await GamePage.fresh(browser, `${urlOf(shared.site)}?driver&seed=8&offline`);
        const before = (await game.startPlaying()).stuck;
        await game.run('wait 1');
        await game.run('shot /tmp/frame.png');
        const frame = decodePng(
            Buffer.from(await game.page.evaluate(() => spinbolt.file('/tmp/frame.png')), 'base64'));
        assert.deepEqual([frame.width, frame.height], [viewport.width * 2, viewport.height * 2]);
        const blank = (x, y) => {
          const i = 4 * (y * frame.width + x);
          return [10, 10, 15].every((c, k) => Math.abs(frame.pixels[i + k] - c) <= 3);
        };
        const bands = [];
        for (let y = 0; y < frame.height; ++y) {
          let count = 0;
          for (let x = 0; x < frame.width; ++x) count += blank(x, y);
          if (count > frame.width * 0.8) bands.push(`row ${y}`);
        }
        for (let x = 0; x < frame.width; ++x) {
          let count = 0;
          for (let y = 0; y < frame.height; ++y) count += blank(x, y);
          if (count > frame.height * 0.8) bands.push(`column ${x}`);
        }
        assert.deepEqual(bands.slice(0, 3), [], JSON.stringify(viewport));
        const tap = await game.pagePoint(360, 980);
        await game.page.touchscreen.tap(tap.x, tap.y);
        await game.run('wait 1');
        assert.equal((await game.state()).stuck, before + 1, JSON.stringify(viewport));
        assert.deepEqual(game.errors, []);
      } finally {
        await browser.close();
      }
    }
  });

  test('the space bar fires, and a page sent to the background pauses the game', async () => {
    const game = await freshGame(9);
    const before = (await game.startPlaying()).stuck;
    await game.run('wait 1');
    await game.page.keyboard.press('Space');
    await game.run('wait 1');
    assert.equal((await game.state()).stuck, before + 1);

    await game.page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await game.run('wait 1');
    const paused = await game.state();
    assert.equal(paused.playing, false);
    assert.ok(paused.popups.length > 0, JSON.stringify(paused));
    assert.deepEqual(game.errors, []);
  });

  test(
      'Escape and the browser\'s back are the back key; on the menu it leaves the page',
      async () => {
        const game = await freshGame(10);
        await game.run('press AcceptPrivacyButton');
        await game.run('wait 0.3');  // the consent eases out
        for (const back of [() => game.page.keyboard.press('Escape'), () => game.page.goBack()]) {
          await game.run('press ShopButton');
          await game.run('wait 1');
          assert.equal((await game.state()).screen, 'MARKET');
          await back();
          await game.run('wait 1');
          assert.equal((await game.state()).screen, 'MAIN_MENU');
        }
        const address = game.page.url();
        await game.run('wait 1');
        await game.page.keyboard.press('Escape');
        await game.run('wait 0.1');
        await game.page.waitForURL((url) => url.href !== address);
        assert.deepEqual(game.errors, []);
      });

  test('quitting with no page behind keeps the game, and the next back may leave', async () => {
    // The game opened first in a tab of its own, as from a phone's home screen.
    const browser = await launchBrowser();
    try {
      const cdp = await browser.newCDPSession(browser.pages()[0] || await browser.newPage());
      const [page] = await Promise.all([
        browser.waitForEvent('page'),
        cdp.send('Target.createTarget',
                 {url: `${urlOf(shared.site)}?driver&seed=12&ads=nofill&offline`}),
      ]);
      const game = new GamePage(page);
      await page.waitForFunction(() => window.spinbolt && window.spinbolt.startedAt);
      const history = () => page.evaluate(() => [history.length, history.state.ours]);
      const [entries, ours] = await history();
      assert.equal(entries, ours, 'a page behind this one');
      await game.run('press AcceptPrivacyButton');
      await game.run('wait 0.3');  // the consent eases out
      for (const quit of [() => page.goBack(), () => page.keyboard.press('Escape')]) {
        // The back key on the menu quits, and there is nowhere to go: the menu stays,
        // and the page's history is down to its first entry, so the next back leaves.
        await quit();
        await game.run('wait 1');
        assert.equal((await game.state()).screen, 'MAIN_MENU');
        assert.equal((await history())[1], 1);
        // The player touches the game again: back is the game's back key once more.
        const free = await game.pagePoint(360, 60);
        await page.mouse.click(free.x, free.y);
        await game.run('press ShopButton');
        await game.run('wait 1');
        assert.equal((await game.state()).screen, 'MARKET');
        await page.goBack();
        await game.run('wait 1');
        assert.equal((await game.state()).screen, 'MAIN_MENU');
        await game.run('wait 1');
      }
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
    }
  });

  test('?script= plays a script once the game has started, and stops at a bad line', async () => {
    const cases = [
      ['press AcceptPrivacyButton\nwait 1\nstate\nbuttons\n', 0, 2],
      ['wait 1\nstate\njump\nstate\n', 2, 1],
    ];
    for (const [script, status, lines] of cases) {
      const server = await configServer(script);
      try {
        const game = await GamePage.fresh(
            shared.browser,
            `${urlOf(shared.site)}?seed=3&script=${encodeURIComponent(urlOf(server))}`);
        await game.page.waitForFunction(() => window.spinbolt.scriptStatus !== null);
        assert.equal(await game.page.evaluate(() => spinbolt.scriptStatus), status, script);
        const output = await game.page.evaluate(() => spinbolt.output);
        assert.equal(output.length, lines, script);
        assert.equal(JSON.parse(output[0]).screen, 'MAIN_MENU');
        assert.equal(
            game.errors.some((line) => /script line 3: unknown command "jump"/.test(line)),
            status === 2, game.errors.join('\n'));
      } finally {
        server.close();
      }
    }
  });

  test('the built-in player finishes a stage', async () => {
    const game = await freshGame(11);
    await game.startPlaying();
    await game.run('autoplay on');
    // Looked at every second: the next stage's first level is not won yet.
    const state = await game.playUntil((s) => s.stage >= 1, {step: 'wait 1', limit: 300});
    assert.equal(state.stage, 1);
    assert.equal(state.countLevel, 6);
    assert.deepEqual(game.errors, []);
  });
});
