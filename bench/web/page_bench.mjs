// Figures for the page (make bench-web): how long it takes to load, the main
// thread's CPU (Chromium's TaskDuration, which holds the audio callback too)
// idle at the title and playing the tune at the menu, and the time to draw a
// fade step (every cell redrawn through the DAC, then put on the canvas).
//
//   node --experimental-websocket page_bench.mjs SITE_DIR
import { launchBrowser, openPage, pressKey, serve, sleep } from '../../tests/host/web/page_driver.mjs';

const [site] = process.argv.slice(2);
const server = await serve(site);
const browser = await launchBrowser();
const page = await openPage(browser.port);
const stats = () => page.evaluate('textrallyPage.stats()');
const taskSeconds = async () =>
  (await page.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;

async function cpuOver(seconds) {
  const t0 = await taskSeconds(), w0 = Date.now();
  await sleep(seconds * 1000);
  const t1 = await taskSeconds(), w1 = Date.now();
  return (100 * (t1 - t0)) / ((w1 - w0) / 1000);
}

try {
  await page.send('Performance.enable', { timeDomain: 'threadTicks' });
  await page.send('Page.navigate', { url: server.url });
  let loadedMs = null;
  for (let i = 0; i < 500 && loadedMs === null; ++i) {
    loadedMs = await page.evaluate(
        `typeof textrallyPage === 'object' && textrallyPage.stats().frames > 0 ? performance.now() : null`);
    if (loadedMs === null) await sleep(10);
  }
  console.log(`first frame on the canvas ${loadedMs.toFixed(0)} ms after the navigation began`);
  await page.evaluate("document.getElementById('screen').focus(); 0");
  await sleep(3500);  // the title has faded in; its prompt animates
  console.log(`CPU at the title (prompt animating, sound on and silent): ${(await cpuOver(5)).toFixed(1)} %`);

  await pressKey(page, 'Space');
  await sleep(2500);  // the menu has faded in and the tune plays
  console.log(`CPU at the menu playing the tune: ${(await cpuOver(5)).toFixed(1)} %`);

  await page.evaluate(`(() => { const b = document.getElementById('sound'); b.click(); return 0; })()`);
  await sleep(500);
  console.log(`CPU at the menu with the sound off: ${(await cpuOver(5)).toFixed(1)} %`);

  // The credits fade out the menu and fade their picture in: count the
  // frames drawn meanwhile and the time spent drawing them.
  const before = await stats();
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']) {
    await pressKey(page, key);
    await sleep(100);
  }
  await sleep(3000);
  const after = await stats();
  const frames = after.frames - before.frames;
  console.log(`fade steps drawn: ${frames}, ${((after.drawUs - before.drawUs) / frames).toFixed(0)} us a frame ` +
              `(renderer + putImageData, performance.now() resolution)`);
} finally {
  page.close();
  browser.close();
  server.stop();
}
