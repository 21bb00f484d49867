/*
 * Passes the arguments, without the program's name, and the standard streams to `Run`.
 */
#include <iostream>

#include "playtest/Program.h"

int main(int argc, char** argv) { return Playtest::Run({argv + 1, argv + argc}, std::cin, std::cout, std::cerr); }
