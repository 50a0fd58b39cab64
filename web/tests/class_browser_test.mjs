// The class in headless chromium (the system's, over the DevTools protocol): two students log
// in with their codes in browsers of their own; one does lab3 to its histogram, closes the tab
// and resumes in a new one, the other does lab7 with its pictures; neither reaches the other's
// record nor the teacher's page; the teacher logs in and the table shows both attempts
// confirmed, each with its report.
// node class_browser_test.mjs BIN_DIR SOURCE_DIR
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { testNamed, chromiumOrSkip, launchChromium, startServer, picturePixels, keysOf, typeLine,
         cleanUp } from './browser_support.mjs';

const name = 'class browser test';
const { fail, until, watch } = testNamed(name);
const [binDir, sourceDir] = process.argv.slice(2);

function classCommand(...args) {
  const out = execFileSync(path.join(binDir, 'problab'), ['class', ...args],
                           { encoding: 'utf8', env: { ...process.env, LC_ALL: 'C.UTF-8' } });
  const code = /\d{4}-\d{4}-\d{4}-\d{4}/.exec(out);
  if (!code) fail('no code from problab class ' + args.join(' ') + ': ' + out);
  return code[0];
}

const chromium = chromiumOrSkip(name);
const scratch = mkdtempSync(path.join(tmpdir(), 'problab-class-browser-'));
const classDir = path.join(scratch, 'class');
const teacherCode = classCommand('init', classDir);
const codes = { anna: classCommand('add', classDir, 'anna', 'Анна Смирнова'),
                boris: classCommand('add', classDir, 'boris', 'Борис Орлов') };
writeFileSync(path.join(classDir, 'variants', 'Rout'), 'out/\r\n');
const { server, port } = await startServer(binDir, ['--class', classDir]);
const site = `http://127.0.0.1:${port}`;
const browser = await launchChromium(chromium, path.join(scratch, 'profile'));

// A browser of its own (its own cookies), logged in at the page's form.
async function logIn(id, code) {
  const context = await browser.createBrowserContext();
  const page = watch(await context.newPage());
  await page.goto(site + '/');
  await page.waitForSelector('#login-form');
  await page.type('#login-id', id);
  await page.type('#login-code', 'wrong');
  await page.click('#login-button');
  await until('the refusal of a wrong code', () =>
    page.$eval('#login-message', (m) => m.textContent.includes('Неверное')));
  await page.$eval('#login-code', (i) => { i.value = ''; });
  await page.type('#login-code', code);
  await Promise.all([page.waitForNavigation(), page.click('#login-button')]);
  return { context, page };
}

async function startWork(page, work) {
  await page.waitForSelector(`button[data-work="${work}"]`);
  await page.click(`button[data-work="${work}"]`);
  await page.waitForSelector('#terminal .xterm');
  await until(work + "'s title screen", () =>
    page.$eval('#terminal', (t) => t.textContent.includes('ЛАБОРАТОРНАЯ')));
}

async function finish(page, keys, typed) {
  while (typed < keys.length) await typeLine(page, keys[typed++]);
  await until('the end of the work', () =>
    page.$eval('#status', (s) => s.textContent.includes('Работа завершена')), 30000);
}

try {
  const anna = await logIn('anna', codes.anna);
  await until("anna's name", () => anna.page.$eval('#student-name', (e) => e.textContent.includes('Анна Смирнова')));
  const boris = await logIn('boris', codes.boris);

  // anna: lab3 to its histogram, the tab closed, the session taken up again in a new one.
  const lab3 = keysOf(sourceDir, 'lab3');
  await startWork(anna.page, 'lab3');
  let typed = 0;
  while (typed < lab3.length && (await picturePixels(anna.page)) < 1000) await typeLine(anna.page, lab3[typed++]);
  await until('the histogram', () => picturePixels(anna.page), 5000);
  await anna.page.close();
  anna.page = watch(await anna.context.newPage());
  await anna.page.goto(site + '/');
  await anna.page.waitForSelector('#running-list button');
  await anna.page.click('#running-list button');
  await until('the picture after reopening', async () => (await picturePixels(anna.page)) > 1000);
  console.log('class browser test: anna resumed lab3 with its picture');

  // boris sees no session of anna's, then does lab7 with its pictures.
  await boris.page.waitForSelector('button[data-work="lab7"]');
  if (!(await boris.page.$eval('#running', (s) => s.hidden))) fail("boris is offered anna's session");
  const lab7 = keysOf(sourceDir, 'lab7');
  await startWork(boris.page, 'lab7');
  let typed7 = 0;
  let pictures = 0;
  while (typed7 < lab7.length) {
    await typeLine(boris.page, lab7[typed7++]);
    pictures = Math.max(pictures, await picturePixels(boris.page));
  }
  await until('the end of lab7', () =>
    boris.page.$eval('#status', (s) => s.textContent.includes('Работа завершена')), 30000);
  if (pictures < 1000) fail('lab7 drew no picture: ' + pictures);
  await finish(anna.page, lab3, typed);

  // Neither student reaches the teacher's page or the other's records.
  const probe = (p, url) => p.evaluate(async (u) => (await fetch(u)).status, url);
  for (const [who, url] of [[boris, '/teacher'], [boris, '/api/class/table'], [boris, '/class/table.csv'],
                            [boris, '/class/records/anna/x/report']])
    if ((await probe(who.page, url)) !== 403) fail(url + ' is not refused to a student');

  // The teacher's table: both attempts confirmed, each report readable.
  const teacher = await logIn('teacher', teacherCode);
  await teacher.page.waitForSelector('#table tbody tr');
  const cell = (student, work) => `#table tr[data-student="${student}"] td[data-work="${work}"]`;
  for (const [student, work] of [['anna', 'lab3'], ['boris', 'lab7']]) {
    const text = await until(`${student}'s ${work} confirmed`, () => teacher.page.$eval(cell(student, work),
      (td) => td.textContent.includes('подтверждена') && td.textContent), 40000);
    if (!text.includes('попыток: 1') || !text.includes('сдана')) fail(`${student}'s cell: ${text}`);
    const links = await teacher.page.$$eval(cell(student, work) + ' a', (as) => as.map((a) => a.href));
    for (const link of links) {
      const [status, size] = await teacher.page.evaluate(async (u) => {
        const r = await fetch(u);
        return [r.status, (await r.text()).length];
      }, link);
      if (status !== 200 || size < 10) fail(`${link}: ${status}, ${size} bytes`);
    }
    console.log(`class browser test: ${student} ${work}: ${text}`);
  }
  if (process.env.PROBLAB_SCREENSHOTS)
    writeFileSync(path.join(process.env.PROBLAB_SCREENSHOTS, 'serve-class-table.png'), await teacher.page.screenshot());

  // anna's own page: the attempt with its verdict, handed in, and the files of her folder.
  await anna.page.goto(site + '/');
  const row = await until("anna's attempt on her page", () => anna.page.$eval('#attempts tbody',
    (b) => b.textContent.includes('подтверждена') && b.textContent), 10000);
  if (!row.includes('lab3') || !row.includes('сдана')) fail("anna's attempts: " + row);
  const files = await anna.page.$$eval('#own-files a', (as) => as.map((a) => a.textContent));
  if (!files.includes('Rout')) fail("anna's files: " + files);
  if (process.env.PROBLAB_SCREENSHOTS)
    writeFileSync(path.join(process.env.PROBLAB_SCREENSHOTS, 'serve-class-student.png'), await anna.page.screenshot({ fullPage: true }));
  console.log('1 passed, 0 failed');
} finally {
  await cleanUp(name, { browser, server, scratch });
}
