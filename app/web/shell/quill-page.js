// The page around the game: checks that the browser has what the game needs, shows a loading bar
// while the module and the content download, then hands the canvas to the game. `window.quill`
// is the page's handle on the running game (its state, its preference store), used by tests.
(function () {
  'use strict';
  const fill = document.getElementById('loading-fill');
  const text = document.getElementById('loading-text');

  function problem(message) {
    document.getElementById('loading').hidden = true;
    document.getElementById('problem-text').textContent = message;
    document.getElementById('problem').hidden = false;
    window.quill.problem = message;
  }

  // A tiny module whose one function ends in a tail call, as the game's coroutines do.
  const kTailCallModule = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                                          10, 6, 1, 4, 0, 18, 0, 11]);
  // And one whose function makes a 128-bit vector, as the renderer's painting does.
  const kSimdModule = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                                      10, 23, 1, 21, 0, 253, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      26, 11]);

  function missing() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      return 'This browser cannot run WebAssembly. Please open the game in a recent Chrome, Firefox, Safari or Edge.';
    }
    const lacks = [!WebAssembly.validate(kTailCallModule) && 'tail calls',
                   !WebAssembly.validate(kSimdModule) && 'SIMD'].filter(Boolean);
    if (lacks.length) {
      return 'This browser\u2019s WebAssembly is too old for the game (it lacks ' + lacks.join(' and ') + '). ' +
             'Please update the browser (Chrome 112, Firefox 121, Safari 18.2 or later).';
    }
    const canvas = document.getElementById('canvas');
    if (!canvas.getContext || !canvas.getContext('2d')) {
      return 'This browser cannot draw on a canvas, which the game needs.';
    }
    if (typeof ImageData !== 'function' || typeof Uint8ClampedArray !== 'function') {
      return 'This browser lacks the image functions the game draws with.';
    }
    return '';
  }

  // The module and the content download side by side; the bar shows both, by their sizes
  // (about 2.5 MB of code, 1.5 MB of content).
  const downloads = { module: 0, content: 0 };
  function progress(part, share) {
    downloads[part] = Math.max(downloads[part], Math.max(0, Math.min(1, share)));
    fill.style.width = Math.round((0.6 * downloads.module + 0.4 * downloads.content) * 100) + '%';
  }

  const api = {
    started: false,
    problem: '',
    logs: [],
    state() { return api.started ? JSON.parse(Module.UTF8ToString(Module._quill_web_state())) : null; },
    getPref(key) { return Module.ccall('quill_web_get_pref', 'string', ['string'], [key]); },
    setPref(key, value) { return Module.ccall('quill_web_set_pref', 'number', ['string', 'string'], [key, value]) === 1; },
    record() { return Module.UTF8ToString(Module._quill_web_record()); },
    flush() { Module._quill_web_flush(); },
    flushes() { return (Module.quillSync && Module.quillSync.flushes) || 0; },
  };
  window.quill = api;

  const why = missing();
  if (why) { problem(why); return; }

  // The address's options reach the game as the desktop's command line would.
  const query = new URLSearchParams(location.search);
  const args = [];
  for (const name of ['bundle-url', 'seed', 'fps']) {
    if (query.get(name)) args.push('--' + name, query.get(name));
  }

  const Module = {
    arguments: args,
    canvas: document.getElementById('canvas'),
    quillAudio: window.quillAudio,
    print(line) { api.logs.push(line); console.log(line); },
    printErr(line) { api.logs.push(line); console.warn(line); },
    // The loader reports "Downloading data... (done/total)" for the content file.
    setStatus(status) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
      if (m) progress('content', Number(m[1]) / Number(m[2]));
    },
    monitorRunDependencies() {},
    onGameStarted(ok) {
      if (!ok) { problem('The game could not find its canvas on the page.'); return; }
      api.started = true;
      progress('module', 1);
      progress('content', 1);
      document.getElementById('loading').hidden = true;
    },
    onAbort(what) { problem('The game stopped with an error: ' + (what || 'see the browser\u2019s console') + '.'); },
    // The module downloads by itself; its bytes fill the first part of the bar.
    instantiateWasm(imports, done) {
      fetchWithProgress('quill.wasm', (share) => progress('module', share))
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => done(result.instance, result.module))
        .catch((error) => problem('The game could not be loaded: ' + error));
      return {};
    },
  };
  window.Module = Module;

  async function fetchWithProgress(url, report) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
    const total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !total) return response.arrayBuffer();
    const reader = response.body.getReader();
    const bytes = new Uint8Array(total);
    let done = 0;
    for (;;) {
      const part = await reader.read();
      if (part.done) break;
      if (done + part.value.length > total) return response.arrayBuffer();  // a compressed length
      bytes.set(part.value, done);
      done += part.value.length;
      report(done / total);
    }
    return bytes.buffer.slice(0, done);
  }

  // A page put away (another app, a closed tab) writes the player's data out at once.
  document.addEventListener('visibilitychange', () => { if (api.started && document.hidden) api.flush(); });
  window.addEventListener('pagehide', () => { if (api.started) api.flush(); });

  text.textContent = 'Loading the kitchen…';
  const script = document.createElement('script');
  script.src = 'quill.js';
  script.onerror = () => problem('The game\u2019s files could not be downloaded. Check the connection and reload.');
  document.body.appendChild(script);
})();
