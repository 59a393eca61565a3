// The page's side of Spinbolt: it checks for WebGL, loads the game's files
// under a loading bar, starts the game with the options of the page's
// address, keeps the files for offline play (service worker), and gives the
// driver to scripts and tests:
//   spinbolt.run('state')  -> the command's output lines; throws on a bad line
//   spinbolt.file(path)    -> a file the game wrote (a `shot`), base64
//   spinbolt.ready         -> settles once the first frame is drawn
// ?script=URL plays that script once the game has started (its output goes
// to the console and to spinbolt.output, its end to spinbolt.scriptStatus).
'use strict';
(() => {
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar > div');
  const message = document.getElementById('message');
  const params = new URLSearchParams(location.search);

  let started, failed;
  const spinbolt = window.spinbolt = {
    ready: new Promise((resolve, reject) => {
      started = resolve;
      failed = reject;
    }),
    startedAt: null,
    output: [],
    scriptStatus: null,
    run(line) {
      const result = JSON.parse(Module.ccall('spinbolt_run', 'string', ['string'], [String(line)]));
      if (result.error) throw new Error(result.error);
      return result.lines;
    },
    file(path) {
      const bytes = Module.FS.readFile(path);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) {
        text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      }
      return btoa(text);
    },
  };
  spinbolt.ready.catch(() => {});

  function fail(text) {
    loading.hidden = true;
    message.querySelector('p').textContent = text;
    message.hidden = false;
    failed(new Error(text));
  }

  // The address's parameters as the game's command line. A page served by
  // the game's own server (its build.json says so) points the game at it.
  function commandLine(build) {
    const args = [];
    for (const name of ['seed', 'system-language', 'config-url', 'server', 'ads', 'signin',
                        'clock-offset']) {
      if (params.has(name)) args.push('--' + name, params.get(name));
    }
    if (build.server === true && !params.has('server')) args.push('--server', location.origin);
    for (const flag of ['offline', 'demo']) {
      if (params.has(flag)) args.push('--' + flag);
    }
    if (params.has('script')) {
      args.push('--script', params.get('script') || '-');
    } else if (params.has('driver')) {
      args.push('--script', '-');
    }
    return args;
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
        output = spinbolt.run(lines[number - 1]);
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

  // The game's log lines: errors as errors, warnings as warnings.
  function logLine(line) {
    const kind = /^\[(\w+)\]/.exec(line);
    if (!kind || ['Error', 'Exception', 'Assert'].includes(kind[1])) {
      console.error(line);
    } else if (kind[1] === 'Warning') {
      console.warn(line);
    } else {
      console.log(line);
    }
  }

  async function download(names, sizes) {
    const total = names.reduce((sum, name) => sum + sizes[name], 0);
    let arrived = 0;
    const files = {};
    for (const name of names) {
      const response = await fetch(name);
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      const reader = response.body.getReader();
      const chunks = [];
      for (let part = await reader.read(); !part.done; part = await reader.read()) {
        chunks.push(part.value);
        arrived += part.value.length;
        bar.style.width = `${Math.min(100, (100 * arrived) / total)}%`;
      }
      files[name] = await new Blob(chunks).arrayBuffer();
    }
    return files;
  }

  async function start() {
    if (!document.createElement('canvas').getContext('webgl')) {
      fail(
          'Spinbolt needs WebGL, which this browser does not offer. Try another browser, ' +
          'or turn on hardware acceleration in this one\'s settings.');
      return;
    }
    const build = await (await fetch('build.json')).json();
    const files = await download(['spinbolt.js', 'spinbolt.wasm', 'spinbolt.data'], build.sizes);
    window.Module = {
      canvas: document.getElementById('canvas'),
      arguments: commandLine(build),
      wasmBinary: files['spinbolt.wasm'],
      getPreloadedPackage: () => files['spinbolt.data'],
      print: (line) => console.log(line),
      printErr: logLine,
      onGameStarted(milliseconds) {
        loading.hidden = true;
        spinbolt.startedAt = milliseconds;
        started();
        if (params.get('script')) playScript(params.get('script'));
      },
      onGameFailed: fail,
    };
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([files['spinbolt.js']], {type: 'text/javascript'}));
    document.body.appendChild(script);
  }

  document.addEventListener('gesturestart', (event) => event.preventDefault());
  start().catch(
      (error) => fail(
          `The game's files did not load (${error.message}). ` +
          'Check the connection and reload the page.'));
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('service-worker.js').catch((error) => {
        console.warn(`[Warning] the game will not be kept for offline play: ${error.message}`);
      });
    });
  }
})();
