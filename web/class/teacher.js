// The teacher's table: students x works, each cell the attempts with their date and verdict,
// the number of attempts and the one handed in; and the sessions running now.
'use strict';

function cell(student, attempts) {
  const td = document.createElement('td');
  if (attempts.length === 0) return td;
  td.append(Object.assign(document.createElement('div'),
    { className: 'count', textContent: 'попыток: ' + attempts.length }));
  for (const a of attempts) {
    const div = document.createElement('div');
    div.className = 'attempt' + (a.handedIn ? ' handed-in-row' : '');
    div.dataset.attempt = a.name;
    div.append(a.began.slice(0, 16) + ' ', verdictElement(a), ' ');
    const copy = copyElement(a);
    if (copy) div.append(copy, ' ');
    for (const link of attemptLinks(student, a)) div.append(link, ' ');
    if (a.handedIn)
      div.append(Object.assign(document.createElement('span'),
        { className: 'handed-in', textContent: 'сдана' }));
    td.append(div);
  }
  return td;
}

async function showTable() {
  const reply = await fetch('/api/class/table');
  if (!reply.ok) {
    location.href = '/';
    return;
  }
  const t = await reply.json();
  const head = document.createElement('tr');
  for (const h of ['ID', 'Студент', ...t.works])
    head.append(Object.assign(document.createElement('th'), { textContent: h }));
  document.querySelector('#table thead').replaceChildren(head);
  const body = document.querySelector('#table tbody');
  body.replaceChildren();
  for (const s of t.students) {
    const row = document.createElement('tr');
    row.dataset.student = s.id;
    row.append(Object.assign(document.createElement('td'), { textContent: s.id }),
               Object.assign(document.createElement('td'), { textContent: s.name }));
    for (const w of t.works) {
      const td = cell(s.id, s.attempts.filter((a) => a.work === w));
      td.dataset.work = w;
      row.append(td);
    }
    body.append(row);
  }
  const names = Object.fromEntries(t.students.map((s) => [s.id, s.name]));
  const running = document.getElementById('running-now');
  running.replaceChildren(...t.running.map((r) => Object.assign(document.createElement('li'), {
    textContent: (names[r.student] || r.student) + ' (' + r.student + '): ' + r.work +
                 ', с ' + r.since.slice(11, 16),
  })));
  document.getElementById('none-running').hidden = t.running.length !== 0;
}

document.getElementById('logout').addEventListener('click', logOut);
showTable();
setInterval(showTable, 5000);
