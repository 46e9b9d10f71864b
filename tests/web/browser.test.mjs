// Plays the browser build (build/web) in Debian's Chromium, headless, as a phone would: the page
// loads, the start-up reaches the level, a thumb on the joystick moves the chef, and the player's
// record outlives a reload. Run by `scripts/web --test` (QUILL_WEB_DIR names another build).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { inLevel, openBrowser, phone, shots, sleep, waitFor } from './support.mjs';

const record = async (page) => JSON.parse(await page.evaluate(() => window.quill.record()));

/// A thumb put down at `from`, slid to `to` and held there for `holdMs`, then lifted (CSS pixels).
async function thumbDrag(page, from, to, holdMs) {
  const cdp = await page.createCDPSession();
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
                                      { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1, radiusX: 8, radiusY: 8 }] : [] });
  await touch('touchStart', from);
  for (let i = 1; i <= 8; ++i) {
    await touch('touchMove', { x: from.x + (to.x - from.x) * i / 8, y: from.y + (to.y - from.y) * i / 8 });
    await sleep(16);
  }
  for (let t = 0; t < holdMs; t += 100) {
    await touch('touchMove', to);
    await sleep(100);
  }
  await touch('touchEnd', null);
  await cdp.detach();
}

/// The number of distinct colours on the canvas (sampled): a drawn level has many.
const canvasColours = (page) => page.evaluate(() => {
  const canvas = document.getElementById('canvas');
  const copy = document.createElement('canvas');
  copy.width = canvas.width; copy.height = canvas.height;
  const context = copy.getContext('2d');
  context.drawImage(canvas, 0, 0);
  const pixels = context.getImageData(0, 0, copy.width, copy.height).data;
  const seen = new Set();
  for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
  return seen.size;
});

test('the browser build plays on a phone-sized page and keeps the record across reloads', async (t) => {
  mkdirSync(shots, { recursive: true });
  // The content packs' version text, fetched by the game through the browser.
  const { browser, origin, url, close } = await openBrowser({ '/packs/version.txt': '7' });
  t.after(close);
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport(phone);

  // A first visit: the loading page, the start-up scenes, then the level with the tutorial.
  const started = Date.now();
  await page.goto(`${url}?bundle-url=${encodeURIComponent(origin + '/packs')}`);
  let state = await waitFor(page, inLevel, 'reaching the level');
  t.diagnostic(`level reached ${((Date.now() - started) / 1000).toFixed(1)} s after the page was opened`);
  assert.equal(state.persistent, true, 'the data folder is kept in the browser');
  assert.ok(state.size[0] > 390 && state.size[1] > 844, `drawn at the pixel ratio: ${state.size}`);
  await sleep(1500);
  await page.screenshot({ path: join(shots, 'level.png') });
  assert.ok(await canvasColours(page) > 50, 'the canvas shows the level, not a blank frame');

  const logs = await page.evaluate(() => window.quill.logs);
  assert.ok(logs.some((line) => line.includes('Current Asset Version: 7')),
            'the bundles\' version text came through fetch: ' + logs.filter((l) => /Asset|bundle/i.test(l)).join(' | '));

  // A record of a player past the tutorial, put in the store the game keeps its record in.
  const fresh = await record(page);
  assert.equal(fresh._OnTutorial, 0);
  const flushes = await page.evaluate(() => window.quill.flushes());
  const kept = { ...fresh, _OnTutorial: 1, _Money: 4321 };
  assert.ok(await page.evaluate((text) => window.quill.setPref('PlayerData', text), JSON.stringify(kept)));
  await page.waitForFunction((n) => window.quill.flushes() > n, { timeout: 10000 }, flushes);

  // After a reload the game plays that record: no tutorial, the money it held.
  await page.reload();
  state = await waitFor(page, inLevel, 'reaching the level after a reload');
  const loaded = await record(page);
  assert.equal(loaded._OnTutorial, 1, 'the stored record was read after the reload');
  assert.equal(loaded._Money, 4321);

  // A thumb on the joystick: down in the lower half, slid up and held; the chef walks.
  // The sound plays once the page has been touched. (Puppeteer's calls into the page count as
  // gestures themselves, so the silence before the first touch is not seen from here.)
  await sleep(1000);
  const sound = () => page.evaluate(() => ({ state: window.quillAudio.context && window.quillAudio.context.state,
                                             buffers: window.quillAudio.buffers.size,
                                             playing: window.quillAudio.sounds.size }));
  const before = (await waitFor(page, inLevel, 'the level')).chef;
  await thumbDrag(page, { x: 195, y: 620 }, { x: 195, y: 540 }, 1500);
  const after = (await waitFor(page, inLevel, 'the level')).chef;
  const heard = await sound();
  t.diagnostic(`sound after the touch: ${JSON.stringify(heard)}`);
  assert.equal(heard.state, 'running', 'the touch started the sound');
  assert.ok(heard.buffers > 0 && heard.playing > 0, 'the game plays through Web Audio (the music at least)');
  const moved = Math.hypot(after[0] - before[0], after[1] - before[1]);
  t.diagnostic(`the chef walked ${moved.toFixed(2)} world units, from ${before} to ${after}`);
  assert.ok(moved > 0.5, `the chef moved under the thumb: ${before} -> ${after}`);
  assert.ok(after[1] > before[1], 'up on the joystick is up in the level');
  await page.screenshot({ path: join(shots, 'walked.png') });

  // The frame rate at the phone's size, after the level has settled.
  await sleep(3000);
  state = await waitFor(page, inLevel, 'the level');
  t.diagnostic(`frame rate ${state.fps.toFixed(1)} frames/s at ${state.size[0]}x${state.size[1]} pixels, ` +
               `${state.frameMs.toFixed(1)} ms of work a frame`);

  // And once more: the record is still there.
  await page.evaluate(() => window.quill.flush());
  await sleep(500);
  await page.reload();
  await waitFor(page, inLevel, 'reaching the level after the second reload');
  const again = await record(page);
  assert.equal(again._OnTutorial, 1);
  assert.equal(again._Money, 4321);
  assert.ok(JSON.parse(await page.evaluate(() => window.quill.getPref('PlayerData')))._OnTutorial === 1);
  assert.deepEqual(errors, [], 'no script errors on the page');
});

