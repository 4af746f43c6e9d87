// The file operations whose safety each system provides in its own way, so
// that a name always names a whole file whatever instant a crash or a power
// cut strikes. Each system has its own file: puzzle/durable_file_posix.cpp,
// and toolkit/durable_file_win.cpp, since only the toolkit calls Windows.
#pragma once

#include <cstdio>
#include <string>
#include <system_error>

// Opened for reading; where the system can, others may read the file
// meanwhile but not change it.
std::FILE *OpenToRead(const std::string &path);
// Opened for writing, created or emptied; where the system can, nobody else
// opens the file until it is whole and closed.
std::FILE *OpenToWrite(const std::string &path);
// Created for writing, only where no file of that name exists yet (errno is
// EEXIST then), with the permissions new files get; where the system can,
// nobody else opens it until it is closed.
std::FILE *CreateNewFile(const std::string &path);

// Whether the file is marked read-only (on Windows, its attribute; elsewhere,
// no write permission for its owner, or none for us): a replacement must not
// go past that, even where the folder would let it.
bool IsReadOnly(const std::string &path);

// Sends what was written to the disk itself, not just to the system's cache:
// a replacement that reaches the disk before the data would leave the name
// on an empty file after a power cut. False when the disk did not take it.
bool FlushToDisk(std::FILE *file);

// Gives `from` the name `to` in one step, replacing any file of that name:
// at every instant `to` names the old file or the new one. An error when the
// system refuses, with nothing changed.
std::error_code ReplaceAtomically(const std::string &from, const std::string &to);
