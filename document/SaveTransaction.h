#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Puts the files of one save (or copy) into a message folder all together or not at all, so that a failed
// save leaves the folder as it was. The files are written into a staging folder inside the
// message folder (same file system, so moving them is a rename), each without a flush of its own.
// Commit first makes all of them durable with one flush, then moves aside every file that a new
// one replaces or that the clean-up removes, moves the new files in, and only then
// deletes what was moved aside; a failure on the way puts everything back.
class SaveTransaction
{
public:
    // folder: the message folder, ending with '/'.
    explicit SaveTransaction(QString folder);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Creates the staging folder; false when it cannot be made.
    bool Begin();
    // Where the files of the save are written, ending with '/'.
    const QString& StagingFolder() const { return m_staging; }

    // The clean-up before a save: every file below the message folder whose name holds no ".bmp"
    // in any case goes at Commit, except the files named in keep (the copies of the message's own
    // images) at its top. Sub-folders are cleaned the same way and kept; links are removed as
    // links and never followed. False when a folder cannot be read.
    bool DeleteNonBitmapFiles(const QStringList& keep);
    // The clean-up before a copy: every file and link directly in the folder goes at Commit;
    // sub-folders and what they hold stay. False when the folder cannot be read.
    bool DeleteEveryFile();

    // False when any file could not be put in place; the folder is then as it was.
    bool Commit();

private:
    bool CollectNonBitmapFiles(const QString& folder, const QStringList& keep);
    void PutBack(const std::vector<std::pair<QString, QString>>& moves);

    QString m_folder;
    QString m_staging;
    std::vector<QString> m_removals;
    // Set when a file moved aside could not be put back: the staging folder then holds it and stays.
    bool m_keepStaging = false;
};