test('the page shows a loading bar on a slow line and follows the screen when it turns', async (t) => {
  const { browser, url, close } = await openBrowser();
  t.after(close);
  const page = await browser.newPage();
  await page.setViewport(phone);
  const cdp = await page.createCDPSession();
  // About 1.5 MB a second: the 4 MB of the module and content take a few seconds.
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
                 { offline: false, latency: 40, downloadThroughput: 1.5e6, uploadThroughput: 1e6 });
  await page.goto(url);
  const widths = [];
  for (let i = 0; i < 40 && !(await page.evaluate(() => window.quill.started)); ++i) {
    widths.push(await page.evaluate(() => document.getElementById('loading').hidden ? 100
                                   : parseFloat(document.getElementById('loading-fill').style.width) || 0));
    if (i === 4) await page.screenshot({ path: join(shots, 'loading.png') });
    await sleep(250);
  }
  t.diagnostic(`loading bar: ${widths.join(' ')}`);
  assert.ok(widths.some((w) => w > 5 && w < 95), 'the bar showed the download part way');
  assert.deepEqual(widths, [...widths].sort((a, b) => a - b), 'the bar only grows');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });

  // The phone turned on its side: the frame follows the page.
  const upright = await waitFor(page, inLevel, 'reaching the level');
  await page.setViewport({ ...phone, width: phone.height, height: phone.width });
  const turned = await waitFor(page, (s) => inLevel(s) && s.size[0] > s.size[1], 'the frame turning');
  t.diagnostic(`frame ${upright.size} upright, ${turned.size} turned`);
  assert.ok(Math.abs(turned.size[0] / turned.size[1] - 844 / 390) < 0.02, 'the frame has the page\'s shape');
});

test('a browser without WebAssembly is told so plainly', async (t) => {
  const { browser, url, close } = await openBrowser();
  t.after(close);
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await page.goto(url);
  await page.waitForFunction(() => window.quill && window.quill.problem, { timeout: 10000 });
  const shown = await page.evaluate(() => ({
    text: document.getElementById('problem-text').textContent,
    visible: !document.getElementById('problem').hidden && document.getElementById('loading').hidden,
  }));
  assert.ok(shown.visible, 'the message replaces the loading bar');
  assert.match(shown.text, /cannot run WebAssembly/);
});

test('a damaged preference file in the browser is moved aside and a fresh store begun', async (t) => {
  const { browser, origin, url, close } = await openBrowser();
  t.after(close);
  const page = await browser.newPage();
  await page.setViewport(phone);
  await page.goto(url);
  await waitFor(page, inLevel, 'reaching the level');

  // Damaged while the game is not running: the kept copy of the file in the page's IndexedDB
  // (the browser's file system keeps one database per folder, one entry per file) is overwritten
  // from another page of the same site.
  await page.goto(`${origin}/quill.css`);
  await page.evaluate(() => new Promise((done, fail) => {
    const open = indexedDB.open('/data');
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const files = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const bytes = new TextEncoder().encode('these bytes are not a database, and they are long enough '.repeat(40));
      files.put({ timestamp: new Date(), mode: 33188, contents: bytes }, '/data/prefs.db');
      files.delete('/data/prefs.db-wal');
      files.delete('/data/prefs.db-shm');
      files.transaction.oncomplete = () => done();
      files.transaction.onerror = () => fail(files.transaction.error);
    };
  }));

  await page.goto(url);
  await waitFor(page, inLevel, 'reaching the level on a fresh store');
  const files = await page.evaluate(() => window.Module.FS.readdir('/data'));
  t.diagnostic(`the data folder: ${files.filter((f) => f !== '.' && f !== '..').join(', ')}`);
  assert.ok(files.some((f) => /^prefs\.db\.corrupt-\d{8}-\d{6}/.test(f)), 'the damaged file is kept aside');
  assert.ok(files.includes('prefs.db'), 'a fresh store is begun');
  assert.ok(await page.evaluate(() => window.quill.setPref('quill.web.check', 'kept')), 'the fresh store takes writes');
});
