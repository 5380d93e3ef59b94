#pragma once

#include "SaveStaging.h"
#include "SettledFolder.h"

#include <QString>
#include <QStringList>

#include <optional>

// Puts the files of one save (or copy) into a message folder all together or not at all. The
// folder is held for the whole save, so saves and copies take turns. The files are written into
// the folder's staging folder (same file system, so moving them is a rename), each without a
// flush of its own. Commit makes all of them durable with one flush, writes down what it is about
// to do, moves aside every file that a new one replaces or that the clean-up removes, moves the
// new files in, and only then deletes what was moved aside; a failure on the way puts everything
// back, and a commit cut off by a killed program or a power cut is completed from what it wrote
// down by the next save, copy or File Open of the folder.
class SaveTransaction
{
public:
    // folder: the message folder, ending with '/'.
    explicit SaveTransaction(QString folder);
    ~SaveTransaction();
    SaveTransaction(const SaveTransaction&) = delete;
    SaveTransaction& operator=(const SaveTransaction&) = delete;

    // Holds the folder (waiting a while when another save runs in it), puts right what a save that
    // died there left, and makes the staging folder. The save goes on only when Ready.
    SettledFolder::State Begin();
    // Where the files of the save are written, ending with '/'.
    const QString& StagingFolder() const { return m_newFiles; }

    // The files directly in the folder, by name, that go at Commit besides those the new files
    // replace: the clean-up of a save or copy. Links among them go as links, never followed.
    void RemoveAtCommit(const QStringList& names) { m_removals = names; }

    // False when any file could not be put in place; the folder is then as it was.
    bool Commit();

private:
    QString m_folder;
    std::optional<SettledFolder> m_hold;
    SaveStaging m_staging;
    QString m_newFiles;
    // Names in the folder.
    QStringList m_removals;
};
