#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What one commit into a folder does, written down and made durable before the first rename, so
// that a commit cut off at any point (a killed program, a power cut) can be completed from it.
// It names only entries directly in the folder.
struct CommitRecord
{
    // The files that leave the folder, in the order they are moved aside before anything comes in.
    QStringList leaving;
    // The staged files that come in, by name, in the order they are moved in.
    QStringList arriving;
    // The arriving files that come in over the file of their name, in one rename, without it
    // leaving first: the last one only. Any other file a staged one replaces leaves first.
    QStringList arrivingOver;
    // The files that leave only once the last arriving file is in: the other spellings of the file
    // that comes in last, so the folder holds one of them at every moment.
    QStringList leavingLast;
    // False for a record of the release before, which named no file arriving over its old self,
    // though its last file, the one that stands for the folder, came in so.
    bool namesEveryArrivalOver = true;
};

// Writes the record as a new file and makes the file durable; false when any step fails.
bool WriteCommitRecord(const QString& path, const CommitRecord& record);
// The record in the file; nothing when the file is missing, damaged, or names anything but an entry
// directly in the folder (a path into a sub-folder or out of the folder, the staging folder `staging`).
std::optional<CommitRecord> ReadCommitRecord(const QString& path, const QString& staging);
