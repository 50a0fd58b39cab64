// A small program on the console, for the end-to-end tests. argv[1] picks what it does:
//   screen  a full screen of Cyrillic text, frames and attributes; Up/Down move a bar, "s"
//           scrolls a window, "t" types a line (echo), "b" writes row 24 and puts the cursor
//           on the bottom row, "m" puts it back to the middle, "c" clears the screen and writes one
//           line, "w" writes lines and then computes for 3 seconds without a console call, "q"
//           ends, "e" is the run-time error stop
//   lines   line-oriented: 30 lines, then a question read as a typed line
//   keys    writes the code of every key read, until "q"
//   graphics  text, graphics mode with its hooks, text again
//   observed  an observer tells on standard error what it is told (with the cursor column of
//           the screen it reads at each key taken); then a typed line, a key test, a key
#include <chrono>
#include <cstdio>
#include <string>

#include "console/console.h"
#include "console/observer.h"
#include "runtime/cp866.h"
#include "runtime/run_error.h"

namespace {

std::string S(std::string_view s) {
  return std::string(s);
}

void Bar(int row, bool on) {
  for (int x = 6; x < 6 + 35; ++x) {
    Console::Cell c = Console::ReadCell(x, row);
    c.Attr = on ? 112 : 7;
    Console::WriteCell(x, row, c);
  }
}

void Screen() {
  Console::ClrScr();
  Console::TextAttr(15);
  Console::Write("╔══ Лабораторная работа ══╗"_cp866);
  Console::NormVideo();
  for (int row = 2; row <= 23; ++row) {
    Console::GotoXY(1, row);
    Console::Write(S("│ Строка "_cp866) + std::to_string(row) + S(" выборка ░▒▓ █ №√°"_cp866));
  }
  Console::GotoXY(1, 25);
  Console::TextAttr(0x1E);
  Console::Write(" F1 Помощь  Esc Выход "_cp866);
  Console::ClrEol();
  Console::NormVideo();
  int bar = 2;
  Bar(bar, true);
  Console::GotoXY(50, 10);
  for (;;) {
    const char k = Console::ReadKey();
    if (k == 'q') return;
    if (k == 'e') RunTime::RunError(106);
    if (k == 'b') {
      Console::GotoXY(1, 24);
      Console::Write("└ итог"_cp866);
      Console::GotoXY(1, 25);
    }
    if (k == 'm') Console::GotoXY(50, 10);
    if (k == 'c') {
      Console::ClrScr();
      Console::WriteLn("Экран очищен"_cp866);
    }
    if (k == 'w') {
      Console::ClrScr();
      Console::WriteLn("Подготовка"_cp866);
      Console::WriteLn("Идёт расчёт"_cp866);
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
      while (std::chrono::steady_clock::now() < end) {
      }
    }
    if (k == 't') {
      Console::GotoXY(45, 12);
      Console::Write("Ввод: "_cp866);
      Console::Write("[" + Console::ReadLn() + "]");
    }
    if (k == 's') {
      Console::Window(45, 14, 80, 20);
      for (int i = 1; i <= 10; ++i) Console::WriteLn(S("окно "_cp866) + std::to_string(i));
      Console::Window(1, 1, 80, 25);
    }
    if (k == 0) {
      const char scan = Console::ReadKey();
      Bar(bar, false);
      if (scan == 72 && bar > 2) --bar;
      if (scan == 80 && bar < 23) ++bar;
      Bar(bar, true);
    }
  }
}

void Lines() {
  for (int i = 1; i <= 30; ++i) Console::WriteLn(S("строка "_cp866) + std::to_string(i));
  Console::Write("Ваш ответ: "_cp866);
  const std::string answer = Console::ReadLn();
  Console::WriteLn(S("ответ ["_cp866) + answer + "]");
}

// Graphics mode: text goes to the hook, the wait logs "@graphics N" after the hook ran.
void Graphics() {
  Console::WriteLn("text");
  Console::ReadKey();
  Console::BeginGraphics(
      {[](std::string_view t) { std::fprintf(stderr, "hook[%.*s]", int(t.size()), t.data()); },
       [] { std::fprintf(stderr, "before-wait "); },
       {},
       {}});
  Console::Write("in graphics");
  Console::ReadKey();
  Console::EndGraphics();
  Console::WriteLn("back");
  Console::ReadKey();
}

void Observed() {
  Console::Observe({
      .Written =
          [](std::string_view t) { std::fprintf(stderr, "w[%.*s]", int(t.size()), t.data()); },
      .KeyTaken =
          [](uint8_t code) {
            std::fprintf(stderr, "k%d@%d ", code, Console::CurrentScreen().X + 1);
          },
      .KeyWaiting = [](bool waiting) { std::fprintf(stderr, "?%d ", waiting); },
      .BeforeWait = [] { std::fprintf(stderr, "wait "); },
      .EndOfInput = [] { std::fprintf(stderr, "end "); },
  });
  Console::Write("n? ");
  Console::ReadLn();
  Console::KeyPressed();
  Console::ReadKey();
}

void Keys() {
  for (;;) {
    const char k = Console::ReadKey();
    Console::WriteLn("k=" + std::to_string(static_cast<unsigned char>(k)));
    if (k == 'q') return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "screen") Screen();
  if (mode == "lines") Lines();
  if (mode == "keys") Keys();
  if (mode == "graphics") Graphics();
  if (mode == "observed") Observed();
  return 0;
}
