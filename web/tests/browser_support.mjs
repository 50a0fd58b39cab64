// What the browser tests share: a test's failure and waits, the system's chromium, the server
// started on a free port (of a fresh folder, with the replay of its one session's record), the pixels of the terminal's pictures, a work's keys, typing a line or
// named keys, the cleaning up.
import { spawn, spawnSync, execFileSync } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { createRequire } from 'node:module';
import path from 'node:path';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir || '.', name);
    try {
      execFileSync('test', ['-x', candidate]);
      return candidate;
    } catch {}
  }
  return null;
}

// problab-serve on 127.0.0.1 and a free port, with the arguments; its standard error goes on.
export function startServer(binDir, args) {
  const server = spawn(path.join(binDir, 'problab-serve'), ['--listen', '127.0.0.1:0', ...args],
                       { stdio: ['ignore', 'inherit', 'pipe'] });
  return new Promise((resolve, reject) => {
    let text = '';
    server.stderr.on('data', (d) => {
      text += d;
      process.stderr.write(d);
      const m = /:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (m) resolve({ server, port: Number(m[1]) });
    });
    server.on('exit', () => reject(new Error('the server ended: ' + text)));
  });
}

// The non-black pixels of the image add-on's canvas layers (the text is drawn as DOM).
export async function picturePixels(page) {
  return page.evaluate(() => {
    let lit = 0;
    for (const c of document.querySelectorAll('#terminal canvas')) {
      if (!c.width || !c.height) continue;
      const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      for (let i = 0; i < data.length; i += 4) if (data[i] + data[i + 1] + data[i + 2] > 60) ++lit;
    }
    return lit;
  });
}

// The first true value of test(), tried every 100 ms; fail(what) when none comes in time.
async function until(what, test, fail, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) fail('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// One test's messages under its name: fail() marks the test failed and ends it, until() waits
// as above and fails it, watch() sends a page's errors and messages to standard error.
export function testNamed(name) {
  const fail = (message) => {
    console.error(`${name}: ${message}`);
    process.exitCode = 1;
    throw new Error(message);
  };
  return {
    fail,
    until: (what, test, ms) => until(what, test, fail, ms),
    watch: (page) => {
      page.on('pageerror', (e) => console.error(`${name}: page error: ${e.message}`));
      page.on('console', (m) => console.error(`${name}: page says: ${m.text()}`));
      return page;
    },
  };
}

// The system's chromium; without one the test ends as skipped (ctest's code 77).
export function chromiumOrSkip(name) {
  const chromium = onPath('chromium') || onPath('chromium-browser');
  if (!chromium) {
    console.log(`${name}: skipped: chromium missing`);
    process.exit(77);
  }
  return chromium;
}

// Chromium headless at 1280 x 900 with a profile of its own in profileDir.
export async function launchChromium(chromium, profileDir) {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--window-size=1280,900'];
  if (process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, args,
                            defaultViewport: { width: 1280, height: 900 }, userDataDir: profileDir });
}

// A server of a folder (with the variant file Rout, as a lab's) and chromium, both in a fresh
// scratch folder: { scratch, folder, server, port, browser }.
export async function startFolderServer(binDir, chromium) {
  const scratch = mkdtempSync(path.join(tmpdir(), 'problab-browser-'));
  const folder = path.join(scratch, 'server');
  execFileSync('mkdir', ['-p', folder]);
  writeFileSync(path.join(folder, 'Rout'), 'out/\r\n');
  const { server, port } = await startServer(binDir, ['--folder', folder]);
  const browser = await launchChromium(chromium, path.join(scratch, 'profile'));
  return { scratch, folder, server, port, browser };
}

// The record the server kept of the folder's one session, replayed: its verdict, or fail().
export function replayTheSession(binDir, folder, fail) {
  const sessions = path.join(folder, 'sessions');
  const [only] = readdirSync(sessions);
  const replay = spawnSync(path.join(binDir, 'problab'), ['replay', path.join(sessions, only, 'record')], { encoding: 'utf8' });
  if (replay.status !== 0 || !replay.stdout.includes('подтверждена')) fail('the replay: ' + replay.stdout + replay.stderr);
  return replay.stdout.trim();
}

// The browser closed and the server ended; the scratch folder removed, or kept and named when
// the test failed.
export async function cleanUp(name, { browser, server, scratch }) {
  await browser.close();
  server.kill('SIGTERM');
  if (!process.exitCode) rmSync(scratch, { recursive: true, force: true });
  else console.error(`${name}: left ${scratch}`);
}

// The lines of a work's full run, as its end-to-end test types them.
export function keysOf(sourceDir, work) {
  const keys = readFileSync(path.join(sourceDir, work, 'tests/data/full_run.keys'), 'latin1').split('\n');
  keys.pop();
  return keys;
}

// Keys as a user presses them: text, with named keys in braces ("2{Enter}", "{ArrowUp}").
export async function pressKeys(page, keys) {
  for (const part of keys.split(/(\{\w+\})/)) {
    const named = /^\{(\w+)\}$/.exec(part);
    if (named) await page.keyboard.press(named[1]);
    else if (part) await page.keyboard.type(part);
  }
}

export async function typeLine(page, line) {
  if (line) await page.keyboard.type(line);
  await page.keyboard.press('Enter');
  await new Promise((r) => setTimeout(r, 150));
}
