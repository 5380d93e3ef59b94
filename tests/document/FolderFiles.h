#pragma once

#include <QString>

#include <filesystem>
#include <map>
#include <string>

// Files and folders staged and read back by the tests of saves.

// Writes the bytes as the file, making the folders on the way.
void Put(const std::filesystem::path& path, const std::string& bytes);
std::string Get(const std::filesystem::path& path);
// Every entry below root except the subtree skip: files with their bytes, links with their
// target, folders as "<folder>".
std::map<std::string, std::string> Snapshot(const std::filesystem::path& root, const std::filesystem::path& skip = {});
QString Q(const std::filesystem::path& path);
