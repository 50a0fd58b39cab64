// Work 5 in the page, in headless chromium: its two pictures (the distribution function, then
// the histogram) are drawn on the terminal's picture layer one after the other and taken away
// when the work goes back to its menu; the work is typed to its end with the menu's arrow keys,
// the report and the result file download, and the record the server kept confirms on replay.
// node lab5_browser_test.mjs BIN_DIR
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { testNamed, chromiumOrSkip, startFolderServer, picturePixels, pressKeys, replayTheSession,
         cleanUp } from './browser_support.mjs';

const name = 'lab5 browser test';
const { fail, until, watch } = testNamed(name);
const [binDir] = process.argv.slice(2);

// Task 1 with a uniform sample of 100, its two pictures, then the four tests; task 2 through
// 2a, one shift in 2b, one size and shift in 2c; the closing screen's second item.
const toTheFirstPicture = ['x', '{ArrowUp}', '{Enter}', '2', '2{Enter}'];
const afterThePictures = ['5634', '1{Enter}', '7', '100{Enter}', '120{Enter}', '2{Enter}', 'n',
                          '80{Enter}', '0.3{Enter}', 'n', 'n', 'a', '{ArrowDown}', '{Enter}'];
const pause = () => new Promise((r) => setTimeout(r, 150));

const chromium = chromiumOrSkip(name);
const { scratch, folder, server, port, browser } = await startFolderServer(binDir, chromium);
try {
  const page = watch(await browser.newPage());
  await page.goto(`http://127.0.0.1:${port}/`);
  await page.waitForSelector('button[data-work="lab5"]');
  await page.click('button[data-work="lab5"]');
  await until('the title screen', () => page.$eval('#terminal', (t) => t.textContent.includes('ЛАБОРАТОРНАЯ')));

  for (const keys of toTheFirstPicture) {
    await pressKeys(page, keys);
    await pause();
  }
  const first = await until('the distribution function', () => picturePixels(page), 10000);
  // Rubbish at a picture is not taken; Enter goes on to the next one.
  await pressKeys(page, 'z');
  await pause();
  if ((await picturePixels(page)) !== first) fail('a "z" changed the first picture');
  await pressKeys(page, '{Enter}');
  const second = await until('the histogram', async () => {
    const lit = await picturePixels(page);
    return lit > 1000 && lit !== first && lit;
  }, 10000);
  console.log(`${name}: the distribution function with ${first} lit pixels, the histogram with ${second}`);
  if (process.env.PROBLAB_SCREENSHOTS) writeFileSync(path.join(process.env.PROBLAB_SCREENSHOTS, 'serve-lab5-histogram.png'), await page.screenshot());
  await pressKeys(page, '{Enter}');
  await until('the menu of task 1 without a picture', async () => (await picturePixels(page)) === 0 &&
    page.$eval('#terminal', (t) => t.textContent.includes('Задание 1: проверка гипотез')), 10000);

  for (const keys of afterThePictures) {
    await pressKeys(page, keys);
    await pause();
  }
  await until('the end of the work', () => page.$eval('#status', (s) => s.textContent.includes('Работа завершена')), 30000);
  const status = await page.$eval('#status', (s) => s.textContent);
  console.log(`${name}: ${status}`);
  const links = await page.$$eval('#status a[download]', (a) => a.map((x) => [x.getAttribute('download'), x.href]));
  const names = links.map(([file]) => file);
  if (!names.includes('report.html') || !names.includes('Rout')) fail('the downloads: ' + JSON.stringify(names));
  for (const [file, href] of links) {
    const [code, text] = await page.evaluate(async (u) => { const r = await fetch(u); return [r.status, await r.text()]; }, href);
    if (code !== 200 || !text) fail(`${file}: ${code}, ${text.length} bytes`);
    if (file === 'report.html' && !text.includes('lab5')) fail('the report does not name the work');
  }

  console.log(`${name}: ${replayTheSession(binDir, folder, fail)}`);
  console.log('1 passed, 0 failed');
} finally {
  await cleanUp(name, { browser, server, scratch });
}
