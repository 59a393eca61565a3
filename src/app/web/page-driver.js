// The driver of a test build of the page (never in a released one): it lets
// scripts and tests play the game through the page.
//   spinbolt.run('state')  -> the command's output lines; throws on a bad line
//   spinbolt.file(path)    -> a file the game wrote (a `shot`), base64
// ?driver leaves the game's time to spinbolt.run; ?script=URL plays that
// script once the game has started (its output goes to the console and to
// spinbolt.output, its end to spinbolt.scriptStatus).
'use strict';
window.spinboltDriver = (() => {
  function run(line) {
    const result = JSON.parse(Module.ccall('spinbolt_run', 'string', ['string'], [String(line)]));
    if (result.error) throw new Error(result.error);
    return result.lines;
  }

  function file(path) {
    const bytes = Module.FS.readFile(path);
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    }
    return btoa(text);
  }

  // The driver's lines each in a task of its own, so frames are drawn between them.
  async function playScript(url) {
    const response = await fetch(url);
    if (!response.ok) {
      console.error(`[Error] cannot read the script ${url}: ${response.status}`);
      spinbolt.scriptStatus = 2;
      return;
    }
    const lines = (await response.text()).split('\n');
    for (let number = 1; number <= lines.length; ++number) {
      await new Promise((resolve) => setTimeout(resolve));
      let output;
      try {
        output = run(lines[number - 1]);
      } catch (error) {
        console.error(`[Error] script line ${number}: ${error.message}`);
        spinbolt.scriptStatus = 2;
        return;
      }
      for (const line of output) console.log(line);
      spinbolt.output.push(...output);
      if (/^\s*quit\b/.test(lines[number - 1])) break;
    }
    spinbolt.scriptStatus = 0;
  }

  return {
    // The game's command line for the address's driver parameters.
    arguments(params) {
      if (params.has('script')) return ['--script', params.get('script') || '-'];
      return params.has('driver') ? ['--script', '-'] : [];
    },
    // Once the game has started: the driver on window.spinbolt, and the script played.
    started(params) {
      Object.assign(window.spinbolt, {run, file, output: [], scriptStatus: null});
      const url = params.get('script');
      if (url) {
        playScript(url).catch((error) => {
          console.error(`[Error] cannot read the script ${url}: ${error.message}`);
          spinbolt.scriptStatus = 2;
        });
      }
    },
  };
})();
