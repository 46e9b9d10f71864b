// The frame rate of the browser build in headless Chromium at a phone's viewport (390x844 CSS
// pixels), at the pixel ratios phones have: the frames per second the page shows (the browser
// caps it at its display rate) and the milliseconds of work each frame takes, in the level after
// it has settled. `node tests/web/framerate.mjs` after scripts/web.
import { inLevel, openBrowser, phone, sleep, waitFor } from './support.mjs';

const { browser, url, close } = await openBrowser();
try {
  for (const ratio of [1, 2, 3]) {
    const page = await browser.newPage();
    await page.setViewport({ ...phone, deviceScaleFactor: ratio });
    await page.goto(url);
    await waitFor(page, inLevel, 'reaching the level');
    await sleep(4000);
    const samples = [];
    for (let i = 0; i < 5; ++i) {
      await sleep(1000);
      samples.push(await page.evaluate(() => window.quill.state()));
    }
    const mean = (key) => samples.reduce((sum, s) => sum + s[key], 0) / samples.length;
    const { size } = samples[0];
    console.log(`pixel ratio ${ratio}: ${size[0]}x${size[1]} frame pixels, ${mean('fps').toFixed(1)} frames/s, ` +
                `${mean('frameMs').toFixed(1)} ms of work a frame`);
    await page.close();
  }
} finally {
  await close();
}
