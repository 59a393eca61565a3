// The page against the game's own server, which serves it and plays every
// reported run again before it ranks it: the player signs in from the
// leaderboard button, a real run's record is posted, replayed and ranked
// between two runs the native game played, and the board shows the player's
// row with their rank; the same kind of run reported with its score raised by
// one is rejected and ranks nothing.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';

import {callServer, nativeRun, raisedEnd, startServer} from './server.mjs';
import {GamePage, launchBrowser} from './support.mjs';

describe('the page on the game\'s own server', () => {
  let server, browser;
  before(async () => {
    // The sanitizer build replays a run in about a second: its reports may wait longer.
    server = await startServer(['--verify-wait-ms', '5000']);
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

  // A fresh page signed in from the leaderboard button; the player it made.
  async function signedIn(game) {
    await game.run('press AcceptPrivacyButton');
    await game.run('wait 0.3');  // the consent eases out
    await game.run('press LeaderboardButton');
    const prefs = await until(game, async () => {
      const stored = await game.prefs();
      return stored.first === 1 && stored.online_player && stored;
    });
    assert.equal(prefs.online_token, '(secret)');
    await until(game, async () => (await game.run('buttons'))[0].includes('LeaderboardCloseButton'));
    await game.run('press LeaderboardCloseButton');
    await game.run('wait 0.3');  // the board eases out
    return JSON.parse(prefs.online_player);
  }

  // Quick taps until an arrow strikes an arrow and the second chance shows
  // the run's points: a record, posted at once.
  async function loseTheLevel(game) {
    return game.playUntil((s) => s.popups.includes('SECONDCHANCE'), {step: 'tap', limit: 600});
  }

  // The answer to the page's score report, once it came.
  function watchReports(game, change = (body) => body) {
    const answers = [];
    game.page.route('**/v1/scores', async (route) => {
      const body = change(JSON.parse(route.request().postData()));
      const response = await route.fetch({postData: JSON.stringify(body)});
      answers.push({status: response.status(), body: await response.json()});
      await route.fulfill({response});
    });
    return answers;
  }

  test('a real run\'s record is replayed, ranked and shown among the others', async () => {
    // Two players already ranked, through replays of runs the native game played.
    const rivals = [nativeRun(3, 0), nativeRun(4, 25)];
    for (const [i, run] of rivals.entries()) {
      assert.equal(run.end, 'lost');
      const rival = await callServer(server.url, '/v1/players', {language: 'es'});
      const report = await callServer(server.url, '/v1/scores', {
        player: rival.body.id, token: rival.body.token, score: run.points,
        run: String(i).padStart(32, '0'), recording: run.recording,
      });
      assert.equal(report.body.status, 'accepted', JSON.stringify(report.body));
    }
    const [below, above] = rivals.map((run) => run.points);

    const game = await GamePage.fresh(browser, `${server.url}/?driver&seed=12&ads=nofill`);
    // The configuration came from this server.
    const configured = await until(game, async () => (await game.prefs()).config);
    assert.deepEqual(JSON.parse(configured).ad, {show_lobby_banner: 1, show_game_banner: 1, inter_delay: 45});
    const player = await signedIn(game);
    const answers = watchReports(game);

    await game.run('press PlayButton');
    await game.run('autoplay on');
    await game.playUntil((s) => s.points > below + 6, {step: 'wait 1', limit: 120});
    await game.run('autoplay off');
    const points = (await loseTheLevel(game)).points;
    assert.ok(points > below && points < above, `${below} < ${points} < ${above}`);
    await until(game, async () => answers.length > 0);
    assert.deepEqual(answers[0], {status: 200, body: {status: 'accepted', rank: 2}});
    assert.equal((await game.prefs()).cur_record, points);
    const board = (await callServer(server.url, `/v1/leaderboard?around=${player.id}`)).body;
    assert.deepEqual(board.player, {rank: 2, id: player.id, name: player.name, score: points});
    assert.equal(board.players, 3);

    // Back to the menu, the second chance turned down; the board in the page:
    // the player's row between the two others, and their rank.
    for (const button of ['NoThanksButton', 'LostMenuButton']) {
      await until(game, async () => (await game.run('buttons'))[0].includes(button));
      await game.run(`press ${button}`);
    }
    await game.run('wait 1');
    await game.run('press LeaderboardButton');
    const texts = await until(game, async () => {
      const shown = JSON.parse((await game.run('texts'))[0]);
      return shown.some((t) => t.name === 'LeaderboardRow3Score') && shown;
    });
    const text = (name) => texts.find((t) => t.name === name)?.text;
    assert.equal(text('LeaderboardRow1Score'), String(above));
    assert.equal(text('LeaderboardRow2Name'), player.name);
    assert.equal(text('LeaderboardRow2Rank'), '2');
    assert.equal(text('LeaderboardRow2Score'), String(points));
    assert.equal(text('LeaderboardRow3Score'), String(below));
    assert.equal(text('LeaderboardNote'), 'Your rank: 2 of 3');
    assert.deepEqual(game.errors, []);
  });

  test('the same run reported with its score raised by one is rejected', async () => {
    const game = await GamePage.fresh(browser, `${server.url}/?driver&seed=5&ads=nofill`);
    const player = await signedIn(game);
    // What a player who edits the game's report sends: one point more, in the
    // score and in the recording's end alike.
    const answers = watchReports(
        game, (body) => ({...body, score: body.score + 1, recording: raisedEnd(body.recording, 1)}));
    await game.run('press PlayButton');
    await game.run('wait 1');
    await loseTheLevel(game);
    await until(game, async () => answers.length > 0);
    assert.equal(answers[0].status, 422);
    assert.equal(answers[0].body.status, 'rejected');
    assert.match(answers[0].body.reason, /^another score/);
    const board = (await callServer(server.url, `/v1/leaderboard?around=${player.id}`)).body;
    assert.equal(board.player, null);
    assert.equal(board.pending, null);
    assert.equal(board.players, 3);
  });
});
