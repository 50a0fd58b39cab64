// The page in headless chromium (the system's, driven over the DevTools protocol): lab3 is
// started from the list, typed to its histogram, whose pixels must be on the terminal's picture
// layer; the tab is closed and a new one finds the session and gets the picture back; the work is
// typed to its end, the report downloads, and the record the server kept confirms on replay.
// node browser_test.mjs BIN_DIR SOURCE_DIR
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { testNamed, chromiumOrSkip, startFolderServer, picturePixels, keysOf, typeLine, replayTheSession,
         cleanUp } from './browser_support.mjs';

const name = 'browser test';
const { fail, until, watch } = testNamed(name);
const [binDir, sourceDir] = process.argv.slice(2);

const chromium = chromiumOrSkip(name);
const { scratch, folder, server, port, browser } = await startFolderServer(binDir, chromium);
try {
  const keys = keysOf(sourceDir, 'lab3');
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

  console.log(`${name}: ${replayTheSession(binDir, folder, fail)}`);
  console.log('1 passed, 0 failed');
} finally {
  await cleanUp(name, { browser, server, scratch });
}
