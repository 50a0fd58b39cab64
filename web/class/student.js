// The student's own page beside the works (page.js): the name, the attempts with their
// verdicts and reports, the one handed in, and the files of the student's own folder.
'use strict';

async function showStudent() {
  const reply = await fetch('/api/class/me');
  if (reply.status === 401) {
    location.href = '/';
    return;
  }
  const me = await reply.json();
  document.getElementById('student-name').textContent = me.name + ' (' + me.id + ')';
  const body = document.querySelector('#attempts tbody');
  body.replaceChildren();
  for (const a of me.attempts.slice().reverse()) {
    const row = document.createElement('tr');
    row.dataset.attempt = a.name;
    const cells = [a.work, a.began, '', '', ''].map((t) => {
      const td = document.createElement('td');
      td.textContent = t;
      return td;
    });
    cells[2].append(verdictElement(a));
    const copy = copyElement(a);
    if (copy) cells[2].append(' ', copy);
    for (const link of attemptLinks(me.id, a)) cells[3].append(link, ' ');
    if (a.handedIn) {
      cells[4].textContent = 'сдана';
      cells[4].className = 'handed-in';
    } else if (a.end && !a.running) {
      const b = Object.assign(document.createElement('button'),
        { className: 'plain', textContent: 'сдать эту' });
      b.addEventListener('click', async () => {
        await fetch('/api/class/hand-in?attempt=' + encodeURIComponent(a.name), { method: 'POST' });
        showStudent();
      });
      cells[4].append(b);
    }
    row.append(...cells);
    body.append(row);
  }
  document.getElementById('attempts').hidden = me.attempts.length === 0;
  document.getElementById('no-attempts').hidden = me.attempts.length !== 0;
  const files = document.getElementById('own-files');
  files.replaceChildren();
  for (const f of me.files) {
    const href = '/class/files/' + f.split('/').map(encodeURIComponent).join('/');
    const li = document.createElement('li');
    li.append(Object.assign(document.createElement('a'),
      { href, textContent: f, download: f.split('/').pop() }));
    files.append(li);
  }
}

document.getElementById('logout').addEventListener('click', logOut);
showStudent();
// The verdicts come in the background after a work ends.
setInterval(() => {
  if (!document.getElementById('choice').hidden) showStudent();
}, 5000);
