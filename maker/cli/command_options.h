// vorlix-make's options, which may stand anywhere among the operands.
#pragma once

#include <string>
#include <vector>

#include "maker/construct/construct.h"
#include "maker/formats/import.h"

struct CommandOptions {
  std::vector<std::string> operands;
  maker::ImportOptions import;
  maker::ConstructOptions construct;
  std::string wordListPath;   // --words; empty: the list that comes with the maker
  std::string exportFormat;   // --format; empty: export goes by the output's extension
  std::string playerPath;     // --player, for studio; empty: a studio that makes no programs
  bool forConstruct = false;  // an option only construct takes was given
  bool forStudio = false;     // --player, which only studio takes, was given
  std::string fault;          // empty when the options are well formed
};

// knownFormat says which names --format takes.
CommandOptions TakeOptions(const std::vector<std::string> &args,
                           bool (*knownFormat)(const std::string &));
