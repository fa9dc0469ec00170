// The browser test (make test-web): the page in headless Chromium, played
// with keys, its canvas compared pixel for pixel with the same screens drawn
// natively (textrally-sim play --rgba: the headless host's cells through the
// same renderer), and its sound read back through the page's test hook.
//
//   node --experimental-websocket page_test.mjs SITE_DIR TEXTRALLY_SIM
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, openPage, pressKey, serve, sleep, typeText } from './page_driver.mjs';

const [site, sim] = process.argv.slice(2);
if (!site || !sim) {
  console.error('usage: page_test.mjs SITE_DIR TEXTRALLY_SIM');
  process.exit(2);
}
const scratch = mkdtempSync(join(tmpdir(), 'textrally-web-test-'));
let failures = 0;
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) ++failures;
};

// The route through the game, as the headless host's key script and as keys
// for the page. Each checkpoint is the screen the game waits on after the keys
// before it; rows that animate while it waits (the continue prompt) are left out.
const route = [
  { name: 'title', script: '', keys: [], ignoreRows: [25] },
  { name: 'main menu', script: 'keys Space', keys: ['Space'] },
  { name: 'credits', script: 'keys Down Down Down Enter', keys: ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter'],
    ignoreRows: [25] },
  { name: 'main menu after the credits', script: 'keys Space', keys: ['Space'] },
  // The gallery: the first opponent, the next one, their biography, back.
  { name: 'the gallery', script: 'keys Up Enter', keys: ['ArrowUp', 'Enter'] },
  { name: 'the second opponent', script: 'keys Enter', keys: ['Enter'] },
  { name: "the second opponent's biography", script: 'keys Down Down Enter', keys: ['ArrowDown', 'ArrowDown', 'Enter'],
    ignoreRows: [25] },
  { name: 'main menu after the gallery', script: 'keys Space Down Enter', keys: ['Space', 'ArrowDown', 'Enter'] },
  { name: 'options', script: 'keys Up Enter', keys: ['ArrowUp', 'Enter'] },
  { name: 'options with two players', script: 'keys Enter', keys: ['Enter'] },
  { name: 'main menu after the options', script: 'keys Up Enter', keys: ['ArrowUp', 'Enter'] },
  { name: "player one's name", script: 'keys Up Enter', keys: ['ArrowUp', 'Enter'] },
  { name: "player one's name typed", script: 'text Ann', text: 'Ann' },
  // Bob's name, a moment of the rally, then Esc and "quit" in its dialog.
  { name: 'main menu after the match', script: 'keys Enter\ntext Bob\nkeys Enter\nkeys Esc\nkeys Enter',
    keys: ['Enter'], text: 'Bob', after: [['Enter', 1500], ['Escape', 600], ['Enter', 0]] },
  { name: 'the closing picture', script: 'keys Down Down Down Down Enter',
    keys: ['ArrowDown', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter'], ends: true },
];

function expectedScreens() {
  let script = '';
  for (const step of route) {
    if (step.script) script += `${step.script}\n`;
    const file = join(scratch, `${route.indexOf(step)}.txt`);
    writeFileSync(file, script);
    step.rgba = join(scratch, `${route.indexOf(step)}.rgba`);
    execFileSync(sim, ['play', file, '--settle', '3000', '--rgba', step.rgba], { stdio: 'ignore', timeout: 20000 });
    step.expected = readFileSync(step.rgba).toString('base64');
  }
}

const kCompare = `
window.__textrallyCompare = function (expected, ignoreRows) {
  const got = document.getElementById('screen').getContext('2d').getImageData(0, 0, 720, 400).data;
  const s = textrallyPage.stats();
  let diff = 0, first = null;
  for (let y = 0; y < 400; ++y) {
    const row = y >> 4;
    if (ignoreRows.includes(row + 1)) continue;
    for (let x = 0; x < 720; ++x) {
      // The blinking cursor is the display's, not the screen's.
      if (s.cursorShown && row === s.cursorRow && Math.floor(x / 9) === s.cursorColumn) continue;
      const i = (y * 720 + x) * 4;
      if (got[i] !== expected[i] || got[i + 1] !== expected[i + 1] || got[i + 2] !== expected[i + 2]) {
        if (!first) first = { x, y, got: [got[i], got[i + 1], got[i + 2]], want: [expected[i], expected[i + 1], expected[i + 2]] };
        ++diff;
      }
    }
  }
  return { diff, first };
};`;

async function waitForScreen(page, step, timeoutMs = 15000) {
  await page.evaluate(`window.__want = Uint8Array.from(atob(${JSON.stringify(step.expected)}), c => c.charCodeAt(0)); 0`);
  const deadline = Date.now() + timeoutMs;
  let last;
  while (Date.now() < deadline) {
    last = await page.evaluate(`__textrallyCompare(window.__want, ${JSON.stringify(step.ignoreRows || [])})`);
    if (last.diff === 0) return true;
    await sleep(100);
  }
  const shot = join(tmpdir(), `textrally-web-${route.indexOf(step)}.png`);
  const png = await page.evaluate(`document.getElementById('screen').toDataURL('image/png')`);
  writeFileSync(shot, Buffer.from(png.split(',')[1], 'base64'));
  console.log(`     ${last.diff} pixels differ, the first ${JSON.stringify(last.first)}; the canvas is in ${shot}`);
  return false;
}

// The page's stats once the game has ended, or after five seconds the last seen.
async function waitForEnd(page) {
  let stats;
  for (let i = 0; i < 50; ++i) {
    stats = await page.evaluate('textrallyPage.stats()');
    if (stats.ended) break;
    await sleep(100);
  }
  return stats;
}

async function pageLoaded(page, url) {
  await page.send('Page.navigate', { url });
  for (let i = 0; i < 200; ++i) {
    if (await page.evaluate(`typeof textrallyPage === 'object' && document.readyState === 'complete'`)) break;
    await sleep(50);
  }
  await page.evaluate(`${kCompare}; document.getElementById('screen').focus(); 0`);
}

async function playTheRoute(page, url) {
  await pageLoaded(page, url);
  for (const step of route) {
    for (const key of step.keys || []) {
      await pressKey(page, key);
      await sleep(150);
    }
    if (step.text) await typeText(page, step.text, 150);
    for (const [key, pauseMs] of step.after || []) {
      await pressKey(page, key);
      await sleep(pauseMs + 150);
    }
    check(await waitForScreen(page, step), `the canvas shows ${step.name} as the native renderer draws it`);

    if (step.name === 'main menu') {
      // The tune plays from the menu (it starts just after the fade): a few
      // seconds of what Web Audio pulled.
      await sleep(500);
      await page.evaluate('textrallyPage.startCapture(3)');
      let report;
      for (let i = 0; i < 100; ++i) {
        await sleep(100);
        report = await page.evaluate('textrallyPage.captureReport()');
        if (report.done) break;
      }
      console.log(`     sound: ${JSON.stringify(report)}`);
      check(report.done, 'the audio callback pulls samples');
      check(report.rms > 0.02, `the tune is heard (RMS ${report.rms.toFixed(4)})`);
      check(report.clipped === 0 && report.peak < 1, `the tune is not clipped (peak ${report.peak.toFixed(3)})`);
      check(Math.abs(report.interruptsPerSecond - 50) < 0.5,
            `the timer ticks 50 times a second of sound (${report.interruptsPerSecond.toFixed(2)})`);
    }
  }
  const stats = await waitForEnd(page);
  const notice = await page.evaluate(`document.getElementById('notice').textContent`);
  check(stats.ended && stats.endStatus === 0 && /ended/.test(notice) && /Play again/.test(notice),
        `quitting ends the game with status 0 and the page says so ("${notice}")`);
}

async function hiddenTabAndBreak(page, url) {
  await pageLoaded(page, url);
  check(await waitForScreen(page, route[0]), 'the title is back after a reload');
  // A hidden tab: the machine stops, and starts again when the tab is shown.
  const setHidden = (hidden) => page.evaluate(
      `Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
       document.dispatchEvent(new Event('visibilitychange')); 0`);
  await setHidden(true);
  await sleep(500);
  const hiddenFrom = (await page.evaluate('textrallyPage.stats()')).samples;
  await sleep(2000);
  const hiddenTo = (await page.evaluate('textrallyPage.stats()')).samples;
  await setHidden(false);
  await sleep(1000);
  const shown = await page.evaluate('textrallyPage.stats()');
  check(hiddenTo === hiddenFrom, `the machine's time stands still while the tab is hidden (${hiddenTo - hiddenFrom} samples)`);
  const runSeconds = (shown.samples - hiddenTo) / shown.sampleRate;
  check(runSeconds > 0.5 && runSeconds < 1.5, `and runs on when it is shown again (${runSeconds.toFixed(2)} s in 1 s)`);
  // Ctrl-C: the break key ends the game through its exit handlers.
  await pressKey(page, 'KeyC', 2);
  const stats = await waitForEnd(page);
  const notice = await page.evaluate(`document.getElementById('notice').textContent`);
  check(stats.ended && stats.endStatus !== 0 && /stopped/.test(notice), `Ctrl-C stops the game and the page says so ("${notice}")`);
}

let browser, server, page;
try {
  expectedScreens();
  server = await serve(site);
  browser = await launchBrowser();
  page = await openPage(browser.port);
  await playTheRoute(page, server.url);
  await hiddenTabAndBreak(page, server.url);
} catch (e) {
  console.log(`FAIL ${e.stack || e}`);
  ++failures;
} finally {
  page?.close();
  browser?.close();
  server?.stop();
  rmSync(scratch, { recursive: true, force: true });
}
console.log(failures ? `${failures} checks failed` : 'all checks passed');
process.exit(failures ? 1 : 0);
