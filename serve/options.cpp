/*
 * Turns the command line into Options, or into an error text when something in it is wrong.
 * ParseOptions takes the arguments from left to right, checks values as they come, and leaves the
 * rules that join several options until the end, so that those hold in whatever order the options
 * stand. ParseListen and IsLoopback work on numeric addresses, without looking up names.
 */
#include "serve/options.h"

#include <arpa/inet.h>

#include <charconv>

#include "runtime/cp866.h"

namespace Serve {

namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number low, Number high, Number& out) {
  Number value{};
  // from_chars takes no leading blanks or plus sign and stops at the first character that does not
  // fit, so the end must be reached: "80x" stops after 80 and fails, as does an empty text. out is
  // written on success alone, so a default outlives a bad value.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return false;
  out = value;
  return true;
}

// ADDR:PORT, with [ADDR]:PORT for an IPv6 address.
bool ParseListen(const std::string& text, Options& o) {
  // The last colon, since IPv6 addresses have colons too: [::1]:8080 splits into [::1] and 8080,
  // and the brackets are then taken off. A bare ::1 splits into ":" and 1 and is refused.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string address = text.substr(0, colon);
  if (address.size() > 2 && address.front() == '[' && address.back() == ']')
    address = address.substr(1, address.size() - 2);
  unsigned char raw[16];
  if (inet_pton(AF_INET, address.c_str(), raw) != 1 &&
      inet_pton(AF_INET6, address.c_str(), raw) != 1)
    return false;
  unsigned short port = 0;
  // Port 0: any free port, which the start-up line names.
  if (!ParseNumber<unsigned short>(text.substr(colon + 1), 0, 65535, port)) return false;
  o.Address = address;
  o.Port = port;
  return true;
}

}  // namespace

bool IsLoopback(const std::string& address) {
  in_addr v4{};
  if (inet_pton(AF_INET, address.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  return inet_pton(AF_INET6, address.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

Parsed ParseOptions(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help") {
      // The parsing goes on, so a mistake elsewhere is still reported instead of the help.
      o.Help = true;
      continue;
    }
    if (a == "--insecure-lan") {
      o.InsecureLan = true;
      continue;
    }
    const bool takesValue = a == "--listen" || a == "--folder" || a == "--max-sessions" ||
                            a == "--tls-cert" || a == "--tls-key" || a == "--grace" ||
                            a == "--idle" || a == "--class";
    if (!takesValue) return {std::nullopt, std::string("неизвестный аргумент \""_cp866) + a + "\""};
    if (i + 1 == args.size()) return {std::nullopt, a + std::string(": нет значения"_cp866)};
    // Taken whatever it looks like: after --folder, even --help is a folder's name.
    const std::string& v = args[++i];
    bool ok = true;
    long seconds = 0;
    if (a == "--listen") {
      ok = ParseListen(v, o);
    } else if (a == "--folder") {
      o.Folder = v;
      ok = !v.empty();
    } else if (a == "--class") {
      o.ClassDir = v;
      ok = !v.empty();
    } else if (a == "--max-sessions") {
      ok = ParseNumber(v, 1, 10000, o.MaxSessions);
    } else if (a == "--tls-cert") {
      o.TlsCert = v;
    } else if (a == "--tls-key") {
      o.TlsKey = v;
    } else if ((ok = ParseNumber(v, 1L, 7L * 24 * 3600, seconds))) {
      (a == "--grace" ? o.Grace : o.Idle) = std::chrono::seconds(seconds);
    }
    if (!ok) return {std::nullopt, a + std::string(": неверное значение \""_cp866) + v + "\""};
  }
  if (o.TlsCert.empty() != o.TlsKey.empty())
    return {std::nullopt, std::string("--tls-cert и --tls-key задаются вместе"_cp866)};
  if (o.TlsCert.empty() && !o.InsecureLan && !IsLoopback(o.Address))
    return {std::nullopt,
            o.Address + std::string(": без TLS (--tls-cert, --tls-key) сервер слушает только "
                                    "127.0.0.1 или ::1; для сети без TLS - --insecure-lan"_cp866)};
  return {o, {}};
}

std::string HelpText() {
  return std::string(
      "problab serve - работы практикума во вкладке браузера.\n\n"
      "Использование:\n"
      "  problab serve [ПАРАМЕТРЫ]\n\n"
      "Параметры:\n"
      "  --listen АДРЕС:ПОРТ   где принимать соединения (по умолчанию 127.0.0.1:8080;\n"
      "                       адрес IPv6 в скобках: [::1]:8080)\n"
      "  --folder КАТАЛОГ     каталог сервера (по умолчанию текущий): его файлы\n"
      "                       вариантов копируются в каталог каждого сеанса,\n"
      "                       сеансы и их записи - в КАТАЛОГ/sessions/\n"
      "  --class КАТАЛОГ      класс (problab class init): вход по коду студента,\n"
      "                       работы в каталоге студента, каждая попытка записана,\n"
      "                       таблица преподавателя по его коду\n"
      "  --max-sessions N     не больше N работ одновременно (по умолчанию 100)\n"
      "  --tls-cert ФАЙЛ --tls-key ФАЙЛ\n"
      "                       HTTPS: сертификат и ключ в формате PEM\n"
      "  --insecure-lan       без TLS слушать и не только 127.0.0.1 (с предупреждением:\n"
      "                       нажатия клавиш идут по сети открытым текстом)\n"
      "  --grace СЕКУНДЫ      сколько ждет работа после обрыва соединения, чтобы тот же\n"
      "                       браузер вернулся к ней (по умолчанию 600)\n"
      "  --idle СЕКУНДЫ       работа без нажатий дольше этого завершается (по умолчанию\n"
      "                       7200)\n"
      "  --help               эта справка\n\n"
      "Работа идет в своем каталоге, в изолированной среде bubblewrap, если он\n"
      "установлен, и всегда с ограничениями времени процессора, памяти, числа процессов\n"
      "и размера файлов. Сеанс записывается (problab --record); прерванная работа\n"
      "отмечается в записи как завершенная досрочно. Подробно: docs/serve.md.\n"_cp866);
}

}  // namespace Serve
