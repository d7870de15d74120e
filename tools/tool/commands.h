#pragma once
#include <string>
#include <vector>

/// One maintenance command: gets its own arguments (after the command name), returns the exit code.
using ToolCommand = int (*)(const std::vector<std::string>& args);
