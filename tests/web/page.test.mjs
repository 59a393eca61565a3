// The page itself: it starts clean, says so plainly when WebGL is missing,
// and plays on without a network once it has been loaded.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {configServer, GamePage, launchBrowser, serveSite, urlOf} from './support.mjs';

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
      const game = await GamePage.open(browser, address());
      assert.ok((await game.page.evaluate(() => window.spinbolt.startedAt)) > 0);
      assert.equal(await game.page.isVisible('#loading'), false);
      // The frame on the canvas is the game's, not an empty page: many colours.
      const picture = await game.page.locator('#canvas').screenshot();
      assert.ok(picture.length > 20000, `a nearly empty canvas (${picture.length} bytes of PNG)`);
      await game.page.waitForTimeout(500);
      assert.deepEqual(game.errors, []);
    } finally {
      await browser.close();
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
      await game.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise(
              (resolve) => navigator.serviceWorker.addEventListener(
                  'controllerchange', resolve, {once: true}));
        }
      });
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
});
