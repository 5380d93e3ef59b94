#include "ImageFileName.h"

#include "AnsiCodePage.h"
#include "FileSystem.h"
#include "FolderCommit.h"
#include "FolderPicture.h"
#include "MessageFolder.h"
#include "MessageLineFormat.h"

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// Larger than any bitmap the reader takes; a bigger file counts as another picture.
constexpr std::size_t kMaxComparedBytes = std::size_t { 128 } << 20;

// Bytes a stored name may hold beyond what a line carries of any text: the reader splits words
// at blanks and paths at '\', and the printer's drive takes none of the others.
bool FitsInName(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    return code > 0x20 && code != 0x7F && !std::strchr("\\/:*?\"<>|", byte);
}

QString StorableName(const QString& name)
{
    QString storable;
    ForEachAnsiCharacter(name, [&storable](QStringView character, const std::string& bytes) {
        if (LineCarries(character, bytes) && std::all_of(bytes.begin(), bytes.end(), FitsInName))
            storable += character;
        else
            storable += u'_';
    });
    for (qsizetype at = storable.indexOf(kMessageFileExtension, 0, Qt::CaseInsensitive); at >= 0;
         at = storable.indexOf(kMessageFileExtension, at, Qt::CaseInsensitive))
        storable[at] = u'_';
    return storable;
}

bool SameBytes(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty()) return false;
    if (FileSystem::IsSameEntry(a, b)) return true;
    const auto stampA = FileSystem::StampOf(a);
    const auto stampB = FileSystem::StampOf(b);
    if (!stampA || !stampB || stampA->size != stampB->size) return false;
    const auto bytesA = FileSystem::ReadFile(a, kMaxComparedBytes);
    const auto bytesB = FileSystem::ReadFile(b, kMaxComparedBytes);
    return bytesA && bytesB && *bytesA == *bytesB;
}

class NameChoice
{
public:
    NameChoice(const QString& pickedPath, const QString& folder, const std::vector<ImgContent>& images)
        : m_picked(pickedPath)
        , m_folder(folder)
        , m_images(images)
    {
        if (!folder.isEmpty()) m_entries = FileSystem::ListFolder(folder).value_or(QStringList());
    }

    // The name to store for the candidate: nothing when it is taken; the spelling of a picture
    // or file there with the picked file's bytes, which is shared; else the candidate itself.
    std::optional<QString> Take(const QString& candidate) const
    {
        if (IsSavedFileName(candidate) || FolderCommit::IsOwnName(candidate)) return std::nullopt;
        std::optional<QString> shared;
        for (const ImgContent& image : m_images) {
            if (image.fileName.compare(candidate, Qt::CaseInsensitive) != 0) continue;
            if (!SameBytes(PictureOf(image), m_picked)) return std::nullopt;
            shared = shared.value_or(image.fileName);
        }
        for (const QString& entry : m_entries) {
            if (entry.compare(candidate, Qt::CaseInsensitive) != 0) continue;
            const QString path = FileSystem::PathInFolder(m_folder, entry);
            if (FileSystem::KindOf(path) != FileSystem::EntryKind::File || !SameBytes(path, m_picked))
                return std::nullopt;
            shared = shared.value_or(entry);
        }
        return shared.value_or(candidate);
    }

private:
    // The file that holds a record's picture: its source, or for an opened message its copy.
    QString PictureOf(const ImgContent& image) const
    {
        if (!image.sourcePath.isEmpty()) return image.sourcePath;
        return m_folder.isEmpty() ? QString() : PictureFileInFolder(m_folder, image.fileName);
    }

    const QString& m_picked;
    const QString& m_folder;
    const std::vector<ImgContent>& m_images;
    QStringList m_entries;
};

// The name itself where it is free, else the first free of name-2, name-3, ...
QString FreeName(
    const QString& name, const QString& pickedPath, const QString& folder, const std::vector<ImgContent>& images)
{
    const NameChoice choice(pickedPath, folder, images);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    QString candidate = name;
    for (int variant = 2;; ++variant) {
        if (const auto taken = choice.Take(candidate)) return *taken;
        candidate = stem + u'-' + QString::number(variant) + extension;
    }
}

} // namespace

QString ChooseImageFileName(const QString& pickedPath, const QString& folder, const std::vector<ImgContent>& images)
{
    return FreeName(StorableName(pickedPath.mid(pickedPath.lastIndexOf(u'/') + 1)), pickedPath, folder, images);
}

QString ImageFileNameIn(const ImgContent& image, const QString& folder, const std::vector<ImgContent>& images)
{
    return FreeName(image.fileName, image.sourcePath, folder, images);
}
