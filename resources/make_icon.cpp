// Host tool of the cross build: writes the program icon for the resource
// compiler, so the repository keeps no binary picture.
#include <fstream>
#include <iostream>

#include "resources/icon_file.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: make_icon OUTPUT.ico\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << IconFile(ProgramIconImages());
  out.close();
  if (!out) {
    std::cerr << "make_icon: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
