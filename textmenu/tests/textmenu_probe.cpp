// The text-menu unit on the real console, for the tests: argv[1] picks what runs, the keys
// come from standard input, and the result goes to standard error. After the run one more key
// is read, so that the screen log holds the screen as the call left it.
//   edit WIDTH TEXT   EditLine of TEXT at (10, 5), digits and signs allowed, Enter ends
//   int WIDTH VALUE   EditInteger at (10, 5)
//   menu SELECTED     a three-item menu over a filled screen, saving the screen under it
//   keys              ReadKeyCode until "q", the codes written in order
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "textmenu/read_key_code.h"
#include "textmenu/text_menu.h"

namespace {

void Report(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
}

void Edit(int width, std::string text) {
  uint8_t key = 0;
  TextMenu::EditLine(text, width, 10, 5, TextMenu::Chars("+-0123456789"),
                     TextMenu::Chars(std::string_view("\r", 1)), key);
  Report("[" + text + "] " + std::to_string(key));
}

void EditInt(int width, int16_t value) {
  Console::GotoXY(10, 5);
  TextMenu::EditInteger(width, value);
  Report(std::to_string(value));
}

void Menu(int selected) {
  for (int row = 1; row <= 25; ++row) {
    Console::GotoXY(1, row);
    Console::TextAttr(static_cast<uint8_t>(row % 2 ? 7 : 15));
    Console::Write(std::string(row == 25 ? 79 : 80, static_cast<char>('a' + row % 26)));
  }
  Console::TextAttr(7);
  Console::GotoXY(33, 3);
  Console::ReadKey();  // the screen before the menu
  TextMenu::MenuLayout m;
  m.FrameX = 11;
  m.FrameY = 6;
  m.ItemDX = 2;
  m.ItemDY = 1;
  m.Width = 30;
  m.Height = 6;
  m.BarWidth = 20;
  m.Selected = selected;
  m.Items = "Alpha!Beta!Gamma";
  m.Title = "Menu";
  m.FrameStyle = 0;
  for (int i = 1; i <= 3; ++i) {
    m.ItemX[i] = 0;
    m.ItemY[i] = 2 * (i - 1);
    m.HotPos[i] = 1;
  }
  m.HotKeys = "ABG";
  m.HelpText = "Help line";
  m.SaveUnder = true;
  m.WithHelp = true;
  m.ClearWindow = true;
  Report(std::to_string(TextMenu::PopupMenu(m)));
}

void Keys() {
  std::string codes;
  for (uint8_t k; (k = KeyCodes::ReadKeyCode()) != 'q';) codes += std::to_string(k) + " ";
  Report(codes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  Console::ClrScr();
  if (mode == "edit" && argc == 4)
    Edit(std::atoi(argv[2]), argv[3]);
  else if (mode == "int" && argc == 4)
    EditInt(std::atoi(argv[2]), static_cast<int16_t>(std::atoi(argv[3])));
  else if (mode == "menu" && argc == 3)
    Menu(std::atoi(argv[2]));
  else if (mode == "keys")
    Keys();
  else
    return 2;
  Console::ReadKey();
  return 0;
}
