/*
 * Builds the text and icon shown when a save, copy or open of a message folder stops short.
 * WordsFor supplies a verb, a preposition and a noun, so one sentence reads right for all three
 * kinds of work. NotReadyNotice covers folder states that stop the work before it starts,
 * CommitNotice the commit results other than Done, and the last two functions cover copies. Most
 * texts end with FileSystem::LastErrorClause(), so a notice must be built while the file layer's
 * last error still describes the failure. WriteFailureOf turns that error code into words about
 * the drive and what to do about it.
 */
#include "FolderNotice.h"

#include "CommitStaging.h"
#include "FileSystem.h"
#include "Prompts.h"

#include <cerrno>

namespace {

// The words of a sentence about the work: "The message was not saved", "The copy into ...".
struct WorkWords
{
    // Past participle, as in "The message was not saved".
    QString done;
    // Preposition before the folder: "saved in", "copied into".
    QString into;
    // Names the work on its own, as in "then copy again".
    QString noun;
};

WorkWords WordsFor(FolderWork work)
{
    switch (work) {
    case FolderWork::Save:
        return { QStringLiteral("saved"), QStringLiteral("in"), QStringLiteral("save") };
    case FolderWork::Copy:
        return { QStringLiteral("copied"), QStringLiteral("into"), QStringLiteral("copy") };
    case FolderWork::Open:
        return { QStringLiteral("opened"), QStringLiteral("in"), QStringLiteral("open") };
    }
    // Reached only for a value that no case matches; the words are then empty.
    return {};
}

// What a failed save or copy into a folder that stands left there.
const QString kLeftAsTheyWere = QStringLiteral("The files already there were left as they were.");

// Every holder of the folder completes what a commit left there first.
const QString kNextHolders = QStringLiteral("the next open of the folder, or save or copy into it,");

// Why the folder a save or copy writes to failed, as the end of a sentence about it, and what the
// operator does about it before trying again: the drive's state when the system's reason tells it,
// so the operator looks at the drive, not at the files copied.
struct WriteFailure
{
    QString clause;
    QString remedy;
};

WriteFailure WriteFailureOf(const WorkWords& words)
{
    // Read once and put after the drive phrase, as in ", as its drive is full" followed by the
    // clause.
    const QString clause = FileSystem::LastErrorClause();
    switch (FileSystem::LastError()) {
    // A full drive and an exhausted quota get the same words, since making room answers both.
    case ENOSPC:
    case EDQUOT:
        return { QStringLiteral(", as its drive is full%1").arg(clause),
            QStringLiteral(" Make room on the drive, then %1 again.").arg(words.noun) };
    case EROFS:
        return { QStringLiteral(", as its drive is write-protected%1").arg(clause),
            QStringLiteral(" Let the drive be written (its write-protect switch, or how it is mounted), then %1 "
                           "again.")
                .arg(words.noun) };
    case EIO:
        return { QStringLiteral(", as its drive failed to write%1").arg(clause),
            QStringLiteral(" Check the drive and how it is connected, then %1 again.").arg(words.noun) };
    // Permission errors keep the plain clause but still point the operator at write rights.
    case EACCES:
    case EPERM:
        return { clause, QStringLiteral(" Make sure this user may write in the folder, then %1 again.").arg(words.noun) };
    // Any other error gives the clause alone and no remedy, so the sentence ends without advice.
    default:
        return { clause, QString() };
    }
}

// What the operator does about what an earlier save or copy left that could not be put right now.
QString TryAgain(const WorkWords& words)
{
    // %2 names the staging folder, since an unwritable one of another user also blocks the work.
    return QStringLiteral("The message was not %1. Make sure the folder can be written (a read-only drive, or a "
                          "folder \"%2\" of another user, keeps it from that), then try again.")
        .arg(words.done, CommitStaging::Name());
}

} // namespace

