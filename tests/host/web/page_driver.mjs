// Drives the page in headless Chromium over the DevTools protocol, with
// nothing but Node's own fetch and WebSocket (node --experimental-websocket).
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createServer } from 'node:net';

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function freePort() {
  return new Promise((resolve) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The site's folder over HTTP on 127.0.0.1 (a page cannot fetch .wasm from file://).
export async function serve(folder) {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', folder],
                       { stdio: 'ignore' });
  for (let i = 0; i < 100; ++i) {
    try {
      await fetch(`http://127.0.0.1:${port}/index.html`);
      return { url: `http://127.0.0.1:${port}/index.html`, stop: () => server.kill() };
    } catch {
      await sleep(50);
    }
  }
  server.kill();
  throw new Error('the HTTP server did not start');
}

export async function launchBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'textrally-chromium-'));
  const args = ['--headless=new', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--no-first-run', '--autoplay-policy=no-user-gesture-required',
                '--window-size=1000,800', `--user-data-dir=${profile}`, '--remote-debugging-port=0', 'about:blank'];
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  const chromium = spawn(process.env.CHROMIUM || '/usr/bin/chromium', args, { stdio: 'ignore' });
  const portFile = join(profile, 'DevToolsActivePort');
  for (let i = 0; i < 200 && !existsSync(portFile); ++i) await sleep(50);
  if (!existsSync(portFile)) throw new Error('Chromium did not open its DevTools port');
  await sleep(100);
  const port = readFileSync(portFile, 'utf8').split('\n')[0].trim();
  const close = () => {
    chromium.kill();
    try { rmSync(profile, { recursive: true, force: true }); } catch {}
  };
  return { port, close };
}

export async function openPage(port) {
  let target;
  for (let i = 0; i < 100 && !target; ++i) {
    const list = await (await fetch(`http://127.0.0.1:${port}/json`)).json();
    target = list.find((t) => t.type === 'page');
    if (!target) await sleep(50);
  }
  const ws = new WebSocket(target.webSocketDebuggerUrl);
  await new Promise((resolve, reject) => { ws.onopen = resolve; ws.onerror = reject; });
  let id = 0;
  const pending = new Map();
  ws.onmessage = (m) => {
    const d = JSON.parse(m.data);
    if (pending.has(d.id)) {
      pending.get(d.id)(d);
      pending.delete(d.id);
    }
  };
  const send = (method, params = {}) => new Promise((resolve, reject) => {
    pending.set(++id, (d) => (d.error ? reject(new Error(`${method}: ${d.error.message}`)) : resolve(d.result)));
    ws.send(JSON.stringify({ id, method, params }));
  });
  const evaluate = async (expression) => {
    const r = await send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`in the page: ${r.exceptionDetails.exception?.description || r.exceptionDetails.text}`);
    return r.result.value;
  };
  await send('Page.enable');
  await send('Runtime.enable');
  // The page keeps its focus though no window has it (headless).
  await send('Emulation.setFocusEmulationEnabled', { enabled: true });
  return { send, evaluate, close: () => ws.close() };
}

// Keys by their KeyboardEvent.code; modifiers as DevTools counts them (Alt 1, Ctrl 2, Shift 8).
const kVirtualKeys = { Enter: 13, Escape: 27, Space: 32, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40,
                       Backspace: 8, Tab: 9 };
export async function pressKey(page, code, modifiers = 0) {
  let key = code, vk = kVirtualKeys[code] || 0;
  if (/^Key[A-Z]$/.test(code)) { key = modifiers & 8 ? code[3] : code[3].toLowerCase(); vk = code.charCodeAt(3); }
  if (/^Digit[0-9]$/.test(code)) { key = code[5]; vk = code.charCodeAt(5); }
  if (code === 'Space') key = ' ';
  // The shift keys go down first and come up last, as on a keyboard.
  const held = [[2, 'ControlLeft', 'Control', 17], [8, 'ShiftLeft', 'Shift', 16]].filter(([bit]) => modifiers & bit);
  const event = (type, c, k, v) => page.send('Input.dispatchKeyEvent',
      { type, code: c, key: k, windowsVirtualKeyCode: v, nativeVirtualKeyCode: v, modifiers });
  for (const [, c, k, v] of held) await event('keyDown', c, k, v);
  await event('keyDown', code, key, vk);
  await event('keyUp', code, key, vk);
  for (const [, c, k, v] of held.reverse()) await event('keyUp', c, k, v);
}

export async function typeText(page, text, gapMs) {
  for (const c of text) {
    if (/[A-Z]/.test(c)) await pressKey(page, `Key${c}`, 8);
    else if (/[a-z]/.test(c)) await pressKey(page, `Key${c.toUpperCase()}`);
    else if (/[0-9]/.test(c)) await pressKey(page, `Digit${c}`);
    else throw new Error(`typeText: no key for ${c}`);
    await sleep(gapMs);
  }
}
