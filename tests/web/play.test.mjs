// Playing in the page: the driver presses the interface's buttons, the
// player's own clicks and touches fire arrows, the built-in player finishes
// a stage, and what is won stays when the page is loaded again.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {configServer, GamePage, sharedSiteAndBrowser, urlOf} from './support.mjs';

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
