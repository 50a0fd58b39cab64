// The page of problab serve: the list of works, and one work in a terminal over a WebSocket
// (binary frames: the terminal's bytes both ways; text frames: control, see docs/serve.md).
'use strict';

const MinColumns = 80, MinRows = 25, LargestFont = 18, SmallestFont = 6;
const Refusals = {
  busy: 'Сервер занят: запущено наибольшее число работ. Попробуйте позже.',
  'no-session': 'Этот сеанс уже завершен или не найден.',
  taken: 'Работа открыта в другой вкладке.',
  failed: 'Не удалось запустить работу на сервере.',
  'too-many': 'Уже открыто наибольшее число ваших работ: завершите одну из них.',
};
const EarlyEnds = {
  'early: end of input': 'закончился ввод',
  'early: interrupted (SIGINT)': 'прервана (Ctrl-C)',
  'early: hang-up (SIGHUP)': 'соединение разорвано, время ожидания истекло',
  'early: terminated (SIGTERM)': 'остановлена сервером',
  'early: quit (SIGQUIT)': 'прервана (Ctrl-\\)',
  'early: crashed': 'аварийное завершение',
};

// The 16 colours of the DOS text screen; xterm.js's own black is grey.
const Colours = {
  background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa',
  black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
  blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
  brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55', brightYellow: '#ffff55',
  brightBlue: '#5555ff', brightMagenta: '#ff55ff', brightCyan: '#55ffff', brightWhite: '#ffffff',
};

const $ = (id) => document.getElementById(id);

function element(tag, text, attributes = {}) {
  const e = document.createElement(tag);
  if (text !== undefined) e.textContent = text;
  for (const [k, v] of Object.entries(attributes)) e.setAttribute(k, v);
  return e;
}

// The report and the result files of an ended session, as links.
function downloads(ended) {
  const out = [element('a', 'отчет', { href: '/s/' + ended.id + '/report', download: 'report.html' })];
  for (const f of ended.files) {
    const href = '/s/' + ended.id + '/files/' + f.split('/').map(encodeURIComponent).join('/');
    out.push(element('a', f, { href, download: f.split('/').pop() }));
  }
  return out;
}

function endedLine(ended) {
  if (ended.end === 'complete') return 'Работа завершена.';
  const why = EarlyEnds[ended.end];
  if (why) return 'Работа завершена досрочно: ' + why + '.';
  return 'Работа завершилась, код выхода ' + ended.code + '.';
}

function item(...children) {
  const li = element('li');
  li.append(...children);
  return li;
}

async function showChoice() {
  const [works, sessions] = await Promise.all([
    fetch('/api/works').then((r) => r.json()),
    fetch('/api/sessions').then((r) => r.json()),
  ]);
  const list = $('works');
  list.replaceChildren();
  for (const w of works) {
    const b = element('button', '', { class: 'link', 'data-work': w.name });
    b.append(element('span', w.name, { class: 'name' }), w.summary);
    b.addEventListener('click', () => openWork('work=' + w.name));
    list.append(item(b));
  }
  const running = $('running-list');
  running.replaceChildren();
  for (const s of sessions.running) {
    const b = element('button', 'Вернуться к работе ' + s.work, { class: 'link', 'data-resume': s.id });
    b.addEventListener('click', () => openWork('resume=' + s.id));
    running.append(item(b));
  }
  $('running').hidden = sessions.running.length === 0;
  const finished = $('finished-list');
  finished.replaceChildren();
  for (const e of sessions.ended) {
    const li = element('li', endedLine(e) + ' ');
    li.append(...downloads(e));
    finished.append(li);
  }
  $('finished').hidden = sessions.ended.length === 0;
}

function status(text, extra = []) {
  const s = $('status');
  s.hidden = false;
  s.replaceChildren(text, ...extra);
}

// The largest font at which the grid is at least 80 x 25; then as many cells as fit.
function fit(term, fitter) {
  for (let size = LargestFont; size >= SmallestFont; --size) {
    term.options.fontSize = size;
    const d = fitter.proposeDimensions();
    if (!d || (d.cols >= MinColumns && d.rows >= MinRows) || size === SmallestFont) {
      const cols = Math.max(MinColumns, d ? d.cols : MinColumns);
      const rows = Math.max(MinRows, d ? d.rows : MinRows);
      if (cols !== term.cols || rows !== term.rows) term.resize(cols, rows);
      return;
    }
  }
}

function sizeMessage(term) {
  const screen = term.element.querySelector('.xterm-screen');
  const box = screen ? screen.getBoundingClientRect() : { width: 0, height: 0 };
  return 'resize ' + term.cols + ' ' + term.rows + ' ' + Math.round(box.width) + ' ' +
         Math.round(box.height);
}

function openWork(query) {
  $('choice').hidden = true;
  const holder = $('terminal');
  holder.hidden = false;
  holder.replaceChildren();
  const term = new Terminal({
    cols: MinColumns, rows: MinRows, fontFamily: 'monospace', fontSize: LargestFont,
    theme: Colours,
    scrollback: 0, allowProposedApi: true,
  });
  const fitter = new FitAddon.FitAddon();
  term.loadAddon(fitter);
  term.loadAddon(new ImageAddon.ImageAddon({ sixelSupport: true, sixelScrolling: true }));
  term.open(holder);
  fit(term, fitter);
  term.focus();
  window.problabTerminal = term;

  const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
  const socket = new WebSocket(scheme + location.host + '/ws?' + query);
  socket.binaryType = 'arraybuffer';
  const encoder = new TextEncoder();
  let ended = false, refused = false;
  socket.onopen = () => socket.send(sizeMessage(term));
  socket.onmessage = (m) => {
    if (typeof m.data !== 'string') {
      term.write(new Uint8Array(m.data));
      return;
    }
    const control = JSON.parse(m.data);
    if (control.type === 'session') {
      history.replaceState(null, '', '/#' + control.id);
      status('Работа ' + control.work + '.');
    } else if (control.type === 'ended') {
      ended = true;
      status(endedLine(control) + ' Скачать:', [...downloads(control), backLink()]);
    } else if (control.type === 'refused') {
      refused = true;
      status(Refusals[control.reason] || 'Сервер отказал.', [backLink()]);
    }
  };
  socket.onclose = () => {
    if (!ended && !refused)
      status('Соединение с сервером потеряно. Работа ждет: откройте страницу снова, чтобы вернуться к ней.',
             [backLink()]);
  };
  const send = (data) => {
    if (socket.readyState === WebSocket.OPEN) socket.send(data);
  };
  term.onData((d) => send(encoder.encode(d)));
  term.onBinary((d) => send(Uint8Array.from(d, (c) => c.charCodeAt(0))));
  let pending = 0;
  window.addEventListener('resize', () => {
    clearTimeout(pending);
    pending = setTimeout(() => {
      fit(term, fitter);
      send(sizeMessage(term));
    }, 100);
  });
}

function backLink() {
  return element('a', 'к списку работ', { href: '/' });
}

showChoice();
