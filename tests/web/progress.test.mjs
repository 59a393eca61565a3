// What the page keeps: progress stays in the browser's storage across a
// reload, and a configuration server that is down changes nothing.
import assert from 'node:assert/strict';
import {describe, test} from 'node:test';

import {configServer, deadUrl, GamePage, launchBrowser, sharedSiteAndBrowser, urlOf} from './support.mjs';

describe('what the page keeps', () => {
  const shared = sharedSiteAndBrowser();

  function freshGame(query) {
    return GamePage.fresh(shared.browser, `${urlOf(shared.site)}?driver&${query}`);
  }

  test('coins and the saved stage survive a reload', async () => {
    const game = await freshGame('seed=11&offline&ads=nofill');
    await game.run('press AcceptPrivacyButton');
    await game.run('wait 0.3');  // the consent eases out
    await game.run('press PlayButton');
    await game.run('autoplay on');
    // The built-in player saves after the boss: the next stage is saved.
    const played =
        await game.playUntil((s) => s.stage >= 1 && s.playing, {step: 'wait 5', limit: 60});
    const kept = await game.prefs();
    assert.equal(kept.SaveLev, 1);
    assert.ok(played.coins > 0, `no coins won: ${JSON.stringify(played)}`);
    assert.equal(kept.CoinsPlayer, played.coins);

    await game.reload();
    assert.deepEqual(await game.prefs(), kept);
    await game.run('wait 0.5');
    assert.equal((await game.state()).coins, played.coins);
    assert.ok((await game.run('buttons'))[0].includes('"ContinueButton"'));
    await game.run('press ContinueButton');
    const resumed = await game.playUntil((s) => s.playing, {step: 'wait 0.5', limit: 20});
    assert.equal(resumed.stage, 1);
    assert.deepEqual(game.errors, []);
  });

  test('coins another hand stored beyond the purse are held at its top, as on the desktop', async () => {
    const game = await freshGame('seed=3&offline&ads=nofill');
    for (const stored of ['i:99999999999', 'i:1e309']) {
      await game.page.evaluate((entry) => localStorage.setItem('spinbolt:CoinsPlayer', entry), stored);
      await game.reload();
      await game.run('wait 0.5');
      assert.equal((await game.state()).coins, 99999999, stored);
      assert.equal((await game.prefs()).CoinsPlayer, 99999999, `${stored} is written back mended`);
    }
    assert.deepEqual(game.errors.filter((line) => line.startsWith('page error')), []);
  });

  // Requests are answered between the page's tasks, not within a driver's
  // command: frames go on in small steps until `done(prefs)` holds.
  async function answered(game, done, rounds = 100) {
    for (let i = 0; i < rounds; ++i) {
      const prefs = await game.prefs();
      if (done(prefs)) return prefs;
      await game.run('wait 0.1');
      await game.page.waitForTimeout(50);
    }
    throw new Error('no answer came');
  }

  test('a configuration server that is down changes nothing', async () => {
    const document = {ad: {show_lobby_banner: 0, show_game_banner: 1, inter_delay: 45}};
    const config = await configServer(document);
    try {
      const game = await freshGame(`seed=5&config-url=${encodeURIComponent(urlOf(config, '/c'))}`);
      const fetched = await answered(game, (prefs) => prefs.config !== undefined);
      assert.deepEqual(JSON.parse(fetched.config), document);
      assert.equal((await game.state()).banner, false);

      // The next start finds the server gone: the document fetched before still holds.
      await game.load(
          `${urlOf(shared.site)}?driver&seed=5&config-url=${encodeURIComponent(await deadUrl())}`);
      await answered(game, () => game.errors.length > 0);
      await game.run('wait 1');
      assert.deepEqual(await game.prefs(), fetched);
      assert.equal((await game.state()).banner, false);
      const state = await game.startPlaying();
      assert.equal(state.banner, true);
      // The browser's own line for the refused connection is the only error.
      assert.ok(
          game.errors.every((line) => /Failed to load resource|ERR_CONNECTION_REFUSED/.test(line)),
          game.errors.join('\n'));
    } finally {
      config.close();
    }
  });

  test('the configuration request keeps the desktop\'s size cap and time-out', async () => {
    const cases = [
      ['a body past the cap', 'x'.repeat(100 * 1024), /failed: response larger than 65536 bytes/],
      ['no answer', null, /failed: timed out after 10 s/],
    ];
    for (const [name, document, line] of cases) {
      const config = await configServer(document);
      try {
        const game = await GamePage.fresh(
            shared.browser,
            `${urlOf(shared.site)}?driver&seed=2&config-url=${encodeURIComponent(urlOf(config))}`);
        const said = linesAbout(game.page, line);
        await answered(game, () => said.length > 0, 400);
        assert.equal((await game.prefs()).config, undefined, name);
        assert.equal(said.length, 1, name);
      } finally {
        config.closeAllConnections();
        config.close();
      }
    }
  });

  // The page's log lines that mention `words`.
  function linesAbout(page, words) {
    const lines = [];
    page.on('console', (message) => {
      if (words.test(message.text())) lines.push(message.text());
    });
    return lines;
  }

  test(
      'with the browser\'s storage disabled or full the game goes on and says so once',
      async () => {
        const cases = [
          [
            'disabled', () => Object.defineProperty(window, 'localStorage', {
              get() {
                throw new DOMException('The page may not store anything.', 'SecurityError');
              },
            }),
            /keeps no local storage/
          ],
          [
            'full',
            () => {
              Storage.prototype.setItem = () => {
                throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
              };
            },
            /storage for the page is full/
          ],
        ];
        for (const [name, breakStorage, line] of cases) {
          const context = await launchBrowser();
          try {
            await context.addInitScript(breakStorage);
            const page = context.pages()[0] || await context.newPage();
            const said = linesAbout(page, line);
            const game = new GamePage(page);
            await game.load(`${urlOf(shared.site)}?driver&seed=6&offline&ads=nofill`);
            const state = await game.startPlaying();
            for (let i = 0; i < 3; ++i) await game.run('tap');
            await game.run('wait 3');
            assert.equal((await game.prefs()).plPref_AcceptPrivacy, 1, name);
            assert.equal(state.stage, 0, name);
            assert.equal(said.length, 1, `${name}: ${said.join('\n')}`);
          } finally {
            await context.close();
          }
        }
      });
});
