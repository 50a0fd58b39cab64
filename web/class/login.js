// The class's login: the identifier and the code go in request headers, never in a URL.
'use strict';

const form = document.getElementById('login-form');
const message = document.getElementById('login-message');

form.addEventListener('submit', async (event) => {
  event.preventDefault();
  message.textContent = 'Проверка кода...';
  const id = document.getElementById('login-id').value.trim();
  const code = document.getElementById('login-code').value.trim();
  let reply;
  try {
    reply = await fetch('/api/class/login', {
      method: 'POST', headers: { 'X-Problab-Id': id, 'X-Problab-Code': code },
    });
  } catch (e) {
    message.textContent = 'Нет связи с сервером.';
    return;
  }
  if (reply.ok) {
    location.href = '/';
    return;
  }
  const answer = await reply.json().catch(() => ({}));
  if (reply.status === 429)
    message.textContent = 'Слишком много неверных попыток. Подождите ' + answer.seconds + ' с.';
  else if (reply.status === 400)
    message.textContent = 'Имя входа: латинские буквы, цифры, точка, дефис, подчеркивание.';
  else
    message.textContent = 'Неверное имя входа или код.';
});
