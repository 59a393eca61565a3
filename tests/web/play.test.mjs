// Playing in the page: the driver presses the interface's buttons, the
// player's own clicks and touches fire arrows, the built-in player finishes
// a stage, and what is won stays when the page is loaded again.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {configServer, GamePage, launchBrowser, serveSite, urlOf} from './support.mjs';

describe('playing in the page', () => {
  let site, config, browser;
  before(async () => {
    site = await serveSite();
    config = await configServer({ad: {show_lobby_banner: 1, show_game_banner: 1}});
    browser = await launchBrowser();
  });
  after(async () => {
    await browser.close();
    site.close();
    config.close();
  });

  function address(seed) {
    return `${urlOf(site)}?driver&seed=${seed}&ads=nofill` +
        `&config-url=${encodeURIComponent(urlOf(config, '/config'))}`;
  }

  // A fresh start: no stored progress in this browser's profile.
  async function freshGame(seed) {
    const game = await GamePage.open(browser, address(seed));
    await game.page.evaluate(() => localStorage.clear());
    await game.reload();
    return game;
  }

  async function startPlaying(game) {
    await game.run('press AcceptPrivacyButton');
    await game.run('press PlayButton');
    return game.playUntil(
        (s) => s.playing && s.screen === 'GAME_PLAY', {step: 'wait 0.5', limit: 20});
  }

  test('the consent is accepted and Play pressed through the page\'s driver', async () => {
    const game = await freshGame(7);
    assert.ok((await game.run('buttons'))[0].includes('"AcceptPrivacyButton"'));
    const state = await startPlaying(game);
    assert.equal(state.screen, 'GAME_PLAY');
    assert.equal(state.stage, 0);
    assert.equal(state.level, 0);
    assert.equal((await game.prefs()).plPref_AcceptPrivacy, 1);
    assert.deepEqual(game.errors, []);
  });

  test('clicks and touch taps on the canvas fire arrows that stick', async () => {
    const game = await freshGame(8);
    await startPlaying(game);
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

  test('the built-in player finishes a stage', async () => {
    const game = await freshGame(11);
    await startPlaying(game);
    await game.run('autoplay on');
    const state = await game.playUntil((s) => s.stage >= 1, {step: 'wait 5', limit: 60});
    assert.equal(state.stage, 1);
    assert.equal(state.countLevel, 6);
    assert.deepEqual(game.errors, []);
  });
});
