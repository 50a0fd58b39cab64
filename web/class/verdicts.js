// What the class's pages say of an attempt: its state and verdict in Russian, and its links.
'use strict';

const VerdictWords = {
  confirmed: 'подтверждена',
  differs: 'не подтверждена',
  'ended-early': 'оборвана',
  damaged: 'повреждена',
  'other-files': 'сделана на других файлах',
  refused: 'не проверена',
};

function attemptVerdict(a) {
  if (a.running) return { text: 'идет', kind: 'running' };
  if (!a.verdict) return { text: a.end ? 'проверяется' : 'прервана', kind: 'pending' };
  let text = VerdictWords[a.verdict] || a.verdict;
  if (a.verdict !== 'confirmed' && a.verdict !== 'ended-early' && a.summary)
    text += ': ' + a.summary;
  return { text, kind: a.verdict };
}

function attemptLinks(student, a) {
  const base = '/class/records/' + encodeURIComponent(student) + '/' + encodeURIComponent(a.name);
  const out = [];
  if (a.end) out.push(Object.assign(document.createElement('a'),
    { href: base + '/report', textContent: 'отчет', target: '_blank' }));
  if (a.verdict) {
    out.push(Object.assign(document.createElement('a'),
      { href: base + '/replay', textContent: 'повтор', target: '_blank' }));
    out.push(Object.assign(document.createElement('a'),
      { href: base + '/check', textContent: 'вердикт', target: '_blank' }));
  }
  return out;
}

function verdictElement(a) {
  const v = attemptVerdict(a);
  const span = document.createElement('span');
  span.className = 'verdict-' + v.kind;
  span.textContent = v.text;
  if (a.summary) span.title = a.summary;
  return span;
}

// One work with another student's: the teacher is told whose, the student only that it is.
function copyElement(a) {
  const names = (a.copies || []).map((c) => c.student);
  if (names.length === 0 && !a.copied) return null;
  return Object.assign(document.createElement('span'), {
    className: 'verdict-copy',
    textContent: names.length ? 'копия работы ' + names.join(', ')
                              : 'совпадает с работой другого студента',
  });
}

async function logOut() {
  await fetch('/api/class/logout', { method: 'POST' }).catch(() => {});
  location.href = '/';
}