QString ShownFolder(const QString& folder)
{
    // Drops one trailing '/' but keeps a lone one: "/media/usb/" shows as "/media/usb", while "/"
    // stays "/".
    return folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

FolderNotice NotReadyNotice(HeldFolder::State state, const QString& path, FolderWork work)
{
    const WorkWords words = WordsFor(work);
    const QString folder = ShownFolder(path);
    // Ready and any unmatched state leave the switch and return an empty notice: no text and icon
    // 0.
    switch (state) {
    case HeldFolder::State::Ready:
        break;
    // The only warning here: another program holds the folder, and trying later is all it takes.
    case HeldFolder::State::Busy:
        return { QStringLiteral("Another program is saving or copying a message in \"%1\". The message was not %2; "
                                "try again once that is done.")
                     .arg(folder, words.done),
            MB_ICONWARNING };
    case HeldFolder::State::Blocked:
        // Blocked changes nothing and gives no last-error clause; the operator must look into the
        // staging folder and remove it by hand.
        return { QStringLiteral("\"%1\" holds what an earlier save or copy left in its folder \"%2\", and that is "
                                "not as one leaves it (no folder, a link, a damaged record, files set aside with no "
                                "record, files or a record that no save or copy leaves there, or a file put since "
                                "where it would bring one in). Nothing was changed and the message was not %3. "
                                "\"%2\" may hold files of the old message (in its folder \"aside\") and of the new "
                                "one (in \"new\"): look into it, keep what is needed, then remove it to go on.")
                     .arg(folder, CommitStaging::Name(), words.done),
            MB_ICONERROR };
    case HeldFolder::State::Unfinished:
        // %3 is the error clause, so the reason follows straight after "cleared away".
        return { QStringLiteral("\"%1\" holds what an earlier save or copy left in its folder \"%2\", and that "
                                "could not be cleared away%3. The folder holds one whole message. %4")
                     .arg(folder, CommitStaging::Name(), FileSystem::LastErrorClause(), TryAgain(words)),
            MB_ICONERROR };
    case HeldFolder::State::UncompletedOldWhole:
        // The four Uncompleted texts differ only in what the folder holds after a recovery that
        // could not finish: the old message whole, a mix, the old message with files set aside, or
        // the new message whole.
        return { QStringLiteral("An earlier save or copy into \"%1\" was interrupted, and it could not be completed "
                                "now%2. What it had moved was put back: the folder holds the old message, whole. The "
                                "files of the new one are kept in its folder \"%3\", and %4 completes that save or "
                                "copy. %5")
                     .arg(folder, FileSystem::LastErrorClause(), CommitStaging::Name(), kNextHolders, TryAgain(words)),
            MB_ICONERROR };
    case HeldFolder::State::UncompletedMixed:
        return { QStringLiteral("An earlier save or copy into \"%1\" was interrupted, and it could neither be "
                                "completed now nor put back%2. The folder holds part of the old message and part of "
                                "the new one; nothing of either was deleted, and %3 completes that save or copy. %4")
                     .arg(folder, FileSystem::LastErrorClause(), kNextHolders, TryAgain(words)),
            MB_ICONERROR };
    case HeldFolder::State::UncompletedOldSetAside:
        return { QStringLiteral("An earlier save or copy into \"%1\" was interrupted, and it could neither be "
                                "completed now nor put back%2. No file of the new message is in: the folder holds the "
                                "old message, but some of its files are set aside in its folder \"%3\". Nothing of "
                                "either message was deleted, and %4 completes that save or copy. %5")
                     .arg(folder, FileSystem::LastErrorClause(), CommitStaging::Name(), kNextHolders, TryAgain(words)),
            MB_ICONERROR };
    case HeldFolder::State::UncompletedNewWhole:
        return { QStringLiteral("An earlier save or copy into \"%1\" was interrupted; every file of the new message "
                                "is in, but it could not be finished%2. The folder holds the new message, and %3 "
                                "finishes that save or copy. %4")
                     .arg(folder, FileSystem::LastErrorClause(), kNextHolders, TryAgain(words)),
            MB_ICONERROR };
    case HeldFolder::State::Link:
        // folder here is the link that was found, so the name shown may differ from the folder the
        // work asked for.
        return { QStringLiteral("\"%1\" is a link, or became one while the %2 waited for its folder. A message "
                                "folder is never reached through a link, so nothing was changed and the message was "
                                "not %3.")
                     .arg(folder, words.noun, words.done),
            MB_ICONERROR };
    case HeldFolder::State::Failed:
        // Only the remedy of WriteFailureOf is used; its clause would repeat the LastErrorClause
        // already in %2.
        return { QStringLiteral("\"%1\" could not be prepared%2. The message was not %3.%4")
                     .arg(folder, FileSystem::LastErrorClause(), words.done, WriteFailureOf(words).remedy),
            MB_ICONERROR };
    }
    return {};
}

FolderNotice CommitNotice(FolderCommit::Result result, const QString& path, FolderWork work)
{
    const WorkWords words = WordsFor(work);
    const QString folder = ShownFolder(path);
    switch (result) {
    case FolderCommit::Result::Done:
        break;
    case FolderCommit::Result::Unchanged:
        // Unchanged means nothing moved, so the text says the files there stayed and adds the
        // drive remedy, e.g. "could not be copied into "x", as its drive is full...".
        return { QStringLiteral("The message could not be %1 %2 \"%3\"%4. %5%6")
                     .arg(words.done, words.into, folder, FileSystem::LastErrorClause(), kLeftAsTheyWere,
                         WriteFailureOf(words).remedy),
            MB_ICONERROR };
    case FolderCommit::Result::Interrupted:
        // %1 appears twice and arg fills both: "The save in "x" was interrupted...; ... completes
        // the save."
        return { QStringLiteral("The %1 %2 \"%3\" was interrupted%4; %5 completes the %1. Until then the folder may "
                                "hold part of the old message and part of the new one.")
                     .arg(words.noun, words.into, folder, FileSystem::LastErrorClause(), kNextHolders),
            MB_ICONERROR };
    case FolderCommit::Result::NotDurable:
        // The files went in, but flushing them to the drive failed, so the operator must let a
        // later holder finish before unplugging.
        return { QStringLiteral("The message was %1 %2 \"%3\", but the drive could not be made sure of it%4; %5 "
                                "makes sure of it. Do that before the drive is removed or the computer is turned "
                                "off.")
                     .arg(words.done, words.into, folder, FileSystem::LastErrorClause(), kNextHolders),
            MB_ICONERROR };
    case FolderCommit::Result::NotCleared:
        // A warning, not an error: the folder already holds the new message, and only the
        // leftovers remain.
        return { QStringLiteral("The message was %1 %2 \"%3\", but what the %4 left in its folder \"%5\" (the old "
                                "message's files it set aside, and its record) could not be cleared away%6. The folder "
                                "holds the new message; %7 clears that away.")
                     .arg(words.done, words.into, folder, words.noun, CommitStaging::Name(),
                         FileSystem::LastErrorClause(), kNextHolders),
            MB_ICONWARNING };
    }
    return {};
}

FolderNotice NewFolderNotice(const QString& folder)
{
    // No record stays to finish, so the next open does nothing here; a copy into it flushes the drive.
    return { QStringLiteral("The message was copied into \"%1\", but the drive could not be made sure of it%2. Copy "
                            "the message into it again before the drive is removed or the computer is turned off.")
                 .arg(ShownFolder(folder), FileSystem::LastErrorClause()),
        MB_ICONERROR };
}

FolderNotice CopyFailedNotice(const QString& folder, bool folderStood, const QString& fileNotRead)
{
    // The operator looks where the reason points: at the file the copy could not read, else at the
    // folder it went to and its drive.
    const WriteFailure failure = fileNotRead.isEmpty()
        ? WriteFailureOf(WordsFor(FolderWork::Copy))
        : WriteFailure { QStringLiteral(", as \"%1\" could not be read%2").arg(fileNotRead, FileSystem::LastErrorClause()),
              QString() };
    // folderStood picks the closing sentence: a folder that stood kept its files, and one that did
    // not was never made.
    return { QStringLiteral("The message could not be copied into \"%1\"%2. %3%4")
                 .arg(ShownFolder(folder), failure.clause,
                     folderStood ? kLeftAsTheyWere : QStringLiteral("The folder was not made."), failure.remedy),
        MB_ICONERROR };
}
