// The page's side of Spinbolt: it checks for WebGL, loads the game's files
// under a loading bar, starts the game with the options of the page's
// address, asks the browser to keep its storage, and keeps the files for
// offline play (service worker), taking a new build at the next start.
//   spinbolt.ready      -> settles once the first frame is drawn
//   spinbolt.startedAt  -> milliseconds from the page's start to that frame
//   spinbolt.workerCheck -> settles once the last look for a new build is over
// A test build of the page adds its driver (page-driver.js) before this file.
'use strict';
(() => {
  const loading = document.getElementById('loading');
  const bar = document.querySelector('#bar > div');
  const message = document.getElementById('message');
  const params = new URLSearchParams(location.search);
  const driver = window.spinboltDriver;

  let started, failed;
  const spinbolt = window.spinbolt = {
    ready: new Promise((resolve, reject) => {
      started = resolve;
      failed = reject;
    }),
    startedAt: null,
    workerCheck: Promise.resolve(),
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
    if (driver) args.push(...driver.arguments(params));
    return args;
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

  // A phone short of space may clear a site's storage, progress and all,
  // unless the browser has agreed to keep it.
  async function keepStorage() {
    if (!navigator.storage || !navigator.storage.persist) {
      console.log('[Log] Storage: this browser cannot be asked to keep the page\'s storage');
      return;
    }
    try {
      const kept = await navigator.storage.persist();
      console.log(
          kept ? '[Log] Storage: the browser keeps the page\'s storage' :
                 '[Log] Storage: the browser may clear the page\'s storage when short of space');
    } catch (error) {
      console.log(`[Log] Storage: asking to keep the page's storage failed: ${error.message}`);
    }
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
        if (driver) driver.started(params);
        started();
      },
      onGameFailed: fail,
    };
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([files['spinbolt.js']], {type: 'text/javascript'}));
    document.body.appendChild(script);
  }

  // The worker is looked for again whenever the page comes back into view; a
  // new one keeps the new build for the next start, and this page plays on
  // with the build it has.
  async function keepForOffline() {
    try {
      const registration =
          await navigator.serviceWorker.register('service-worker.js', {updateViaCache: 'none'});
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'visible') {
          spinbolt.workerCheck = registration.update().catch(() => {});
        }
      });
    } catch (error) {
      console.warn(`[Warning] the game will not be kept for offline play: ${error.message}`);
    }
  }

  document.addEventListener('gesturestart', (event) => event.preventDefault());
  start().catch(
      (error) => fail(
          `The game's files did not load (${error.message}). ` +
          'Check the connection and reload the page.'));
  keepStorage();
  if ('serviceWorker' in navigator) window.addEventListener('load', keepForOffline);
})();
