// The browser build against the native one: a seed gives the same run, and
// the same frame looks the same.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {describe, test} from 'node:test';

import {decodePng} from './png.mjs';
import {GamePage, runNative, sharedSiteAndBrowser, urlOf} from './support.mjs';

describe('the browser build beside the native one', () => {
  const shared = sharedSiteAndBrowser();

  // The script's output lines in the page, with the native build's options.
  async function runInPage(lines, seed) {
    const game = await GamePage.fresh(
        shared.browser, `${urlOf(shared.site)}?driver&seed=${seed}&offline&ads=nofill`);
    const output = [];
    for (const line of lines) output.push(...await game.run(line));
    return {game, output};
  }

  test(
      'a seeded autoplayed run gives the same levels, coins and score as the native build',
      async () => {
        const lines = ['press AcceptPrivacyButton', 'wait 0.3', 'press PlayButton', 'autoplay on'];
        for (let i = 0; i < 10; ++i) lines.push('wait 15', 'state');
        const native =
            runNative(lines.join('\n'), ['--seed', '21', '--offline', '--ads', 'nofill']);
        const {game, output} = await runInPage(lines, 21);
        assert.equal(output.length, 10);
        assert.deepEqual(
            output.map((line) => JSON.parse(line)), native.map((line) => JSON.parse(line)));
        const last = JSON.parse(output.at(-1));
        assert.ok(last.countLevel >= 4, `the run got as far as level ${last.countLevel}`);
        assert.deepEqual(game.errors, []);
      });

  test('a run played in real time in the page replays to its end in the native build', async () => {
    // Not driven: the page's own animation frames move the game, at the rate
    // the browser draws.
    const game = await GamePage.fresh(shared.browser, `${urlOf(shared.site)}?seed=6&offline`);
    await game.run('press AcceptPrivacyButton');
    await game.page.waitForTimeout(400);  // the consent eases out
    await game.run('press PlayButton');
    await game.run('autoplay on');
    await game.page.waitForTimeout(12000);
    await game.run('record /tmp/run.txt');
    const recording = Buffer.from(
        await game.page.evaluate(() => spinbolt.file('/tmp/run.txt')), 'base64').toString();
    assert.match(recording, /\n\+\d+ tap\n/);
    assert.match(recording, /\nend \d+ playing [1-9]\d* \d+\n$/);
    // The native build ends the script with status 2 when the run ends elsewhere.
    const native = runNative(`${recording}state\n`, []);
    assert.equal(native.length, 1);
    assert.deepEqual(game.errors, []);
  });

  test('the menu matches the native shot of the same seed', async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'spinbolt-shots-'));
    try {
      const nativeFile = path.join(folder, 'native.png');
      runNative(`wait 1\nshot ${nativeFile}\n`, ['--seed', '9', '--offline', '--ads', 'nofill']);
      const {game} = await runInPage(['wait 1', 'shot /tmp/menu.png'], 9);
      const page = decodePng(
          Buffer.from(await game.page.evaluate(() => spinbolt.file('/tmp/menu.png')), 'base64'));
      const native = decodePng(fs.readFileSync(nativeFile));
      assert.deepEqual([page.width, page.height], [native.width, native.height]);
      // Filtering and edges differ a little between WebGL and SDL's software
      // renderer; anything out of place differs a lot.
      let total = 0, far = 0;
      for (let i = 0; i < page.pixels.length; i += 4) {
        const difference =
            Math.max(...[0, 1, 2].map((c) => Math.abs(page.pixels[i + c] - native.pixels[i + c])));
        total += difference;
        if (difference > 48) ++far;
      }
      const pixels = page.pixels.length / 4;
      assert.ok(total / pixels < 3, `mean difference ${(total / pixels).toFixed(2)}`);
      assert.ok(
          far / pixels < 0.01, `${(100 * far / pixels).toFixed(2)}% of the pixels differ much`);
    } finally {
      fs.rmSync(folder, {recursive: true, force: true});
    }
  });
});
