// What the browser tests and the frame-rate run share: a static server for build/web on
// 127.0.0.1, Debian's Chromium started headless on a fresh profile, and polling the page's state.
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, extname, normalize, resolve, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const site = process.env.QUILL_WEB_DIR || join(root, 'build/web');
export const shots = process.env.QUILL_WEB_SHOTS || join(root, 'build/web-test');
const chromium = process.env.QUILL_CHROMIUM || '/usr/bin/chromium';
// A phone held upright.
export const phone = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const kinds = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };

/// Serves `folder`, and `routes` (a path to a text) beside it.
export function serve(folder, routes = {}) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    if (path in routes) {
      response.writeHead(200, { 'Content-Type': 'text/plain' });
      response.end(routes[path]);
      return;
    }
    const file = join(folder, path === '/' ? 'index.html' : path);
    if (!file.startsWith(folder) || !existsSync(file)) { response.writeHead(404); response.end(); return; }
    const body = readFileSync(file);
    response.writeHead(200, { 'Content-Type': kinds[extname(file)] || 'application/octet-stream',
                              'Content-Length': body.length });
    response.end(body);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done(server)));
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/// Polls the page's state until `ready(state)` holds; fails with the last state after `ms`.
export async function waitFor(page, ready, what, ms = 60000) {
  const until = Date.now() + ms;
  let state = null;
  while (Date.now() < until) {
    state = await page.evaluate(() => (window.quill && window.quill.problem ? { problem: window.quill.problem }
                                                                           : window.quill && window.quill.state()));
    if (state && state.problem) assert.fail('the page says: ' + state.problem);
    if (state && ready(state)) return state;
    await sleep(250);
  }
  assert.fail(`${what} did not happen within ${ms / 1000} s; last state ${JSON.stringify(state)}`);
}

export const inLevel = (s) => s.scene === '4.Gameplay' && Array.isArray(s.chef);

/// Serves build/web (and `routes`) and opens Chromium on a profile of its own; `close()` ends both.
export async function openBrowser(routes = {}) {
  assert.ok(existsSync(join(site, 'quill.wasm')), `no browser build in ${site} (run scripts/web)`);
  const server = await serve(site, routes);
  const profile = mkdtempSync(join(tmpdir(), 'quill-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile,
    // A phone's browser holds sound back until the page is touched; headless Chromium would not.
    args: ['--no-sandbox', '--disable-dev-shm-usage', '--autoplay-policy=user-gesture-required'],
  });
  return {
    browser,
    origin: `http://127.0.0.1:${server.address().port}`,
    url: `http://127.0.0.1:${server.address().port}/index.html`,
    async close() { await browser.close(); server.close(); rmSync(profile, { recursive: true, force: true }); },
  };
}
