// The page against the game's own server, which serves it: the player signs
// in from the leaderboard button, a real run's record is posted, and the
// board shows the player's row among the others with their rank.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {callServer, startServer} from './server.mjs';
import {GamePage, launchBrowser} from './support.mjs';

describe('the page on the game\'s own server', () => {
  let server, browser;
  before(async () => {
    server = await startServer();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser.close();
    await server.close();
  });

  // Requests are answered between the page's tasks, not within a driver's
  // command: frames go on in small steps until `done` holds.
  async function until(game, done, rounds = 200) {
    for (let i = 0; i < rounds; ++i) {
      const value = await done();
      if (value) return value;
      await game.run('wait 0.1');
      await game.page.waitForTimeout(25);
    }
    throw new Error(`nothing came: ${JSON.stringify(await game.state())}`);
  }

  test('signs in, posts a real run\'s record and finds the player\'s row', async () => {
    // Two players already on the board, one above and one below what the run will score.
    for (const score of [100000, 1]) {
      const rival = await callServer(server.url, '/v1/players', {language: 'es'});
      assert.equal(rival.status, 201);
      const report = await callServer(server.url, '/v1/scores', {
        player: rival.body.id, token: rival.body.token, score,
        run: score.toString(16).padStart(32, '0'),
      });
      assert.equal(report.body.status, 'accepted');
    }
    const game = await GamePage.fresh(browser, `${server.url}/?driver&seed=12&ads=nofill`);
    // The configuration came from this server.
    const configured = await until(game, async () => (await game.prefs()).config);
    assert.deepEqual(JSON.parse(configured).ad, {show_lobby_banner: 1, show_game_banner: 1, inter_delay: 45});

    await game.run('press AcceptPrivacyButton');
    await game.run('wait 0.3');  // the consent eases out
    await game.run('press LeaderboardButton');
    const signedIn = await until(game, async () => {
      const prefs = await game.prefs();
      return prefs.first === 1 && prefs.online_player && prefs;
    });
    assert.equal(signedIn.online_token, '(secret)');
    const player = JSON.parse(signedIn.online_player);
    await until(game, async () => (await game.run('buttons'))[0].includes('LeaderboardCloseButton'));
    await game.run('press LeaderboardCloseButton');
    await game.run('wait 0.3');  // the board eases out

    // A real run, left from the pause: its points are the record, posted at once.
    await game.run('press PlayButton');
    await game.run('autoplay on');
    await game.playUntil((s) => s.points >= 20, {step: 'wait 1', limit: 120});
    await game.run('autoplay off');
    const points = (await game.state()).points;
    await game.run('press PauseButton');
    await game.run('wait 0.5');
    await game.run('press PauseMenuButton');
    assert.equal((await game.prefs()).cur_record, points);
    const board = await until(game, async () => {
      const answer = await callServer(server.url, `/v1/leaderboard?around=${player.id}`);
      return answer.body.player && answer.body;
    });
    assert.deepEqual(board.player, {rank: 2, id: player.id, name: player.name, score: points});
    assert.equal(board.players, 3);

    // The board in the page: the player's row between the two others, and their rank.
    await game.run('wait 0.5');
    await game.run('press LeaderboardButton');
    const texts = await until(game, async () => {
      const shown = JSON.parse((await game.run('texts'))[0]);
      return shown.some((t) => t.name === 'LeaderboardRow3Score') && shown;
    });
    const text = (name) => texts.find((t) => t.name === name)?.text;
    assert.equal(text('LeaderboardRow1Score'), '100000');
    assert.equal(text('LeaderboardRow2Name'), player.name);
    assert.equal(text('LeaderboardRow2Rank'), '2');
    assert.equal(text('LeaderboardRow2Score'), String(points));
    assert.equal(text('LeaderboardRow3Score'), '1');
    assert.equal(text('LeaderboardNote'), 'Your rank: 2 of 3');
    assert.deepEqual(game.errors, []);
  });
});
