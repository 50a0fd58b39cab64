// The page in headless chromium (the system's, driven over the DevTools protocol): lab3 is
// started from the list, typed to its histogram, whose pixels must be on the terminal's picture
// layer; the tab is closed and a new one finds the session and gets the picture back; the work is
// typed to its end, the report downloads, and the record the server kept confirms on replay.
// node browser_test.mjs BIN_DIR SOURCE_DIR
import { spawn, spawnSync, execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, readdirSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const puppeteer = require('puppeteer-core');
const [binDir, sourceDir] = process.argv.slice(2);

function fail(message) {
  console.error('browser test: ' + message);
  process.exitCode = 1;
  throw new Error(message);
}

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

function startServer(folder) {
  const server = spawn(path.join(binDir, 'problab-serve'), ['--listen', '127.0.0.1:0', '--folder', folder],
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
async function picturePixels(page) {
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

async function until(what, test, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) fail('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function typeLine(page, line) {
  if (line) await page.keyboard.type(line);
  await page.keyboard.press('Enter');
  await new Promise((r) => setTimeout(r, 150));
}

const chromium = onPath('chromium') || onPath('chromium-browser');
if (!chromium) {
  console.log('browser test: skipped: chromium missing');
  process.exit(77);
}
const scratch = mkdtempSync(path.join(tmpdir(), 'problab-browser-'));
const folder = path.join(scratch, 'server');
execFileSync('mkdir', ['-p', folder]);
writeFileSync(path.join(folder, 'Rout'), 'out/\r\n');
const { server, port } = await startServer(folder);
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--window-size=1280,900'];
if (process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: chromium, args,
                                         defaultViewport: { width: 1280, height: 900 },
                                         userDataDir: path.join(scratch, 'profile') });
try {
  const keys = readFileSync(path.join(sourceDir, 'lab3/tests/data/full_run.keys'), 'latin1').split('\n');
  keys.pop();
  const watch = (p) => {
    p.on('pageerror', (e) => console.error('browser test: page error: ' + e.message));
    p.on('console', (m) => console.error('browser test: page says: ' + m.text()));
    return p;
  };
  let page = watch(await browser.newPage());
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForSelector('button[data-work="lab3"]');
  const listed = await page.$$eval('#works button', (b) => b.map((x) => x.textContent));
  if (listed.length !== 8 || !listed.some((t) => t.includes('идентификация закона распределения')))
    fail('the list of works: ' + JSON.stringify(listed));
  await page.click('button[data-work="lab3"]');
  await page.waitForSelector('#terminal .xterm');
  await until('the title screen', () => page.$eval('#terminal', (t) => t.textContent.includes('ЛАБОРАТОРНАЯ')));
  const grid = await page.evaluate(() => [window.problabTerminal.cols, window.problabTerminal.rows]);
  if (grid[0] < 80 || grid[1] < 25) fail('the grid is ' + grid);

  // Keys until the first picture, the histogram, is drawn.
  let typed = 0;
  while (typed < keys.length && (await picturePixels(page)) < 1000) await typeLine(page, keys[typed++]);
  const drawn = await until('the histogram', () => picturePixels(page), 5000);
  console.log(`browser test: the histogram after ${typed} lines, ${drawn} lit pixels`);
  if (process.env.PROBLAB_SCREENSHOTS) writeFileSync(path.join(process.env.PROBLAB_SCREENSHOTS, 'serve-lab3-histogram.png'), await page.screenshot());

  await page.close();
  page = watch(await browser.newPage());
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForSelector('#running-list button');
  await page.click('#running-list button');
  const again = await until('the picture after reopening', async () => (await picturePixels(page)) > 1000 && picturePixels(page));
  console.log(`browser test: reopened, the picture again with ${again} lit pixels`);

  while (typed < keys.length) await typeLine(page, keys[typed++]);
  await until('the end of the work', () => page.$eval('#status', (s) => s.textContent.includes('Работа завершена')), 30000);
  const report = await page.$eval('#status a[download="report.html"]', (a) => a.href);
  const fetched = await page.evaluate(async (u) => { const r = await fetch(u); return [r.status, (await r.text()).length]; }, report);
  if (fetched[0] !== 200 || fetched[1] < 1000) fail('the report: ' + fetched);
  console.log('browser test: ' + (await page.$eval('#status', (s) => s.textContent)));

  const sessions = path.join(folder, 'sessions');
  const [only] = readdirSync(sessions);
  const replay = spawnSync(path.join(binDir, 'problab'), ['replay', path.join(sessions, only, 'record')], { encoding: 'utf8' });
  if (replay.status !== 0 || !replay.stdout.includes('подтверждена')) fail('the replay: ' + replay.stdout + replay.stderr);
  console.log('browser test: ' + replay.stdout.trim());
  console.log('1 passed, 0 failed');
} finally {
  await browser.close();
  server.kill('SIGTERM');
  if (!process.exitCode) rmSync(scratch, { recursive: true, force: true });
  else console.error('browser test: left ' + scratch);
}
