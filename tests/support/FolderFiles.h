#pragma once

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// Files and folders staged and read back by the tests, written and read with the standard
// library and Qt, not with the file layer under test.

// Writes the bytes as the file, making the folders on the way.
void Put(const std::filesystem::path& path, const std::string& bytes);
void WriteBytes(const QString& path, const QByteArray& bytes);
// The whole regular file (a link followed); empty when it cannot be read.
std::string Get(const std::filesystem::path& path);
QByteArray ReadBytes(const QString& path);

// The file's size and a hash of its bytes, so a difference reads short; "<no file>" for anything
// but a regular file.
std::string Fingerprint(const std::filesystem::path& path);

// How a snapshot shows a file: its bytes, or its size and a hash of them, so a failure reads short.
enum class FileDetail { Bytes, Fingerprint };
// Every entry below root except the subtree skip: files as the detail asks, links with their
// target, folders as "<folder>".
std::map<std::string, std::string> Snapshot(
    const std::filesystem::path& root, const std::filesystem::path& skip = {}, FileDetail detail = FileDetail::Bytes);
// The folder's files with those that a commit set aside in its staging folder (`staging`, by name)
// put back under their names, as the folder held them before.
std::map<std::string, std::string> WithSetAsideBack(const std::filesystem::path& folder, const std::string& staging);
// The names of the files that stand neither in the folder nor among the staged ones of its staging
// folder with their bytes: the files of a commit that it lost.
std::vector<std::string> FilesLost(
    const std::filesystem::path& folder, const std::string& staging, const std::map<std::string, std::string>& files);
// Lays the entries, as a snapshot shows them (files with their bytes, "<folder>" for a folder),
// into the folder, made when missing.
void Lay(const std::filesystem::path& folder, const std::map<std::string, std::string>& entries);
// The path as the file layer names it, so a name that is no UTF-8 reaches the same file.
QString Q(const std::filesystem::path& path);
