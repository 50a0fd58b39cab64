// What the browser tests share: the system's chromium, the server started on a free port,
// the pixels of the terminal's pictures, waiting for a condition, typing a line.
import { spawn, execFileSync } from 'node:child_process';
import path from 'node:path';

export function onPath(name) {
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
export async function until(what, test, fail, ms = 20000) {
  const end = Date.now() + ms;
  for (;;) {
    const value = await test();
    if (value) return value;
    if (Date.now() > end) fail('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 100));
  }
}

export async function typeLine(page, line) {
  if (line) await page.keyboard.type(line);
  await page.keyboard.press('Enter');
  await new Promise((r) => setTimeout(r, 150));
}
