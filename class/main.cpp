// problab-class, in the program folder: the launcher's class verb starts it, so that the
// launcher, which every work starts through, links nothing of the class (nor libcrypt).
#include "class/commands.h"

int main(int argc, char** argv) {
  return Class::RunCommand(argc, argv);
}
