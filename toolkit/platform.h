// The few facts the player asks of the system directly.
#pragma once

#include <string>

// The running program's own full path (not the command line).
std::string ModuleFileName();
// The temporary-files folder, ending with a separator; empty when unknown.
std::string TempPath();
std::string WindowsDirectory();
bool DirectoryExists(const std::string &path);
// Creates a folder and any missing parents; true when it exists afterwards.
bool ForceDirectories(const std::string &path);
int FullScreenWidth();
// Dots per inch of the screen as the system started with it: what a window
// made on the main screen has.
int SystemDpi();
int CaptionHeight();
// The screen's height less the task bar's.
int WorkAreaHeight();
